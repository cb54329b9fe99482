#pragma once

#include <string>

// The check-digit rule of a resident registration number, judged on the first
// 13 bytes of `a`, which must hold at least that many. No byte is required to
// be a digit: every byte counts by its value minus 48, modulo 256.
bool isRRN(std::string a);
