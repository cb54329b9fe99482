#include "check_digit.hpp"
#include "fuzz_case.hpp"
#include "read_trace.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The verdict the dialogue would print agrees with the byte-at-a-time rule.
bool verdictsAgree(const ReadTrace& trace) {
    for (const TracedRead& read : trace.reads) {
        if (read.stored.size() == 13 &&
            isRRN(read.stored) != checkDigit::scalar::matches(read.stored.data())) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The scanner fed in chunks cut as the input says must read exactly as it
// does one byte at a time, where the common line is never at hand whole:
// the same tokens, results and consumed counts for every read, and the same
// verdicts on the tokens of 13 bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzCase c = decodeFuzzCase(data, size);
    const ReadTrace chunked = traceReads(c.input, c.chunkSizes, c.failAt);
    if (chunked != traceReads(c.input, {1}, c.failAt) || !verdictsAgree(chunked)) {
        std::abort();
    }
    return 0;
}
