#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a fuzz input is read: one plan byte, the chunk sizes it announces, a
// failure point when it announces one, then the bytes the scanner reads.
struct FuzzCase {
    std::vector<std::size_t> chunkSizes;  // 1 to 256 each, repeated over the input
    std::optional<std::size_t> failAt;
    std::string input;
};

// Plan byte: bits 0-2 are the number of chunk sizes less one, bit 3 says a
// two-byte failure point follows them.
inline FuzzCase decodeFuzzCase(const std::uint8_t* data, std::size_t size) {
    FuzzCase c;
    const std::uint8_t* end = data + size;
    if (data == end) {
        c.chunkSizes.push_back(1);
        return c;
    }
    const unsigned plan = *data++;
    const unsigned sizes = (plan & 7U) + 1U;
    for (unsigned i = 0; i < sizes && data != end; ++i) {
        c.chunkSizes.push_back(std::size_t{*data++} + 1);
    }
    if ((plan & 8U) != 0 && end - data >= 2) {
        c.failAt = std::size_t{data[0]} | std::size_t{data[1]} << 8U;
        data += 2;
    }
    c.input.assign(reinterpret_cast<const char*>(data), static_cast<std::size_t>(end - data));  // NOLINT
    return c;
}

inline std::string encodeFuzzCase(const FuzzCase& c) {
    std::string bytes;
    bytes.push_back(static_cast<char>((c.chunkSizes.size() - 1) | (c.failAt ? 8U : 0U)));
    for (std::size_t size : c.chunkSizes) {
        bytes.push_back(static_cast<char>(size - 1));
    }
    if (c.failAt) {
        bytes.push_back(static_cast<char>(*c.failAt & 0xFFU));
        bytes.push_back(static_cast<char>(*c.failAt >> 8U));
    }
    return bytes + c.input;
}
