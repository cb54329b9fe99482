/*
 * Descriptor helpers for the process tests: guarded and makePipe turn raw descriptors into
 * UniqueFd values that never occupy 0, 1 or 2; writeAll pushes bytes until done or a real error;
 * and three readers collect bytes, two of them bounded by a steady-clock deadline, one draining a
 * non-blocking descriptor of what is there now.
 */
#include "descriptors.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

// A negative descriptor throws std::system_error carrying errno, with what as its message.
UniqueFd guarded(int fd, const char* what) {
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), what);
    }
    UniqueFd owned(fd);
    // A descriptor in 0..2 is duplicated to the lowest free number of at least 3, with
    // close-on-exec, and the original is closed.
    if (fd <= STDERR_FILENO) {
        owned.reset(fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1));  // NOLINT(*-vararg)
        ::close(fd);
        if (!owned) {
            throw std::system_error(errno, std::generic_category(), what);
        }
    }
    return owned;
}

PipeEnds makePipe() {
    std::array<int, 2> ends{};
    // O_CLOEXEC keeps both ends from passing to a program started by exec.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe2");
    }
    // If the second guarded throws, the read end is already owned and closes with it.
    UniqueFd read = guarded(ends[0], "pipe2");
    UniqueFd write = guarded(ends[1], "pipe2");
    return {std::move(read), std::move(write)};
}

// Retries after EINTR and after a write of 0 bytes; any other error, such as EPIPE once the reader
// has gone, silently ends the write.
void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else if (n < 0 && errno != EINTR) {
            return;
        }
    }
}

// Rounds up, so a deadline 0.4 ms away gives 1 rather than an immediate 0; a past deadline gives
// 0, and the cap of 2^30 keeps the count within int.
int millisecondsUntil(Deadline deadline) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, 1 << 30));
}

// Returns what it has on timeout, poll failure, end of input or a read error; EAGAIN only polls
// again.
std::string readUntilEnd(int fd, Deadline deadline) {
    std::string bytes;
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, millisecondsUntil(deadline));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return bytes;
        }
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (n <= 0) {
            return bytes;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(n));
    }
}

// Appends to shown across calls and checks before each read, so text already at its end returns
// true at once; a timeout or the end of input returns false.
bool readUntilShown(int fd, std::string& shown, std::string_view text, Deadline deadline) {
    std::array<char, 4096> buffer{};
    while (!shown.ends_with(text)) {
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, millisecondsUntil(deadline));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return false;
        }
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        shown.append(buffer.data(), static_cast<std::size_t>(n));
    }
    return true;
}

// Returns true while more may still come (EAGAIN), false at end of input or on any other error;
// OutputCapture::readNow stops polling the descriptor on false.
bool readAvailable(int fd, std::string& into) {
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n > 0) {
            into.append(buffer.data(), static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            // EAGAIN: nothing more for now. EIO: a terminal's other side has closed.
            return n < 0 && errno == EAGAIN;
        }
    }
}
