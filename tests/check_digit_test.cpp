#include "check_digit.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

namespace {

struct Case {
    std::string number;
    bool verdict;
};

void PrintTo(const Case& c, std::ostream* os) { *os << testing::PrintToString(c.number); }

class CheckDigitTable : public testing::TestWithParam<Case> {};

TEST_P(CheckDigitTable, GivesTheVerdictOfTheWeightedSum) {
    EXPECT_EQ(isRRN(GetParam().number), GetParam().verdict) << GetParam().number;
}

// Each row's weighted sum and remainder, as comments, show why it holds.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, CheckDigitTable,
    testing::Values(Case{"1234567890123", true},          // 272, r 8, check 3
                    Case{"1234567890124", false},         // 272, r 8, check 3
                    Case{"0000000000001", true},          // 0, r 0, check 1
                    Case{"0000000000000", false},         // 0, r 0, check 1
                    Case{"0000000000090", true},          // 45, r 1, check 0
                    Case{"5000000000001", true},          // 10, r 10, check 1
                    Case{"1000000000009", true},          // 2, r 2, check 9
                    Case{"AAAAAAAAAAAA4", true},          // 17 x 58 = 986, r 7, check 4
                    Case{"-000000000001", true},          // the hyphen counts 253: 506, r 0
                    Case{"-000000000000", false},         // ... so 0 is not its check digit
                    Case{"\xC3\xA9" "12345678906", true},  // 0xC3 counts 147, 0xA9 121: 885, r 5
                    Case{"123456789012A", false},         // a letter is never a check digit
                    Case{"12345-7890121", true},
                    Case{"12345678901234", true}));       // the 14th byte is never read
// clang-format on

TEST(CheckDigit, OnlyTheDigitThreeCompletesTheSequence) {
    for (int byte = 0; byte < 256; ++byte) {
        std::string number = "123456789012";
        number.push_back(static_cast<char>(byte));
        EXPECT_EQ(isRRN(number), byte == '3') << "last byte " << byte;
    }
}

#if !defined(RRN_SCALAR) && defined(__SSE2__)
// The vector kernel against the byte-at-a-time rule: every byte value at every
// position, and random numbers of any bytes and of digits only.
TEST(CheckDigit, VectorKernelAgreesWithTheRuleAsItReads) {
    const auto agree = [](const std::string& number) {
        ASSERT_EQ(checkDigit::sse2::matches(number.data()), checkDigit::scalar::matches(number.data()))
            << testing::PrintToString(number);
    };
    for (std::size_t position = 0; position < 13; ++position) {
        for (int byte = 0; byte < 256; ++byte) {
            std::string number = "1234567890123";
            number[position] = static_cast<char>(byte);
            agree(number);
        }
    }
    std::mt19937 random(13);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<int> digit('0', '9');
    for (int i = 0; i < 200000; ++i) {
        std::string number(13, '\0');
        for (char& c : number) {
            c = static_cast<char>(i % 2 == 0 ? anyByte(random) : digit(random));
        }
        agree(number);
    }
}
#endif

}  // namespace
