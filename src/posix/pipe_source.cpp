#include "pipe_source.hpp"

#include "fd_io.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <array>

PipeSource::PipeSource(int fd, TextSink& output)
    : PeekingSource(fd, output), null_(open("/dev/null", O_WRONLY | O_CLOEXEC)) {  // NOLINT(*-vararg)
    std::array<int, 2> ends{-1, -1};
    if (pipe2(ends.data(), O_CLOEXEC) == 0) {
        copyOut_ = PrivateFd(ends[0]);
        copyIn_ = PrivateFd(ends[1]);
        // A larger copy pipe lets one tee take all the input pipe holds; where
        // that is refused the default size only makes the blocks smaller.
        fcntl(copyIn_.get(), F_SETPIPE_SZ, static_cast<int>(kBlockBytes));  // NOLINT(*-vararg)
    }
    // Room in the input pipe for its writer to go on while a block is read;
    // a pipe that is larger already is left so.
    constexpr int kInputPipeBytes = static_cast<int>(4 * kBlockBytes);
    if (fcntl(fd, F_GETPIPE_SZ) < kInputPipeBytes) {  // NOLINT(*-vararg)
        fcntl(fd, F_SETPIPE_SZ, kInputPipeBytes);     // NOLINT(*-vararg)
    }
}

ssize_t PipeSource::copy(std::uint8_t* block, std::size_t size) {
    if (!copyIn_.valid() || !copyOut_.valid()) {
        return -1;
    }
    const ssize_t copied = fdio::teeSome(fd(), copyIn_.get(), size);
    if (copied <= 0) {
        return copied;
    }
    std::size_t got = 0;
    while (got < static_cast<std::size_t>(copied)) {
        const ssize_t n = fdio::readSome(copyOut_.get(), block + got, static_cast<std::size_t>(copied) - got);
        if (n <= 0) {
            return -1;
        }
        got += static_cast<std::size_t>(n);
    }
    return copied;
}

bool PipeSource::take(std::size_t size, std::uint8_t* scratch) {
    while (size > 0) {
        ssize_t n = null_.valid() ? fdio::spliceSome(fd(), null_.get(), size) : -1;
        if (n < 0) {
            n = fdio::readSome(fd(), scratch, size);
        }
        if (n <= 0) {
            return false;
        }
        size -= static_cast<std::size_t>(n);
    }
    return true;
}
