#include "../standard_streams.hpp"
#include "fd_sink.hpp"
#include "file_source.hpp"
#include "pipe_source.hpp"
#include "single_byte_source.hpp"
#include "socket_source.hpp"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>

namespace {

void endOnInterrupt(int /*signal*/) { _exit(2); }

// Ctrl-C ends the process at once with status 2, printing nothing, not even
// what the output still holds back. A shell that starts us in the background
// with SIGINT ignored keeps it ignored.
void armInterrupt() {
    struct sigaction old {};
    sigaction(SIGINT, nullptr, &old);
    if (old.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = endOnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

// A reader that went away must not kill us: the dialogue runs on by its rules.
void ignoreBrokenPipes() {
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
}

bool isStreamSocket(int fd) {
    int type = 0;
    socklen_t size = sizeof type;
    return getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &size) == 0 && type == SOCK_STREAM;
}

// The way to read `fd` that takes no byte beyond those consumed, chosen once
// by what it is; one byte per read serves wherever nothing better does.
std::unique_ptr<ByteSource> openInput(int fd, TextSink& output) {
    struct stat st {};
    if (fstat(fd, &st) == 0) {
        if (S_ISREG(st.st_mode)) {
            return std::make_unique<FileSource>(fd);
        }
        if (S_ISFIFO(st.st_mode)) {
            return std::make_unique<PipeSource>(fd, output);
        }
        if (S_ISSOCK(st.st_mode) && isStreamSocket(fd)) {
            return std::make_unique<SocketSource>(fd, output);
        }
    }
    return std::make_unique<SingleByteSource>(fd, output);
}

class PosixStreams final : public StandardStreams {
public:
    PosixStreams()
        : output_(STDOUT_FILENO, outputBufferBytes(STDOUT_FILENO)),
          input_(openInput(STDIN_FILENO, output_)) {}

    ByteSource& input() override { return *input_; }
    TextSink& output() override { return output_; }

private:
    FdSink output_;
    std::unique_ptr<ByteSource> input_;
};

}  // namespace

std::unique_ptr<StandardStreams> openStandardStreams() {
    armInterrupt();
    ignoreBrokenPipes();
    return std::make_unique<PosixStreams>();
}
