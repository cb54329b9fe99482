#include "handle_sink.hpp"

#include "handle_io.hpp"

#include <limits>
#include <vector>

namespace {

// A reader of a pipe sees every print whole when no write is larger than
// this; to a disk file or a console a write of any size stays whole.
constexpr std::size_t kPipeBytes = 4096;
constexpr std::size_t kLargeBytes = std::size_t{64} << 10U;

std::size_t capacityFor(HANDLE handle, bool console) {
    const DWORD type = GetFileType(handle);
    return console || type == FILE_TYPE_DISK || type == FILE_TYPE_CHAR ? kLargeBytes : kPipeBytes;
}

void writeConsole(HANDLE handle, const char* data, std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return;
    }
    const auto bytes = static_cast<int>(size);
    const int units = MultiByteToWideChar(CP_UTF8, 0, data, bytes, nullptr, 0);
    if (units <= 0) {
        return;
    }
    std::vector<wchar_t> wide(static_cast<std::size_t>(units));
    MultiByteToWideChar(CP_UTF8, 0, data, bytes, wide.data(), units);
    const wchar_t* p = wide.data();
    auto left = static_cast<DWORD>(units);
    while (left > 0) {
        DWORD written = 0;
        if (WriteConsoleW(handle, p, left, &written, nullptr) == FALSE || written == 0) {
            return;
        }
        p += written;
        left -= written;
    }
}

}  // namespace

HandleSink::HandleSink(HANDLE handle, bool console)
    : BufferedSink(capacityFor(handle, console)), handle_(handle), console_(console) {}

void HandleSink::writeOut(const char* data, std::size_t size) {
    if (console_) {
        writeConsole(handle_, data, size);
    } else {
        handleio::writeAll(handle_, data, size);
    }
}
