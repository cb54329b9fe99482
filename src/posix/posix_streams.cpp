#include "../standard_streams.hpp"
#include "fd_sink.hpp"
#include "single_byte_source.hpp"

#include <unistd.h>
#include <csignal>

namespace {

void endOnInterrupt(int /*signal*/) { _exit(2); }

// Ctrl-C ends the process at once with status 2, printing nothing. A shell
// that starts us in the background with SIGINT ignored keeps it ignored.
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

class PosixStreams final : public StandardStreams {
public:
    ByteSource& input() override { return input_; }
    TextSink& output() override { return output_; }

private:
    SingleByteSource input_{STDIN_FILENO};
    FdSink output_{STDOUT_FILENO};
};

}  // namespace

std::unique_ptr<StandardStreams> openStandardStreams() {
    armInterrupt();
    ignoreBrokenPipes();
    return std::make_unique<PosixStreams>();
}
