#pragma once

#include <array>
#include <cstdint>

namespace checkDigit {

// The digit the weighted sum calls for, (11 - sum mod 11) mod 10, looked up
// by the remainder: 0 and 10 both call for 1.
inline unsigned expected(unsigned sum) {
    static constexpr std::array<std::uint8_t, 11> kByRemainder{1, 0, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    return kByRemainder[sum % 11U];
}

// Unsigned 8-bit subtraction: a hyphen counts 253, not -3.
inline unsigned byteValue(char byte) {
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(byte) - 48U);
}

namespace scalar {

// The rule as it reads, one byte at a time: the reference every faster kernel
// is held to.
inline bool matches(const char* a) {
    unsigned sum = 0;
    for (unsigned i = 0; i < 12; ++i) {
        sum += (i % 8 + 2) * byteValue(a[i]);
    }
    return byteValue(a[12]) == expected(sum);
}

}  // namespace scalar
}  // namespace checkDigit
