#include "pseudo_terminal.hpp"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        throw std::system_error(errno, std::generic_category(), what);
    }
}

}  // namespace

PseudoTerminal openPseudoTerminal() {
    PseudoTerminal pty;
    pty.master = guarded(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC), "posix_openpt");
    check(grantpt(pty.master.get()) == 0, "grantpt");
    check(unlockpt(pty.master.get()) == 0, "unlockpt");
    std::array<char, 128> name{};
    check(ptsname_r(pty.master.get(), name.data(), name.size()) == 0, "ptsname_r");
    pty.slaveName = name.data();
    // O_NOCTTY: the terminal must become the child's controlling terminal, never ours.
    pty.slave = guarded(open(name.data(), O_RDWR | O_NOCTTY | O_CLOEXEC), "open");  // NOLINT(*-vararg)
    return pty;
}

void setPlainLines(int terminal) {
    termios modes{};
    check(tcgetattr(terminal, &modes) == 0, "tcgetattr");
    modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | IGNPAR | PARMRK | INPCK | ISTRIP | INLCR |
                                            IGNCR | ICRNL | IUCLC | IXON | IXANY | IXOFF | IMAXBEL);
    modes.c_lflag &= ~static_cast<tcflag_t>(ISIG | IEXTEN | ECHO | ECHOE | ECHOK | ECHONL | ECHOCTL | ECHOKE);
    modes.c_lflag |= ICANON;
    for (const int special : {VINTR, VQUIT, VERASE, VKILL, VEOL, VEOL2, VSTART, VSTOP, VSUSP, VREPRINT,
                              VWERASE, VLNEXT, VDISCARD, VSWTC}) {
        modes.c_cc[special] = _POSIX_VDISABLE;  // NOLINT(*-constant-array-index)
    }
    modes.c_cc[VEOF] = kEndOfFile;
    check(tcsetattr(terminal, TCSANOW, &modes) == 0, "tcsetattr");
}

bool Screen::readSome(Deadline deadline) {
    pollfd p{master_, POLLIN, 0};
    const int ready = poll(&p, 1, millisecondsUntil(deadline));
    if (ready < 0 && errno == EINTR) {
        return true;
    }
    if (ready <= 0) {
        return false;
    }
    std::array<char, 4096> buffer{};
    const ssize_t n = ::read(master_, buffer.data(), buffer.size());
    if (n > 0) {
        shown_.append(buffer.data(), static_cast<std::size_t>(n));
        return true;
    }
    // EIO: the slave side has been closed by everyone.
    return n < 0 && errno == EINTR;
}

bool Screen::waitFor(std::string_view text, Deadline deadline) {
    while (!shown_.ends_with(text)) {
        if (!readSome(deadline)) {
            return false;
        }
    }
    return true;
}

void Screen::readToEnd(Deadline deadline) {
    while (readSome(deadline)) {
    }
}
