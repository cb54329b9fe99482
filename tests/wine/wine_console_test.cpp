#include "dialogue_cases.hpp"
#include "pseudo_terminal.hpp"
#include "spawn.hpp"
#include "wine.hpp"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The modes the wine console gives its terminal once it reads, set from the
// start, so that keys typed before then are not echoed or changed by the
// terminal itself: the console echoes and edits lines. Ctrl-C still raises
// SIGINT, which wine turns into the console's Ctrl-C event.
void setConsoleModes(int terminal) {
    termios modes{};
    tcgetattr(terminal, &modes);
    modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    modes.c_iflag &= ~static_cast<tcflag_t>(ICRNL);
    tcsetattr(terminal, TCSANOW, &modes);
}

// A Windows program of the x86_64 build run under wine on a pseudo-terminal,
// where wine gives it a console, read with ReadConsoleW.
class WineConsole : public testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = wine::missing(); !why.empty()) {
            GTEST_SKIP() << why;
        }
    }

    void start(const std::string& program, const std::vector<std::string>& args = {}) {
        setConsoleModes(pty_.slave.get());
        fcntl(pty_.master.get(), F_SETFL, O_NONBLOCK);  // NOLINT(*-vararg)
        Launch how;
        how.command = wine::command(program, args);
        how.environment = wine::environment();
        how.descriptors = {kTerminal, kTerminal, kTerminal};
        how.terminal = pty_.slaveName;
        pid_ = launch(how);
        pty_.slave.reset();
    }

    void type(std::string_view keys) const { writeAll(pty_.master.get(), keys); }

    // Reads the screen until what it shows ends with `text`.
    bool shows(std::string_view text) {
        while (!wine::shown(screen_).ends_with(text)) {
            pollfd p{pty_.master.get(), POLLIN, 0};
            if (poll(&p, 1, millisecondsUntil(deadline_)) <= 0 ||
                !readAvailable(pty_.master.get(), screen_)) {
                return wine::shown(screen_).ends_with(text);
            }
        }
        return true;
    }

    // Waits for the program to end, then reads what the console showed last.
    ExitStatus end() {
        const ExitStatus status = waitForExit(pid_, deadline_);
        pid_ = -1;
        screen_ +=
            readUntilEnd(pty_.master.get(), std::chrono::steady_clock::now() + std::chrono::seconds(5));
        return status;
    }

    [[nodiscard]] std::string shown() const { return wine::shown(screen_); }
    [[nodiscard]] const std::string& screen() const { return screen_; }

    void TearDown() override {
        if (pid_ > 0) {
            waitForExit(pid_, std::chrono::steady_clock::now());
        }
    }

private:
    Deadline deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    PseudoTerminal pty_ = openPseudoTerminal();
    pid_t pid_ = -1;
    std::string screen_;
};

TEST_F(WineConsole, ShowsEachVerdictAtTheStartOfTheNextLine) {
    start("rrn-validator.exe");
    ASSERT_TRUE(shows(kTitle + "> ")) << testing::PrintToString(screen());
    type("1234567890123\r");
    ASSERT_TRUE(shows("true\n> ")) << testing::PrintToString(screen());
    type("1234567890124\r");
    ASSERT_TRUE(shows("false\n> ")) << testing::PrintToString(screen());
    type("\r");
    EXPECT_EQ(end(), ExitStatus::exited(0));
    EXPECT_EQ(shown(), kTitle + "> 1234567890123\ntrue\n> 1234567890124\nfalse\n> \n");
}

class WineConsoleInterrupt : public WineConsole, public testing::WithParamInterface<std::string> {};

TEST_P(WineConsoleInterrupt, CtrlCEndsWithStatusTwoAndNothingMoreShown) {
    const std::string& typed = GetParam();
    start("rrn-validator.exe");
    ASSERT_TRUE(shows(kTitle + "> ")) << testing::PrintToString(screen());
    type("1234567890123\r");
    ASSERT_TRUE(shows("true\n> ")) << testing::PrintToString(screen());
    type(typed);
    ASSERT_TRUE(shows("> " + typed)) << testing::PrintToString(screen());
    type(std::string(1, kInterrupt));
    EXPECT_EQ(end(), ExitStatus::exited(2));
    EXPECT_TRUE(shown().ends_with("true\n> " + typed)) << testing::PrintToString(screen());
}

// At an empty prompt, and with a line half typed.
INSTANTIATE_TEST_SUITE_P(Typed, WineConsoleInterrupt, testing::Values("", "12345"),
                         [](const testing::TestParamInfo<std::string>& p) {
                             return p.param.empty() ? std::string("Nothing") : "Digits";
                         });

// Keys typed into the console as UTF-16 units, each line ended by Enter,
// which the console delivers as CR LF; then what standard output holds after
// the title line. A terminal cannot send a surrogate without its partner, so
// a Windows program types them into the console itself.
struct TypedCase {
    const char* name;
    std::u16string keys;
    std::string output;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
std::vector<TypedCase> typedCases() {
    return {
        {"a valid number", u"1234567890123\r\r", "> true\n> "},
        {"one verdict a line", u"1234567890124\r0000000000001\r\r", "> false\n> true\n> "},
        {"blanks around the token", u" \t1234567890123 \r\r", "> true\n> "},
        {"U+00A0 and U+3000 are blanks", u"\u00A01234567890123\u3000\r\r", "> true\n> "},
        {"the rest of the line is read next", u"1234567890123 X1234567890124\r\r", "> true\n> false\n> "},
        {"12 characters", u"123456789012\r", "> "},
        {"Ctrl-Z is a character", u"\x1A\r1234567890123\r", "> "},
        {"a two-byte character counts two", u"\u00E912345678906\r\r", "> true\n> "},
        {"a pair is one four-byte character", u"\xD83D\xDE00" u"123456787\r\r", "> true\n> "},
        {"a lone high surrogate is U+FFFD", u"\xD83D" u"1234567896\r\r", "> true\n> "},
        {"a lone low surrogate is U+FFFD", u"\xDE00" u"1234567896\r\r", "> true\n> "},
        {"a high surrogate before Enter", u"1234567890\xD83D\r\r", "> false\n> "},
    };
}
// clang-format on

// The units as the typist takes them: hexadecimal, separated by commas.
std::string hexUnits(const std::u16string& keys) {
    std::ostringstream hex;
    hex << std::hex << std::uppercase;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        hex << (i == 0 ? "" : ",") << static_cast<unsigned>(keys[i]);
    }
    return hex.str();
}

std::string identifier(std::string text) {
    for (char& c : text) {
        c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return text;
}

class WineConsoleTyping : public WineConsole, public testing::WithParamInterface<TypedCase> {};

TEST_P(WineConsoleTyping, TypedTextReachesTheScannerAsUtf8) {
    const TypedCase& c = GetParam();
    // The tests may run side by side: each writes a file of its own.
    const std::filesystem::path output =
        std::filesystem::path(RRN_WINE_PREFIX).parent_path() / ("typed-" + identifier(c.name));
    start("console_typist.exe",
          {wine::windowsProgram("rrn-validator.exe"), wine::windowsPath(output), hexUnits(c.keys)});
    EXPECT_EQ(end(), ExitStatus::exited(0)) << testing::PrintToString(screen());
    std::ifstream in(output, std::ios::binary);
    const std::string got{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(got, kTitle + c.output);
}

INSTANTIATE_TEST_SUITE_P(Keys, WineConsoleTyping, testing::ValuesIn(typedCases()),
                         [](const testing::TestParamInfo<TypedCase>& p) { return identifier(p.param.name); });

}  // namespace
