#pragma once

#include "../byte_source.hpp"
#include "../text_sink.hpp"
#include "single_byte_source.hpp"

#include <windows.h>
#include <cstdint>
#include <vector>

// A pipe read by peeking: the bytes handed out stay in the pipe until the next
// call shows they were consumed, and only then are they read, so whatever was
// not consumed stays for whoever reads the pipe next. A pipe that refuses to
// be peeked at is read one byte per ReadFile instead. A peek never waits; when
// the pipe is empty the source waits in ReadFile for one byte, with the output
// flushed first.
class PipeSource final : public ByteSource {
public:
    PipeSource(HANDLE handle, TextSink& output)
        : handle_(handle), oneByte_(handle, output), buffer_(kPeekSize) {}

    Chunk next() override;
    void leaveUnread(std::size_t count) override;

private:
    static constexpr DWORD kPeekSize = 64 * 1024;

    HANDLE handle_;
    SingleByteSource oneByte_;
    std::vector<std::uint8_t> buffer_;
    DWORD peeked_ = 0;  // handed out and still in the pipe
    bool peekable_ = true;
};
