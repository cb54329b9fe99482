#pragma once

#include <sys/types.h>
#include <cstddef>

// read(2) and write(2) with the retries every caller wants: EINTR is retried,
// and a non-blocking descriptor's EAGAIN is waited out with poll(2) rather
// than taken for the end or for a failure.
namespace fdio {

// As read(2): bytes read, 0 at the end, -1 on a failure.
ssize_t readSome(int fd, void* buffer, std::size_t size);

// Writes all of `size` bytes unless the descriptor fails; returns false then.
bool writeAll(int fd, const void* data, std::size_t size);

}  // namespace fdio
