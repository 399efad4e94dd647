// The STEP-1 search walks 131,072 states: it should take well under a
// millisecond, so that the click feels instant.
#include <benchmark/benchmark.h>

#include "mainform/current_seed.h"
#include "core/traits.h"

namespace velmora {
namespace {

void BM_CurrentSeedSearch(benchmark::State& state) {
  const u32 word = ivWordFromIvs(10, 12, 22, 0, 7, 29);
  for (auto _ : state) benchmark::DoNotOptimize(findCurrentSeeds(word, 15));
}
BENCHMARK(BM_CurrentSeedSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
