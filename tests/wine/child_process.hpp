#pragma once

#include <string>
#include <vector>

// Runs a program as a child process with standard input from a regular file or
// from a pipe holding `input` (its writing end closed), and standard output and
// standard error into files, so a daemon the child leaves behind holds nothing
// the test waits on.
struct ChildOutcome {
    std::string output;
    std::string errors;
    std::string unread;  // what the child left in its standard input
    int status = -1;     // the exit status, or -1 when it did not exit by itself
};

enum class InputKind { File, Pipe };

// `environment` holds NAME=VALUE entries added to the test's own environment.
ChildOutcome runChild(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                      InputKind kind, const std::string& input);
