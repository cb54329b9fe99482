#include "check_digit.hpp"
#include "memory_source.hpp"
#include "scanner.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace {

void BM_isRRN(benchmark::State& state) {
    std::string number = "1234567890123";
    for (auto _ : state) {
        benchmark::DoNotOptimize(number);
        benchmark::DoNotOptimize(isRRN(number));
    }
}
BENCHMARK(BM_isRRN);

// 4,096 lines of `line`, scanned in chunks of `chunk` bytes; one iteration
// reads every line.
void scanLines(benchmark::State& state, const std::string& line, std::size_t chunk) {
    std::string input;
    for (int i = 0; i < 4096; ++i) {
        input += line;
    }
    std::string token;
    for (auto _ : state) {
        MemorySource source(input, chunk);
        Scanner scanner(source);
        for (int i = 0; i < 4096; ++i) {
            scanner.readToken(token);
            benchmark::DoNotOptimize(token);
        }
    }
    state.SetItemsProcessed(state.iterations() * 4096);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}

// The common line, taken in one step.
void BM_ScanCommonLine(benchmark::State& state) {
    scanLines(state, "1234567890123\n", std::size_t{256} << 10U);
}
BENCHMARK(BM_ScanCommonLine);

// A blank in front keeps the line off the fast path: character by character.
void BM_ScanLineByCharacter(benchmark::State& state) {
    scanLines(state, " 1234567890123\n", std::size_t{256} << 10U);
}
BENCHMARK(BM_ScanLineByCharacter);

// One byte a chunk, as a terminal's input comes.
void BM_ScanOneByteChunks(benchmark::State& state) { scanLines(state, "1234567890123\n", 1); }
BENCHMARK(BM_ScanOneByteChunks);

}  // namespace
