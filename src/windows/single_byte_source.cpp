/*
 * Flushes the output, then reads one byte; End or Failure from readSome passes through with no
 * bytes.
 */
#include "single_byte_source.hpp"

#include "handle_io.hpp"

ByteSource::Chunk SingleByteSource::next() {
    output_.flush();
    const handleio::ReadResult r = handleio::readSome(handle_, &byte_, 1);
    if (r.status != Status::Ok) {
        return {{}, r.status};
    }
    return {{&byte_, 1}, Status::Ok};
}
