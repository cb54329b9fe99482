#include "dialogue_cases.hpp"
#include "program_under_test.hpp"
#include "spawn.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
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
protected:
    static void makeNonBlocking(int fd) {
        ASSERT_EQ(fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK), 0);  // NOLINT(*-vararg)
    }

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

    void start() {
        Launch how;
        how.command = programCommand();
        how.descriptors = {input_.read.get(), output_.write.get(), errors_.write.get()};
        pid_ = launch(how);
        input_.read.reset();
        output_.write.reset();
        errors_.write.reset();
    }

    // Reads the output to its end, then waits: the program may be waiting for us to read.
    ExitStatus end() {
        shown_ += readUntilEnd(output_.read.get(), deadline_);
        return waitForExit(pid_, deadline_);
    }

    Deadline deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    PipeEnds input_ = makePipe();
    PipeEnds output_ = makePipe();
    PipeEnds errors_ = makePipe();
    pid_t pid_ = -1;
    std::string shown_;
};

TEST_F(NonBlocking, InputIsWaitedForNotTakenAsTheEnd) {
    makeNonBlocking(input_.read.get());
    start();
    writeAll(input_.write.get(), "1234567890123\n");
    // The program now waits for a second line in an empty pipe, where every read gives EAGAIN.
    ASSERT_TRUE(readUntilShown(output_.read.get(), shown_, "> true\n> ", deadline_));
    writeAll(input_.write.get(), "0000000000001\n");
    input_.write.reset();
    EXPECT_EQ(end(), ExitStatus::exited(0));
    EXPECT_EQ(shown_, kTitle + "> true\n> true\n> ");
    EXPECT_EQ(readUntilEnd(errors_.read.get(), deadline_), "");
}

TEST_F(NonBlocking, OutputIsWaitedForNotDropped) {
    makeNonBlocking(output_.write.get());
    // A pipe already full: the program's first write gives EAGAIN until we read.
    std::string filler;
    while (::write(output_.write.get(), "x", 1) == 1) {
        filler += 'x';
    }
    ASSERT_EQ(errno, EAGAIN);
    start();
    // Its title has met the full pipe: a program that took EAGAIN for a failed print has dropped it.
    ASSERT_TRUE(programWaits());
    writeAll(input_.write.get(), "1234567890123\n");
    input_.write.reset();
    EXPECT_EQ(end(), ExitStatus::exited(0));
    ASSERT_TRUE(shown_.starts_with(filler));
    EXPECT_EQ(shown_.substr(filler.size()), kTitle + "> true\n> ");
    EXPECT_EQ(readUntilEnd(errors_.read.get(), deadline_), "");
}

}  // namespace
