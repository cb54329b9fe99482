#pragma once

#include "../buffered_sink.hpp"

#include <cstddef>

// Standard output as a descriptor, written with write(2). A buffer no larger
// than PIPE_BUF keeps every print whole for a reader of a pipe.
class FdSink final : public BufferedSink {
public:
    FdSink(int fd, std::size_t capacity) : BufferedSink(capacity), fd_(fd) {}

private:
    void writeOut(const char* data, std::size_t size) override;

    int fd_;
};

// How much the sink for `fd` may hold: PIPE_BUF unless `fd` is a regular file
// or a character device, where a write of any size stays whole.
std::size_t outputBufferBytes(int fd);
