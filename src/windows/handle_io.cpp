/*
 * Wraps ReadFile and WriteFile. readSome maps a zero read and each error to End or Failure.
 * readExactly and writeAll loop over partial transfers to move a whole block or report false.
 */
#include "handle_io.hpp"

#include <algorithm>
#include <limits>

namespace handleio {

ReadResult readSome(HANDLE handle, void* buffer, DWORD size) {
    DWORD got = 0;
    if (ReadFile(handle, buffer, size, &got, nullptr) == FALSE) {
        const DWORD error = GetLastError();
        // A broken pipe means the writer closed its end, so it counts as the end of the input
        // rather than a failure.
        if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) {
            return {0, ByteSource::Status::End};
        }
        return {0, ByteSource::Status::Failure};
    }
    return {got, got == 0 ? ByteSource::Status::End : ByteSource::Status::Ok};
}

bool readExactly(HANDLE handle, void* buffer, DWORD size) {
    auto* p = static_cast<char*>(buffer);
    while (size > 0) {
        const ReadResult r = readSome(handle, p, size);
        if (r.status != ByteSource::Status::Ok) {
            return false;
        }
        p += r.count;
        size -= r.count;
    }
    return true;
}

bool writeAll(HANDLE handle, const void* data, std::size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        // WriteFile takes a DWORD count, so larger data goes out in pieces of at most the DWORD
        // maximum.
        const auto piece = static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max()));
        DWORD written = 0;
        // A zero-byte write would never shrink size, so it ends the loop as a failure.
        if (WriteFile(handle, p, piece, &written, nullptr) == FALSE || written == 0) {
            return false;
        }
        p += written;
        size -= written;
    }
    return true;
}

}  // namespace handleio
