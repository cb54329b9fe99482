/*
 * Converts each print from UTF-8 to UTF-16 and hands it to WriteConsoleW, stopping without a
 * report on any failure.
 */
#include "console_sink.hpp"

#include <limits>
#include <vector>

void ConsoleSink::write(std::string_view text) {
    if (text.empty() || text.size() > std::numeric_limits<int>::max()) {
        return;
    }
    const auto size = static_cast<int>(text.size());
    // With no buffer, this call only counts the UTF-16 units the text needs; zero or less means
    // the text cannot be converted.
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    if (units <= 0) {
        return;
    }
    std::vector<wchar_t> wide(static_cast<std::size_t>(units));
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), units);
    const wchar_t* p = wide.data();
    auto left = static_cast<DWORD>(units);
    while (left > 0) {
        DWORD written = 0;
        // A partial write advances p; a failed or zero-length write ends the loop, so it cannot
        // spin.
        if (WriteConsoleW(handle_, p, left, &written, nullptr) == FALSE || written == 0) {
            return;
        }
        p += written;
        left -= written;
    }
}
