#pragma once

#include "memory_source.hpp"
#include "scanner.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What one read stores and returns, and how many input bytes have been
// consumed once it is done.
struct TracedRead {
    std::string stored;
    int count = 0;
    bool failed = false;
    std::size_t consumed = 0;

    bool operator==(const TracedRead&) const = default;
};

// Every read a scanner makes of `input` cut into chunks of `chunkSizes`, up
// to the first that consumes nothing (the end, or a failure), and the bytes
// handed back unread at the end. Chunks of one byte never offer the common
// line whole, so they give the character-by-character outcome.
struct ReadTrace {
    std::vector<TracedRead> reads;
    std::size_t leftAt = 0;

    bool operator==(const ReadTrace&) const = default;
};

inline ReadTrace traceReads(std::string_view input, std::vector<std::size_t> chunkSizes,
                            std::optional<std::size_t> failAt = std::nullopt) {
    MemorySource source(input, std::move(chunkSizes), failAt);
    Scanner scanner(source);
    ReadTrace trace;
    std::size_t consumed = 0;
    for (;;) {
        TracedRead read;
        read.stored = "stale";
        const ScanResult result = scanner.readToken(read.stored);
        read.count = result.count;
        read.failed = result.failed;
        read.consumed = source.handedOut() - scanner.unconsumed();
        const bool progressed = read.consumed != consumed;
        consumed = read.consumed;
        trace.reads.push_back(std::move(read));
        if (!progressed) {
            break;
        }
    }
    source.leaveUnread(scanner.unconsumed());
    trace.leftAt = source.handedOut();
    return trace;
}
