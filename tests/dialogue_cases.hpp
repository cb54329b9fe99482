/*
 * A table of expected runs of the program, built anew by each call to dialogueCases(), with the
 * title line that opens every output kept apart in kTitle, so each case lists only what the
 * dialogue itself writes.
 */
#pragma once

#include <string>
#include <vector>

// One run of the program: what standard input holds, what standard output
// holds after the title line, and what is left unread in standard input. The
// exit status is 0 in every case. Every way of running the program (file,
// pipe, terminal, another platform) is checked against this one table.
struct DialogueCase {
    // A short label for the case, used by the tests to tell the runs apart.
    const char* name;
    // May hold NUL bytes, which is why such cases build the string with an explicit length, as in
    // "a NUL is a character".
    std::string input;
    // Always ends with "> ", the prompt before the read that ends the dialogue; each verdict adds
    // "true\n" or "false\n" after the prompt that preceded it.
    std::string output;
    // Need not start at a line boundary: in "ends mid-line" the run stops inside "123 456\n" and
    // leaves "56\nnext\n".
    std::string unread;
};

// An inline variable, so every test file that includes this header shares the one definition.
inline const std::string kTitle = "Resident registration number validator\n";

// Each case's name states the rule it pins down: only a token of exactly 13 bytes gets a verdict,
// and any other token, or an empty or blank line, ends the dialogue with only the prompt written.
inline std::vector<DialogueCase> dialogueCases() {
    // clang-format off
    return {
        {"nothing at all", "", "> ", ""},
        {"a valid number", "1234567890123\n", "> true\n> ", ""},
        {"a wrong check digit", "1234567890124\n", "> false\n> ", ""},
        {"no line end at the end", "1234567890123", "> true\n> ", ""},
        {"one verdict a line", "1234567890123\n0000000000001\n", "> true\n> true\n> ", ""},
        {"CR LF line ends", "1234567890123\r\n1234567890124\r\n", "> true\n> false\n> ", ""},
        {"blanks around the token", " \t 1234567890123\t  \n", "> true\n> ", ""},
        {"an empty line ends it", "\n1234567890123\n", "> ", "1234567890123\n"},
        {"a line of blanks ends it", "  \r\n1234567890123\n", "> ", "1234567890123\n"},
        {"an empty second line", "1234567890123\n\n0000000000001\n", "> true\n> ", "0000000000001\n"},
        {"12 bytes", "123456789012\nnext\n", "> ", "next\n"},
        {"14 bytes", "12345678901234\nnext\n", "> ", "next\n"},
        {"a separator makes 14", "123456-7890123\n", "> ", ""},
        {"a hyphen among 13", "12345-7890121\n", "> true\n> ", ""},
        {"a comma is no blank", "1234567890123,1234567890124\n", "> ", ""},
        {"a second token is consumed", "1234567890123 X\n0000000000001\n", "> true\n> ", "0000000000001\n"},
        {"the rest of the line is read next", "1234567890123 X1234567890124\n", "> true\n> false\n> ", ""},
        {"one byte after the second token", "1234567890123 XY\n", "> true\n> ", ""},
        {"two numbers on a line", "1234567890123 1234567890123\nnext\n", "> true\n> ", "next\n"},
        {"a lone CR", "0000000000001\r1234567890123\n", "> true\n> ", ""},
        {"a two-byte character", "\xC3\xA9" "12345678906\n", "> true\n> ", ""},
        {"0xFF stored as three bytes", "\xFF" "1234567896\n", "> true\n> ", ""},
        {"0xFF making 15", "\xFF" "123456789012\n", "> ", ""},
        {"U+FFFD last is always false", "1234567890\xFF\n", "> false\n> ", ""},
        {"U+00A0 is a blank", "\xC2\xA0" "1234567890123\n", "> true\n> ", ""},
        {"a lone 0xA0 is no blank", "\xA0" "1234567890123\n", "> ", ""},
        {"a byte-order mark is part of the token", "\xEF\xBB\xBF" "1234567890123\n", "> ", ""},
        {"Ctrl-Z is a character", "\x1A\nnext\n", "> ", "next\n"},
        {"a NUL is a character", std::string("123456789012\0\n", 14), "> false\n> ", ""},
        {"read-ahead LF consumed with U+FFFD", "1234567890123 \xE2\n1234567890124\n", "> true\n> false\n> ", ""},
        {"encoded surrogate consumed whole", "1234567890123 \xED\xA0\x80X\n1234567890124\n", "> true\n> ",
         "1234567890124\n"},
        {"ends mid-line", "1234567890123\n123 456\nnext\n", "> true\n> ", "56\nnext\n"},
    };
}
// clang-format on
