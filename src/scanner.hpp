#pragma once

#include "byte_reader.hpp"
#include "byte_source.hpp"
#include "common_line.hpp"
#include "utf8.hpp"

#include <cstddef>
#include <string>

struct ScanResult {
    int count = 0;        // values stored: 0 or 1
    bool failed = false;  // the input failed, or the line did not end after the token
};

// Reads one token a call: skips blanks up to the line end, collects the run of
// non-blanks, then expects the line to end. It consumes exactly the bytes
// these steps look at, and nothing beyond.
class Scanner {
public:
    // The dialogue only asks whether a token has exactly 13 bytes, so a longer
    // token is kept as its first 14: memory stays constant whatever the line.
    static constexpr std::size_t kKeptBytes = 14;

    explicit Scanner(ByteSource& source) : reader_(source), decoder_(reader_) {}

    ScanResult readToken(std::string& target) {
        // The common line, when it is at hand whole, is taken in one step;
        // its outcome is the one reading it character by character gives.
        // No read leaves bytes read ahead in the decoder for the next one.
        if (reader_.unconsumed() >= commonLine::kWindow) {
            const std::uint8_t* line = reader_.ahead();
            const std::size_t length = commonLine::length(line);
            if (length != 0) {
                const auto* digits = reinterpret_cast<const char*>(line);  // NOLINT(*-reinterpret-cast)
                target.assign(digits, commonLine::kDigits);
                reader_.skip(length);
                return {1, false};
            }
        }
        return readTokenByCharacter(target);
    }

    // Bytes the source handed out that no read has consumed.
    [[nodiscard]] std::size_t unconsumed() const { return reader_.unconsumed(); }

private:
    ScanResult readTokenByCharacter(std::string& target);
    ScanResult skipAndCollect(std::string& target);
    ScanResult finishLine(Char c);

    ByteReader reader_;
    Utf8Decoder decoder_;
};
