// The GBA side: a frame distance (target: under 1 µs), every 16-bit origin
// of a state (under 5 ms), the wild generator over 100,000 frames (under
// 50 ms), and the search for IVs 30-31 in all six stats, any nature, frames
// up to 2^32 from Emerald's seed: Method 1 stationary (under 50 ms) and one
// wild area with Synchronize (under 1 s).
#include <benchmark/benchmark.h>

#include "gen3/initial_seeds.h"
#include "gen3/egg.h"
#include "gen3/search.h"

namespace {

using namespace velmora;

void BM_FrameDistance(benchmark::State& state) {
  u32 target = 0x7700E49D;
  for (auto _ : state) {
    benchmark::DoNotOptimize(frameDistance(0x12345678, target));
    target = prngNext(target);
  }
}
BENCHMARK(BM_FrameDistance);

void BM_Every16BitOrigin(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(gen3::originSeeds(0x40000000).size());
}
BENCHMARK(BM_Every16BitOrigin)->Unit(benchmark::kMillisecond);

gen3::Encounter route111() {
  return *gen3::wildEncounter(data::Game::Emerald, data::findPlace(data::Game::Emerald, "Route 111")->number,
                             data::EncounterKind::Grass);
}

void BM_Wild3Over100000Frames(benchmark::State& state) {
  const gen3::Roller roller(route111(), gen3::Method::One, {gen3::LeadKind::Synchronize, 3}, {});
  for (auto _ : state) {
    u32 sum = 0;
    gen3::forEachRow(roller, 0, 0, 99999, [&](const EncounterRow& r) { sum += r.pid; });
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Wild3Over100000Frames)->Unit(benchmark::kMillisecond);

void searchAllFrames(benchmark::State& state, const gen3::Encounter& e, gen3::Lead lead) {
  const gen3::Roller roller(e, gen3::Method::One, lead, {});
  EncounterFilter filter;
  filter.ivs.fill({30, 31});
  gen3::SearchRequest request;
  request.maxFrame = 0xFFFFFFFFu;
  std::size_t found = 0;
  for (auto _ : state) found = gen3::searchFrames(roller, filter, request, [](const gen3::Found&) {}).kept;
  state.SetLabel(std::to_string(found) + " rows");
}

void BM_Search3StationaryEveryFrame(benchmark::State& state) {
  gen3::Encounter e;
  e.wild = false;
  e.slotTable = {{380, 50, 50}};
  searchAllFrames(state, e, {});
}
BENCHMARK(BM_Search3StationaryEveryFrame)->Unit(benchmark::kMillisecond);

void BM_Search3WildSynchronizeEveryFrame(benchmark::State& state) {
  searchAllFrames(state, route111(), {gen3::LeadKind::Synchronize, 3});
}
BENCHMARK(BM_Search3WildSynchronizeEveryFrame)->Unit(benchmark::kMillisecond);

// The searches of the side-by-side table, without the output: Route 111
// (Emerald, H-1, no lead), nature ようき, the whole cycle from seed 0. The
// targets, as CPU seconds of the whole command: IVs 23-31 under 0.06 s,
// IVs 20-31 under 0.3 s; Latias (Method 1) with IVs 20-31 under 0.3 s.
void searchJolly(benchmark::State& state, const gen3::Encounter& e, int lowestIv) {
  const gen3::Roller roller(e, gen3::Method::One, {}, {});
  EncounterFilter filter;
  filter.ivs.fill({lowestIv, 31});
  filter.natures = 1u << 13;  // ようき
  gen3::SearchRequest request;
  request.maxFrame = 0xFFFFFFFFu;
  std::uint64_t found = 0;
  for (auto _ : state) found = gen3::searchFrames(roller, filter, request, [](const gen3::Found&) {}).found;
  state.SetLabel(std::to_string(found) + " rows");
}
void BM_Search3Route111Jolly23(benchmark::State& state) { searchJolly(state, route111(), 23); }
BENCHMARK(BM_Search3Route111Jolly23)->Unit(benchmark::kMillisecond);
void BM_Search3Route111Jolly25(benchmark::State& state) { searchJolly(state, route111(), 25); }
BENCHMARK(BM_Search3Route111Jolly25)->Unit(benchmark::kMillisecond);
void BM_Search3Route111Jolly20(benchmark::State& state) { searchJolly(state, route111(), 20); }
BENCHMARK(BM_Search3Route111Jolly20)->Unit(benchmark::kMillisecond);
void BM_Search3LatiasJolly20(benchmark::State& state) {
  gen3::Encounter e;
  e.wild = false;
  e.slotTable = {{380, 50, 50}};
  searchJolly(state, e, 20);
}
BENCHMARK(BM_Search3LatiasJolly20)->Unit(benchmark::kMillisecond);

// The shiny held-egg finder over 100,000 held advances × 6 redraws (Emerald),
// with and without an Everstone: the target is well under a second.
void BM_Egg3Shiny100kX6(benchmark::State& state) {
  gen3::EggRequest r;
  r.maxHeld = 99999;
  r.maxRedraws = 5;
  r.trainer = {12345, 54321};
  if (state.range(0)) r.everstone = 13;
  for (auto _ : state) {
    int rows = 0;
    gen3::forEachShinyEgg(r, EncounterFilter{}, [&](const gen3::Egg&) { return ++rows, true; });
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_Egg3Shiny100kX6)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
