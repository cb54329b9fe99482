#pragma once

#include "byte_source.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Input held in memory, handed out in chunks whose sizes repeat a chosen list
// (a size of 0 counts as 1); optionally the input fails once a given number
// of bytes has been handed out.
class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::string_view data, std::size_t chunkSize = 1,
                          std::optional<std::size_t> failAt = std::nullopt)
        : MemorySource(data, std::vector<std::size_t>{chunkSize}, failAt) {}

    MemorySource(std::string_view data, std::vector<std::size_t> chunkSizes,
                 std::optional<std::size_t> failAt = std::nullopt)
        : data_(data), chunkSizes_(std::move(chunkSizes)), failAt_(failAt) {
        if (chunkSizes_.empty()) {
            chunkSizes_.push_back(1);
        }
    }

    Chunk next() override {
        const std::size_t limit = failAt_ ? std::min(*failAt_, data_.size()) : data_.size();
        if (handedOut_ >= limit) {
            return {{}, failAt_ && handedOut_ >= *failAt_ ? Status::Failure : Status::End};
        }
        const std::size_t size = std::max<std::size_t>(chunkSizes_[chunks_++ % chunkSizes_.size()], 1);
        const std::size_t n = std::min(size, limit - handedOut_);
        const auto* begin = reinterpret_cast<const std::uint8_t*>(data_.data()) + handedOut_;  // NOLINT
        handedOut_ += n;
        return {{begin, n}, Status::Ok};
    }

    void leaveUnread(std::size_t count) override { handedOut_ -= count; }

    [[nodiscard]] std::size_t handedOut() const { return handedOut_; }

private:
    std::string data_;
    std::vector<std::size_t> chunkSizes_;
    std::optional<std::size_t> failAt_;
    std::size_t handedOut_ = 0;
    std::size_t chunks_ = 0;
};
