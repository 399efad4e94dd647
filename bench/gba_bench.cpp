// The GBA side: a frame distance (target: under 1 µs), every 16-bit origin
// of a state (under 5 ms), the wild generator over 100,000 frames (under
// 50 ms), and the search for IVs 30-31 in all six stats, any nature, frames
// up to 2^32 from Emerald's seed: Method 1 stationary (under 50 ms) and one
// wild area with Synchronize (under 1 s).
#include <benchmark/benchmark.h>

#include "gba/initial_seeds.h"
#include "gba/search3.h"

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
  for (auto _ : state) benchmark::DoNotOptimize(gba::originSeeds(0x40000000).size());
}
BENCHMARK(BM_Every16BitOrigin)->Unit(benchmark::kMillisecond);

gba::Encounter route111() {
  return *gba::wildEncounter(data::Game::Emerald, data::findPlace(data::Game::Emerald, "Route 111")->number,
                             data::EncounterKind::Grass);
}

void BM_Wild3Over100000Frames(benchmark::State& state) {
  const gba::Roller roller(route111(), gba::Method::One, {gba::LeadKind::Synchronize, 3}, {});
  for (auto _ : state) {
    u32 sum = 0;
    gba::forEachRow(roller, 0, 0, 99999, [&](const gen4::EncounterRow& r) { sum += r.pid; });
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Wild3Over100000Frames)->Unit(benchmark::kMillisecond);

void searchAllFrames(benchmark::State& state, const gba::Encounter& e, gba::Lead lead) {
  const gba::Roller roller(e, gba::Method::One, lead, {});
  gen4::EncounterFilter filter;
  filter.ivs.fill({30, 31});
  gba::SearchRequest request;
  request.maxFrame = 0xFFFFFFFFu;
  std::size_t found = 0;
  for (auto _ : state) found = gba::findSorted(roller, filter, request).size();
  state.SetLabel(std::to_string(found) + " rows");
}

void BM_Search3StationaryEveryFrame(benchmark::State& state) {
  gba::Encounter e;
  e.wild = false;
  e.slotTable = {{380, 50, 50}};
  searchAllFrames(state, e, {});
}
BENCHMARK(BM_Search3StationaryEveryFrame)->Unit(benchmark::kMillisecond);

void BM_Search3WildSynchronizeEveryFrame(benchmark::State& state) {
  searchAllFrames(state, route111(), {gba::LeadKind::Synchronize, 3});
}
BENCHMARK(BM_Search3WildSynchronizeEveryFrame)->Unit(benchmark::kMillisecond);

}  // namespace
