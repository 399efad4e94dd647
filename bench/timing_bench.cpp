// The DP timing tools. Targets (the ID finder's below it): seed to times for one year under 5 ms;
// calibration ±60 s × ±100 delays with 20 flips under 50 ms; IVs to current
// seeds for all 64 combinations of 30-31 under 5 ms, and with initial seeds
// over advances 0-10,000 under 50 ms.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/iv_draws.h"
#include "gen4/seed_times.h"
#include "gen4/trainer_ids.h"
#include "gen4/initial_seeds.h"

namespace velmora {
namespace {

void BM_SeedToTimesOneYear(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(gen4::seedToTimes(0xEB0614CDu, 2025));
}
BENCHMARK(BM_SeedToTimesOneYear)->Unit(benchmark::kMillisecond);

void BM_Calibration60Seconds100Delays(benchmark::State& state) {
  gen4::CalibrationRequest r;
  r.target = {2026, 5, 28, 0, 57, 59};
  r.delay = 4634;
  r.secondRange = 60;
  r.delayRange = 100;
  r.flipCount = 20;
  for (auto _ : state) benchmark::DoNotOptimize(calibrate(r));
}
BENCHMARK(BM_Calibration60Seconds100Delays)->Unit(benchmark::kMillisecond);

IvRanges thirtiesAndThirtyOnes() {
  IvRanges r;
  for (auto& one : r) one = {30, 31};
  return r;
}

void BM_CurrentSeedsOf64Combinations(benchmark::State& state) {
  std::size_t chains = 0;
  for (auto _ : state) {
    chains = 0;
    forEachIvChain(thirtiesAndThirtyOnes(), std::nullopt, [&](const IvChain&) { ++chains; });
  }
  state.counters["chains"] = static_cast<double>(chains);
}
BENCHMARK(BM_CurrentSeedsOf64Combinations)->Unit(benchmark::kMillisecond);

void BM_InitialSeedsOf64CombinationsOver10000Advances(benchmark::State& state) {
  gen4::InitialSeedRequest request;
  request.maxAdvance = 10000;
  std::size_t seeds = 0;
  for (auto _ : state) {
    seeds = 0;
    gen4::forEachInitialSeed(thirtiesAndThirtyOnes(), std::nullopt, request, [&](const gen4::InitialSeed&) { ++seeds; });
  }
  state.counters["seeds"] = static_cast<double>(seeds);
}
BENCHMARK(BM_InitialSeedsOf64CombinationsOver10000Advances)->Unit(benchmark::kMillisecond);

// Target: 60 seconds × 10,000 delays under 1 s.
void BM_TrainerIdFinder60SecondsBy10000Delays(benchmark::State& state) {
  gen4::TrainerIdRequest s;
  s.minute = {2000, 1, 1, 0, 0, 0};
  s.minDelay = 0;
  s.maxDelay = 9999;
  s.tid = 12345;
  for (auto _ : state) benchmark::DoNotOptimize(gen4::findTrainerIds(s));
}
BENCHMARK(BM_TrainerIdFinder60SecondsBy10000Delays)->Unit(benchmark::kMillisecond);

// Target: 中止 takes effect within 100 ms at any range. The widest initial
// seed search there is (every IV 0-31, advances 0-10,000,000, every low half)
// is cancelled after it has run 50 ms; the time is from the cancel to the
// search's return.
void BM_CancelOfTheWidestInitialSeedSearch(benchmark::State& state) {
  gen4::InitialSeedRequest request;
  request.maxAdvance = 10000000;
  request.minLowHalf = 0;
  request.maxLowHalf = 0xFFFF;
  for (auto _ : state) {
    std::atomic<bool> cancel = false;
    SearchControl control;
    control.cancel = &cancel;
    std::chrono::steady_clock::time_point cancelled;
    std::thread search([&] { gen4::forEachInitialSeed(IvRanges{}, std::nullopt, request, [](const gen4::InitialSeed&) {}, control); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    cancelled = std::chrono::steady_clock::now();
    cancel = true;
    search.join();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - cancelled).count());
  }
}
BENCHMARK(BM_CancelOfTheWidestInitialSeedSearch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace velmora
