#include "child_process.hpp"
#include "dialogue_cases.hpp"
#include "wine.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace {

// How standard input reaches the Windows program: a Linux file or pipe, which
// wine hands over as a disk file or a pipe of its own kind, or a Windows pipe
// made by a Windows program, filled all at once or a few bytes at a time.
enum class WindowsInput : std::uint8_t { LinuxFile, LinuxPipe, WindowsPipe, WindowsPipeInPieces };

std::string inputName(WindowsInput input) {
    switch (input) {
        case WindowsInput::LinuxFile:
            return "LinuxFile";
        case WindowsInput::LinuxPipe:
            return "LinuxPipe";
        case WindowsInput::WindowsPipe:
            return "WindowsPipe";
        case WindowsInput::WindowsPipeInPieces:
            return "WindowsPipeInPieces";
    }
    return "";
}

void PrintTo(WindowsInput input, std::ostream* os) { *os << inputName(input); }

std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A private directory for the files a Windows pipe's feeder reads and writes.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string name = "/tmp/rrn-wine-XXXXXX";
        if (mkdtemp(name.data()) != nullptr) {
            path_ = name;
        }
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ScratchDirectory(ScratchDirectory&&) = delete;
    ScratchDirectory& operator=(ScratchDirectory&&) = delete;
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

Result runUnderWine(WindowsInput kind, const std::string& input) {
    Run run;
    run.environment = wine::environment();
    if (kind == WindowsInput::LinuxFile || kind == WindowsInput::LinuxPipe) {
        run.command = wine::command("rrn-validator.exe");
        run.input = kind == WindowsInput::LinuxFile ? Input::File : Input::Pipe;
        run.inputBytes = input;
        return runChild(run);
    }
    const ScratchDirectory scratch;
    const std::filesystem::path in = scratch.path() / "input";
    const std::filesystem::path left = scratch.path() / "left";
    std::ofstream(in, std::ios::binary) << input;
    const std::string piece = kind == WindowsInput::WindowsPipe ? "65536" : "3";
    run.command = wine::command("pipe_feeder.exe", {wine::windowsProgram("rrn-validator.exe"),
                                                    wine::windowsPath(in), wine::windowsPath(left), piece});
    run.input = Input::File;
    Result result = runChild(run);
    result.unread = slurp(left);
    return result;
}

class WineTest : public testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = wine::missing(); !why.empty()) {
            GTEST_SKIP() << why;
        }
    }
};

class WineDialogue : public WineTest, public testing::WithParamInterface<WindowsInput> {};

TEST_P(WineDialogue, FollowsTheDialogueTable) {
    for (const DialogueCase& c : dialogueCases()) {
        const Result got = runUnderWine(GetParam(), c.input);
        ASSERT_FALSE(got.status.timedOut) << c.name;
        EXPECT_EQ(got.status, ExitStatus::exited(0)) << c.name;
        EXPECT_EQ(got.out, kTitle + c.output) << c.name;
        EXPECT_EQ(got.err, "") << c.name;
        EXPECT_EQ(got.unread, c.unread) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, WineDialogue,
                         testing::Values(WindowsInput::LinuxFile, WindowsInput::LinuxPipe,
                                         WindowsInput::WindowsPipe, WindowsInput::WindowsPipeInPieces),
                         [](const testing::TestParamInfo<WindowsInput>& p) { return inputName(p.param); });

class WineEdges : public WineTest {};

// Standard input closed or unreadable: every read fails, so one prompt and
// the end. Standard output closed or failing: every print is lost, and the
// dialogue still reads one token a turn and ends by its own rules.
TEST_F(WineEdges, FailingStreamsChangeNothingButWhatIsShown) {
    for (const Input in : {Input::Closed, Input::Unreadable}) {
        ::Run run;
        run.command = wine::command("rrn-validator.exe");
        run.environment = wine::environment();
        run.input = in;
        const Result got = runChild(run);
        EXPECT_EQ(got.status, ExitStatus::exited(0)) << nameOf(in);
        EXPECT_EQ(got.out, kTitle + "> ") << nameOf(in);
    }
    for (const Output out : {Output::Closed, Output::Full}) {
        ::Run run;
        run.command = wine::command("rrn-validator.exe");
        run.environment = wine::environment();
        run.input = Input::File;
        run.inputBytes = "1234567890123\n1234567890124\n\nrest\n";
        run.output = out;
        const Result got = runChild(run);
        EXPECT_EQ(got.status, ExitStatus::exited(0)) << nameOf(out);
        EXPECT_EQ(got.unread, "rest\n") << nameOf(out);
        EXPECT_EQ(got.err, "") << nameOf(out);
    }
}

}  // namespace
