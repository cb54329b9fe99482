/*
 * Runs a command in a forked child with standard input from a scratch file or a closed pipe, and
 * output and errors going into unlinked scratch files. It waits at most 60 seconds, then collects
 * the exit status, the unread input and both outputs. ExecImage prepares the command before fork,
 * so the child only redirects descriptors and execs.
 */
#include "child_process.hpp"

#include "exec_image.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

constexpr auto kTimeout = std::chrono::seconds(60);

std::string readAll(int fd) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n > 0) {
            text.append(buffer.data(), static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            return text;
        }
    }
}

void writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno != EINTR) {
            return;
        }
        done += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
}

// An unlinked temporary file, open for reading and writing.
int scratchFile() {
    std::string path = "/tmp/rrn-child-XXXXXX";
    const int fd = mkostemp(path.data(), O_CLOEXEC);
    // Unlinked at once, so the file vanishes when its last descriptor closes.
    unlink(path.c_str());
    return fd;
}

std::string contents(int fd) {
    lseek(fd, 0, SEEK_SET);
    return readAll(fd);
}

int waitWithTimeout(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    int status = 0;
    // Polls every 5 ms; on timeout the child is killed and reaped, so no zombie remains.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ChildOutcome runChild(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                      InputKind kind, const std::string& input) {
    // The input is written before the child starts: a pipe holds all of it.
    int in = -1;
    int keep = -1;  // the test's own view of the input, to read what is left
    if (kind == InputKind::File) {
        in = scratchFile();
        writeAll(in, input);
        lseek(in, 0, SEEK_SET);
        // The child shares this open file and its offset, so reading from here after it exits
        // gives exactly what it left.
        keep = in;
    } else {
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0) {
            return {};
        }
        writeAll(ends[1], input);
        close(ends[1]);
        in = ends[0];
        keep = ends[0];
    }
    const int out = scratchFile();
    const int err = scratchFile();

    ExecImage image(command, environment);

    const pid_t pid = fork();
    if (pid == 0) {
        // dup2 clears close-on-exec on descriptors 0 to 2, so only these survive the exec while
        // the O_CLOEXEC originals close.
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        image.exec();
    }
    ChildOutcome outcome;
    outcome.status = pid < 0 ? -1 : waitWithTimeout(pid);
    outcome.unread = readAll(keep);
    outcome.output = contents(out);
    outcome.errors = contents(err);
    close(keep);
    close(out);
    close(err);
    return outcome;
}
