/*
 * Peeks a block without removing it from the socket, then removes the consumed bytes by reading
 * them into scratch until all are gone.
 */
#include "socket_source.hpp"

#include "fd_io.hpp"

ssize_t SocketSource::copy(std::uint8_t* block, std::size_t size) {
    return fdio::peekSome(fd(), block, size);
}

bool SocketSource::take(std::size_t size, std::uint8_t* scratch) {
    while (size > 0) {
        const ssize_t n = fdio::readSome(fd(), scratch, size);
        if (n <= 0) {
            return false;
        }
        size -= static_cast<std::size_t>(n);
    }
    return true;
}
