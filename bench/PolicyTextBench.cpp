// Speed of reading a policy text: one long line, cut into chunks of 255
// bytes, should take time in proportion to its length.

#include <benchmark/benchmark.h>

#include <string>

#include "core/print/PolicyText.h"

namespace {

void BM_PolicyOneLongLine(benchmark::State& state)
{
    const std::string bytes(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) benchmark::DoNotOptimize(PolicyFileLines(bytes));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PolicyOneLongLine)->RangeMultiplier(4)->Range(1 << 18, 1 << 24)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
