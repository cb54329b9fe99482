#pragma once

#include "descriptors.hpp"

#include <sys/types.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// How a child process ended.
struct ExitStatus {
    bool timedOut = false;  // still running at the deadline, so it was killed
    bool signalled = false;
    int code = -1;   // the exit status, when it exited
    int signal = 0;  // the signal that ended it, when signalled

    static ExitStatus exited(int code) {
        ExitStatus status;
        status.code = code;
        return status;
    }
    bool operator==(const ExitStatus&) const = default;
};
void PrintTo(const ExitStatus& status, std::ostream* os);

// What a child gets as one of its descriptors 0, 1 and 2: one of ours, or
// one of these.
inline constexpr int kClosed = -1;    // it starts with the descriptor closed
inline constexpr int kTerminal = -2;  // the controlling terminal named below

struct Launch {
    std::vector<std::string> command;      // the program's path, then its arguments
    std::vector<std::string> environment;  // NAME=value, set on top of ours
    std::array<int, 3> descriptors{kClosed, kClosed, kClosed};
    // When named, the child calls setsid(2) and opens this terminal, which
    // becomes its controlling terminal with the child in the foreground, so
    // the terminal's Ctrl-C reaches it.
    std::string terminal;
};

// Starts the child with every signal at its default and none blocked, as a
// shell would; throws std::system_error when it cannot.
pid_t launch(const Launch& how);

// The child's end, once it has ended; never waits.
std::optional<ExitStatus> exitedYet(pid_t pid);

// Waits for the child to end; kills it when it is still running at the deadline.
ExitStatus waitForExit(pid_t pid, Deadline deadline);
