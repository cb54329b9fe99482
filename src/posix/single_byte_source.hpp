#pragma once

#include "../byte_source.hpp"
#include "../text_sink.hpp"

#include <cstdint>

// Reads a descriptor one byte per read(2), so nothing past the consumed bytes
// is ever taken from it. Works for every kind of descriptor. Every read may
// wait, so the output is flushed before each.
class SingleByteSource final : public ByteSource {
public:
    SingleByteSource(int fd, TextSink& output) : fd_(fd), output_(output) {}

    Chunk next() override;
    void leaveUnread(std::size_t /*count*/) override {}  // every byte read was consumed

private:
    int fd_;
    TextSink& output_;
    std::uint8_t byte_ = 0;
};
