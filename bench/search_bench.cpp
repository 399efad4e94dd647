// The shiny search: the window's default search (target under 50 ms), and
// the cost of finding one PID's chains by the lookup against the sweep of
// 65,536 states it replaces.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "core/chain_lookup.h"
#include "mainform/pid_search.h"

namespace velmora {
namespace {

// Building the filter and deleting the file stay outside the timed loop; each iteration writes the
// same path again.
void BM_DefaultWindowSearch(benchmark::State& state) {
  strShinyFilter f;
  f.natureFilter = "ようき";
  f.ivMin = {16, 16, 16, 16, 16, 16};
  f.patternEnabled = {false, true, true, true, false, false, false, false, false};
  const std::string path = (std::filesystem::temp_directory_path() / "velmora-bench-out.csv").string();
  const CandidateFilter filter(f, GenderBound::AtLeast);
  const SearchReport report{nullptr, [](const std::string&) {}};
  for (auto _ : state) writeShinySearch(path, 34132, 20589, filter, report);
  std::filesystem::remove(path);
}
BENCHMARK(BM_DefaultWindowSearch)->Unit(benchmark::kMillisecond);

// The finder is a template argument, fixed at compile time for each benchmark. The generator's
// constant seed gives both finders the same sequence of PIDs.
template <int (*Find)(u32, u32, ChainLookup::Results&)>
void chainsOfRandomPids(benchmark::State& state) {
  std::mt19937 random(1);
  ChainLookup::Results out;
  for (auto _ : state) {
    const u32 pid = static_cast<u32>(random());
    // Both orders of the halves are tried: for 0x12345678, first (0x5678, 0x1234), then (0x1234,
    // 0x5678). One iteration's time therefore covers two calls.
    benchmark::DoNotOptimize(Find(pid & 0xFFFFu, pid >> 16, out));
    benchmark::DoNotOptimize(Find(pid >> 16, pid & 0xFFFFu, out));
  }
}

// Wraps the member call in a plain function, so that it fits the same template parameter as
// secondDrawsBySweep.
int byLookup(u32 first, u32 second, ChainLookup::Results& out) {
  return ChainLookup::instance().secondDraws(first, second, out);
}

void BM_ChainsOfOnePidByLookup(benchmark::State& state) { chainsOfRandomPids<byLookup>(state); }
void BM_ChainsOfOnePidBySweep(benchmark::State& state) { chainsOfRandomPids<secondDrawsBySweep>(state); }
// With no unit set this one reports nanoseconds, the sweep microseconds; convert before comparing
// them.
BENCHMARK(BM_ChainsOfOnePidByLookup);
BENCHMARK(BM_ChainsOfOnePidBySweep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
