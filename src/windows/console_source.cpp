#include "console_source.hpp"

#include <cstdint>
#include <span>

namespace {

enum class Outcome : std::uint8_t { Unit, Interrupted, Failed };

Outcome readUnit(HANDLE handle, char16_t& unit) {
    DWORD got = 0;
    if (ReadConsoleW(handle, &unit, 1, &got, nullptr) == FALSE) {
        return GetLastError() == ERROR_OPERATION_ABORTED ? Outcome::Interrupted : Outcome::Failed;
    }
    return got == 1 ? Outcome::Unit : Outcome::Interrupted;
}

}  // namespace

ByteSource::Chunk ConsoleSource::next() {
    bytes_.clear();
    output_.flush();
    while (!failed_ && bytes_.empty()) {
        char16_t unit = 0;
        switch (readUnit(handle_, unit)) {
            case Outcome::Unit:
                converter_.append(std::span<const char16_t>(&unit, 1), bytes_);
                break;
            case Outcome::Interrupted:
                // Ctrl-C ends a console read early, with nothing read; the
                // console's handler, on a thread of its own, is about to end
                // the process. Anything else that ends it early is read again.
                Sleep(50);
                break;
            case Outcome::Failed:
                failed_ = true;
                converter_.finish(bytes_);
                break;
        }
    }
    if (bytes_.empty()) {
        return {{}, Status::Failure};
    }
    return {
        {reinterpret_cast<const std::uint8_t*>(bytes_.data()), bytes_.size()},  // NOLINT(*-reinterpret-cast)
        Status::Ok};
}
