#include "common_line.hpp"
#include "read_trace.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Window {
    std::string bytes;  // padded to the window with 'x'
    std::size_t length;
};

std::size_t lengthOf(std::string bytes) {
    bytes.resize(commonLine::kWindow, 'x');
    return commonLine::length(reinterpret_cast<const std::uint8_t*>(bytes.data()));  // NOLINT
}

// Bytes next to the digits in value, and bytes whose value minus '0' is
// negative as a signed byte, are where a digit test goes wrong.
TEST(CommonLine, IsThirteenDigitsThenLineFeedOrCarriageReturnLineFeed) {
    // clang-format off
    const std::vector<Window> windows = {
        {"1234567890123\n", 14},
        {"0000000000000\n", 14},
        {"9999999999999\r\n", 15},
        {"1234567890123\r\r\n", 0},
        {"1234567890123\rx", 0},
        {"1234567890123 \n", 0},
        {"1234567890123\t\n", 0},
        {"123456789012\n", 0},
        {"12345678901234\n", 0},
        {"/234567890123\n", 0},
        {"123456789012:\n", 0},
        {"123456\xB0" "890123\n", 0},
        {"123456\x80" "890123\n", 0},
        {"\xFF" "234567890123\n", 0},
        {std::string("123456\0" "890123\n", 14), 0},
        {" 1234567890123\n", 0},
        {"\n", 0},
    };
    // clang-format on
    for (const Window& w : windows) {
        EXPECT_EQ(lengthOf(w.bytes), w.length) << testing::PrintToString(w.bytes);
    }
}

// Lines the common line must be told apart from, and lines it must give way
// to, one after another.
std::string mixedLines() {
    // clang-format off
    const std::vector<std::string> lines = {  // NOLINT(bugprone-suspicious-missing-comma)
        "1234567890123\n", "1234567890124\r\n", "123456789012\n", "12345678901234\n",
        "1234567890123 \n", "1234567890123 X\n", "1234567890123\r\r\n", "1234567890123\rX\n",
        "123456\xB0" "890123\n", " 1234567890123\n", "\n", "1234567890123 \xE2\n",
        "1234567890123 \xED\xA0\x80X\n", "\xC2\xA0" "1234567890123\n", "0000000000001\n",
        std::string("123456789012\0\n", 14), "1234567890123\t\n", "0000000000090\r\n", "1234567890123",
    };
    // clang-format on
    std::string all;
    for (const std::string& line : lines) {
        all += line;
    }
    return all;
}

TEST(CommonLine, ReadsAsCharacterByCharacterAtEveryChunkEnd) {
    const std::string input = mixedLines() + mixedLines();
    const ReadTrace reference = traceReads(input, {1});
    for (std::size_t chunk = 2; chunk <= 40; ++chunk) {
        EXPECT_EQ(traceReads(input, {chunk}), reference) << "chunk " << chunk;
        EXPECT_EQ(traceReads(input, {chunk, 1}), reference) << "chunks " << chunk << ", 1";
    }
    EXPECT_EQ(traceReads(input, {input.size()}), reference);
}

TEST(CommonLine, ReadsAsCharacterByCharacterWhenTheInputFails) {
    const std::string input = mixedLines();
    for (std::size_t failAt = 0; failAt <= 40; ++failAt) {
        EXPECT_EQ(traceReads(input, {64}, failAt), traceReads(input, {1}, failAt)) << "failure at " << failAt;
    }
}

}  // namespace
