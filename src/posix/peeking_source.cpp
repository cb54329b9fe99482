/*
 * next() first takes every byte of the previous block, since asking again means all were consumed,
 * then flushes output and copies a new block; a refused copy switches to the fallback for good.
 */
#include "peeking_source.hpp"

PeekingSource::PeekingSource(int fd, TextSink& output)
    : fd_(fd),
      output_(output),
      fallback_(fd, output),
      block_(std::make_unique_for_overwrite<std::uint8_t[]>(kBlockBytes)) {}  // NOLINT(*-avoid-c-arrays)

ByteSource::Chunk PeekingSource::next() {
    if (fellBack_) {
        return fallback_.next();
    }
    const std::size_t consumed = handedOut_;
    handedOut_ = 0;
    if (consumed > 0 && !take(consumed, block_.get())) {
        return {{}, Status::Failure};
    }
    output_.flush();
    const ssize_t n = copy(block_.get(), kBlockBytes);
    if (n > 0) {
        handedOut_ = static_cast<std::size_t>(n);
        return {{block_.get(), handedOut_}, Status::Ok};
    }
    if (n == 0) {
        return {{}, Status::End};
    }
    fellBack_ = true;
    return fallback_.next();
}

void PeekingSource::leaveUnread(std::size_t count) {
    // Takes only the consumed part, e.g. 100 handed out and count 30 take 70.
    if (!fellBack_ && handedOut_ > count) {
        take(handedOut_ - count, block_.get());
        handedOut_ = 0;
    }
}
