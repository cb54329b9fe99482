/*
 * Checks a Scanner reading tokens from a MemorySource against a table of inputs. For each input,
 * the table gives the exact sequence of reads: what lands in the target, the count and failure
 * flag returned, and the bytes consumed afterwards. Every case is replayed in chunks of 1, 2, 3, 5
 * and unbounded size, so each result must hold wherever chunk ends fall. Two further tests check
 * that leftover bytes go back to the source and that a huge line keeps memory bounded.
 */
#include "scanner.hpp"
#include "memory_source.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// What one read stores and returns, and how many input bytes have been
// consumed once it is done.
struct Read {
    // Expected target contents, returned count and failure flag, then the total bytes consumed
    // since the start, not just by this read.
    std::string stored;
    int count;
    bool failed;
    std::size_t consumed;
};

struct Case {
    const char* name;
    std::string input;
    std::vector<Read> reads;
    // Byte offset at which the source fails; with 2, as in "failure inside the token", the read
    // reports 2 bytes consumed, nothing stored and a count of 0.
    std::optional<std::size_t> failAt = std::nullopt;
};

// The UTF-8 bytes of U+FFFD, which the cases expect in place of invalid bytes.
const std::string kFFFD = "\xEF\xBF\xBD";

// In "a bc\n" a second token on the line makes the read fail after taking one byte of it: the
// first read stores "a" with 3 consumed, and the next starts at "c".
std::vector<Case> cases() {
    // clang-format off
    return {
        {"nothing", "", {{"", 0, false, 0}}},
        {"one number", "1234567890123\n", {{"1234567890123", 1, false, 14}, {"", 0, false, 14}}},
        {"blanks around", " \t\v\fabc \t\r\n", {{"abc", 1, false, 11}}},
        {"empty line", "\nabc\n", {{"", 0, false, 1}, {"abc", 1, false, 5}}},
        {"no line end at the end", "abc", {{"abc", 1, false, 3}, {"", 0, false, 3}}},
        {"second token is consumed by one char", "a bc\n", {{"a", 1, true, 3}, {"c", 1, false, 5}}},
        {"second read meets the line end", "a b\nc\n",
         {{"a", 1, true, 3}, {"", 0, false, 4}, {"c", 1, false, 6}}},
        {"lone CR is no line end", "a\rb\n", {{"a", 1, true, 3}, {"", 0, false, 4}}},
        {"comma is no blank", "a,b\n", {{"a,b", 1, false, 4}}},
        {"NUL and Ctrl-Z are characters", std::string("\0\x1A\n", 3), {{std::string("\0\x1A", 2), 1, false, 3}}},
        {"U+00A0 and U+3000 are blanks", "\xC2\xA0" "a\xE3\x80\x80\n", {{"a", 1, false, 7}}},
        {"U+0085 separates but ends no line", "a\xC2\x85\nb", {{"a", 1, false, 4}, {"b", 1, false, 5}}},
        {"U+2028 separates but ends no line", "a\xE2\x80\xA8" "bc\n", {{"a", 1, true, 5}, {"c", 1, false, 7}}},
        {"U+200B and a BOM are no blanks", "\xEF\xBB\xBF" "a\xE2\x80\x8B\n", {{"\xEF\xBB\xBF" "a\xE2\x80\x8B", 1, false, 8}}},
        {"lone 0xA0 is U+FFFD", "\xA0" "a\n", {{kFFFD + "a", 1, false, 3}}},
        {"a four-byte character is kept whole", "\xF0\x9F\x98\x80\n", {{"\xF0\x9F\x98\x80", 1, false, 5}}},
        {"cut sequence gives two U+FFFD", "\xE2\x82" "1\n", {{kFFFD + kFFFD + "1", 1, false, 4}}},
        {"look-ahead stopped by a lead byte", "\xE2\xC3\xA9\n", {{kFFFD + "\xC3\xA9", 1, false, 4}}},
        {"overlong form", "\xC0\xAF\n", {{kFFFD + kFFFD, 1, false, 3}}},
        {"above U+10FFFF", "\xF4\x90\x80\x80\n", {{kFFFD + kFFFD + kFFFD + kFFFD, 1, false, 5}}},
        {"lead byte announcing four", "\xF8\x80\n", {{kFFFD + kFFFD, 1, false, 3}}},
        {"look-ahead at the end of the input", "a\xF0\x9F", {{"a" + kFFFD + kFFFD, 1, false, 3}}},
        {"read-ahead LF goes with the U+FFFD", "a \xE2\nb\n", {{"a", 1, true, 4}, {"b", 1, false, 6}}},
        {"encoded surrogate goes as one", "a \xED\xA0\x80X\nb\n",
         {{"a", 1, true, 5}, {"X", 1, false, 7}, {"b", 1, false, 9}}},
        {"continuation byte alone goes alone", "a \x80" "bc\n", {{"a", 1, true, 3}, {"bc", 1, false, 6}}},
        {"well-formed character after the token", "a \xC3\xA9" "b\n", {{"a", 1, true, 4}, {"b", 1, false, 6}}},
        {"long token keeps 14 bytes", std::string(100, '7') + "\n", {{std::string(14, '7'), 1, false, 101}}},
        {"a character crossing 13 bytes", "123456789012\xE2\x82\xAC\n", {{"123456789012\xE2\x82", 1, false, 16}}},
        {"failure before any token", "abc", {{"", 0, true, 0}, {"", 0, true, 0}}, 0},
        {"failure inside the token", "abc", {{"", 0, true, 2}}, 2},
        {"failure right after the token", "abc def", {{"", 0, true, 3}}, 3},
        {"failure after the token has ended", "abc def", {{"abc", 1, true, 4}}, 4},
        {"failure during a look-ahead", "ab\xE2\x82", {{"", 0, true, 3}}, 3},
        {"failure once the line is done", "abc\ndef", {{"abc", 1, false, 4}, {"", 0, true, 4}}, 4},
    };
}
// clang-format on

