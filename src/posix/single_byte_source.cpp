/*
 * Hands out one byte per read: a count of 1 is Ok, 0 is End, and anything else is Failure.
 */
#include "single_byte_source.hpp"

#include "fd_io.hpp"

ByteSource::Chunk SingleByteSource::next() {
    output_.flush();
    const ssize_t n = fdio::readSome(fd_, &byte_, 1);
    if (n == 1) {
        return {{&byte_, 1}, Status::Ok};
    }
    return {{}, n == 0 ? Status::End : Status::Failure};
}
