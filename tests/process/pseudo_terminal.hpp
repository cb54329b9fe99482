#pragma once

#include "descriptors.hpp"

#include <string>
#include <string_view>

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

// Everything the master has shown so far.
class Screen {
public:
    explicit Screen(int master) : master_(master) {}

    // Reads until what has been shown ends with `text`; false at the deadline.
    bool waitFor(std::string_view text, Deadline deadline);

    // Reads until the slave side has been closed by everyone, so nothing more
    // can come.
    void readToEnd(Deadline deadline);

    [[nodiscard]] const std::string& shown() const { return shown_; }

private:
    bool readSome(Deadline deadline);

    int master_;
    std::string shown_;
};
