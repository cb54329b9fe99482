#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Where the scanner's bytes come from. A source hands its input out in chunks;
// asking for the next chunk means every byte of the previous one was consumed.
class ByteSource {
public:
    enum class Status : std::uint8_t { Ok, End, Failure };

    struct Chunk {
        std::span<const std::uint8_t> bytes;  // at least one byte when status is Ok
        Status status = Status::Ok;
    };

    ByteSource() = default;
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;
    ByteSource(ByteSource&&) = delete;
    ByteSource& operator=(ByteSource&&) = delete;
    virtual ~ByteSource() = default;

    // The next bytes of the input; they stay valid until the next call.
    virtual Chunk next() = 0;

    // Called once, at the end: the last `count` bytes handed out were never
    // consumed, so they must stay for whoever reads the input next.
    virtual void leaveUnread(std::size_t count) = 0;
};
