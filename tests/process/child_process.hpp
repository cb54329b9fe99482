#pragma once

#include "spawn.hpp"

#include <chrono>
#include <string>
#include <vector>

// What the child's standard input is. Each kind but the last two holds the
// given bytes, and the bytes the child leaves unread are read back from it.
enum class Input {
    File,        // a regular file on disk, already unlinked
    Pipe,        // we write the bytes, then close our end
    Socket,      // one end of a socket pair; we shut our end down after the bytes
    Terminal,    // a pseudo-terminal in plain lines; we type the bytes, then Ctrl-D (short lines only)
    Closed,      // descriptor 0 closed
    Unreadable,  // open for writing only, so every read fails
};

// What the child's standard output is.
enum class Output {
    Pipe,
    File,        // a regular file on disk, already unlinked
    Closed,      // descriptor 1 closed
    Full,        // /dev/full: every write fails
    BrokenPipe,  // a pipe whose reader has gone
};

const char* nameOf(Input kind);
const char* nameOf(Output kind);

struct Run {
    std::vector<std::string> command;      // the program's path, then its arguments
    std::vector<std::string> environment;  // NAME=value, set on top of ours
    Input input = Input::Pipe;
    std::string inputBytes;
    Output output = Output::Pipe;
    std::chrono::seconds timeout{120};  // then the child is killed and the run reported as timed out
};

struct Result {
    std::string out;     // standard output, for Output::Pipe and Output::File
    std::string err;     // standard error, always a pipe
    std::string unread;  // what standard input still held once the child had ended
    ExitStatus status;
};

// Runs the child to its end and gathers what it left behind.
Result runChild(const Run& run);

inline void PrintTo(Input kind, std::ostream* os) { *os << nameOf(kind); }
inline void PrintTo(Output kind, std::ostream* os) { *os << nameOf(kind); }
