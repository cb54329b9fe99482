#include "program_under_test.hpp"
#include "pseudo_terminal.hpp"
#include "spawn.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>

namespace {

// The program at a terminal in its normal modes, as a user would start it from
// a shell: the terminal is its controlling terminal, the echo is the
// terminal's own, and each line feed shows as CR LF. Standard error goes to a
// pipe of its own so that it can be checked empty.
class AtATerminal : public testing::Test {
public:
    AtATerminal() {
        PipeEnds errors = makePipe();
        err_ = std::move(errors.read);
        Launch how;
        how.command = programCommand();
        how.descriptors = {kTerminal, kTerminal, errors.write.get()};
        how.terminal = pty_.slaveName;
        pid_ = launch(how);
        // The child now holds the only slave descriptors, so the screen ends when the child does.
        pty_.slave.reset();
    }
    AtATerminal(const AtATerminal&) = delete;
    AtATerminal& operator=(const AtATerminal&) = delete;
    AtATerminal(AtATerminal&&) = delete;
    AtATerminal& operator=(AtATerminal&&) = delete;
    ~AtATerminal() override {
        if (!ended_) {
            waitForExit(pid_, std::chrono::steady_clock::now());
        }
    }

protected:
    void type(std::string_view keys) const { writeAll(pty_.master.get(), keys); }
    bool shows(std::string_view text) { return readUntilShown(pty_.master.get(), screen_, text, deadline_); }

    // Waits for the program to end, then reads the last of what it showed: the
    // master reads on until every slave descriptor has been closed.
    ExitStatus end() {
        const ExitStatus status = waitForExit(pid_, deadline_);
        ended_ = true;
        screen_ += readUntilEnd(pty_.master.get(), deadline_);
        errors_ = readUntilEnd(err_.get(), deadline_);
        return status;
    }

    [[nodiscard]] const std::string& screen() const { return screen_; }
    [[nodiscard]] const std::string& errors() const { return errors_; }

    static constexpr std::string_view kTitleLine = "Resident registration number validator\r\n";

private:
    Deadline deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    PseudoTerminal pty_ = openPseudoTerminal();
    std::string screen_;
    UniqueFd err_;
    pid_t pid_ = -1;
    bool ended_ = false;
    std::string errors_;
};

TEST_F(AtATerminal, ShowsTheVerdictAtTheStartOfTheNextLine) {
    ASSERT_TRUE(shows("> ")) << testing::PrintToString(screen());
    type("1234567890123\r");  // Enter sends CR; the terminal hands it over as a line feed
    ASSERT_TRUE(shows("true\r\n> ")) << testing::PrintToString(screen());
    type(std::string(1, kEndOfFile));
    EXPECT_EQ(end(), ExitStatus::exited(0));
    EXPECT_EQ(screen(), std::string(kTitleLine) + "> 1234567890123\r\ntrue\r\n> ");
    EXPECT_EQ(errors(), "");
}

TEST_F(AtATerminal, CtrlCWhileWaitingEndsWithStatusTwo) {
    ASSERT_TRUE(shows("> ")) << testing::PrintToString(screen());
    type(std::string(1, kInterrupt));
    EXPECT_EQ(end(), ExitStatus::exited(2));
    // "^C" is the terminal's own echo of the interrupt; the program adds nothing.
    EXPECT_EQ(screen(), std::string(kTitleLine) + "> ^C");
    EXPECT_EQ(errors(), "");
}

TEST_F(AtATerminal, CtrlDAtAnEmptyPromptEndsWithStatusZero) {
    ASSERT_TRUE(shows("> ")) << testing::PrintToString(screen());
    type(std::string(1, kEndOfFile));
    EXPECT_EQ(end(), ExitStatus::exited(0));
    EXPECT_EQ(screen(), std::string(kTitleLine) + "> ");
    EXPECT_EQ(errors(), "");
}

}  // namespace
