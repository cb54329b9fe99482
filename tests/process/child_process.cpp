#include "child_process.hpp"

#include "pseudo_terminal.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

UniqueFd unlinkedFile() {
    std::string path = (std::filesystem::temp_directory_path() / "rrn-process-XXXXXX").string();
    UniqueFd file = guarded(mkostemp(path.data(), O_CLOEXEC), "mkostemp");
    unlink(path.c_str());
    return file;
}

// Standard input, and the thread that feeds it while the child runs, so an
// input larger than a pipe's buffer cannot stall either side.
class InputFeed {
public:
    InputFeed(Input kind, std::string bytes);
    InputFeed(const InputFeed&) = delete;
    InputFeed& operator=(const InputFeed&) = delete;
    InputFeed(InputFeed&&) = delete;
    InputFeed& operator=(InputFeed&&) = delete;
    ~InputFeed() { stop(); }

    [[nodiscard]] int childEnd() const { return child_ ? child_.get() : kClosed; }
    void start();
    std::string unread(Deadline deadline);

private:
    void feed();
    void joinWriter();
    void stop();

    Input kind_;
    std::string bytes_;
    UniqueFd child_;   // we keep the child's end too: what it left is read back from there
    UniqueFd feeder_;  // our end, where the bytes are written
    std::thread writer_;
};

InputFeed::InputFeed(Input kind, std::string bytes) : kind_(kind), bytes_(std::move(bytes)) {
    switch (kind_) {
        case Input::File:
            child_ = unlinkedFile();
            writeAll(child_.get(), bytes_);
            lseek(child_.get(), 0, SEEK_SET);
            break;
        case Input::Pipe: {
            PipeEnds ends = makePipe();
            child_ = std::move(ends.read);
            feeder_ = std::move(ends.write);
            break;
        }
        case Input::Socket: {
            std::array<int, 2> ends{};
            const int made = socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
            child_ = guarded(made == 0 ? ends[0] : -1, "socketpair");
            feeder_ = guarded(ends[1], "socketpair");
            break;
        }
        case Input::Terminal: {
            PseudoTerminal pty = openPseudoTerminal();
            setPlainLines(pty.slave.get());
            child_ = std::move(pty.slave);
            feeder_ = std::move(pty.master);
            break;
        }
        case Input::Closed:
            break;
        case Input::Unreadable:
            child_ = guarded(open("/dev/null", O_WRONLY | O_CLOEXEC), "open /dev/null");  // NOLINT(*-vararg)
            break;
    }
}

void InputFeed::start() {
    if (feeder_) {
        writer_ = std::thread([this] { feed(); });
    }
}

void InputFeed::feed() {
    // A child that stops reading early must not take this process down with it.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    writeAll(feeder_.get(), bytes_);
    switch (kind_) {
        case Input::Pipe:
            feeder_.reset();
            break;
        case Input::Socket:
            shutdown(feeder_.get(), SHUT_WR);
            break;
        case Input::Terminal:
            // A line with no line end needs a Ctrl-D to be handed over, then one more for the end.
            if (!bytes_.empty() && bytes_.back() != '\n') {
                writeAll(feeder_.get(), {&kEndOfFile, 1});
            }
            writeAll(feeder_.get(), {&kEndOfFile, 1});
            break;
        default:
            break;
    }
}

void InputFeed::joinWriter() {
    if (writer_.joinable()) {
        writer_.join();
    }
}

void InputFeed::stop() {
    // With the child gone, ours is the last reading end: a writer still blocked gets EPIPE.
    child_.reset();
    joinWriter();
}

std::string InputFeed::unread(Deadline deadline) {
    if (kind_ == Input::Terminal) {
        // One more Ctrl-D marks where the rest ends, whether or not the child read the first.
        joinWriter();
        writeAll(feeder_.get(), {&kEndOfFile, 1});
    }
    // From a file this reads on from the offset the child shared with us.
    std::string rest = child_ ? readUntilEnd(child_.get(), deadline) : std::string();
    stop();
    return rest;
}

// Standard output or standard error, and what the child wrote to it.
class OutputCapture {
public:
    explicit OutputCapture(Output kind);

