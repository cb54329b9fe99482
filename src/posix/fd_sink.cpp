/*
 * writeOut() ignores writeAll()'s result; capacity is 64 KiB for regular files and character
 * devices, PIPE_BUF otherwise or when fstat fails.
 */
#include "fd_sink.hpp"

#include "fd_io.hpp"

#include <sys/stat.h>
#include <climits>

void FdSink::writeOut(const char* data, std::size_t size) { fdio::writeAll(fd_, data, size); }

std::size_t outputBufferBytes(int fd) {
    constexpr std::size_t kLargeBytes = std::size_t{64} << 10U;
    struct stat st {};
    if (fstat(fd, &st) == 0 && (S_ISREG(st.st_mode) || S_ISCHR(st.st_mode))) {
        return kLargeBytes;
    }
    return PIPE_BUF;
}
