/*
 * Opens a pseudo-terminal pair and sets a terminal's modes, throwing std::system_error with the
 * errno of the first call that fails. The master must be granted and unlocked before its slave is
 * named and opened.
 */
#include "pseudo_terminal.hpp"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace {

// Reads errno, so it must run straight after the failing call, before anything else can change it.
void check(bool ok, const char* what) {
    if (!ok) {
        throw std::system_error(errno, std::generic_category(), what);
    }
}

}  // namespace

PseudoTerminal openPseudoTerminal() {
    PseudoTerminal pty;
    pty.master = guarded(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC), "posix_openpt");
    // grantpt and unlockpt must come first, because opening a locked slave fails.
    check(grantpt(pty.master.get()) == 0, "grantpt");
    check(unlockpt(pty.master.get()) == 0, "unlockpt");
    std::array<char, 128> name{};
    // Fails rather than truncating when the name does not fit in the 128 bytes.
    check(ptsname_r(pty.master.get(), name.data(), name.size()) == 0, "ptsname_r");
    pty.slaveName = name.data();
    // O_NOCTTY: the terminal must become the child's controlling terminal, never ours.
    pty.slave = guarded(open(name.data(), O_RDWR | O_NOCTTY | O_CLOEXEC), "open");  // NOLINT(*-vararg)
    return pty;
}

void setPlainLines(int terminal) {
    termios modes{};
    check(tcgetattr(terminal, &modes) == 0, "tcgetattr");
    // Clearing these flags stops the terminal from turning CR into LF, stripping bits or pausing
    // output on flow-control bytes.
    modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | IGNPAR | PARMRK | INPCK | ISTRIP | INLCR |
                                            IGNCR | ICRNL | IUCLC | IXON | IXANY | IXOFF | IMAXBEL);
    modes.c_lflag &= ~static_cast<tcflag_t>(ISIG | IEXTEN | ECHO | ECHOE | ECHOK | ECHONL | ECHOCTL | ECHOKE);
    // ICANON stays on, so a read returns at most one line.
    modes.c_lflag |= ICANON;
    for (const int special : {VINTR, VQUIT, VERASE, VKILL, VEOL, VEOL2, VSTART, VSTOP, VSUSP, VREPRINT,
                              VWERASE, VLNEXT, VDISCARD, VSWTC}) {
        // Each disabled special character then reaches the reader as an ordinary byte.
        modes.c_cc[special] = _POSIX_VDISABLE;  // NOLINT(*-constant-array-index)
    }
    // At the start of a line this makes read return 0. Within a line it hands over the partial
    // line, and the byte itself is never delivered.
    modes.c_cc[VEOF] = kEndOfFile;
    check(tcsetattr(terminal, TCSANOW, &modes) == 0, "tcsetattr");
}