    [[nodiscard]] int childEnd() const { return child_.get() >= 0 ? child_.get() : kClosed; }
    void childStarted();
    [[nodiscard]] int pollable() const { return open_ ? reader_.get() : -1; }
    void readNow();
    std::string collect(Deadline deadline);

private:
    Output kind_;
    UniqueFd child_;
    UniqueFd reader_;
    bool open_ = false;
    std::string bytes_;
};

OutputCapture::OutputCapture(Output kind) : kind_(kind) {
    switch (kind_) {
        case Output::Pipe: {
            PipeEnds ends = makePipe();
            fcntl(ends.read.get(), F_SETFL, O_NONBLOCK);  // NOLINT(*-vararg)
            reader_ = std::move(ends.read);
            child_ = std::move(ends.write);
            open_ = true;
            break;
        }
        case Output::File:
            child_ = unlinkedFile();
            break;
        case Output::Closed:
            break;
        case Output::Full:
            child_ = guarded(open("/dev/full", O_WRONLY | O_CLOEXEC), "open /dev/full");  // NOLINT(*-vararg)
            break;
        case Output::BrokenPipe:
            child_ = makePipe().write;
            break;
    }
}

void OutputCapture::childStarted() {
    if (kind_ != Output::File) {
        child_.reset();
    }
}

void OutputCapture::readNow() {
    if (open_ && !readAvailable(reader_.get(), bytes_)) {
        open_ = false;
    }
}

std::string OutputCapture::collect(Deadline deadline) {
    if (kind_ == Output::File) {
        lseek(child_.get(), 0, SEEK_SET);
        return readUntilEnd(child_.get(), deadline);
    }
    readNow();
    return bytes_;
}

// Reads the outputs while the child runs, so that it never blocks on a full pipe.
ExitStatus pumpUntilExit(pid_t pid, OutputCapture& out, OutputCapture& err, Deadline deadline) {
    for (;;) {
        if (std::optional<ExitStatus> status = exitedYet(pid)) {
            return *status;
        }
        if (Clock::now() >= deadline) {
            return waitForExit(pid, deadline);
        }
        std::array<pollfd, 2> fds{};
        nfds_t count = 0;
        for (const OutputCapture* capture : {&out, &err}) {
            if (capture->pollable() >= 0) {
                fds.at(count++) = pollfd{capture->pollable(), POLLIN, 0};
            }
        }
        poll(fds.data(), count, 10);
        out.readNow();
        err.readNow();
    }
}

}  // namespace

const char* nameOf(Input kind) {
    switch (kind) {
        case Input::File:
            return "File";
        case Input::Pipe:
            return "Pipe";
        case Input::Socket:
            return "Socket";
        case Input::Terminal:
            return "Terminal";
        case Input::Closed:
            return "Closed";
        case Input::Unreadable:
            return "Unreadable";
    }
    return "?";
}

const char* nameOf(Output kind) {
    switch (kind) {
        case Output::Pipe:
            return "Pipe";
        case Output::File:
            return "File";
        case Output::Closed:
            return "Closed";
        case Output::Full:
            return "Full";
        case Output::BrokenPipe:
            return "BrokenPipe";
    }
    return "?";
}

Result runChild(const Run& run) {
    const Deadline deadline = Clock::now() + run.timeout;
    InputFeed input(run.input, run.inputBytes);
    OutputCapture out(run.output);
    OutputCapture err(Output::Pipe);
    Launch how;
    how.command = run.command;
    how.environment = run.environment;
    how.descriptors = {input.childEnd(), out.childEnd(), err.childEnd()};
    const pid_t pid = launch(how);
    out.childStarted();
    err.childStarted();
    input.start();

    Result result;
    result.status = pumpUntilExit(pid, out, err, deadline);
    // Whatever was left is there at once; the grace only keeps a fault from hanging the test.
    const Deadline drained = Clock::now() + std::chrono::seconds(10);
    result.unread = input.unread(drained);
    result.out = out.collect(drained);
    result.err = err.collect(drained);
    return result;
}
