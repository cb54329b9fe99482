#include "child_process.hpp"
#include "dialogue_cases.hpp"
#include "program_under_test.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

void PrintTo(const DialogueCase& c, std::ostream* os) { *os << c.name; }

namespace {

Result runProgram(Input input, const std::string& bytes, Output output = Output::Pipe,
                  const std::vector<std::string>& arguments = {}) {
    Run run;
    run.command = programCommand(arguments);
    run.input = input;
    run.inputBytes = bytes;
    run.output = output;
    return runChild(run);
}

std::string identifier(std::string text) {
    for (char& c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            c = '_';
        }
    }
    return text;
}

using Way = std::tuple<Input, Output, DialogueCase>;

std::string nameOfWay(const testing::TestParamInfo<Way>& way) {
    const auto& [input, output, c] = way.param;
    return std::string(nameOf(input)) + "_to_" + nameOf(output) + "_" + identifier(c.name);
}

template <typename Kind>
std::string nameOfKind(const testing::TestParamInfo<Kind>& kind) {
    return nameOf(kind.param);
}

class DialogueTable : public testing::TestWithParam<Way> {};

TEST_P(DialogueTable, PrintsTheDialogueAndLeavesTheRestUnread) {
    const auto& [input, output, c] = GetParam();
    const Result run = runProgram(input, c.input, output);
    EXPECT_EQ(run.out, kTitle + c.output);
    EXPECT_EQ(run.unread, c.unread);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, ExitStatus::exited(0));
}

// On the terminal the input comes as plain lines with Ctrl-D at the end: every
// byte of the table reaches the program as it is.
INSTANTIATE_TEST_SUITE_P(
    Every, DialogueTable,
    testing::Combine(testing::Values(Input::File, Input::Pipe, Input::Socket, Input::Terminal),
                     testing::Values(Output::Pipe, Output::File), testing::ValuesIn(dialogueCases())),
    nameOfWay);

// Two verdicts, then an empty line; what follows it must still be there, which
// shows the program read on after its prints had failed.
const std::string kTwoVerdictsThenTheRest = "1234567890123\n0000000000001\n\nrest\n";

class FailingOutput : public testing::TestWithParam<Output> {};

TEST_P(FailingOutput, ChangesNothingButTheOutput) {
    const Result run = runProgram(Input::Pipe, kTwoVerdictsThenTheRest, GetParam());
    EXPECT_EQ(run.unread, "rest\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, ExitStatus::exited(0));
}

// BrokenPipe: a reader that has gone must not end the program through SIGPIPE.
INSTANTIATE_TEST_SUITE_P(Each, FailingOutput,
                         testing::Values(Output::Closed, Output::Full, Output::BrokenPipe),
                         nameOfKind<Output>);

class UnusableInput : public testing::TestWithParam<Input> {};

TEST_P(UnusableInput, EndsAfterTheTitleAndOnePrompt) {
    const Result run = runProgram(GetParam(), "");
    EXPECT_EQ(run.out, kTitle + "> ");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, ExitStatus::exited(0));
}

INSTANTIATE_TEST_SUITE_P(Each, UnusableInput, testing::Values(Input::Closed, Input::Unreadable),
                         nameOfKind<Input>);

TEST(Arguments, ChangeNothing) {
    const std::vector<std::string> arguments{"--help", "-", "1234567890124", "/nonexistent", ""};
    for (const DialogueCase& c : dialogueCases()) {
        SCOPED_TRACE(c.name);
        const Result run = runProgram(Input::Pipe, c.input, Output::Pipe, arguments);
        EXPECT_EQ(run.out, kTitle + c.output);
        EXPECT_EQ(run.unread, c.unread);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, ExitStatus::exited(0));
    }
}

// A token of several megabytes is read to its end and ends the dialogue; the
// line after it is left unread. How little memory this takes is a benchmark's
// business, not this test's.
class HugeLine : public testing::TestWithParam<Input> {};

TEST_P(HugeLine, EndsTheDialogueNormally) {
    const std::string line(std::size_t{6} << 20U, '7');
    for (const auto& [after, unread] : {std::pair{"", ""}, std::pair{" \nnext\n", "next\n"}}) {
        SCOPED_TRACE(testing::Message() << "followed by " << testing::PrintToString(after));
        const Result run = runProgram(GetParam(), line + after);
        EXPECT_EQ(run.out, kTitle + "> ");
        EXPECT_EQ(run.unread, unread);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, ExitStatus::exited(0));
    }
}

INSTANTIATE_TEST_SUITE_P(Each, HugeLine, testing::Values(Input::File, Input::Pipe, Input::Socket),
                         nameOfKind<Input>);

}  // namespace
