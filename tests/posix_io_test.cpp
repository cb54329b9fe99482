/*
 * Checks that the POSIX byte sources take from their descriptor only the bytes the dialogue
 * consumes, so whatever follows is still there to be read, that FdSink never cuts a print across
 * two writes and sizes its buffer by what the descriptor is, and that PrivateFd keeps clear of the
 * standard stream numbers. Sources are read through the Scanner as the dialogue reads them, and
 * the rest is then read straight from the descriptor.
 */
#include "posix/fd_sink.hpp"
#include "posix/file_source.hpp"
#include "posix/pipe_source.hpp"
#include "posix/private_fd.hpp"
#include "posix/socket_source.hpp"
#include "scanner.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Sources that take an output get this one; only what they read is checked here, so everything
// printed is dropped.
class NullSink final : public TextSink {
public:
    void flush() override {}

private:
    void write(std::string_view /*text*/) override {}
};

// Loops because write may take fewer bytes than asked; a failed ASSERT returns from this helper
// only, not from the test.
void writeAllTo(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        ASSERT_GT(n, 0);
        data.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Stops at the first read that returns 0 or fails; on a pipe or socket it blocks until the
// writer's end is closed or shut down.
std::string readAllFrom(int fd) {
    std::string all;
    std::array<char, 4096> buffer{};
    for (ssize_t n = 0; (n = read(fd, buffer.data(), buffer.size())) > 0;) {
        all.append(buffer.data(), static_cast<std::size_t>(n));
    }
    return all;
}

// Enough lines to cross many blocks, some of them not the common line, then
// an empty line that ends the dialogue and what must be left unread.
std::string manyLines() {
    // About 50000 lines: every seventh starts with a blank and ends in CR LF, so it is not the
    // common line; the rest are. The empty line after them ends the dialogue.
    std::string lines;
    for (int i = 0; i < 50000; ++i) {
        lines += i % 7 == 0 ? " 1234567890123\r\n" : "1234567890123\n";
    }
    return lines + "\nrest\n1234567890123\n";
}
// Exactly what follows the empty line; the valid number in it shows that reading really stopped
// there.
const std::string_view kRest = "rest\n1234567890123\n";

// Reads as the dialogue does, up to the first token that is not 13 bytes,
// and leaves the rest unread.
int readDialogue(ByteSource& source) {
    // The comma expression reads a token and then tests its length, so the loop counts 13-byte
    // tokens and ends at the first token of any other length.
    Scanner scanner(source);
    int numbers = 0;
    for (std::string token; scanner.readToken(token), token.size() == 13; ++numbers) {
    }
    // Hands back the bytes the scanner took from the source but did not consume, so the
    // descriptor's position matches what was consumed.
    source.leaveUnread(scanner.unconsumed());
    return numbers;
}

// Input from a writer that takes its time: the source sees it in pieces.
struct Feed {
    int readEnd = -1;
    std::thread writer;
};

using MakeSource = std::function<std::unique_ptr<ByteSource>(int fd, TextSink& output)>;

// Passes only if the source leaves the descriptor just after the empty line: 50000 numbers read,
// and kRest still unread.
void expectRestUnread(int fd, const MakeSource& make) {
    NullSink output;
    const std::unique_ptr<ByteSource> source = make(fd, output);
    EXPECT_EQ(readDialogue(*source), 50000);
    EXPECT_EQ(readAllFrom(fd), kRest);
}

TEST(PosixSources, PipeSourceTakesOnlyTheConsumedBytes) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    // The writer runs on its own thread, since about 700 KB of input far exceeds a pipe's buffer
    // and would block a single thread; closing the write end gives the reader its end of input.
    std::thread writer([&] {
        writeAllTo(ends[1], manyLines());
        close(ends[1]);
    });
    expectRestUnread(ends[0], [](int fd, TextSink& out) { return std::make_unique<PipeSource>(fd, out); });
    writer.join();
    close(ends[0]);
}

TEST(PosixSources, SocketSourceTakesOnlyTheConsumedBytes) {
    std::array<int, 2> ends{};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()), 0);
    // shutdown marks the end of input while keeping the descriptor open, so both ends are closed
    // only after the join.
    std::thread writer([&] {
        writeAllTo(ends[1], manyLines());
        shutdown(ends[1], SHUT_WR);
    });
    expectRestUnread(ends[0], [](int fd, TextSink& out) { return std::make_unique<SocketSource>(fd, out); });
    writer.join();
    close(ends[0]);
    close(ends[1]);
}

// tee(2) refuses a socket: the pipe source goes on one byte at a time.
TEST(PosixSources, PipeSourceFallsBackWhenTeeIsRefused) {
    std::array<int, 2> ends{};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()), 0);
    std::thread writer([&] {
        writeAllTo(ends[1], manyLines());
        shutdown(ends[1], SHUT_WR);
    });
    expectRestUnread(ends[0], [](int fd, TextSink& out) { return std::make_unique<PipeSource>(fd, out); });
    writer.join();
    close(ends[0]);
    close(ends[1]);
}

