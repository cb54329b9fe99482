#pragma once

#include <cstddef>
#include <cstdint>

#if !defined(RRN_SCALAR) && defined(__SSE2__)
#include <emmintrin.h>
#endif

// The line almost every read meets: 13 ASCII digits, then LF or CR LF. The
// scanner takes such a line whole; every other line goes character by
// character, with the same outcome.
namespace commonLine {

// Bytes that must be at hand to look for the line: more than it can take.
inline constexpr std::size_t kWindow = 16;
inline constexpr std::size_t kDigits = 13;

// Whether the first 13 of the kWindow bytes at `p` are ASCII digits.
inline bool startsWithDigits(const std::uint8_t* p) {
#if !defined(RRN_SCALAR) && defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));  // NOLINT(*-reinterpret-cast)
    // A digit minus '0' is at most 9 as an unsigned byte; every other byte is more.
    const __m128i offset = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(9)), offset);
    constexpr unsigned kFirst13 = (1U << kDigits) - 1U;
    return (static_cast<unsigned>(_mm_movemask_epi8(isDigit)) & kFirst13) == kFirst13;
#else
    for (std::size_t i = 0; i < kDigits; ++i) {
        if (p[i] < '0' || p[i] > '9') {
            return false;
        }
    }
    return true;
#endif
}

// The length of the line at `p` (14 with LF, 15 with CR LF), or 0 when the
// kWindow bytes there do not begin with it.
inline std::size_t length(const std::uint8_t* p) {
    if (!startsWithDigits(p)) {
        return 0;
    }
    if (p[kDigits] == '\n') {
        return kDigits + 1;
    }
    return p[kDigits] == '\r' && p[kDigits + 1] == '\n' ? kDigits + 2 : 0;
}

}  // namespace commonLine
