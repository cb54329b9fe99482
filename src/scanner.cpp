#include "scanner.hpp"

#include <algorithm>

namespace {

constexpr char32_t kLineFeed = 0x0A;

void keep(std::string& target, const Char& c) {
    const std::size_t room = Scanner::kKeptBytes - std::min(target.size(), Scanner::kKeptBytes);
    const std::size_t n = std::min<std::size_t>(c.size, room);
    target.append(reinterpret_cast<const char*>(c.utf8.data()), n);  // NOLINT(*-reinterpret-cast)
}

}  // namespace

ScanResult Scanner::readTokenByCharacter(std::string& target) {
    const ScanResult result = skipAndCollect(target);
    // Bytes read ahead to judge a lead byte belong to the read that read
    // them: when it ends at their U+FFFD they count as consumed with it.
    decoder_.dropReadAhead();
    return result;
}

ScanResult Scanner::skipAndCollect(std::string& target) {
    target.clear();
    Char c = decoder_.next();
    while (c.code != kLineFeed && isBlank(c.code)) {
        c = decoder_.next();
    }
    if (c.code == kLineFeed || c.code == Char::kEnd) {
        return {0, false};
    }
    if (c.code == Char::kFailure) {
        return {0, true};
    }
    while (!isBlank(c.code)) {
        if (c.code == Char::kEnd) {
            return {1, false};
        }
        if (c.code == Char::kFailure) {
            target.clear();
            return {0, true};
        }
        keep(target, c);
        c = decoder_.next();
    }
    return finishLine(c);
}

// After the token: blanks up to a line feed or the end of the input. Any
// other character ends the read too, consumed, and the read has failed.
ScanResult Scanner::finishLine(Char c) {
    for (;; c = decoder_.next()) {
        if (c.code == kLineFeed || c.code == Char::kEnd) {
            return {1, false};
        }
        if (c.code == Char::kFailure) {
            return {1, true};
        }
        if (!isBlank(c.code)) {
            return {1, true};
        }
    }
}
