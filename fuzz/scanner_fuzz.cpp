#include "fuzz_case.hpp"
#include "read_trace.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The scanner fed in chunks cut as the input says must read exactly as it
// does one byte at a time, where the common line is never at hand whole:
// the same tokens, results and consumed counts for every read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzCase c = decodeFuzzCase(data, size);
    if (traceReads(c.input, c.chunkSizes, c.failAt) != traceReads(c.input, {1}, c.failAt)) {
        std::abort();
    }
    return 0;
}
