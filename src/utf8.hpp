#pragma once

#include "byte_reader.hpp"

#include <array>
#include <cstdint>

// One decoded character, with the bytes it is stored as.
struct Char {
    static constexpr char32_t kEnd = 0x110000;      // the end of the input
    static constexpr char32_t kFailure = 0x110001;  // the input failed
    static constexpr char32_t kReplacement = 0xFFFD;

    char32_t code = kEnd;
    std::array<std::uint8_t, 4> utf8{};  // well-formed input as it came; EF BF BD otherwise
    std::uint8_t size = 0;
    bool fromLeadByte = false;  // a U+FFFD for a byte 0xC0 to 0xFF, judged by reading ahead
};

// The blanks that separate tokens; of them only U+000A ends a line.
bool isBlank(char32_t code);

// Decodes UTF-8 one character at a time. A lead byte 0xC0 to 0xFF reads ahead
// while continuation bytes come, up to the length it announces (a byte that
// stops it has been read too); RFC 3629 decides whether they form a character.
// When they do not, the lead byte gives U+FFFD and the bytes read ahead are
// decoded next.
class Utf8Decoder {
public:
    explicit Utf8Decoder(ByteReader& in) : in_(in) {}

    Char next();

    // Bytes read ahead and not yet decoded count as consumed when a read ends.
    void dropReadAhead() { queued_ = 0; }

private:
    int pull();
    void requeue(const std::uint8_t* bytes, int count);

    ByteReader& in_;
    std::array<std::uint8_t, 3> queue_{};
    int queued_ = 0;
};
