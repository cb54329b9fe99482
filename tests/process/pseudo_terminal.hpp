#pragma once

#include "descriptors.hpp"

#include <string>

// A pseudo-terminal pair. The master is the user's side: what is written to
// it is typed, what is read from it is the screen. A program runs on the slave.
struct PseudoTerminal {
    UniqueFd master;
    UniqueFd slave;
    std::string slaveName;
};

// A new pair, in the terminal's normal modes (canonical input, echo, Ctrl-C
// and Ctrl-D, CR LF shown for each line feed); throws std::system_error.
PseudoTerminal openPseudoTerminal();

// Sets canonical input with no echo, no translation and no special character
// but VEOF (Ctrl-D), so that bytes typed reach the reader unchanged, a line
// at a time.
void setPlainLines(int terminal);

inline constexpr char kEndOfFile = '\x04';
inline constexpr char kInterrupt = '\x03';
