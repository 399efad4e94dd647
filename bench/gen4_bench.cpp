// Generation 4 encounters: the generator over 100,000 advances of a grass
// area with Synchronize (target: under 50 ms), and the search for IVs 30-31
// in all six stats, any nature, one area, each lead, advances 0-10,000 and
// delays 600-10,000 (target: under 1 s for each lead).
#include <benchmark/benchmark.h>

#include "gen4/area.h"
#include "gen4/search.h"

namespace {

using namespace velmora;
using namespace velmora::gen4;

Encounter route222() {
  const auto place = data::findPlace(data::Game::Platinum, "Route 222");
  return *wildEncounter(data::Game::Platinum, place->number, data::EncounterKind::Grass);
}

void BM_Wild100000AdvancesWithSynchronize(benchmark::State& state) {
  const EncounterRoller roller(route222(), {LeadKind::Synchronize, 13}, {});
  for (auto _ : state) {
    u32 sum = 0;
    forEachEncounterRow(roller, 0x4B0C02A8, 0, 99999, [&](const EncounterRow& r) { sum += r.pid; });
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Wild100000AdvancesWithSynchronize)->Unit(benchmark::kMillisecond);

void BM_SearchIvs30To31(benchmark::State& state) {
  const LeadKind lead = static_cast<LeadKind>(state.range(0));
  const EncounterRoller roller(route222(), {lead, 13}, {});
  EncounterFilter filter;
  filter.ivs.fill({30, 31});
  const InitialSeedRequest request{0, 10000, 600, 10000};
  std::size_t found = 0;
  for (auto _ : state) {
    found = 0;
    forEachEncounterSeed(roller, filter, request, [&](const FoundEncounter&) { ++found; });
  }
  state.SetLabel(std::string(leadId(lead)) + ", " + std::to_string(found) + " rows");
}
BENCHMARK(BM_SearchIvs30To31)->DenseRange(0, kLeadKindCount - 1)->Unit(benchmark::kMillisecond);

}  // namespace
