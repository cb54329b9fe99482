#pragma once

#include <span>
#include <string>

// Turns UTF-16 text, as a console hands it out, into UTF-8. Every character
// comes out whole; a surrogate without its partner becomes U+FFFD. A high
// surrogate at the end of one piece waits for the first unit of the next, so a
// pair split across reads still gives one 4-byte character.
class Utf16ToUtf8 {
public:
    // Appends the UTF-8 of `units` to `out`.
    void append(std::span<const char16_t> units, std::string& out);

    // The text has ended: a high surrogate still waiting becomes U+FFFD.
    void finish(std::string& out);

    // Whether a high surrogate waits for the next unit.
    [[nodiscard]] bool waiting() const { return high_ != 0; }

private:
    char16_t high_ = 0;
};
