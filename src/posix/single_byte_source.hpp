#pragma once

#include "../byte_source.hpp"

#include <cstdint>

// Reads a descriptor one byte per read(2), so nothing past the consumed bytes
// is ever taken from it. Works for every kind of descriptor.
class SingleByteSource final : public ByteSource {
public:
    explicit SingleByteSource(int fd) : fd_(fd) {}

    Chunk next() override;
    void leaveUnread(std::size_t /*count*/) override {}  // every byte read was consumed

private:
    int fd_;
    std::uint8_t byte_ = 0;
};
