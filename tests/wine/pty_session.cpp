#include "pty_session.hpp"

#include "exec_image.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>

namespace {

constexpr int kTimeoutMs = 30000;

}  // namespace

PtySession::PtySession(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        return;
    }
    const std::string slave = ptsname(master_);
    ExecImage image(command, environment);
    pid_ = fork();
    if (pid_ == 0) {
        setsid();
        const int fd = open(slave.c_str(), O_RDWR);
        if (fd < 0) {
            _exit(127);
        }
        ioctl(fd, TIOCSCTTY, 0);
        // The modes the wine console sets once it reads, from the start, so keys
        // typed before that are not echoed or changed by the terminal itself.
        // Ctrl-C still raises SIGINT, which wine turns into a console event.
        termios mode{};
        tcgetattr(fd, &mode);
        mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        mode.c_iflag &= ~static_cast<tcflag_t>(ICRNL);
        tcsetattr(fd, TCSANOW, &mode);
        dup2(fd, 0);
        dup2(fd, 1);
        dup2(fd, 2);
        image.exec();
    }
}

PtySession::~PtySession() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) {
        close(master_);
    }
}

bool PtySession::readMore() {
    pollfd p{master_, POLLIN, 0};
    if (master_ < 0 || poll(&p, 1, kTimeoutMs) <= 0) {
        return false;
    }
    std::array<char, 4096> buffer{};
    const ssize_t n = read(master_, buffer.data(), buffer.size());
    if (n <= 0) {
        return false;  // EIO once the program and all it started have closed the terminal
    }
    screen_.append(buffer.data(), static_cast<std::size_t>(n));
    return true;
}

void PtySession::type(const std::string& keys) {
    std::size_t done = 0;
    while (master_ >= 0 && done < keys.size()) {
        const ssize_t n = write(master_, keys.data() + done, keys.size() - done);
        if (n < 0 && errno != EINTR) {
            return;
        }
        done += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
}

int PtySession::finish() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    int status = 0;
    while (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            return -1;  // the destructor kills it
        }
        pollfd p{master_, POLLIN, 0};
        if (poll(&p, 1, 10) > 0 && !readMore()) {
            usleep(10000);  // the terminal has hung up; only the exit is left to wait for
        }
    }
    pid_ = -1;
    // What the program wrote just before it exited may still wait in the terminal.
    pollfd p{master_, POLLIN, 0};
    while (poll(&p, 1, 100) > 0 && readMore()) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
