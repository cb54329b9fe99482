#include "dialogue_cases.hpp"
#include "program_under_test.hpp"
#include "spawn.hpp"

#include <sys/socket.h>
#include <sys/time.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// Standard output is a packet socket, which keeps each write(2) a record of
// its own. Prints held back may share a write, but no print is ever split
// between two, and no write to a socket is longer than PIPE_BUF, so that a
// reader never sees a verdict cut in two.
TEST(Printing, EachWriteCarriesWholePrints) {
    const Deadline deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::array<int, 2> ends{};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()), 0);
    const UniqueFd reader = guarded(ends[0], "socketpair");
    UniqueFd writer = guarded(ends[1], "socketpair");
    PipeEnds input = makePipe();
    PipeEnds errors = makePipe();
    // Enough verdicts to fill the output buffer many times over.
    std::string lines;
    std::vector<std::string> prints{kTitle, "> "};
    for (int i = 0; i < 3000; ++i) {
        lines += i % 3 == 0 ? "1234567890124\n" : "1234567890123\n";
        prints.insert(prints.end(), {i % 3 == 0 ? "false\n" : "true\n", "> "});
    }
    writeAll(input.write.get(), lines);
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

    std::vector<std::size_t> printEnds;
    std::string all;
    for (const std::string& print : prints) {
        all += print;
        printEnds.push_back(all.size());
    }
    std::string received;
    std::string record(std::size_t{1} << 16U, '\0');  // larger than any write, so none is cut here
    for (ssize_t n = 0; (n = recv(reader.get(), record.data(), record.size(), 0)) > 0;) {
        EXPECT_LE(n, PIPE_BUF);
        received.append(record.data(), static_cast<std::size_t>(n));
        EXPECT_TRUE(std::binary_search(printEnds.begin(), printEnds.end(), received.size()))
            << "a write ends inside a print, at byte " << received.size();
    }
    EXPECT_EQ(waitForExit(pid, deadline), ExitStatus::exited(0));
    EXPECT_EQ(received, all);
    EXPECT_EQ(readUntilEnd(errors.read.get(), deadline), "");
}

}  // namespace
