#pragma once

#include "check_digit_scalar.hpp"

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

namespace checkDigit::sse2 {

// The weighted sum in one vector, of bytes 0-3 and 5-12, plus byte 4 on its
// own; the weights leave byte 12, the check digit, out of the sum. The loads
// never read past byte 12, and they match the two 8-byte stores (bytes 0-7,
// then 5-12) that a 13-byte copy just before becomes, so the processor can
// hand the stored bytes on instead of stalling on a load that spans both.
inline bool matches(const char* a) {
    std::uint32_t low = 0;
    std::uint64_t high = 0;
    std::memcpy(&low, a, sizeof low);
    std::memcpy(&high, a + 5, sizeof high);
    const __m128i bytes = _mm_set_epi64x(static_cast<long long>(high), low);  // NOLINT(google-runtime-int)
    const __m128i values = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));           // modulo 256 per byte
    const __m128i zero = _mm_setzero_si128();
    const __m128i second = _mm_unpackhi_epi8(values, zero);
    __m128i sums =
        _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(values, zero), _mm_setr_epi16(2, 3, 4, 5, 0, 0, 0, 0)),
                      _mm_madd_epi16(second, _mm_setr_epi16(7, 8, 9, 2, 3, 4, 5, 0)));
    sums = _mm_add_epi32(sums, _mm_shuffle_epi32(sums, _MM_SHUFFLE(1, 0, 3, 2)));
    sums = _mm_add_epi32(sums, _mm_shuffle_epi32(sums, _MM_SHUFFLE(2, 3, 0, 1)));
    const unsigned sum = static_cast<unsigned>(_mm_cvtsi128_si32(sums)) + 6U * byteValue(a[4]);
    const auto check = static_cast<unsigned>(_mm_extract_epi16(second, 7));
    return check == expected(sum);
}

}  // namespace checkDigit::sse2
