#include "pipe_source.hpp"

#include "handle_io.hpp"

ByteSource::Chunk PipeSource::next() {
    // Asking again means every byte peeked at last time was consumed.
    const DWORD consumed = peeked_;
    peeked_ = 0;
    if (consumed > 0 && !handleio::readExactly(handle_, buffer_.data(), consumed)) {
        return {{}, Status::Failure};
    }
    if (!peekable_) {
        return oneByte_.next();
    }
    DWORD got = 0;
    if (PeekNamedPipe(handle_, buffer_.data(), kPeekSize, &got, nullptr, nullptr) == FALSE) {
        if (GetLastError() == ERROR_BROKEN_PIPE) {
            return {{}, Status::End};
        }
        peekable_ = false;
        return oneByte_.next();
    }
    if (got == 0) {
        // Nothing there yet: wait for one byte. The scanner asks only when it
        // needs a byte, so that byte is consumed.
        return oneByte_.next();
    }
    peeked_ = got;
    return {{buffer_.data(), got}, Status::Ok};
}

void PipeSource::leaveUnread(std::size_t count) {
    if (count < peeked_) {
        handleio::readExactly(handle_, buffer_.data(), peeked_ - static_cast<DWORD>(count));
    }
    peeked_ = 0;
}
