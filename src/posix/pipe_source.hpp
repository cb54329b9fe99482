#pragma once

#include "peeking_source.hpp"
#include "private_fd.hpp"

// Input from a pipe or FIFO: tee(2) copies what it holds into a private pipe,
// the block is read from there, and the bytes consumed are spliced from the
// input to /dev/null (or read, where that is refused).
class PipeSource final : public PeekingSource {
public:
    PipeSource(int fd, TextSink& output);

private:
    ssize_t copy(std::uint8_t* block, std::size_t size) override;
    bool take(std::size_t size, std::uint8_t* scratch) override;

    PrivateFd copyOut_;
    PrivateFd copyIn_;
    PrivateFd null_;
};
