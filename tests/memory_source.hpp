#pragma once

#include "byte_source.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Input held in memory, handed out in chunks of a chosen size; optionally the
// input fails once a given number of bytes has been handed out.
class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::string_view data, std::size_t chunkSize = 1,
                          std::optional<std::size_t> failAt = std::nullopt)
        : data_(data), chunkSize_(chunkSize), failAt_(failAt) {}

    Chunk next() override {
        const std::size_t limit = failAt_ ? std::min(*failAt_, data_.size()) : data_.size();
        if (handedOut_ >= limit) {
            return {{}, failAt_ && handedOut_ >= *failAt_ ? Status::Failure : Status::End};
        }
        const std::size_t n = std::min(chunkSize_, limit - handedOut_);
        const auto* begin = reinterpret_cast<const std::uint8_t*>(data_.data()) + handedOut_;  // NOLINT
        handedOut_ += n;
        return {{begin, n}, Status::Ok};
    }

    void leaveUnread(std::size_t count) override { handedOut_ -= count; }

    [[nodiscard]] std::size_t handedOut() const { return handedOut_; }

private:
    std::string data_;
    std::size_t chunkSize_;
    std::optional<std::size_t> failAt_;
    std::size_t handedOut_ = 0;
};
