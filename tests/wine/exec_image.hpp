#pragma once

#include <string>
#include <vector>

// A command and its environment made ready for execve before fork, so the
// child has nothing left to build: the test's own environment with NAME=VALUE
// entries added or replaced.
class ExecImage {
public:
    ExecImage(std::vector<std::string> command, const std::vector<std::string>& environment);
    ExecImage(const ExecImage&) = delete;
    ExecImage& operator=(const ExecImage&) = delete;
    ExecImage(ExecImage&&) = delete;
    ExecImage& operator=(ExecImage&&) = delete;
    ~ExecImage() = default;

    // In the child: becomes the command, or exits with status 127.
    [[noreturn]] void exec();

private:
    std::vector<std::string> command_;
    std::vector<std::string> environment_;
    std::vector<char*> argv_;
    std::vector<char*> envp_;
};
