#include "../dialogue_cases.hpp"
#include "child_process.hpp"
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
enum class Input : std::uint8_t { LinuxFile, LinuxPipe, WindowsPipe, WindowsPipeInPieces };

std::string inputName(Input input) {
    switch (input) {
        case Input::LinuxFile:
            return "LinuxFile";
        case Input::LinuxPipe:
            return "LinuxPipe";
        case Input::WindowsPipe:
            return "WindowsPipe";
        case Input::WindowsPipeInPieces:
            return "WindowsPipeInPieces";
    }
    return "";
}

void PrintTo(Input input, std::ostream* os) { *os << inputName(input); }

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

ChildOutcome run(Input kind, const std::string& input) {
    if (kind == Input::LinuxFile || kind == Input::LinuxPipe) {
        return runChild(wine::command("rrn-validator.exe"), wine::environment(),
                        kind == Input::LinuxFile ? InputKind::File : InputKind::Pipe, input);
    }
    const ScratchDirectory scratch;
    const std::filesystem::path in = scratch.path() / "input";
    const std::filesystem::path left = scratch.path() / "left";
    std::ofstream(in, std::ios::binary) << input;
    const std::string piece = kind == Input::WindowsPipe ? "65536" : "3";
    ChildOutcome outcome =
        runChild(wine::command("pipe_feeder.exe", {wine::windowsProgram("rrn-validator.exe"),
                                                   wine::windowsPath(in), wine::windowsPath(left), piece}),
                 wine::environment(), InputKind::File, "");
    outcome.unread = slurp(left);
    return outcome;
}

class WineDialogue : public testing::TestWithParam<Input> {
protected:
    void SetUp() override {
        if (const std::string why = wine::missing(); !why.empty()) {
            GTEST_SKIP() << why;
        }
    }
};

TEST_P(WineDialogue, FollowsTheDialogueTable) {
    for (const DialogueCase& c : dialogueCases()) {
        const ChildOutcome got = run(GetParam(), c.input);
        ASSERT_NE(got.status, -1) << c.name << ": did not end by itself";
        EXPECT_EQ(got.status, 0) << c.name;
        EXPECT_EQ(got.output, kTitle + c.output) << c.name;
        EXPECT_EQ(got.errors, "") << c.name;
        EXPECT_EQ(got.unread, c.unread) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, WineDialogue,
                         testing::Values(Input::LinuxFile, Input::LinuxPipe, Input::WindowsPipe,
                                         Input::WindowsPipeInPieces),
                         [](const testing::TestParamInfo<Input>& p) { return inputName(p.param); });

}  // namespace
