#pragma once

#include "../byte_source.hpp"

#include <windows.h>
#include <cstdint>

// One byte per ReadFile, so nothing past the consumed bytes is ever taken.
// Serves every kind of handle that cannot be peeked at or sought back in.
class SingleByteSource final : public ByteSource {
public:
    explicit SingleByteSource(HANDLE handle) : handle_(handle) {}

    Chunk next() override;
    void leaveUnread(std::size_t /*count*/) override {}  // every byte read was consumed

private:
    HANDLE handle_;
    std::uint8_t byte_ = 0;
};
