#include "child_process.hpp"
#include "dialogue_cases.hpp"
#include "program_under_test.hpp"
#include "spawn.hpp"

#include <sys/socket.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The size of the blocks the program reads from a file and copies from a pipe.
constexpr std::size_t kBlockBytes = std::size_t{256} << 10U;

struct LongInput {
    std::string input;
    std::string output;  // after the title line
    std::string unread;
};

// Megabytes of lines that pass the length gate, taken in one step or
// character by character, with one common line placed at each position
// across a block end, from starting on it to ending on it and beyond; then
// the empty line that ends the dialogue and what it must leave unread.
LongInput linesAcrossBlockEnds() {
    const std::array<std::string, 3> lines = {"1234567890123\n", "1234567890124\r\n", " 0000000000001\t\n"};
    const std::array<std::string, 3> verdicts = {"> true\n", "> false\n", "> true\n"};
    LongInput run;
    std::size_t next = 0;
    auto add = [&](const std::string& line, const std::string& verdict) {
        run.input += line;
        run.output += verdict;
    };
    for (std::size_t shift = 0; shift <= 17; ++shift) {
        const std::size_t target = (shift + 1) * kBlockBytes - shift;
        while (target - run.input.size() >= 2 * 16) {
            add(lines[next % lines.size()], verdicts[next % lines.size()]);
            ++next;
        }
        // Leading blanks fill the gap to where the common line must start.
        add(std::string(target - run.input.size() - 14, ' ') + "1234567890124\n", "> false\n");
        add(shift % 2 == 0 ? "1234567890123\n" : "1234567890123\r\n", "> true\n");
    }
    run.input += "\n";
    run.output += "> ";
    run.unread = "1234567890123\nrest of the input\n";
    run.input += run.unread;
    return run;
}

using Way = std::tuple<Input, Output>;

std::string nameOfWay(const testing::TestParamInfo<Way>& way) {
    return std::string(nameOf(std::get<0>(way.param))) + "_to_" + nameOf(std::get<1>(way.param));
}

class LongInputs : public testing::TestWithParam<Way> {};

TEST_P(LongInputs, ReadAcrossBlockEndsAsByteByByte) {
    static const LongInput expected = linesAcrossBlockEnds();
    ::Run run;
    run.command = programCommand();
    run.input = std::get<0>(GetParam());
    run.inputBytes = expected.input;
    run.output = std::get<1>(GetParam());
    const Result result = runChild(run);
    EXPECT_EQ(result.status, ExitStatus::exited(0));
    EXPECT_TRUE(result.out == kTitle + expected.output) << "output differs";
    EXPECT_EQ(result.unread, expected.unread);
    EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(Ways, LongInputs,
                         testing::Combine(testing::Values(Input::File, Input::Pipe, Input::Socket),
                                          testing::Values(Output::Pipe, Output::File)),
                         nameOfWay);

// A producer that writes each line only once it has seen the prompt for it:
// the program must have written every prompt before it waits for the line.
class SlowProducer : public testing::TestWithParam<Input> {};

TEST_P(SlowProducer, SeesEachPromptBeforeTheProgramWaits) {
    const Deadline deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    UniqueFd inputChild;
    UniqueFd inputOurs;
    if (GetParam() == Input::Socket) {
        std::array<int, 2> ends{};
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()), 0);
        inputChild = guarded(ends[0], "socketpair");
        inputOurs = guarded(ends[1], "socketpair");
    } else {
        PipeEnds ends = makePipe();
        inputChild = std::move(ends.read);
        inputOurs = std::move(ends.write);
    }
    PipeEnds output = makePipe();
    PipeEnds errors = makePipe();
    Launch how;
    how.command = programCommand();
    how.descriptors = {inputChild.get(), output.write.get(), errors.write.get()};
    const pid_t pid = launch(how);
    inputChild.reset();
    output.write.reset();
    errors.write.reset();

    std::string shown;
    std::string expected = kTitle + "> ";
    ASSERT_TRUE(readUntilShown(output.read.get(), shown, "> ", deadline)) << "no first prompt";
    EXPECT_EQ(shown, expected);
    for (int i = 0; i < 50; ++i) {
        // The verdicts alternate, so the text awaited is never the one shown already.
        writeAll(inputOurs.get(), i % 2 == 0 ? "1234567890123\n" : "1234567890124\r\n");
        const std::string turn = i % 2 == 0 ? "true\n> " : "false\n> ";
        expected += turn;
        ASSERT_TRUE(readUntilShown(output.read.get(), shown, turn, deadline)) << "no prompt after line " << i;
        EXPECT_EQ(shown, expected);
    }
    inputOurs.reset();
    shown += readUntilEnd(output.read.get(), deadline);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(waitForExit(pid, deadline), ExitStatus::exited(0));
    EXPECT_EQ(readUntilEnd(errors.read.get(), deadline), "");
}

INSTANTIATE_TEST_SUITE_P(Inputs, SlowProducer, testing::Values(Input::Pipe, Input::Socket),
                         [](const testing::TestParamInfo<Input>& kind) {
                             return std::string(nameOf(kind.param));
                         });

}  // namespace
