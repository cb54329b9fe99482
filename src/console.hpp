#pragma once

#include "scanner.hpp"
#include "standard_streams.hpp"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

// The console facilities the dialogue uses: formatted output and the
// line-oriented scanner. Every result of theirs may be ignored.
class Console {
public:
    Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    Console(Console&&) = delete;
    Console& operator=(Console&&) = delete;
    // Leaves whatever was not consumed unread in standard input.
    ~Console();

    void print(std::string_view text);
    void println(std::string_view text);
    // Only a real bool: a string literal must not turn into "true".
    template <std::same_as<bool> Bool>
    void println(Bool value) {
        printVerdict(value);
    }
    ScanResult scan(std::string& target);

private:
    void printVerdict(bool value);

    std::unique_ptr<StandardStreams> streams_;
    Scanner scanner_;
};