// Chunk sizes that put chunk ends everywhere, down to one byte at a time.
const std::vector<std::size_t> kChunkSizes = {1, 2, 3, 5, std::numeric_limits<std::size_t>::max()};

TEST(Scanner, ReadsTokensAndConsumesExactly) {
    for (const Case& c : cases()) {
        for (std::size_t chunk : kChunkSizes) {
            // A fresh source and scanner for each chunk size, so no state carries over between
            // runs.
            MemorySource source(c.input, chunk, c.failAt);
            Scanner scanner(source);
            for (std::size_t i = 0; i < c.reads.size(); ++i) {
                const Read& want = c.reads[i];
                // Starting from "stale" shows that a read storing nothing still empties the
                // target, as the "" expectations require.
                std::string target = "stale";
                const ScanResult got = scanner.readToken(target);
                const auto where = testing::Message() << c.name << ", chunk " << chunk << ", read " << i;
                EXPECT_EQ(target, want.stored) << where;
                EXPECT_EQ(got.count, want.count) << where;
                EXPECT_EQ(got.failed, want.failed) << where;
                // Consumed bytes are those handed out minus those the scanner still holds unread.
                EXPECT_EQ(source.handedOut() - scanner.unconsumed(), want.consumed) << where;
            }
        }
    }
}

TEST(Scanner, LeavesUnconsumedBytesWithTheSource) {
    // A 64-byte chunk hands out all 19 bytes at once; the read consumes "1234567890123\n", so once
    // the 5 unconsumed bytes are returned the source counts 14.
    MemorySource source("1234567890123\nrest\n", 64);
    {
        // The scanner lives in its own block, so it is gone before the count is checked.
        Scanner scanner(source);
        std::string target;
        scanner.readToken(target);
        source.leaveUnread(scanner.unconsumed());
    }
    EXPECT_EQ(source.handedOut(), 14U);
}

TEST(Scanner, KeepsConstantMemoryOnAHugeLine) {
    // 64 MiB of digits: the token kept never grows past 14 bytes.
    const std::string line(std::size_t{64} << 20U, '5');
    // 1024 chunks of 64 KiB all fall within one token.
    MemorySource source(line, 1U << 16U);
    Scanner scanner(source);
    std::string target;
    const ScanResult got = scanner.readToken(target);
    EXPECT_EQ(got.count, 1);
    EXPECT_EQ(target.size(), Scanner::kKeptBytes);
    // Capacity, not just size, is bounded, so the target never held the line.
    EXPECT_LE(target.capacity(), 32U);
}

}  // namespace
