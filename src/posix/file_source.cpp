/*
 * next() reads one block of up to 256 KiB: a positive count is Ok, 0 End, -1 Failure;
 * leaveUnread() seeks back over unconsumed bytes.
 */
#include "file_source.hpp"

#include "fd_io.hpp"

#include <unistd.h>

ByteSource::Chunk FileSource::next() {
    const ssize_t n = fdio::readSome(fd_, block_.get(), kBlockBytes);
    if (n > 0) {
        return {{block_.get(), static_cast<std::size_t>(n)}, Status::Ok};
    }
    return {{}, n == 0 ? Status::End : Status::Failure};
}

void FileSource::leaveUnread(std::size_t count) {
    if (count > 0) {
        lseek(fd_, -static_cast<off_t>(count), SEEK_CUR);
    }
}
