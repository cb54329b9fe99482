/*
 * Starts child processes with posix_spawn and waits for them to end. launch copies the command and
 * environment into pointer arrays. It maps the child's descriptors 0 to 2 through file actions,
 * and sets attributes that reset every signal and, when a terminal is named, start a new session.
 * The RAII wrappers destroy their posix_spawn objects when launch returns. exitedYet polls without
 * blocking, and waitForExit polls it until the deadline, then kills the child and reaps it.
 */
#include "spawn.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <string_view>
#include <system_error>
#include <thread>

namespace {

// The posix_spawn functions return their error number instead of setting errno, so check takes the
// number as an argument.
void check(int error, const char* what) {
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), what);
    }
}

// Copying and moving are deleted because the functions keep using the address of actions_ that
// init was given.
class FileActions {
public:
    FileActions() { check(posix_spawn_file_actions_init(&actions_), "posix_spawn_file_actions_init"); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    FileActions(FileActions&&) = delete;
    FileActions& operator=(FileActions&&) = delete;
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
};

class Attributes {
public:
    Attributes() { check(posix_spawnattr_init(&attributes_), "posix_spawnattr_init"); }
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;
    Attributes(Attributes&&) = delete;
    Attributes& operator=(Attributes&&) = delete;
    ~Attributes() { posix_spawnattr_destroy(&attributes_); }
    posix_spawnattr_t* get() { return &attributes_; }

private:
    posix_spawnattr_t attributes_{};
};

// The name is everything before the first '='; an entry with no '=' is all name.
std::string_view nameOf(std::string_view entry) { return entry.substr(0, entry.find('=')); }

// Our environment with the given entries set on top.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    // Keeps each inherited entry whose name is not in extra, then appends all of extra. For
    // example, PATH=/bin and HOME=/h with extra HOME=/t gives PATH=/bin then HOME=/t.
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {  // NOLINT(*-pointer-arithmetic)
        const std::string_view name = nameOf(*entry);
        if (std::none_of(extra.begin(), extra.end(),
                         [&](const std::string& e) { return nameOf(e) == name; })) {
            merged.emplace_back(*entry);
        }
    }
    merged.insert(merged.end(), extra.begin(), extra.end());
    return merged;
}

// posix_spawn wants char* const[], ending in a null pointer.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    // The pointers point into the strings' own buffers, so the strings must outlive the result and
    // must not grow.
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

void setDescriptors(FileActions& actions, const Launch& how) {
    // Holds the child descriptor that first opened the terminal. For {kTerminal, kTerminal, 5} the
    // steps are: open onto 0, dup2 0 to 1, dup2 5 to 2, so 0 and 1 share one open.
    int terminal = -1;
    for (int fd = 0; fd < 3; ++fd) {
        const int given = how.descriptors.at(static_cast<std::size_t>(fd));
        if (given == kTerminal && terminal < 0) {
            // Opened after setsid and without O_NOCTTY, it becomes the controlling terminal.
            check(posix_spawn_file_actions_addopen(actions.get(), fd, how.terminal.c_str(), O_RDWR, 0),
                  "posix_spawn_file_actions_addopen");
            terminal = fd;
        } else if (given == kTerminal) {
            check(posix_spawn_file_actions_adddup2(actions.get(), terminal, fd),
                  "posix_spawn_file_actions_adddup2");
        } else if (given == kClosed) {
            check(posix_spawn_file_actions_addclose(actions.get(), fd), "posix_spawn_file_actions_addclose");
        } else {
            check(posix_spawn_file_actions_adddup2(actions.get(), given, fd),
                  "posix_spawn_file_actions_adddup2");
        }
    }
}

// Every status that is not a signal is read as an exit. This holds because waitpid is called
// without WUNTRACED, so it reports only children that have ended.
ExitStatus statusOf(int wstatus) {
    if (!WIFSIGNALED(wstatus)) {
        return ExitStatus::exited(WEXITSTATUS(wstatus));
    }
    ExitStatus status;
    status.signalled = true;
    status.signal = WTERMSIG(wstatus);
    return status;
}

}  // namespace

void PrintTo(const ExitStatus& status, std::ostream* os) {
    if (status.timedOut) {
        *os << "still running at the deadline, killed";
    } else if (status.signalled) {
        *os << "killed by signal " << status.signal;
    } else {
        *os << "exited with status " << status.code;
    }
}

pid_t launch(const Launch& how) {
    // posix_spawn takes non-const char* arrays, so these are copies that stay alive until the call
    // returns.
    std::vector<std::string> command = how.command;
    std::vector<std::string> environment = environmentWith(how.environment);
    const std::vector<char*> argv = pointersTo(command);
    const std::vector<char*> envp = pointersTo(environment);

    FileActions actions;
    setDescriptors(actions, how);

    Attributes attributes;
    sigset_t all;
    sigfillset(&all);
    sigset_t none;
    sigemptyset(&none);
    // Ignored or blocked signals would otherwise pass from the test process to the child.
    check(posix_spawnattr_setsigdefault(attributes.get(), &all), "posix_spawnattr_setsigdefault");
    check(posix_spawnattr_setsigmask(attributes.get(), &none), "posix_spawnattr_setsigmask");
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    // A new session has no controlling terminal, so the later open of the terminal, made without
    // O_NOCTTY, becomes its controlling terminal.
    if (!how.terminal.empty()) {
        flags |= POSIX_SPAWN_SETSID;
    }
    check(posix_spawnattr_setflags(attributes.get(), flags), "posix_spawnattr_setflags");

    pid_t pid = -1;
    // argv[0] is used as the path itself, because posix_spawn does not search PATH.
    check(posix_spawn(&pid, argv[0], actions.get(), attributes.get(), argv.data(), envp.data()),
          "posix_spawn");
    return pid;
}

std::optional<ExitStatus> exitedYet(pid_t pid) {
    int wstatus = 0;
    pid_t got = 0;
    do {
        // With WNOHANG this returns 0 while the child still runs. It is retried on EINTR, and any
        // result other than pid means "not yet".
        got = waitpid(pid, &wstatus, WNOHANG);
    } while (got < 0 && errno == EINTR);
    if (got != pid) {
        return std::nullopt;
    }
    return statusOf(wstatus);
}

// Polls every 2 ms. A deadline already past, as the fixtures' destructors pass, kills the child at
// once unless it has already exited. The blocking waitpid after SIGKILL reaps it, so the status
// shows the signal together with timedOut.
ExitStatus waitForExit(pid_t pid, Deadline deadline) {
    for (;;) {
        if (std::optional<ExitStatus> status = exitedYet(pid)) {
            return *status;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            int wstatus = 0;
            while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
            }
            ExitStatus status = statusOf(wstatus);
            status.timedOut = true;
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
