// Generation 4 encounters: the stationary rows against the STEP-2 lists'
// Method J frames, each lead's effect over many advances, the check rates,
// the Bug-Catching Contest and Feebas, and the search against the generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "core/data/pokedex.h"
#include "gen4/area.h"
#include "gen4/encounter.h"
#include "gen4/search.h"
#include "gen4/stationary.h"
#include "gen4/spread_frames.h"
#include "gen4/initial_seeds.h"

namespace velmora::gen4 {
namespace {

using data::EncounterKind;
using data::Game;

constexpr u32 kSeed = 0x4B0C02A8;  // a DS clock seed: 12 o'clock, low half 680

int placeNumber(Game game, const char* name) { return data::findPlace(game, name)->number; }

Encounter grass(Game game, const char* place) {
  return *wildEncounter(game, placeNumber(game, place), EncounterKind::Grass);
}

Encounter table(Method method, EncounterKind kind, std::vector<Slot> slots, int rate = 0) {
  Encounter e;
  e.method = method;
  e.kind = kind;
  e.slotTable = std::move(slots);
  e.rate = rate;
  return e;
}

std::vector<EncounterRow> rows(const Encounter& e, Lead lead, std::uint32_t last = 2999, Trainer t = {}) {
  return encounterRows(Roller(e, lead, t), kSeed, 0, last);
}

double share(const std::vector<EncounterRow>& rs, const std::function<bool(const EncounterRow&)>& pred) {
  return static_cast<double>(std::count_if(rs.begin(), rs.end(), pred)) / static_cast<double>(rs.size());
}

// The parts of a row the draws decide, without its place in the sequence.
auto creature(const EncounterRow& r) { return std::tuple(r.valid, r.slot, r.species, r.level, r.pid, r.ivs, r.item); }

TEST(Gen4SpreadFrames, FramesOutsideTheTableReadTheRightStates) {
  const u32 t0 = 0x12345678u;
  const gen4::ListStates t(t0);
  u32 s = t0;
  for (int k = 0; k < 4100; ++k, s = prngNext(s)) ASSERT_EQ(t.at(k), s) << k;
  EXPECT_EQ(t.at(-1), prngPrev(t0));
  EXPECT_EQ(t.at(-3), prngPrev(prngPrev(prngPrev(t0))));
  // A frame with offset B reads the same draws as frame 0 of a list that starts B draws later.
  for (const std::int32_t b : {-1000, -2, 1000, 5000, 123456789, INT32_MIN, INT32_MAX}) {
    const gen4::ListStates shifted(jumpAhead(t0, static_cast<u32>(b)));
    for (const int j : {0, 2999}) {
      const gen4::SpreadFrame a = gen4::noSyncFrame(t, j, b), e = gen4::noSyncFrame(shifted, j, 0);
      EXPECT_EQ(a.pid, e.pid) << b;
      EXPECT_EQ(a.ivWord, e.ivWord) << b;
      EXPECT_EQ(gen4::syncFrame(t, j, b, 7).pid, gen4::syncFrame(shifted, j, 0, 7).pid) << b;
    }
  }
}

TEST(Gen4SpreadFrames, JumpAheadIsTheGeneratorStepped) {
  u32 s = 0xDEADBEEFu;
  for (u32 k = 0; k < 1000; ++k, s = prngNext(s)) ASSERT_EQ(jumpAhead(0xDEADBEEFu, k), s);
  EXPECT_EQ(jumpAhead(0x6073u, 0xFFFFFFFFu), 0u);  // 2^32 - 1 steps is one step back
}

TEST(Gen4Encounter, StationaryMethodJIsTheListsNoSyncAndSyncFrames) {
  const gen4::ListStates states(kSeed);
  const Encounter drifloon = stationaryEncounter(Game::Diamond, 425, 22);
  const auto plain = rows(drifloon, {}, 300);
  const auto sync = rows(drifloon, {LeadKind::Synchronize, 3}, 300);
  for (std::uint32_t j = 0; j <= 300; ++j) {
    const gen4::SpreadFrame a = gen4::noSyncFrame(states, j, 0), b = gen4::syncFrame(states, j, 0, 3);
    EXPECT_EQ(plain[j].pid, a.pid) << j;
    EXPECT_EQ(plain[j].ivs, unpackIvs(a.ivWord)) << j;
    EXPECT_EQ(sync[j].pid, b.pid) << j;
    EXPECT_EQ(sync[j].ivs, unpackIvs(b.ivWord)) << j;
  }
}

// Gifts, starters, fossils, eggs handed over and roamers are Method 1; the
// creatures met in the field J or K.
TEST(Gen4Stationary, EachGameMakesItsCreaturesByTheirMethod) {
  struct Case {
    Game game;
    int species, level;
    bool methodOne;
  };
  const Case cases[] = {
      {Game::Diamond, 387, 5, true},     {Game::Diamond, 490, 1, true},    {Game::Diamond, 483, 47, false},
      {Game::Pearl, 410, 20, true},      {Game::Platinum, 137, 25, true},  {Game::Platinum, 144, 60, true},
      {Game::Platinum, 487, 47, false},  {Game::Platinum, 479, 20, false}, {Game::HeartGold, 243, 40, true},
      {Game::HeartGold, 147, 15, true},  {Game::HeartGold, 236, 10, true}, {Game::HeartGold, 249, 70, false},
      {Game::SoulSilver, 249, 45, false}, {Game::SoulSilver, 143, 50, false}, {Game::SoulSilver, 381, 35, true},
  };
  for (const Case& c : cases) {
    const auto listed = stationaryCreature(c.game, c.species);
    ASSERT_TRUE(listed) << c.species;
    EXPECT_EQ(listed->level, c.level) << c.species;
    EXPECT_EQ(listed->methodOne, c.methodOne) << c.species;
    EXPECT_EQ(stationaryEncounter(c.game, c.species).methodOne, c.methodOne) << c.species;
  }
  EXPECT_FALSE(stationaryCreature(Game::Diamond, 152));
  EXPECT_FALSE(stationaryEncounter(Game::Diamond, 152).methodOne);  // not on the list: J
  EXPECT_FALSE(stationaryEncounter(Game::Diamond, 490, 0, false).methodOne);
}

// Method 1 takes the PID's low half, its high half, then the IV halves, and
// no lead: the Manaphy egg of seed 0 at advance 9152 (a published row).
TEST(Gen4Stationary, MethodOneRowsIgnoreTheLead) {
  const Encounter manaphy = stationaryEncounter(Game::Platinum, 490);
  const Trainer trainer{12345, 54321};
  const auto row = encounterRows(Roller(manaphy, {}, trainer), 0, 9152, 9152).at(0);
  EXPECT_EQ(row.pid, 0x5A5EBE54u);
  EXPECT_TRUE(row.shiny);
  EXPECT_EQ(row.ivs, (Ivs{9, 8, 0, 28, 12, 18}));  // IV-slot order: HP, Atk, Def, Spe, SpA, SpD
  for (const Lead lead : {Lead{LeadKind::Synchronize, 3}, Lead{LeadKind::CuteCharmFemale}})
    EXPECT_EQ(encounterRows(Roller(manaphy, lead, trainer), 0, 9152, 9152).at(0).pid, row.pid);
}

TEST(Gen4Encounter, RowFieldsFollowThePidAndTheTrainer) {
  const Trainer trainer{12345, 54321};
  for (const auto& r : rows(stationaryEncounter(Game::HeartGold, 143, 50), {}, 500, trainer)) {
    EXPECT_EQ(r.nature, static_cast<int>(r.pid % 25));
    EXPECT_EQ(r.gender, (r.pid & 0xFF) >= 31 ? 'M' : 'F');  // Snorlax: threshold 31
    EXPECT_EQ(r.shiny, ((12345 ^ 54321 ^ (r.pid >> 16) ^ (r.pid & 0xFFFF)) < 8));
    EXPECT_EQ(r.firstState, jumpAhead(kSeed, r.advance + 1));
  }
  for (const auto& r : rows(stationaryEncounter(Game::Platinum, 479, 20), {}, 50)) EXPECT_EQ(r.gender, '-');
  // A species of one gender keeps it whatever the PID's low byte (255 included).
  for (const auto& [species, gender] : {std::pair{113, 'F'}, std::pair{128, 'M'}})
    for (const auto& r : rows(stationaryEncounter(Game::Platinum, species, 20), {}, 3000)) EXPECT_EQ(r.gender, gender);
}

struct LeadCase {
  const char* name;
  Encounter encounter;
  Lead lead;
  std::function<bool(const EncounterRow&)> effect;
  double expected;  // the share of rows showing the effect
};

// Neighbouring advances share most of their draws, so the shares are taken
// over 30,000 advances.
TEST(Gen4Encounter, EachLeadChangesItsShareOfRows) {
  const Encounter route222 = grass(Game::Platinum, "Route 222");  // 15 % Steel, 55 % Electric, 15 % genderless
  const Encounter route6 = grass(Game::HeartGold, "Route 6");     // 10 % Steel and genderless
  const auto steel = [](const EncounterRow& r) { return r.species == 81 || r.species == 82; };
  const auto electric = [](const EncounterRow& r) {
    return r.species == 81 || r.species == 82 || r.species == 125 || r.species == 404;
  };
  const auto nature7 = [](const EncounterRow& r) { return r.nature == 7; };
  const Encounter surf = *wildEncounter(Game::Platinum, placeNumber(Game::Platinum, "Route 222"), EncounterKind::Surf);
  // Diamond's Pikachu holds one item at 50 % and another at 5 %.
  Encounter pikachu;
  pikachu.slotTable.assign(12, Slot{25, 10, 10});
  const data::HeldItems items = data::heldItems(Game::Diamond, 25);
  ASSERT_TRUE(items.common != 0 && items.rare != 0 && items.common != items.rare);
  const auto holds = [](int item) { return [item](const EncounterRow& r) { return r.item == item; }; };
  const std::vector<LeadCase> cases = {
      // Cute Charm passes two times in three where the species has both genders.
      {"cute charm J", route222, {LeadKind::CuteCharmFemale}, [](const EncounterRow& r) { return r.pid < 256; },
       0.85 * 2 / 3},
      {"cute charm K", route6, {LeadKind::CuteCharmMale}, [](const EncounterRow& r) { return r.pid < 25; }, 0.9 * 2 / 3},
      {"synchronize J", route222, {LeadKind::Synchronize, 7}, nature7, 0.52},
      {"synchronize K", route6, {LeadKind::Synchronize, 7}, nature7, 0.52},
      {"no lead", route222, {}, nature7, 0.04},
      // Magnet Pull and Static: half the time their slots, else the table's share.
      {"magnet pull J", route222, {LeadKind::MagnetPull}, steel, 0.5 + 0.5 * 0.15},
      {"magnet pull K", route6, {LeadKind::MagnetPull}, steel, 0.5 + 0.5 * 0.10},
      {"no lead steel", route222, {}, steel, 0.15},
      {"static J", route222, {LeadKind::Static}, electric, 0.5 + 0.5 * 0.55},
      {"pressure surf", surf, {LeadKind::Pressure},
       [&](const EncounterRow& r) { return r.level == surf.slotTable[static_cast<std::size_t>(r.slot)].maxLevel; }, 0.53},
      {"compound eyes", pikachu, {LeadKind::CompoundEyes}, holds(0), 0.20},
      {"compound eyes rare", pikachu, {LeadKind::CompoundEyes}, holds(items.rare), 0.20},
      {"no item", pikachu, {}, holds(0), 0.45},
      {"common item", pikachu, {}, holds(items.common), 0.50},
  };
  for (const LeadCase& c : cases) EXPECT_NEAR(share(rows(c.encounter, c.lead, 29999), c.effect), c.expected, 0.02) << c.name;
}

TEST(Gen4Encounter, CuteCharmBufferGivesTheWantedGender) {
  for (const auto& r : rows(grass(Game::Platinum, "Route 222"), {LeadKind::CuteCharmFemale})) {
    if (r.pid < 256) {
      EXPECT_EQ(r.gender, 'M');
      const int threshold = data::species(r.species)->genderThreshold;
      EXPECT_EQ(r.pid, static_cast<u32>(25 * (threshold / 25 + 1) + r.nature));
    }
  }
  for (const auto& r : rows(grass(Game::HeartGold, "Route 6"), {LeadKind::CuteCharmMale}))
    if (r.pid < 256 && r.gender != '-') {
      EXPECT_EQ(r.gender, 'F');
    }
}

TEST(Gen4Encounter, LeadsWithoutEffectSpendTheirDrawOrNone) {
  const Slot magnemite{81, 20, 20}, chansey{113, 20, 20}, tauros{128, 20, 20}, bidoof{399, 3, 3};
  // Cute Charm does not draw for a species of one gender: the rows are the plain ones.
  for (const Slot& s : {magnemite, chansey, tauros}) {
    for (const Method m : {Method::J, Method::K}) {
      const Encounter e = table(m, EncounterKind::Grass, std::vector<Slot>(12, s));
      const auto plain = rows(e, {}, 200), charmed = rows(e, {LeadKind::CuteCharmFemale}, 200);
      for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(creature(plain[i]), creature(charmed[i])) << s.species;
    }
  }
  // Magnet Pull where every slot or no slot is Steel still spends its draw:
  // the row at n is the plain row at n + 1.
  for (const Slot& s : {magnemite, bidoof}) {
    for (const Method m : {Method::J, Method::K}) {
      const Encounter e = table(m, EncounterKind::Grass, std::vector<Slot>(12, s));
      const auto plain = rows(e, {}, 201), pulled = rows(e, {LeadKind::MagnetPull}, 200);
      for (std::size_t i = 0; i < pulled.size(); ++i) EXPECT_EQ(creature(pulled[i]), creature(plain[i + 1]));
    }
  }
  // Synchronize works on a genderless species as on any other.
  const auto rotom = rows(stationaryEncounter(Game::Platinum, 479, 20), {LeadKind::Synchronize, 12});
  EXPECT_GT(share(rotom, [](const EncounterRow& r) { return r.nature == 12; }), 0.47);
}

TEST(Gen4Encounter, PressureOnGrassRaisesTheLevelAndKeepsTheDrawnSlot) {
  const Encounter e = grass(Game::Platinum, "Route 222");  // エレブー at 39 (slot 0) and 41 (slot 2)
  int raised = 0;
  for (const auto& r : rows(e, {LeadKind::Pressure})) {
    const Slot& drawn = e.slotTable[static_cast<std::size_t>(r.slot)];
    EXPECT_EQ(r.species, drawn.species);
    int best = 0;
    for (const Slot& s : e.slotTable)
      if (s.species == r.species) best = std::max(best, s.maxLevel);
    EXPECT_TRUE(r.level == drawn.minLevel || r.level == best) << r.advance;
    if (r.slot == 0 && r.level == 41) ++raised;  // slot 0's エレブー raised to slot 2's level
  }
  EXPECT_GT(raised, 0);
}

TEST(Gen4Encounter, ChecksBiteAtTheirRates) {
  const auto bites = [](const Encounter& e, Lead lead) {
    return share(rows(e, lead), [](const EncounterRow& r) { return r.valid; });
  };
  const Slot magikarp{129, 5, 15};
  const Encounter oldRodJ = table(Method::J, EncounterKind::OldRod, std::vector<Slot>(5, magikarp), 25);
  Encounter oldRodK = table(Method::K, EncounterKind::OldRod, std::vector<Slot>(5, magikarp), 25);
  EXPECT_NEAR(bites(oldRodJ, {}), 0.25, 0.03);
  EXPECT_NEAR(bites(oldRodJ, {LeadKind::SuctionCups}), 0.25, 0.03);  // Platinum: as the public tools
  EXPECT_NEAR(bites(oldRodK, {LeadKind::SuctionCups}), 0.50, 0.03);
  oldRodK.rodBonus = 20;
  EXPECT_NEAR(bites(oldRodK, {LeadKind::SuctionCups}), 0.90, 0.03);
  const Encounter smash = table(Method::K, EncounterKind::RockSmash, {{74, 10, 15}, {213, 10, 15}}, 20);
  EXPECT_NEAR(bites(smash, {}), 0.20, 0.03);
  EXPECT_NEAR(bites(smash, {LeadKind::ArenaTrap}), 0.40, 0.03);
  EXPECT_EQ(bites(grass(Game::HeartGold, "Route 6"), {}), 1.0);
}

TEST(Gen4Encounter, BugContestRerollsUntilSomeIvIs31) {
  std::vector<Slot> slots;
  for (const int s : {10, 13, 11, 14, 48, 46, 123, 127, 12, 15}) slots.push_back({s, 7, 18});
  const Encounter contest = table(Method::K, EncounterKind::BugContest, slots);
  const auto has31 = [](const EncounterRow& r) { return std::count(r.ivs.begin(), r.ivs.end(), 31u) > 0; };
  // Four tries: 1 − (31/32)^24 of the creatures have a 31, against 17 % with one try.
  EXPECT_NEAR(share(rows(contest, {}, 29999), has31), 1 - std::pow(31.0 / 32, 24), 0.02);
  for (const auto& r : rows(contest, {}, 300)) EXPECT_TRUE(r.level >= 7 && r.level <= 18);
}

TEST(Gen4Encounter, FeebasTilesCatchFeebasHalfTheTime) {
  const int b1f = placeNumber(Game::Platinum, "Mt. Coronet (B1F)");
  ASSERT_TRUE(hasFeebasTiles(Game::Platinum, b1f));
  EXPECT_FALSE(hasFeebasTiles(Game::HeartGold, b1f));
  const auto tile = wildEncounter(Game::Platinum, b1f, EncounterKind::SuperRod, {}, true);
  ASSERT_TRUE(tile && tile->feebas);
  const auto fished = rows(*tile, {});
  EXPECT_NEAR(share(fished, [](const EncounterRow& r) { return r.species == kFeebas; }), 0.5, 0.03);
  for (const auto& r : fished)
    if (r.species == kFeebas) {
      EXPECT_EQ(r.slot, 5);
      EXPECT_TRUE(r.level >= 10 && r.level <= 20);
    }
  EXPECT_FALSE(wildEncounter(Game::Platinum, b1f, EncounterKind::SuperRod, {}, false)->feebas);
}

struct SearchCase {
  const char* name;
  Encounter encounter;
  Lead lead;
};

TEST(Gen4Search, FindsEveryGeneratedRowAndOnlyThose) {
  const int route222 = placeNumber(Game::Platinum, "Route 222"), route6 = placeNumber(Game::HeartGold, "Route 6");
  std::vector<Slot> contestSlots;
  for (const int s : {10, 13, 11, 14, 48, 46, 123, 127, 12, 15}) contestSlots.push_back({s, 7, 18});
  const std::vector<SearchCase> cases = {
      {"grass J", grass(Game::Platinum, "Route 222"), {}},
      {"grass J synchronize", grass(Game::Platinum, "Route 222"), {LeadKind::Synchronize, 4}},
      {"grass J cute charm", grass(Game::Platinum, "Route 222"), {LeadKind::CuteCharmFemale}},
      {"grass J magnet pull", grass(Game::Platinum, "Route 222"), {LeadKind::MagnetPull}},
      {"grass J pressure", grass(Game::Platinum, "Route 222"), {LeadKind::Pressure}},
      {"surf J static", *wildEncounter(Game::Platinum, route222, EncounterKind::Surf), {LeadKind::Static}},
      {"super rod J", *wildEncounter(Game::Platinum, route222, EncounterKind::SuperRod), {}},
      {"grass K cute charm", grass(Game::HeartGold, "Route 6"), {LeadKind::CuteCharmMale}},
      {"headbutt K synchronize", *wildEncounter(Game::HeartGold, route6, EncounterKind::Headbutt), {LeadKind::Synchronize, 20}},
      {"good rod K", *wildEncounter(Game::HeartGold, route6, EncounterKind::GoodRod), {LeadKind::SuctionCups}},
      {"bug contest K", table(Method::K, EncounterKind::BugContest, contestSlots), {}},
      {"bug contest K cute charm", table(Method::K, EncounterKind::BugContest, contestSlots), {LeadKind::CuteCharmMale}},
      {"stationary K cute charm", stationaryEncounter(Game::SoulSilver, 143, 50), {LeadKind::CuteCharmFemale}},
      {"stationary J", stationaryEncounter(Game::Diamond, 425, 22), {}},
      {"method 1", stationaryEncounter(Game::HeartGold, 152), {}},
      {"honey tree pressure", honeyTreeEncounter(Game::Platinum, 446), {LeadKind::Pressure}},
      {"honey tree cute charm", honeyTreeEncounter(Game::Diamond, 415), {LeadKind::CuteCharmMale}},
      {"radar chain synchronize", radarEncounter(Game::Platinum, 25, 30, false), {LeadKind::Synchronize, 3}},
      {"radar shiny", radarEncounter(Game::Platinum, 25, 30, true), {}},
      {"radar shiny synchronize", radarEncounter(Game::Platinum, 25, 30, true), {LeadKind::Synchronize, 3}},
      {"radar shiny cute charm", radarEncounter(Game::Pearl, 25, 30, true), {LeadKind::CuteCharmFemale}},
  };
  const gen4::InitialSeedRequest request{0, 400, kSeed & 0xFFFF, kSeed & 0xFFFF};
  // Every IV over a few advances is walked forwards, every seed of the
  // delay: its rows with a target's IVs are those found back from the IVs.
  const gen4::InitialSeedRequest fewAdvances{0, 15, kSeed & 0xFFFF, kSeed & 0xFFFF};
  const auto key = [](const Found& f) { return std::tuple(f.seed, f.row.advance, f.row.pid, f.row.ivs); };
  for (const SearchCase& c : cases) {
    const Roller roller(c.encounter, c.lead, {});
    const auto generated = encounterRows(roller, kSeed, 0, 400);
    ASSERT_TRUE(gen4::walkForwardIsCheaper(EncounterFilter{}.ivs, fewAdvances, 1.0, 200, 300));
    std::vector<Found> walked;
    forEachFound(roller, EncounterFilter{}, fewAdvances, [&](const Found& f) { walked.push_back(f); });
    int checked = 0;
    for (const EncounterRow& target : generated) {
      if (!target.valid || checked == 4) continue;
      ++checked;
      EncounterFilter filter;
      for (std::size_t k = 0; k < 6; ++k) {
        const int iv = static_cast<int>(target.ivs[static_cast<std::size_t>(kDisplayOrder[k])]);
        filter.ivs[k] = {iv, iv};
      }
      std::vector<Found> found;
      forEachFound(roller, filter, request, [&](const Found& f) { found.push_back(f); });
      // Every generated row with these IVs, and nothing else.
      std::vector<std::uint32_t> expected, got;
      for (const EncounterRow& r : generated)
        if (r.valid && r.ivs == target.ivs) expected.push_back(r.advance);
      for (const Found& f : found) {
        if (f.seed != kSeed) continue;
        got.push_back(f.row.advance);
        EXPECT_EQ(creature(f.row), creature(generated[f.row.advance])) << c.name;
      }
      std::sort(got.begin(), got.end());
      EXPECT_EQ(got, expected) << c.name << " advance " << target.advance;
      if (target.advance > fewAdvances.maxAdvance) continue;
      std::vector<std::tuple<u32, std::uint32_t, u32, Ivs>> back, forward;
      found.clear();
      forEachFound(roller, filter, fewAdvances, [&](const Found& f) { found.push_back(f); });
      for (const Found& f : found) back.push_back(key(f));
      for (const Found& f : walked)
        if (f.row.ivs == target.ivs) forward.push_back(key(f));
      std::sort(back.begin(), back.end());
      std::sort(forward.begin(), forward.end());
      EXPECT_FALSE(forward.empty()) << c.name;
      EXPECT_EQ(forward, back) << c.name << " advance " << target.advance;
    }
    EXPECT_EQ(checked, 4) << c.name;
    // The backward step finds the start of every row from its IV draws.
    for (const EncounterRow& r : encounterRows(roller, kSeed ^ 0x5A5A5A5A, 0, 5000)) {
      const auto starts = rowStartsOf(roller, r.ivState);
      ASSERT_NE(std::find(starts.begin(), starts.end(), jumpAhead(kSeed ^ 0x5A5A5A5A, r.advance)), starts.end())
          << c.name << " advance " << r.advance;
    }
  }
}

// The search with each of its PID filters (natures, gender, ability, shiny),
// by either path: from a target's exact IVs (back from the IVs) and with
// wide IVs (forwards over the seeds), the rows it finds of one seed are the
// generator's rows that pass the same filter.
TEST(Gen4Search, EachPidFilterKeepsTheGeneratorsPassingRows) {
  struct Case {
    const char* name;
    Encounter encounter;
    Lead lead;
  };
  const Case cases[] = {
      {"grass J synchronize", grass(Game::Platinum, "Route 222"), {LeadKind::Synchronize, 4}},
      {"grass K cute charm", grass(Game::HeartGold, "Route 6"), {LeadKind::CuteCharmMale}},
      {"stationary J", stationaryEncounter(Game::Diamond, 425, 22), {}},
      {"radar shiny", radarEncounter(Game::Platinum, 25, 30, true), {}},
  };
  const gen4::InitialSeedRequest request{0, 120, kSeed & 0xFFFF, kSeed & 0xFFFF};
  for (const Case& c : cases) {
    const std::vector<EncounterRow> plain = encounterRows(Roller(c.encounter, c.lead, {}), kSeed, 0, 120);
    const EncounterRow& target = *std::find_if(plain.begin() + 40, plain.end(), [](const EncounterRow& r) { return r.valid; });
    // A trainer for whom the target is shiny.
    const Trainer trainer{static_cast<std::uint16_t>((target.pid >> 16) ^ (target.pid & 0xFFFF)), 0};
    const Roller roller(c.encounter, c.lead, trainer);
    const std::vector<EncounterRow> generated = encounterRows(roller, kSeed, 0, 120);
    std::vector<EncounterFilter> filters(4);
    filters[0].natures = (1u << generated[target.advance].nature) | (1u << ((generated[target.advance].nature + 7) % 25));
    filters[1].gender = generated[target.advance].gender;
    filters[2].ability = static_cast<int>(generated[target.advance].pid & 1);
    filters[3].shinyOnly = true;
    for (std::size_t f = 0; f < filters.size(); ++f)
      for (const bool exact : {true, false}) {
        EncounterFilter filter = filters[f];
        for (std::size_t k = 0; k < 6; ++k) {
          const int iv = static_cast<int>(generated[target.advance].ivs[static_cast<std::size_t>(kDisplayOrder[k])]);
          filter.ivs[k] = exact ? IvRange{iv, iv} : IvRange{};
        }
        std::vector<std::uint32_t> expected, got;
        for (const EncounterRow& r : generated)
          if (r.valid && passes(filter, r)) expected.push_back(r.advance);
        forEachFound(roller, filter, request, [&](const Found& found) {
          if (found.seed == kSeed) got.push_back(found.row.advance);
        });
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected) << c.name << " filter " << f << (exact ? " exact IVs" : " wide IVs");
        EXPECT_FALSE(expected.empty()) << c.name << " filter " << f << (exact ? " exact IVs" : " wide IVs");
      }
  }
}

}  // namespace
}  // namespace velmora::gen4
