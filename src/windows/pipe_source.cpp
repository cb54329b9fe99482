#include "pipe_source.hpp"

#include "handle_io.hpp"

ByteSource::Chunk PipeSource::next() {
    // Asking again means every byte peeked at last time was consumed.
    handleio::readExactly(handle_, buffer_.data(), peeked_);
    peeked_ = 0;
    if (!peekable_) {
        return readOneByte();
    }
    DWORD got = 0;
    if (PeekNamedPipe(handle_, buffer_.data(), kPeekSize, &got, nullptr, nullptr) == FALSE) {
        if (GetLastError() == ERROR_BROKEN_PIPE) {
            return {{}, Status::End};
        }
        peekable_ = false;
        return readOneByte();
    }
    if (got == 0) {
        // Nothing there yet: wait in ReadFile for one byte. The scanner asks
        // only when it needs a byte, so that byte is consumed.
        return readOneByte();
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

ByteSource::Chunk PipeSource::readOneByte() {
    const handleio::ReadResult r = handleio::readSome(handle_, buffer_.data(), 1);
    if (r.status != Status::Ok) {
        return {{}, r.status};
    }
    return {{buffer_.data(), 1}, Status::Ok};
}
