#include "dialogue_cases.hpp"
#include "program_under_test.hpp"
#include "spawn.hpp"

#include <sys/socket.h>
#include <sys/time.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace {

// Standard output is a packet socket, which keeps each write(2) a record of
// its own: every print must arrive whole, as one write, with nothing split
// off or joined to the next.
TEST(Printing, EachPrintIsOneWrite) {
    const Deadline deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::array<int, 2> ends{};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()), 0);
    const UniqueFd reader = guarded(ends[0], "socketpair");
    UniqueFd writer = guarded(ends[1], "socketpair");
    PipeEnds input = makePipe();
    PipeEnds errors = makePipe();
    writeAll(input.write.get(), "1234567890123\n1234567890124\n");
    input.write.reset();

    Launch how;
    how.command = programCommand();
    how.descriptors = {input.read.get(), writer.get(), errors.write.get()};
    const pid_t pid = launch(how);
    writer.reset();
    errors.write.reset();
    // A fault must fail the test, not hang it.
    const timeval patience{60, 0};
    ASSERT_EQ(setsockopt(reader.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience), 0);

    std::vector<std::string> writes;
    std::array<char, 4096> record{};
    for (ssize_t n = 0; (n = recv(reader.get(), record.data(), record.size(), 0)) > 0;) {
        writes.emplace_back(record.data(), static_cast<std::size_t>(n));
    }
    EXPECT_EQ(waitForExit(pid, deadline), ExitStatus::exited(0));
    EXPECT_EQ(writes, (std::vector<std::string>{kTitle, "> ", "true\n", "> ", "false\n", "> "}));
    EXPECT_EQ(readUntilEnd(errors.read.get(), deadline), "");
}

}  // namespace
