#pragma once

#include <sys/types.h>
#include <cstddef>

// The system calls this layer makes on a descriptor, with the retries every
// caller wants: EINTR is retried, and a non-blocking descriptor's EAGAIN is
// waited out with poll(2) rather than taken for the end or for a failure.
// Each returns as its call does: a count, 0 at the end, -1 with errno set.
namespace fdio {

ssize_t readSome(int fd, void* buffer, std::size_t size);

// recv(2) with MSG_PEEK: the bytes stay in the socket.
ssize_t peekSome(int fd, void* buffer, std::size_t size);

// tee(2) from the pipe `in` to the pipe `out`: the bytes stay in `in`.
ssize_t teeSome(int in, int out, std::size_t size);

// splice(2) from the pipe `in` to `out`, taking the bytes from `in`.
ssize_t spliceSome(int in, int out, std::size_t size);

// Writes all of `size` bytes unless the descriptor fails; returns false then.
bool writeAll(int fd, const void* data, std::size_t size);

}  // namespace fdio
