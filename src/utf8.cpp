#include "utf8.hpp"

#include <algorithm>

namespace {

bool isContinuation(int byte) { return byte >= 0x80 && byte <= 0xBF; }

// The length a lead byte 0xC0 to 0xFF announces, whether or not it can begin
// a well-formed sequence.
int announcedLength(int lead) {
    if (lead < 0xE0) {
        return 2;
    }
    return lead < 0xF0 ? 3 : 4;
}

// RFC 3629, table 3-7 of Unicode: the range allowed for the second byte rules
// out overlong forms, surrogates and code points above U+10FFFF.
bool isWellFormed(const std::uint8_t* seq, int count) {
    const int lead = seq[0];
    int low = 0x80;
    int high = 0xBF;
    if (lead < 0xC2 || lead > 0xF4 || count != announcedLength(lead)) {
        return false;
    }
    if (lead == 0xE0) {
        low = 0xA0;
    } else if (lead == 0xED) {
        high = 0x9F;
    } else if (lead == 0xF0) {
        low = 0x90;
    } else if (lead == 0xF4) {
        high = 0x8F;
    }
    if (seq[1] < low || seq[1] > high) {
        return false;
    }
    return std::all_of(seq + 2, seq + count, [](std::uint8_t b) { return isContinuation(b); });
}

char32_t codePoint(const std::uint8_t* seq, int count) {
    static constexpr std::array<std::uint8_t, 5> kLeadMask{0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = seq[0] & kLeadMask[static_cast<std::size_t>(count)];
    for (int i = 1; i < count; ++i) {
        code = (code << 6U) | (seq[i] & 0x3FU);
    }
    return code;
}

Char replacement(bool fromLeadByte) {
    return Char{Char::kReplacement, {0xEF, 0xBF, 0xBD, 0}, 3, fromLeadByte};
}

}  // namespace

bool isBlank(char32_t code) {
    if (code <= 0x20) {
        return code == 0x20 || (code >= 0x09 && code <= 0x0D);
    }
    switch (code) {
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x180E:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            return code >= 0x2000 && code <= 0x200A;
    }
}

int Utf8Decoder::pull() {
    if (queued_ == 0) {
        return in_.next();
    }
    const int byte = queue_[0];
    std::copy(queue_.begin() + 1, queue_.begin() + queued_, queue_.begin());
    --queued_;
    return byte;
}

// Puts bytes back in front of those still queued; at most three are ever held.
void Utf8Decoder::requeue(const std::uint8_t* bytes, int count) {
    std::copy_backward(queue_.begin(), queue_.begin() + queued_, queue_.begin() + queued_ + count);
    std::copy(bytes, bytes + count, queue_.begin());
    queued_ += count;
}

Char Utf8Decoder::next() {
    const int lead = pull();
    if (lead < 0) {
        return Char{lead == ByteReader::kEnd ? Char::kEnd : Char::kFailure, {}, 0, false};
    }
    if (lead < 0x80) {
        return Char{static_cast<char32_t>(lead), {static_cast<std::uint8_t>(lead), 0, 0, 0}, 1, false};
    }
    if (lead < 0xC0) {
        return replacement(false);
    }
    std::array<std::uint8_t, 4> seq{static_cast<std::uint8_t>(lead), 0, 0, 0};
    int count = 1;
    const int length = announcedLength(lead);
    while (count < length) {
        const int byte = pull();
        if (byte < 0) {
            break;  // the end or the failure comes back on the next pull
        }
        seq[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(byte);
        if (!isContinuation(byte)) {
            break;
        }
    }
    if (isWellFormed(seq.data(), count)) {
        return Char{codePoint(seq.data(), count), seq, static_cast<std::uint8_t>(count), false};
    }
    requeue(seq.data() + 1, count - 1);
    return replacement(true);
}
