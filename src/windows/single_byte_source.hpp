#pragma once

#include "../byte_source.hpp"
#include "../text_sink.hpp"

#include <windows.h>
#include <cstdint>

// One byte per ReadFile, so nothing past the consumed bytes is ever taken.
// Serves every kind of handle that cannot be peeked at or sought back in.
// Every read may wait, so the output is flushed before each.
class SingleByteSource final : public ByteSource {
public:
    SingleByteSource(HANDLE handle, TextSink& output) : handle_(handle), output_(output) {}

    Chunk next() override;
    void leaveUnread(std::size_t /*count*/) override {}  // every byte read was consumed

private:
    HANDLE handle_;
    TextSink& output_;
    std::uint8_t byte_ = 0;
};
