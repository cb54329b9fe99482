/*
 * Owns one descriptor, closing it on move-assignment and destruction; a moved-from object holds
 * -1, so only one owner closes it.
 */
#include "private_fd.hpp"

#include <fcntl.h>
#include <unistd.h>

PrivateFd::PrivateFd(int fd) : fd_(fd) {
    if (fd >= 0 && fd <= 2) {
        // Copies it to the lowest free number from 3 up, with close-on-exec set, then frees the
        // low number.
        fd_ = fcntl(fd, F_DUPFD_CLOEXEC, 3);  // NOLINT(*-vararg)
        close(fd);
    }
}

PrivateFd& PrivateFd::operator=(PrivateFd&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            close(fd_);
        }
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

PrivateFd::~PrivateFd() {
    if (fd_ >= 0) {
        close(fd_);
    }
}
