/*
 * Converts UTF-16 units to UTF-8, keeping one pending high surrogate in high_ across calls. A
 * surrogate without its partner becomes U+FFFD. finish() emits U+FFFD for a surrogate still held
 * at the end.
 */
#include "utf16_to_utf8.hpp"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

void encode(char32_t c, std::string& out) {
    const auto byte = [&out](char32_t b) { out.push_back(static_cast<char>(static_cast<unsigned char>(b))); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6U));
        byte(0x80 | (c & 0x3FU));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12U));
        byte(0x80 | ((c >> 6U) & 0x3FU));
        byte(0x80 | (c & 0x3FU));
    } else {
        byte(0xF0 | (c >> 18U));
        byte(0x80 | ((c >> 12U) & 0x3FU));
        byte(0x80 | ((c >> 6U) & 0x3FU));
        byte(0x80 | (c & 0x3FU));
    }
}

}  // namespace

void Utf16ToUtf8::append(std::span<const char16_t> units, std::string& out) {
    for (const char16_t u : units) {
        if (high_ != 0) {
            const char16_t high = high_;
            high_ = 0;
            if (isLow(u)) {
                // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which encodes
                // as the four bytes F0 9F 98 80.
                encode(0x10000 + ((char32_t{high} - 0xD800) << 10U) + (char32_t{u} - 0xDC00), out);
                continue;
            }
            // The held high surrogate had no low partner, so it becomes U+FFFD; u is then judged
            // afresh below, and may itself start a new pair.
            encode(kReplacement, out);
        }
        if (isHigh(u)) {
            high_ = u;
        } else if (isLow(u)) {
            encode(kReplacement, out);
        } else {
            encode(u, out);
        }
    }
}

void Utf16ToUtf8::finish(std::string& out) {
    if (high_ != 0) {
        high_ = 0;
        encode(kReplacement, out);
    }
}
