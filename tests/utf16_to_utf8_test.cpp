/*
 * Checks that Utf16ToUtf8 gives the same UTF-8 however its input is split across append calls.
 * Each case is converted split at every position and also one unit at a time, and finish must
 * flush any high surrogate still held. A separate test checks that a lone high surrogate writes
 * nothing until its low partner arrives.
 */
#include "utf16_to_utf8.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    std::u16string units;
    std::string utf8;
};

const std::string kFFFD = "\xEF\xBF\xBD";

// clang-format off
std::vector<Case> cases() {
    // Each unpaired surrogate becomes U+FFFD: in "two high surrogates, then a low", D83D D83D DE00
    // gives U+FFFD for the first high and the four-byte form for the pair.
    return {
        {"ASCII with CR LF", u"1234567890123\r\n", "1234567890123\r\n"},
        {"NUL and Ctrl-Z", std::u16string(u"\0\x1A", 2), std::string("\0\x1A", 2)},
        {"two-byte range", u"\u0080\u00E9\u07FF", "\xC2\x80\xC3\xA9\xDF\xBF"},
        {"three-byte range", u"\u0800\u3000\uFEFF\uFFFD\uFFFF",
         "\xE0\xA0\x80\xE3\x80\x80\xEF\xBB\xBF" + kFFFD + "\xEF\xBF\xBF"},
        {"a pair gives four bytes", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
        {"the first and last pairs", u"\xD800\xDC00\xDBFF\xDFFF", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        {"a high surrogate before a digit", u"\xD83D" u"1", kFFFD + "1"},
        {"a high surrogate before the line end", u"\xD83D\r\n", kFFFD + "\r\n"},
        {"a low surrogate alone", u"1\xDE00" u"2", "1" + kFFFD + "2"},
        {"a low surrogate before a pair", u"\xDE00\xD83D\xDE00", kFFFD + "\xF0\x9F\x98\x80"},
        {"two high surrogates, then a low", u"\xD83D\xD83D\xDE00", kFFFD + "\xF0\x9F\x98\x80"},
        {"a pair, then a low surrogate", u"\xD83D\xDE00\xDE00", "\xF0\x9F\x98\x80" + kFFFD},
        {"a high surrogate at the end", u"1\xD83D", "1" + kFFFD},
    };
}
// clang-format on

std::string convert(std::span<const char16_t> units, std::size_t cut) {
    Utf16ToUtf8 converter;
    std::string out;
    converter.append(units.first(cut), out);
    converter.append(units.subspan(cut), out);
    converter.finish(out);
    return out;
}

TEST(Utf16ToUtf8, ConvertsWhateverWayTheUnitsAreCut) {
    for (const Case& c : cases()) {
        const std::span<const char16_t> units(c.units);
        // The cut runs from 0 to the full size inclusive, so at each end one of the two appends is
        // empty.
        for (std::size_t cut = 0; cut <= units.size(); ++cut) {
            EXPECT_EQ(convert(units, cut), c.utf8) << c.name << ", cut at " << cut;
        }
        Utf16ToUtf8 converter;
        std::string out;
        for (const char16_t u : units) {
            converter.append({&u, 1}, out);
        }
        // Without finish, a trailing high surrogate, as in "a high surrogate at the end", would
        // never come out as U+FFFD.
        converter.finish(out);
        EXPECT_EQ(out, c.utf8) << c.name << ", one unit at a time";
    }
}

TEST(Utf16ToUtf8, HoldsAHighSurrogateUntilItsPartnerComes) {
    Utf16ToUtf8 converter;
    std::string out;
    const char16_t high = 0xD83D;
    const char16_t low = 0xDE00;
    converter.append({&high, 1}, out);
    EXPECT_TRUE(converter.waiting());
    EXPECT_EQ(out, "");
    converter.append({&low, 1}, out);
    EXPECT_FALSE(converter.waiting());
    EXPECT_EQ(out, "\xF0\x9F\x98\x80");
}

}  // namespace
