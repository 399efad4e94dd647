// GBA eggs: held PIDs and picked-up IVs worked out by hand from the draws
// (seed 0, calibration 18, compatibility 70), the Everstone's nature, the
// pairing of the two, the stat-list bug's effect over many advances, and
// the shiny finder against the plain walk.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/traits.h"
#include "gen3/egg.h"

namespace velmora::gen3 {
namespace {

using data::Game;

std::vector<HeldEgg> held(const EggRequest& r) {
  std::vector<HeldEgg> out;
  forEachHeldEgg(r, [&](const HeldEgg& e) {
    out.push_back(e);
    return true;
  });
  return out;
}

// IVs in the window's order with their parents, "31A".
std::vector<std::string> shown(const PickedUpEgg& e) {
  std::vector<std::string> out;
  for (const int slot : kDisplayOrder) {
    const auto i = static_cast<std::size_t>(slot);
    out.push_back(std::to_string(e.ivs[i]) + (e.from[i] == Inherited::Random ? "" : std::string(1, static_cast<char>(e.from[i]))));
  }
  return out;
}

TEST(Gba3Egg, HeldPidsFromTheDraws) {
  EggRequest e;
  e.maxHeld = 4;
  e.maxRedraws = 1;
  std::vector<std::tuple<std::uint32_t, int, u32>> got;
  for (const HeldEgg& h : held(e)) got.emplace_back(h.advance, h.redraws, h.pid);
  // Advance 3 without redraws and advance 0 with one make no egg; a redraw
  // keeps the high half (the VBlank seed is the held advance + 1).
  const std::vector<std::tuple<std::uint32_t, int, u32>> emerald = {
      {0, 0, 0x41C6618Eu}, {1, 0, 0x838C1693u}, {1, 1, 0x838C3081u}, {2, 0, 0xC553CFB9u},
      {2, 1, 0xC553407Du}, {3, 1, 0x071948FCu}, {4, 0, 0x48DF3081u}, {4, 1, 0x48DF3214u}};
  EXPECT_EQ(got, emerald);

  e.maxHeld = 8;
  e.maxRedraws = 0;
  e.everstone = 3;
  got.clear();
  for (const HeldEgg& h : held(e)) got.emplace_back(h.advance, h.redraws, h.pid);
  const std::vector<std::tuple<std::uint32_t, int, u32>> everstone = {
      {0, 0, 0x4AFA3213u}, {1, 0, 0x6EC3375Du}, {2, 0, 0xC553375Eu}, {4, 0, 0x061A3D69u}, {5, 0, 0x1D6EA397u},
      {8, 0, 0x4FF9DFA4u}};
  EXPECT_EQ(got, everstone);

  EggRequest ruby;
  ruby.game = Game::Ruby;
  ruby.maxHeld = 7;
  std::vector<std::pair<std::uint32_t, u32>> low;
  for (const HeldEgg& h : held(ruby)) low.emplace_back(h.advance, h.pid);
  EXPECT_EQ(low, (std::vector<std::pair<std::uint32_t, u32>>{
                     {0, 0xE97F}, {2, 0x31B1}, {3, 0x8E43}, {4, 0xE2CD}, {6, 0x67DC}, {7, 0xFC34}}));
}

TEST(Gba3Egg, PickupIvsByMethod) {
  const Ivs a{31, 31, 31, 31, 31, 31}, b{};
  struct Case {
    Game game;
    EggMethod method;
    std::vector<std::string> ivs;  // HP, Atk, Def, SpA, SpD, Spe at advance 5 of seed 0
  };
  const Case cases[] = {
      {Game::Emerald, EggMethod::Normal, {"12", "22", "24", "0B", "11", "0B"}},  // a stat picked twice
      {Game::Emerald, EggMethod::Split, {"12", "22", "0B", "31A", "25", "31A"}},
      {Game::Emerald, EggMethod::Alternate, {"12", "22", "0B", "31A", "11", "31A"}},
      {Game::FireRed, EggMethod::Normal, {"27", "30", "0B", "0B", "31A", "19"}},
      {Game::FireRed, EggMethod::Split, {"5", "30", "0B", "0B", "31A", "19"}},
      {Game::FireRed, EggMethod::Alternate, {"27", "31A", "25", "1", "0B", "31A"}},
      {Game::FireRed, EggMethod::Mixed, {"5", "30", "0B", "0B", "31A", "27"}},
  };
  for (const Case& c : cases) {
    const PickedUpEgg egg = pickedUpEgg(jumpAhead(0, 5), c.game, c.method, a, b);
    EXPECT_EQ(shown(egg), c.ivs) << static_cast<int>(c.method);
    if (c.game != Game::Emerald) {
      EXPECT_EQ(egg.pidHigh, 58060u);
    }
  }
}

// Emerald removes the pick's position: HP 1/6, Def 1/3, the others 1/2 of
// eggs inherit them, and 7 in 15 pick a stat twice; the other games remove
// the chosen stat's number, picking a stat twice 1 time in 12.
TEST(Gba3Egg, TheStatListBugOverManyAdvances) {
  const Ivs a{31, 31, 31, 31, 31, 31}, b{};
  const int n = 60000;
  for (const Game game : {Game::Emerald, Game::Ruby}) {
    std::array<int, 6> inherited{};
    int twice = 0;
    u32 s = 0;
    for (int k = 0; k < n; ++k, s = prngNext(s)) {
      const PickedUpEgg e = pickedUpEgg(s, game, EggMethod::Normal, a, b);
      int count = 0;
      for (std::size_t i = 0; i < 6; ++i)
        if (e.from[i] != Inherited::Random) {
          ++inherited[i];
          ++count;
        }
      if (count < 3) ++twice;
    }
    if (game == Game::Emerald) {
      const std::array<double, 6> share = {1.0 / 6, 0.5, 1.0 / 3, 0.5, 0.5, 0.5};  // IV slots
      for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(inherited[i] / double(n), share[i], 0.015) << i;
      EXPECT_NEAR(twice / double(n), 7.0 / 15, 0.015);
    } else {
      EXPECT_NEAR(twice / double(n), 1.0 / 12, 0.01);
    }
  }
}

// Held eggs pair with every pickup; Ruby's PID takes its high half from the
// pickup; the filter keeps what it names; Nidoran♀ eggs with bit 15 are ♂.
TEST(Gba3Egg, EggsPairHeldAndPickup) {
  EggRequest r;
  r.game = Game::Ruby;
  r.maxHeld = 7;
  r.maxPickup = 2;
  r.method = EggMethod::Split;
  r.parentA = {31, 31, 31, 31, 31, 31};
  r.species = 29;
  r.trainer = {12345, 54321};
  std::vector<Egg> all;
  forEachEgg(r, EncounterFilter{}, [&](const Egg& e) {
    all.push_back(e);
    return true;
  });
  ASSERT_EQ(all.size(), 6u * 3u);
  for (const Egg& e : all) {
    const PickedUpEgg p = pickedUpEgg(jumpAhead(0, e.pickupAdvance), Game::Ruby, EggMethod::Split, r.parentA, r.parentB);
    EXPECT_EQ(e.pid >> 16, p.pidHigh);
    EXPECT_EQ(e.ivs, p.ivs);
    EXPECT_EQ(e.species, (e.pid & 0x8000u) ? 32 : 29);
    EXPECT_EQ(e.gender, e.species == 32 ? 'M' : 'F');
  }
  EncounterFilter f;
  f.natures = 1u << all[4].nature;
  f.ivs[0] = {static_cast<int>(all[4].ivs[0]), static_cast<int>(all[4].ivs[0])};
  std::vector<Egg> kept;
  forEachEgg(r, f, [&](const Egg& e) {
    kept.push_back(e);
    return true;
  });
  ASSERT_FALSE(kept.empty());
  for (const Egg& e : kept) {
    EXPECT_EQ(e.nature, all[4].nature);
    EXPECT_EQ(e.ivs[0], all[4].ivs[0]);
  }
}

// Pickups beyond those kept in memory are walked again for each held egg:
// the same rows in the same order, and progress while the pickups are read.
TEST(Gba3Egg, PairsStreamInBoundedMemoryInTheirOrder) {
  for (const Game game : {Game::Emerald, Game::Ruby}) {
    EggRequest r;
    r.game = game;
    r.maxHeld = 40;
    r.maxRedraws = game == Game::Emerald ? 2 : 0;
    r.maxPickup = 300;
    r.parentA = {31, 31, 31, 31, 31, 31};
    EncounterFilter f;
    f.ivs[1] = {10, 31};
    const auto rows = [&](std::size_t kept) {
      std::vector<std::tuple<std::uint32_t, int, std::uint32_t, u32>> out;
      forEachEgg(r, f, [&](const Egg& e) {
        out.emplace_back(e.heldAdvance, e.redraws, e.pickupAdvance, e.pid);
        return true;
      }, {}, kept);
      return out;
    };
    const auto whole = rows(kKeptPickups);
    ASSERT_GT(whole.size(), 1000u);
    EXPECT_EQ(rows(7), whole);
    EXPECT_EQ(rows(1), whole);
  }
  // The pickups come first: progress moves while they are read.
  EggRequest wide;
  wide.maxPickup = 3000000;
  double last = 0;
  int reports = 0;
  SearchControl control;
  control.progress = [&](double share) {
    EXPECT_GE(share + 1e-9, last);
    last = share;
    ++reports;
  };
  EncounterFilter none;
  none.ivs[0] = {32, 32};  // no pickup passes
  forEachEgg(wide, none, [](const Egg&) { return true; }, control);
  EXPECT_GT(reports, 10);
  EXPECT_EQ(last, 1.0);
}

// The finder's rows are the walk's shiny rows, over a wide range.
TEST(Gba3Egg, ShinyFinderIsTheWalksShinyRows) {
  EggRequest r;
  r.maxHeld = 20000;
  r.maxRedraws = 5;
  r.trainer = {12345, 54321};
  r.everstone = 7;
  std::set<std::pair<std::uint32_t, int>> walked, found;
  forEachHeldEgg(r, [&](const HeldEgg& h) {
    if (isShiny(r.trainer, h.pid)) walked.insert({h.advance, h.redraws});
    return true;
  });
  forEachShinyEgg(r, EncounterFilter{}, [&](const Egg& e) {
    EXPECT_TRUE(e.shiny);
    found.insert({e.heldAdvance, e.redraws});
    return true;
  });
  EXPECT_FALSE(found.empty());
  EXPECT_EQ(found, walked);
}

}  // namespace
}  // namespace velmora::gen3
