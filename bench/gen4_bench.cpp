// Generation 4 encounters: the generator over 100,000 advances of a grass
// area with Synchronize (target: under 50 ms), and the search for IVs 30-31
// in all six stats, any nature, one area, each lead, advances 0-10,000 and
// delays 600-10,000 (target: under 1 s for each lead).
#include <benchmark/benchmark.h>

#include "gen4/area.h"
#include "gen4/egg.h"
#include "gen4/egg_search.h"
#include "gen4/hgss_calls.h"
#include "gen4/mystery_gift.h"
#include "gen4/search.h"
#include "gen4/initial_seeds.h"

namespace {

using namespace velmora;
using namespace velmora::gen4;

Encounter route222() {
  const auto place = data::findPlace(data::Game::Platinum, "Route 222");
  return *wildEncounter(data::Game::Platinum, place->number, data::EncounterKind::Grass);
}

void BM_Wild100000AdvancesWithSynchronize(benchmark::State& state) {
  const Roller roller(route222(), {LeadKind::Synchronize, 13}, {});
  for (auto _ : state) {
    u32 sum = 0;
    forEachRow(roller, 0x4B0C02A8, 0, 99999, [&](const EncounterRow& r) { sum += r.pid; });
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Wild100000AdvancesWithSynchronize)->Unit(benchmark::kMillisecond);

void BM_SearchIvs30To31(benchmark::State& state) {
  const LeadKind lead = leadsOf(4)[static_cast<std::size_t>(state.range(0))];
  const Roller roller(route222(), {lead, 13}, {});
  EncounterFilter filter;
  filter.ivs.fill({30, 31});
  const gen4::InitialSeedRequest request{0, 10000, 600, 10000};
  std::size_t found = 0;
  for (auto _ : state) {
    found = 0;
    forEachFound(roller, filter, request, [&](const Found&) { ++found; });
  }
  state.SetLabel(std::string(leadId(lead)) + ", " + std::to_string(found) + " rows");
}
BENCHMARK(BM_SearchIvs30To31)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);  // the ten leads of leadsOf(4)

// Eggs: the held egg over 100,000 advances (target: under 20 ms), and the
// shiny-egg finder over 60 seconds × 10,000 delays with advances 0-20 and
// the Masuda method (target: under 1 s).
void BM_HeldEggs100000Advances(benchmark::State& state) {
  const gen4::HeldEggRequest request{true, {12345, 54321}, 0};
  for (auto _ : state) {
    u32 sum = 0;
    gen4::forEachHeldEgg(0x4B0C02A8, 0, 99999, request, {}, [&](const gen4::HeldEgg& e) { sum += e.pid; });
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_HeldEggs100000Advances)->Unit(benchmark::kMillisecond);

void BM_ShinyEggFinder60SecondsBy10000Delays(benchmark::State& state) {
  gen4::ShinyEggRequest s;
  s.when = {{2010, 4, 1, 9, 30, 0}, 600, 10599};
  s.maxAdvance = 20;
  s.egg.masuda = true;
  s.egg.trainer = {12345, 54321};
  std::size_t found = 0;
  for (auto _ : state) {
    found = 0;
    gen4::forEachShinyEgg(s, {}, [&](const gen4::ShinyEgg&) { ++found; });
  }
  state.SetLabel(std::to_string(found) + " eggs");
}
BENCHMARK(BM_ShinyEggFinder60SecondsBy10000Delays)->Unit(benchmark::kMillisecond);

// The pickup IVs over a minute: 60 seconds × 10,000 delays × 21 advances,
// HP, Atk and Spe 31 from a 6IV parent and a 0IV one.
void BM_PickupSearch60SecondsBy10000Delays(benchmark::State& state) {
  gen4::PickupSearchRequest s;
  gen4::PickedUpEggFilter filter;
  s.when = {{2010, 4, 1, 9, 30, 0}, 600, 10599};
  s.maxAdvance = 20;
  s.method = gen4::Method::K;
  s.parentA = Ivs{31, 31, 31, 31, 31, 31};
  filter.ivs = {{{31, 31}, {31, 31}, {0, 31}, {0, 31}, {0, 31}, {31, 31}}};
  std::size_t found = 0;
  for (auto _ : state) {
    found = 0;
    gen4::forEachPickupOfMinute(s, filter, [&](const gen4::TimedPickup&) { ++found; });
  }
  state.SetLabel(std::to_string(found) + " eggs");
}
BENCHMARK(BM_PickupSearch60SecondsBy10000Delays)->Unit(benchmark::kMillisecond);

// A shiny Masuda egg with its pickup IVs from the same seed: 60 seconds ×
// 10,000 delays, held advances 0-20, pickup advances 0-20.
void BM_EggPairSearch60SecondsBy10000Delays(benchmark::State& state) {
  gen4::EggPairRequest s;
  gen4::EggPairFilter filter;
  s.when = {{2010, 4, 1, 9, 30, 0}, 600, 10599};
  s.maxHeld = 20;
  s.maxPickup = 20;
  s.held = {true, {12345, 54321}, 0};
  filter.held.shinyOnly = true;
  s.method = gen4::Method::K;
  s.parentA = Ivs{31, 31, 31, 31, 31, 31};
  filter.pickup.ivs = {{{25, 31}, {25, 31}, {0, 31}, {0, 31}, {0, 31}, {25, 31}}};
  std::size_t found = 0;
  for (auto _ : state) {
    found = 0;
    gen4::forEachEggPair(s, filter, [&](const gen4::EggPair&) { ++found; });
  }
  state.SetLabel(std::to_string(found) + " pairs");
}
BENCHMARK(BM_EggPairSearch60SecondsBy10000Delays)->Unit(benchmark::kMillisecond);

// HeartGold/SoulSilver's calibration table: ±60 s × ±100 delays with the
// three roamers and 20 calls (target: under 20 ms).
void BM_CallCalibration60SecondsBy100Delays(benchmark::State& state) {
  gen4::CallCalibrationRequest r;
  r.target = {2026, 5, 28, 0, 57, 59};
  r.delay = 4634;
  r.secondRange = 60;
  r.delayRange = 100;
  r.roamers = {0, 42, 0};
  for (auto _ : state) {
    std::size_t rows = 0;
    gen4::forEachCallCalibrationRow(r, [&](const gen4::CallCalibrationRow&) { ++rows; });
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_CallCalibration60SecondsBy100Delays)->Unit(benchmark::kMillisecond);

// Honey trees, the radar and Mystery Gift: each generator over 100,000
// advances (target: under 50 ms), each search for IVs 30-31 over advances
// 0-10,000 and delays 600-10,000 (target: under 0.1 s). Arg: 0 honey tree
// (Pressure), 1 radar chain, 2 shiny patch (Synchronize), 3 Mystery Gift.
Encounter eventEncounter(std::int64_t kind) {
  return kind == 0 ? honeyTreeEncounter(data::Game::Platinum, 446)
                   : radarEncounter(data::Game::Platinum, 25, 30, kind == 2);
}
Lead eventLead(std::int64_t kind) { return kind == 0 ? Lead{LeadKind::Pressure} : Lead{LeadKind::Synchronize, 3}; }

void BM_Event100000Advances(benchmark::State& state) {
  const std::int64_t kind = state.range(0);
  for (auto _ : state) {
    u32 sum = 0;
    if (kind == 3) {
      forEachGiftIvs(0x4B0C02A8, 0, 99999, {}, [&](const GiftIvs& g) { return sum += g.ivs[0], true; });
    } else {
      const Roller roller(eventEncounter(kind), eventLead(kind), {12345, 54321});
      forEachRow(roller, 0x4B0C02A8, 0, 99999, [&](const EncounterRow& r) { return sum += r.pid, true; });
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Event100000Advances)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_EventSearchIvs30To31(benchmark::State& state) {
  const std::int64_t kind = state.range(0);
  EncounterFilter filter;
  filter.ivs.fill({30, 31});
  const gen4::InitialSeedRequest request{0, 10000, 600, 10000};
  for (auto _ : state) {
    std::size_t found = 0;
    if (kind == 3) {
      forEachFoundGift(filter, request, [&](const FoundGift&) { return ++found, true; });
    } else {
      const Roller roller(eventEncounter(kind), eventLead(kind), {12345, 54321});
      forEachFound(roller, filter, request, [&](const Found&) { return ++found, true; });
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_EventSearchIvs30To31)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
