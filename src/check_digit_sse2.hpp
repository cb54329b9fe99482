#pragma once

#include "check_digit_scalar.hpp"

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

namespace checkDigit::sse2 {

// The weighted sum in one vector. Two 8-byte loads, of bytes 0-7 and 5-12,
// cover the 13 bytes without reading past them; the weights of the second
// half pick bytes 8-11 and leave byte 12, the check digit, out of the sum.
inline bool matches(const char* a) {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::memcpy(&low, a, sizeof low);
    std::memcpy(&high, a + 5, sizeof high);
    const __m128i bytes =
        _mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(low));  // NOLINT(google-runtime-int)
    const __m128i values = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));                // modulo 256 per byte
    const __m128i zero = _mm_setzero_si128();
    const __m128i first = _mm_madd_epi16(_mm_unpacklo_epi8(values, zero), _mm_setr_epi16(2, 3, 4, 5, 6, 7, 8, 9));
    const __m128i second = _mm_unpackhi_epi8(values, zero);
    __m128i sums = _mm_add_epi32(first, _mm_madd_epi16(second, _mm_setr_epi16(0, 0, 0, 2, 3, 4, 5, 0)));
    sums = _mm_add_epi32(sums, _mm_shuffle_epi32(sums, _MM_SHUFFLE(1, 0, 3, 2)));
    sums = _mm_add_epi32(sums, _mm_shuffle_epi32(sums, _MM_SHUFFLE(2, 3, 0, 1)));
    const auto sum = static_cast<unsigned>(_mm_cvtsi128_si32(sums));
    const auto check = static_cast<unsigned>(_mm_extract_epi16(second, 7));
    return check == expected(sum);
}

}  // namespace checkDigit::sse2
