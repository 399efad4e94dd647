// Honey trees, the Poké Radar and Mystery Gift against rows worked draw by
// draw from the decompiled games (pret/pokeplatinum: honey_tree.c,
// pokeradar.c, wild_encounters.c): Munchlax trees, slathering, honey
// battles, shiny patches, the chained SID and the gift IVs.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "gen4/area.h"
#include "gen4/chain_shiny.h"
#include "gen4/encounter.h"
#include "gen4/honey_tree.h"
#include "gen4/mystery_gift.h"
#include "gen4/radar.h"

namespace velmora::gen4 {
namespace {

using data::Game;

TEST(HoneyTrees, MunchlaxTreesOfTheIds) {
  EXPECT_EQ(munchlaxTrees({12345, 54321}), (std::array<int, 4>{2, 7, 6, 15}));  // 206, 210 N, 210 S, 221
  EXPECT_EQ(munchlaxTrees({0, 0x0100}), (std::array<int, 4>{1, 0, 1, 2}));      // one pass: a repeat stays
  EXPECT_TRUE(isMunchlaxTree({12345, 54321}, 15));
  EXPECT_FALSE(isMunchlaxTree({12345, 54321}, 16));
  EXPECT_EQ(findHoneyTree("Route 221")->index, 15);
  EXPECT_EQ(findHoneyTree("20")->nameEn, "Floaroma Meadow");
  EXPECT_FALSE(findHoneyTree("21"));
}

TEST(HoneyTrees, SlatheringAtEachAdvance) {
  std::vector<std::tuple<HoneyGroup, int, int>> rows;
  forEachSlathering(0, 0, 4, {Game::Platinum, false, std::nullopt}, [&](const Slathering& s) {
    rows.emplace_back(s.group, s.slot, s.species);
    return true;
  });
  const std::vector<std::tuple<HoneyGroup, int, int>> expected = {{HoneyGroup::None, -1, 0},
                                                                   {HoneyGroup::A, 2, 412},   // Burmy
                                                                   {HoneyGroup::A, 3, 420},   // Cherubi
                                                                   {HoneyGroup::B, 1, 420},   // Cherubi
                                                                   {HoneyGroup::A, 0, 415}};  // Combee
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(slatherAt(0, {Game::Platinum, true, std::nullopt}).species, kMunchlax);
  // The same tree: nine times in ten the group is kept, and the slot drawn from it.
  int kept = 0;
  u32 s = 0;
  for (int k = 0; k < 20000; ++k, s = prngNext(s)) {
    const Slathering again = slatherAt(s, {Game::Diamond, false, HoneyGroup::B});
    if (again.kept) {
      ++kept;
      EXPECT_EQ(again.group, HoneyGroup::B);
    }
  }
  EXPECT_NEAR(kept / 20000.0, 0.9, 0.01);
}

// Honey battles: levels 5-15 (15 for half of Pressure's rows), every lead's
// draws in the order of Platinum's wild_encounters.c; shiny patches are always shiny, and a
// Synchronize that fires gives its nature.
TEST(HoneyTreesAndRadar, BattlesAndPatches) {
  const auto rowsOf = [](const Encounter& e, const Lead& lead) {
    return encounterRows(Roller(e, lead, {12345, 54321}), 0x4B0C02A8, 0, 3999);
  };
  int fifteen = 0;
  for (const EncounterRow& r : rowsOf(honeyTreeEncounter(Game::Platinum, kMunchlax), {LeadKind::Pressure})) {
    EXPECT_GE(r.level, 5);
    EXPECT_LE(r.level, 15);
    fifteen += r.level == 15;
  }
  EXPECT_NEAR(fifteen / 4000.0, 0.5 + 0.5 / 11, 0.03);
  // No lead: level, nature, PID pairs, IVs. Advance 0 of seed 0 by hand: the
  // level draw 0 gives 5, the nature draw 0xE97E / 2622 = 22.
  const EncounterRow first = encounterRows(Roller(honeyTreeEncounter(Game::Diamond, 415), {}, {}), 0, 0, 0).at(0);
  EXPECT_EQ(first.level, 5);
  EXPECT_EQ(first.nature, 22);

  int synchronized = 0;
  for (const EncounterRow& r : rowsOf(radarEncounter(Game::Platinum, 25, 30, true), {LeadKind::Synchronize, 3})) {
    EXPECT_TRUE(r.shiny);
    synchronized += r.nature == 3;
  }
  EXPECT_NEAR(synchronized / 4000.0, 0.5 + 0.5 / 25, 0.03);
  for (const EncounterRow& r : rowsOf(radarEncounter(Game::Pearl, 25, 30, false), {})) EXPECT_EQ(r.level, 30);
  // A chain-shiny PID from draws all 0xFFFF: low all ones, high from the IDs.
  EXPECT_EQ(chainShinyPid([] { return 0xFFFFu; }, {12345, 54321}),
            ((((0xFFFFu ^ 12345u ^ 54321u) & 0xFFF8u) | 7u) << 16) | 0xFFFFu);
}

TEST(Radar, ChainShinyPidsOfIvsAreShinyForTheirIds) {
  std::mt19937 random(9);
  int built = 0;
  for (int round = 0; round < 40; ++round) {
    const u32 ivWord = static_cast<u32>(random()) & 0x3FFFFFFFu;
    const auto tid = static_cast<std::uint16_t>(random()), sid = static_cast<std::uint16_t>(random());
    for (const u32 pid : gen4::chainShinyPidsOfIvs(ivWord & 0x7FFFu, ivWord >> 15, {tid, sid})) {
      ++built;
      EXPECT_LT((pid >> 16) ^ (pid & 0xFFFFu) ^ tid ^ sid, 8u);
      EXPECT_TRUE(gen4::isChainShinyPidOfIvs(ivWord & 0x7FFFu, ivWord >> 15, {tid, sid}, pid));
    }
  }
  EXPECT_GT(built, 20);
  EXPECT_TRUE(gen4::isChainShinyPidOfIvs(0x7FFF, 0x7FFF, {34132, 20589}, 4121895063u));
  EXPECT_FALSE(gen4::isChainShinyPidOfIvs(0x7FFF, 0x7FFF, {34132, 20589}, 12345678u));
}

// The radar's shiny chance by chain; its patches as the draws place them;
// the chained SID from PIDs and from caught creatures (a published
// case of caught Gyarados needs all three).
TEST(Radar, PatchesChanceAndChainedSid) {
  const std::pair<int, int> chances[] = {{0, 0}, {1, 9}, {10, 11}, {20, 16}, {30, 30}, {39, 164}, {40, 328}, {999, 328}};
  for (const auto& [chain, chance] : chances) EXPECT_EQ(shinyPatchChance(chain), chance) << chain;
  // Every ring's patch lies on its own border, and only active rings draw
  // a setup: the same state with the inner rings off ends sooner.
  u32 s = 0;
  for (int k = 0; k < 2000; ++k, s = prngNext(s)) {
    for (const RadarPatch& p : radarPatches(s, {})) {
      const int lo = p.ring, hi = 8 - p.ring;
      EXPECT_TRUE((p.x == lo || p.x == hi || p.z == lo || p.z == hi) && p.x >= lo && p.x <= hi && p.z >= lo && p.z <= hi);
    }
  }
  const auto none = radarPatches(0, {5, {false, false, false, false}});
  for (const RadarPatch& p : none) EXPECT_FALSE(p.active || p.continues || p.shiny);

  const Trainer t{12345, 54321};
  std::vector<u32> pids;
  for (u32 st = 0x1234; pids.size() < 3; st = jumpAhead(st, 77)) pids.push_back(chainShinyPidAfter(st, t));
  EXPECT_EQ(chainedSidOfPids(12345, pids), std::optional<std::uint16_t>(54321 & 0xFFF8));
  pids.push_back(0x12345678);
  EXPECT_FALSE(chainedSidOfPids(12345, pids));

  // HP/Atk/Def/SpA/SpD/Spe in IV-slot order: HP, Atk, Def, Spe, SpA, SpD.
  const std::vector<ChainedCatch> gyarados = {{{7, 29, 18, 22, 14, 23}, 11, 0, 'M'},
                                              {{22, 14, 23, 24, 11, 4}, 5, 0, 'M'},
                                              {{24, 11, 4, 6, 29, 9}, 22, 1, 'M'}};
  EXPECT_EQ(chainedSidOfCatches(12345, 127, gyarados), std::vector<std::uint16_t>{54320});
}

TEST(MysteryGift, IvsAtEachAdvanceAndTheSearch) {
  std::vector<std::vector<u32>> rows;
  forEachGiftIvs(0, 0, 2, {}, [&](const GiftIvs& g) {
    std::vector<u32> shown;
    for (const int slot : kDisplayOrder) shown.push_back(g.ivs[static_cast<std::size_t>(slot)]);
    rows.push_back(shown);
    return true;
  });
  EXPECT_EQ(rows, (std::vector<std::vector<u32>>{{0, 0, 0, 11, 26, 30}, {30, 11, 26, 19, 20, 17}, {17, 19, 20, 13, 12, 16}}));
  // Every generated row with a target's IVs is found back, and only those.
  const u32 seed = 0x4B0C02A8;
  std::vector<GiftIvs> generated;
  forEachGiftIvs(seed, 0, 3000, {}, [&](const GiftIvs& g) {
    generated.push_back(g);
    return true;
  });
  const GiftIvs& target = generated[1234];
  EncounterFilter exact;
  for (std::size_t k = 0; k < 6; ++k) {
    const int iv = static_cast<int>(target.ivs[static_cast<std::size_t>(kDisplayOrder[k])]);
    exact.ivs[k] = {iv, iv};
  }
  std::set<std::uint32_t> expected, found;
  for (const GiftIvs& g : generated)
    if (g.ivs == target.ivs) expected.insert(g.advance);
  forEachFoundGift(exact, {0, 3000, seed & 0xFFFF, seed & 0xFFFF}, [&](const FoundGift& f) {
    if (f.seed == seed) found.insert(f.row.advance);
    return true;
  });
  EXPECT_EQ(found, expected);
  // The least hidden power counts too, by either path.
  EncounterFilter strong;
  strong.minPower = hiddenPowerPower(target.ivs) + 1;
  for (EncounterFilter f : {exact, strong}) {
    f.minPower = strong.minPower;
    std::set<std::uint32_t> kept;
    forEachFoundGift(f, {0, 3000, seed & 0xFFFF, seed & 0xFFFF}, [&](const FoundGift& g) {
      EXPECT_GT(hiddenPowerPower(g.row.ivs), hiddenPowerPower(target.ivs));
      if (g.seed == seed) kept.insert(g.row.advance);
      return true;
    });
    EXPECT_EQ(kept.count(target.advance), 0u);
  }
}

}  // namespace
}  // namespace velmora::gen4