// The file was partly read before: reading starts at its offset and leaves
// the offset just after the consumed bytes.
TEST(PosixSources, FileSourceLeavesTheOffsetAfterTheConsumedBytes) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const int fd = fileno(file);
    writeAllTo(fd, "read before\n" + manyLines());
    // 12 is the length of "read before\n", so reading starts right at the many lines.
    ASSERT_EQ(lseek(fd, 12, SEEK_SET), 12);
    expectRestUnread(fd, [](int f, TextSink& /*out*/) { return std::make_unique<FileSource>(f); });
    // fclose also closes the descriptor that fileno gave.
    std::fclose(file);
}

// Each message of a SOCK_SEQPACKET socket is one write(2).
std::vector<std::string> receiveMessages(int fd) {
    // On a SOCK_SEQPACKET socket each recv returns one whole message, and a 64 KiB buffer holds
    // any message written here; recv returns 0 once the peer has shut down.
    std::vector<std::string> messages;
    std::string buffer(1U << 16U, '\0');
    for (ssize_t n = 0; (n = recv(fd, buffer.data(), buffer.size(), 0)) > 0;) {
        messages.emplace_back(buffer.data(), static_cast<std::size_t>(n));
    }
    return messages;
}

// printEnds holds the running totals, so it is sorted and binary_search can test whether each
// message ends exactly where some print ends.
TEST(BufferedSink, WritesWholePrintsOfAtMostPipeBufToASocket) {
    std::array<int, 2> ends{};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends.data()), 0);
    ASSERT_EQ(outputBufferBytes(ends[0]), std::size_t{PIPE_BUF});
    std::vector<std::string> messages;
    std::thread reader([&] { messages = receiveMessages(ends[1]); });
    const std::vector<std::string_view> prints = {"> ", "true\n", "> ", "false\n", "a print of 17 b\n"};
    std::string all;
    std::vector<std::size_t> printEnds;
    {
        // The sink lives in its own scope, so it is destroyed before the write side is shut down.
        FdSink sink(ends[0], outputBufferBytes(ends[0]));
        for (int i = 0; i < 20000; ++i) {
            const std::string_view text = prints[static_cast<std::size_t>(i) % prints.size()];
            sink.print(text);
            all += text;
            printEnds.push_back(all.size());
        }
        sink.flush();
    }
    shutdown(ends[0], SHUT_WR);
    reader.join();
    std::string joined;
    for (const std::string& m : messages) {
        EXPECT_LE(m.size(), std::size_t{PIPE_BUF});
        joined += m;
        EXPECT_TRUE(std::binary_search(printEnds.begin(), printEnds.end(), joined.size())) << "a print cut";
    }
    EXPECT_EQ(joined, all);
    close(ends[0]);
    close(ends[1]);
}

TEST(BufferedSink, WritesAPrintLargerThanItsBufferAloneAndInOrder) {
    std::array<int, 2> ends{};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends.data()), 0);
    {
        // With an 8-byte buffer, "abc" is held, the longer print sends "abc" first and then goes
        // out as its own message, and "de" waits for flush.
        FdSink sink(ends[0], 8);
        sink.print("abc");
        sink.print("a print of more than eight bytes");
        sink.print("de");
        sink.flush();
    }
    shutdown(ends[0], SHUT_WR);
    EXPECT_EQ(receiveMessages(ends[1]),
              (std::vector<std::string>{"abc", "a print of more than eight bytes", "de"}));
    close(ends[0]);
    close(ends[1]);
}

TEST(BufferedSink, HoldsMoreThanPipeBufOnlyForAFileOrCharacterDevice) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    // A pipe gets PIPE_BUF bytes, while a regular file and /dev/null get more.
    EXPECT_EQ(outputBufferBytes(ends[1]), std::size_t{PIPE_BUF});
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_GT(outputBufferBytes(fileno(file)), std::size_t{PIPE_BUF});
    const PrivateFd null(open("/dev/null", O_WRONLY | O_CLOEXEC));
    EXPECT_GT(outputBufferBytes(null.get()), std::size_t{PIPE_BUF});
    std::fclose(file);
    close(ends[0]);
    close(ends[1]);
}

TEST(PrivateFd, NeverTakesOverAClosedStandardStream) {
    const int saved = dup(STDIN_FILENO);
    // With descriptor 0 free, open would normally return 0, the lowest free number; PrivateFd must
    // move the descriptor to 3 or above and leave 0 closed.
    close(STDIN_FILENO);
    const PrivateFd fd(open("/dev/null", O_RDONLY | O_CLOEXEC));
    // Checked before stdin is restored, because dup2 reuses descriptor 0.
    const bool stdinStillClosed = fcntl(STDIN_FILENO, F_GETFD) == -1;
    dup2(saved, STDIN_FILENO);
    close(saved);
    EXPECT_GE(fd.get(), 3);
    EXPECT_TRUE(stdinStillClosed);
    // The descriptor must also carry close-on-exec.
    EXPECT_EQ(fcntl(fd.get(), F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
}

}  // namespace
