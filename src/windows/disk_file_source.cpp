/*
 * Reads blocks into an owned buffer. leaveUnread moves the file pointer back over the bytes handed
 * out but not consumed.
 */
#include "disk_file_source.hpp"

#include "handle_io.hpp"

bool DiskFileSource::canSeek(HANDLE handle) {
    LARGE_INTEGER here{};
    // A zero move from the current position succeeds only on a handle whose pointer can move.
    return SetFilePointerEx(handle, LARGE_INTEGER{}, &here, FILE_CURRENT) != FALSE;
}

ByteSource::Chunk DiskFileSource::next() {
    const handleio::ReadResult r = handleio::readSome(handle_, buffer_.data(), kBlockSize);
    if (r.status != Status::Ok) {
        return {{}, r.status};
    }
    return {{buffer_.data(), r.count}, Status::Ok};
}

void DiskFileSource::leaveUnread(std::size_t count) {
    if (count == 0) {
        return;
    }
    LARGE_INTEGER back{};
    // A negative offset from FILE_CURRENT: 10 unconsumed bytes move the pointer back 10.
    back.QuadPart = -static_cast<LONGLONG>(count);
    SetFilePointerEx(handle_, back, nullptr, FILE_CURRENT);
}
