#include "dialogue_cases.hpp"
#include "program_under_test.hpp"
#include "spawn.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>

namespace {

// Whether the process sleeps in a system call, by the state in /proc/PID/stat.
bool isAsleep(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string line{std::istreambuf_iterator<char>(stat), std::istreambuf_iterator<char>()};
    const std::size_t afterName = line.rfind(')');
    return afterName != std::string::npos && line.compare(afterName, 3, ") S") == 0;
}

// Whoever starts the program may leave its standard input or output
// non-blocking. EAGAIN then means "wait", never the end of the input nor a
// failed print.
class NonBlocking : public testing::Test {
public:
    NonBlocking() = default;
    NonBlocking(const NonBlocking&) = delete;
    NonBlocking& operator=(const NonBlocking&) = delete;
    NonBlocking(NonBlocking&&) = delete;
    NonBlocking& operator=(NonBlocking&&) = delete;
    ~NonBlocking() override {
        if (pid_ >= 0 && !ended_) {
            waitForExit(pid_, std::chrono::steady_clock::now());
        }
    }

protected:
    static bool makeNonBlocking(int fd) {
        return fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) == 0;  // NOLINT(*-vararg)
    }
    [[nodiscard]] bool makeInputNonBlocking() const { return makeNonBlocking(input_.read.get()); }
    [[nodiscard]] bool makeOutputNonBlocking() const { return makeNonBlocking(output_.write.get()); }

    // Fills the output pipe to the brim; returns what it holds.
    [[nodiscard]] std::string fillOutput() const {
        std::string filler;
        while (::write(output_.write.get(), "x", 1) == 1) {
            filler += 'x';
        }
        return filler;
    }

    void start() {
        Launch how;
        how.command = programCommand();
        how.descriptors = {input_.read.get(), output_.write.get(), errors_.write.get()};
        pid_ = launch(how);
        input_.read.reset();
        output_.write.reset();
        errors_.write.reset();
    }

    void type(std::string_view bytes) const { writeAll(input_.write.get(), bytes); }
    void endInput() { input_.write.reset(); }
    bool shows(std::string_view text) { return readUntilShown(output_.read.get(), shown_, text, deadline_); }

    // Waits until the program sleeps, so it has met whatever we set up for it.
    [[nodiscard]] bool programWaits() const {
        while (!isAsleep(pid_)) {
            if (std::chrono::steady_clock::now() >= deadline_) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Reads the output to its end, then waits: the program may be waiting for us to read.
    ExitStatus end() {
        shown_ += readUntilEnd(output_.read.get(), deadline_);
        ended_ = true;
        const ExitStatus status = waitForExit(pid_, deadline_);
        errorText_ = readUntilEnd(errors_.read.get(), deadline_);
        return status;
    }

    [[nodiscard]] const std::string& shown() const { return shown_; }
    [[nodiscard]] const std::string& errors() const { return errorText_; }

private:
    Deadline deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    PipeEnds input_ = makePipe();
    PipeEnds output_ = makePipe();
    PipeEnds errors_ = makePipe();
    pid_t pid_ = -1;
    bool ended_ = false;
    std::string shown_;
    std::string errorText_;
};

TEST_F(NonBlocking, InputIsWaitedForNotTakenAsTheEnd) {
    ASSERT_TRUE(makeInputNonBlocking());
    start();
    type("1234567890123\n");
    // The program now waits for a second line in an empty pipe, where every read gives EAGAIN.
    ASSERT_TRUE(shows("> true\n> "));
    type("0000000000001\n");
    endInput();
    EXPECT_EQ(end(), ExitStatus::exited(0));
    EXPECT_EQ(shown(), kTitle + "> true\n> true\n> ");
    EXPECT_EQ(errors(), "");
}

TEST_F(NonBlocking, OutputIsWaitedForNotDropped) {
    ASSERT_TRUE(makeOutputNonBlocking());
    const std::string filler = fillOutput();
    start();
    // Its title has met the full pipe: a program that took EAGAIN for a failed print has dropped it.
    ASSERT_TRUE(programWaits());
    type("1234567890123\n");
    endInput();
    EXPECT_EQ(end(), ExitStatus::exited(0));
    ASSERT_TRUE(shown().starts_with(filler));
    EXPECT_EQ(shown().substr(filler.size()), kTitle + "> true\n> ");
    EXPECT_EQ(errors(), "");
}

}  // namespace
