#include "check_digit.hpp"

#include <cstdint>

namespace {

// Unsigned 8-bit subtraction: a hyphen counts 253, not -3.
int byteValue(char byte) { return static_cast<std::uint8_t>(static_cast<std::uint8_t>(byte) - 48U); }

}  // namespace

// Taken by value because the dialogue hands over its own copy of each number.
bool isRRN(std::string a) {  // NOLINT(performance-unnecessary-value-param)
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        sum += (i % 8 + 2) * byteValue(a[static_cast<std::size_t>(i)]);
    }
    const int check = (11 - sum % 11) % 10;
    return byteValue(a[12]) == check;
}
