#pragma once

#include "../text_sink.hpp"

#include <cstddef>
#include <memory>

// Holds prints back in a buffer and writes them out with write(2) when the
// next print does not fit, when a read may wait, and at the end. A write
// carries whole prints only, so a buffer no larger than PIPE_BUF keeps every
// print whole for a reader of a pipe. Failures are dropped.
class BufferedSink final : public TextSink {
public:
    BufferedSink(int fd, std::size_t capacity);

    void flush() override;

private:
    void write(std::string_view text) override;

    int fd_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;  // NOLINT(*-avoid-c-arrays): left uninitialised
};

// How much the sink for `fd` may hold: PIPE_BUF unless `fd` is a regular file
// or a character device, where a write of any size stays whole.
std::size_t outputBufferBytes(int fd);
