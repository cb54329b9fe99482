#pragma once

#include "byte_source.hpp"

#include <cstddef>
#include <cstdint>

// Byte-at-a-time access to a ByteSource. The end of the input and a failure
// are final: once seen, the source is not asked again, so a terminal's Ctrl-D
// is needed only once.
class ByteReader {
public:
    static constexpr int kEnd = -1;
    static constexpr int kFailure = -2;

    explicit ByteReader(ByteSource& source) : source_(source) {}

    // The next byte (0 to 255), kEnd or kFailure.
    int next() {
        if (cur_ != end_) {
            return *cur_++;
        }
        return refill();
    }

    // Bytes handed out by the source that nobody has taken yet.
    [[nodiscard]] std::size_t unconsumed() const { return static_cast<std::size_t>(end_ - cur_); }

    // The first of those bytes, for a caller that takes a run of them at once.
    [[nodiscard]] const std::uint8_t* ahead() const { return cur_; }
    void skip(std::size_t count) { cur_ += count; }

private:
    int refill() {
        if (final_ != 0) {
            return final_;
        }
        const ByteSource::Chunk chunk = source_.next();
        if (chunk.status != ByteSource::Status::Ok || chunk.bytes.empty()) {
            final_ = chunk.status == ByteSource::Status::Failure ? kFailure : kEnd;
            return final_;
        }
        cur_ = chunk.bytes.data();
        end_ = cur_ + chunk.bytes.size();
        return *cur_++;
    }

    ByteSource& source_;
    const std::uint8_t* cur_ = nullptr;
    const std::uint8_t* end_ = nullptr;
    int final_ = 0;
};
