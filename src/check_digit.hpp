#pragma once

#include "check_digit_scalar.hpp"

#if !defined(RRN_SCALAR) && defined(__SSE2__)
#include "check_digit_sse2.hpp"
#endif

#include <string_view>

// The check-digit rule of a resident registration number, judged on the first
// 13 bytes of `a`, which must hold at least that many. No byte is required to
// be a digit: every byte counts by its value minus 48, modulo 256. The view is
// taken by value: the caller's number is neither changed nor kept.
inline bool isRRN(std::string_view a) {
#if !defined(RRN_SCALAR) && defined(__SSE2__)
    return checkDigit::sse2::matches(a.data());
#else
    return checkDigit::scalar::matches(a.data());
#endif
}
