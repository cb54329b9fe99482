#pragma once

#include "peeking_source.hpp"

// Input from a stream socket: recv(2) with MSG_PEEK copies a block, and the
// bytes consumed are then read.
class SocketSource final : public PeekingSource {
public:
    using PeekingSource::PeekingSource;

private:
    ssize_t copy(std::uint8_t* block, std::size_t size) override;
    bool take(std::size_t size, std::uint8_t* scratch) override;
};
