#include "../dialogue_cases.hpp"
#include "pty_session.hpp"
#include "wine.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// On a terminal wine gives the program a console, read with ReadConsoleW.
class WineConsole : public testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = wine::missing(); !why.empty()) {
            GTEST_SKIP() << why;
        }
    }

    static bool waitToShow(PtySession& session, const std::string& ending) {
        return session.waitUntil(
            [&](const std::string& screen) { return wine::shown(screen).ends_with(ending); });
    }
};

TEST_F(WineConsole, ShowsEachVerdictAtTheStartOfTheNextLine) {
    PtySession session(wine::command("rrn-validator.exe"), wine::environment());
    ASSERT_TRUE(waitToShow(session, kTitle + "> "));
    session.type("1234567890123\r");
    ASSERT_TRUE(waitToShow(session, "true\n> ")) << testing::PrintToString(session.screen());
    session.type("1234567890124\r");
    ASSERT_TRUE(waitToShow(session, "false\n> "));
    session.type("\r");
    EXPECT_EQ(session.finish(), 0);
    EXPECT_EQ(wine::shown(session.screen()), kTitle + "> 1234567890123\ntrue\n> 1234567890124\nfalse\n> \n");
}

TEST_F(WineConsole, CtrlCEndsTheProcessWithStatusTwoAndNothingShown) {
    for (const std::string typed : {"", "12345"}) {
        PtySession session(wine::command("rrn-validator.exe"), wine::environment());
        ASSERT_TRUE(waitToShow(session, kTitle + "> "));
        session.type("1234567890123\r");
        ASSERT_TRUE(waitToShow(session, "true\n> "));
        session.type(typed);
        ASSERT_TRUE(waitToShow(session, "> " + typed)) << testing::PrintToString(session.screen());
        session.type("\x03");
        EXPECT_EQ(session.finish(), 2) << "typed " << typed;
        EXPECT_TRUE(wine::shown(session.screen()).ends_with("true\n> " + typed))
            << "typed " << typed << testing::PrintToString(session.screen());
    }
}

// Keys typed into the console as UTF-16 units, each line ended by Enter,
// which the console delivers as CR LF; then what standard output holds after
// the title line. A terminal cannot send a surrogate without its partner, so
// a Windows program types these into the console itself.
struct TypedCase {
    const char* name;
    std::u16string keys;
    std::string output;
};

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

std::string hexUnits(const std::u16string& keys) {
    std::string hex;
    for (const char16_t unit : keys) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "%s%X", hex.empty() ? "" : ",", static_cast<unsigned>(unit));
        hex += buffer;
    }
    return hex;
}

TEST_F(WineConsole, TypedTextReachesTheScannerAsUtf8) {
    const std::filesystem::path output =
        std::filesystem::path(RRN_WINE_PREFIX).parent_path() / "typed-output";
    for (const TypedCase& c : typedCases()) {
        PtySession session(wine::command("console_typist.exe", {wine::windowsProgram("rrn-validator.exe"),
                                                                wine::windowsPath(output), hexUnits(c.keys)}),
                           wine::environment());
        EXPECT_EQ(session.finish(), 0) << c.name;
        std::ifstream in(output, std::ios::binary);
        const std::string got{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(got, kTitle + c.output) << c.name;
    }
}

}  // namespace
