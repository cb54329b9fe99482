/*
 * Builds execve-ready argument and environment arrays: the current environment minus any entry
 * whose NAME= prefix starts a given entry, then the given entries.
 */
#include "exec_image.hpp"

#include <unistd.h>

extern char** environ;  // NOLINT(readability-redundant-declaration)

ExecImage::ExecImage(std::vector<std::string> command, const std::vector<std::string>& environment)
    : command_(std::move(command)) {
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const std::string& given : environment) {
            replaced = replaced || given.starts_with(name);
        }
        if (!replaced) {
            environment_.push_back(entry);
        }
    }
    environment_.insert(environment_.end(), environment.begin(), environment.end());
    for (std::string& a : command_) {
        // Pointers into command_ and environment_ are taken only after both are complete, and the
        // class cannot be copied or moved, so they stay valid.
        argv_.push_back(a.data());
    }
    argv_.push_back(nullptr);
    for (std::string& e : environment_) {
        envp_.push_back(e.data());
    }
    envp_.push_back(nullptr);
}

void ExecImage::exec() {
    execve(argv_[0], argv_.data(), envp_.data());
    _exit(127);
}
