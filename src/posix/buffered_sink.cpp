/*
 * Buffers prints for fd_ in an uninitialised array lent to the TextSink base: flush() sends the
 * filled part through writeAll() and lends the whole array again, and write() flushes before
 * placing the next print.
 */
#include "buffered_sink.hpp"

#include "fd_io.hpp"

#include <sys/stat.h>
#include <climits>

BufferedSink::BufferedSink(int fd, std::size_t capacity)
    : fd_(fd),
      capacity_(capacity),
      buffer_(std::make_unique_for_overwrite<char[]>(capacity)) {  // NOLINT(*-avoid-c-arrays)
    lendRoom(buffer_.get(), buffer_.get() + capacity_);
}

void BufferedSink::flush() {
    const char* held = buffer_.get();
    // Filled bytes run from the array's start to where the lent room begins.
    const auto size = static_cast<std::size_t>(roomBegin() - held);
    if (size > 0) {
        fdio::writeAll(fd_, held, size);
        lendRoom(buffer_.get(), buffer_.get() + capacity_);
    }
}

void BufferedSink::write(std::string_view text) {
    flush();
    if (text.size() > capacity_) {
        fdio::writeAll(fd_, text.data(), text.size());  // a print larger than the buffer goes alone
        return;
    }
    print(text);
}

std::size_t outputBufferBytes(int fd) {
    constexpr std::size_t kLargeBytes = std::size_t{64} << 10U;
    struct stat st {};
    if (fstat(fd, &st) == 0 && (S_ISREG(st.st_mode) || S_ISCHR(st.st_mode))) {
        return kLargeBytes;
    }
    // A failed fstat also lands here.
    return PIPE_BUF;
}
