/*
 * Each call wraps one system call in retrying(): a negative result with EINTR is repeated at once,
 * EAGAIN or EWOULDBLOCK waits in poll(2) for the descriptor's readiness and then repeats, and any
 * other error returns -1 with errno left set. writeAll() loops that over partial writes until
 * every byte is out.
 */
#include "fd_io.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>

namespace fdio {

namespace {

bool wouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

void waitFor(int fd, short events) {
    pollfd p{fd, events, 0};
    // No timeout: poll waits until ready, retrying its own EINTR; any other poll error falls
    // through to the call's retry.
    while (poll(&p, 1, -1) < 0 && errno == EINTR) {
    }
}

// Makes `call` until it is neither interrupted nor would block; `fd` is the
// descriptor whose readiness (`events`) it would block on.
template <typename Call>
ssize_t retrying(int fd, short events, Call call) {
    for (;;) {
        const ssize_t n = call();
        if (n >= 0) {
            return n;
        }
        if (errno == EINTR) {
            continue;
        }
        if (!wouldBlock(errno)) {
            return -1;
        }
        waitFor(fd, events);
    }
}

}  // namespace

ssize_t readSome(int fd, void* buffer, std::size_t size) {
    return retrying(fd, POLLIN, [&] { return read(fd, buffer, size); });
}

ssize_t peekSome(int fd, void* buffer, std::size_t size) {
    return retrying(fd, POLLIN, [&] { return recv(fd, buffer, size, MSG_PEEK); });
}

ssize_t teeSome(int in, int out, std::size_t size) {
    return retrying(in, POLLIN, [&] { return tee(in, out, size, 0); });
}

ssize_t spliceSome(int in, int out, std::size_t size) {
    return retrying(in, POLLIN, [&] { return splice(in, nullptr, out, nullptr, size, 0); });
}

bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = retrying(fd, POLLOUT, [&] { return write(fd, p, size); });
        // A write that takes nothing counts as failure, so the loop cannot spin without progress.
        if (n <= 0) {
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace fdio
