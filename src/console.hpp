#pragma once

#include "scanner.hpp"
#include "standard_streams.hpp"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

// The console facilities the dialogue uses: formatted output and the
// line-oriented scanner. Every result of theirs may be ignored. The ones
// called every turn are inline: a turn costs a few dozen instructions.
class Console {
public:
    Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    Console(Console&&) = delete;
    Console& operator=(Console&&) = delete;
    // Leaves whatever was not consumed unread in standard input.
    ~Console();

    void print(std::string_view text) { output_.print(text); }
    void println(std::string_view text);
    // Only a real bool: a string literal must not turn into "true".
    template <std::same_as<bool> Bool>
    void println(Bool value) {
        // Two literals, so that each print copies a length known here.
        if (value) {
            output_.print("true\n");
        } else {
            output_.print("false\n");
        }
    }
    ScanResult scan(std::string& target) { return scanner_.readToken(target); }

private:
    std::unique_ptr<StandardStreams> streams_;
    TextSink& output_;
    Scanner scanner_;
};
