// Generation 4 eggs: the held egg's PID from the Mersenne Twister with the
// Masuda re-rolls and the Nidoran/Illumise switch, the IVs at pickup under
// each game's inheritance, and the shiny-egg finder against a plain loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "core/mt19937.h"
#include "gen4/seed_times.h"
#include "gen4/egg.h"
#include "gen4/egg_search.h"

namespace velmora::gen4 {
namespace {

// Written out here rather than taken from the generator, so that the finder is measured against an
// independent shiny test.
bool shinyFor(const Trainer& t, u32 pid) { return (t.tid ^ t.sid ^ (pid >> 16) ^ (pid & 0xFFFF)) < 8; }

TEST(Gen4Egg, HeldPidsAreTheTwistersOutputsFromAdvanceZero) {
  EXPECT_EQ(heldEggs(0, 0, 0, {})[0].pid, 0x8C7F0AACu);
  // The shortcut of the finder equals the whole generator, within and past
  // what the seeding alone gives.
  const u32 seeds[] = {0, 1, 0x4B0C02A8, 0xFFFFFFFF, 0x12345678, 5489, 7, 8, 9};
  // Output i of the Twister's first block mixes state word i + 397, and there are 624 words, so
  // the first 227 outputs need only the seeded state. The 228th already needs a word the twist has
  // renewed. The counts 227 and 228 stand on either side of that border.
  for (const int each : {1, 2, 21, 227, 228, 300}) {
    std::vector<u32> out(std::size(seeds) * static_cast<std::size_t>(each));
    mtFirstOutputs(seeds, std::size(seeds), each, out.data());
    for (std::size_t k = 0; k < std::size(seeds); ++k) {
      Mt19937 mt(seeds[k]);
      // The outputs lie seed by seed: output i of seed k is at k × each + i.
      for (int i = 0; i < each; ++i) ASSERT_EQ(out[k * static_cast<std::size_t>(each) + static_cast<std::size_t>(i)], mt.next()) << each;
    }
  }
}

TEST(Gen4Egg, MasudaRerollsUntilShinyAtMostFourTimes) {
  const Trainer trainer{12345, 54321};
  const auto plain = heldEggs(0x0C1A0258, 0, 20000, {false, trainer, 0});
  const auto masuda = heldEggs(0x0C1A0258, 0, 20000, {true, trainer, 0});
  int rerolledToShiny = 0;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    u32 pid = plain[i].pid;
    // Replays the reported number of re-rolls on the plain PID. A re-roll is computed from the PID
    // alone and takes nothing from the Twister, so row i of both lists starts from the same
    // output.
    for (int k = 0; k < masuda[i].rerolls; ++k) pid = pidReroll(pid);
    EXPECT_EQ(masuda[i].pid, pid);
    // An egg that is shiny at once must be left alone; a re-roll would throw the shiny PID away.
    EXPECT_TRUE(!plain[i].shiny || masuda[i].rerolls == 0);
    // Stopping before the maximum is allowed only because the egg became shiny.
    EXPECT_TRUE(masuda[i].rerolls == kMasudaRerolls || masuda[i].shiny);
    if (masuda[i].rerolls > 0 && masuda[i].shiny) ++rerolledToShiny;
    EXPECT_EQ(masuda[i].nature, static_cast<int>(masuda[i].pid % 25));
  }
  // Five tries instead of one: about 5 × 20,001 / 8,192 shiny eggs, four fifths by a re-roll.
  EXPECT_GT(rerolledToShiny, 5);
}

TEST(Gen4Egg, NidoranAndIllumiseEggsSwitchOnBit15) {
  // For these species bit 15 decides species and gender together, so the gender does not come from
  // the low byte as it does for other eggs.
  for (const auto& e : heldEggs(0x4B0C02A8, 0, 300, {false, {}, 29})) {
    EXPECT_EQ(e.species, (e.pid & 0x8000) ? 32 : 29);
    EXPECT_EQ(e.gender, (e.pid & 0x8000) ? 'M' : 'F');
  }
  for (const auto& e : heldEggs(0x4B0C02A8, 0, 300, {false, {}, 314})) EXPECT_EQ(e.species, (e.pid & 0x8000) ? 313 : 314);
  // Species 0 stands for no species given: the row keeps 0, and its gender is read with the
  // threshold 127.
  for (const auto& e : heldEggs(0x4B0C02A8, 0, 300, {false, {}, 0})) {
    EXPECT_EQ(e.species, 0);
    EXPECT_EQ(e.gender, (e.pid & 0xFF) >= 127 ? 'M' : 'F');
  }
  for (const auto& e : heldEggs(0x4B0C02A8, 0, 50, {false, {}, 81})) EXPECT_EQ(e.gender, '-');  // Magnemite
}

TEST(Gen4Egg, PickupInheritsThreeStatsAndDiamondPearlPlatinumRepeats) {
  // Parent A has 31 in every stat and B has 30, so an inherited value shows which parent it came
  // from.
  const Ivs a = {31, 31, 31, 31, 31, 31}, b = {30, 30, 30, 30, 30, 30};
  int repeats = 0, hpDp = 0, hpHg = 0;
  const auto dp = pickedUpEggs(0x4B0C02A8, 0, 6000, Method::J, a, b);
  const auto hg = pickedUpEggs(0x4B0C02A8, 0, 6000, Method::K, a, b);
  for (std::size_t i = 0; i < dp.size(); ++i) {
    // The random IVs are the same draws in both games.
    EXPECT_EQ(dp[i].firstState, hg[i].firstState);
    const auto count = [](const PickedUpEgg& e) { return 6 - std::count(e.from.begin(), e.from.end(), Inherited::Random); };
    EXPECT_EQ(count(hg[i]), 3);
    // Under Method J the same stat can be picked more than once, so three picks may leave one, two
    // or three stats inherited. Method K always ends with three different ones.
    EXPECT_GE(count(dp[i]), 1);
    if (count(dp[i]) < 3) ++repeats;
    for (const PickedUpEgg* e : {&dp[i], &hg[i]})
      for (std::size_t s = 0; s < 6; ++s) {
        const u32 expected = e->from[s] == Inherited::A ? 31u : e->from[s] == Inherited::B ? 30u : e->ivs[s];
        EXPECT_EQ(e->ivs[s], expected);
      }
    hpDp += dp[i].from[kHp] != Inherited::Random;
    hpHg += hg[i].from[kHp] != Inherited::Random;
  }
  EXPECT_GT(repeats, 0);
  // HP is only ever the first pick under the quirk: 1 in 6, against 1 in 2.
  EXPECT_NEAR(hpDp / 6001.0, 1.0 / 6, 0.03);
  // Three different stats out of six include HP half the time.
  EXPECT_NEAR(hpHg / 6001.0, 1.0 / 2, 0.03);
}

TEST(Gen4Egg, ShinyFinderIsThePlainLoop) {
  ShinyEggRequest s;
  s.when = {{2010, 4, 1, 9, 30, 0}, 600, 780};
  s.maxAdvance = 20;
  s.egg.masuda = true;
  s.egg.trainer = {24680, 13579};
  HeldEggFilter filter;  // its 色違いのみ left off: the finder finds shiny eggs anyway
  filter.natures = (1u << 3) | (1u << 10) | (1u << 15) | (1u << 20);
  for (const std::optional<int> ability : {std::optional<int>{}, std::optional<int>{1}}) {
    filter.ability = ability;
    // The tuples are compared without sorting, so the finder must also deliver by second, then
    // delay, then advance.
    std::vector<std::tuple<int, std::int64_t, std::uint32_t, u32>> found, expected;
    forEachShinyEgg(s, filter, [&](const ShinyEgg& e) { found.emplace_back(e.time.second, e.delay, e.egg.advance, e.egg.pid); });
    for (int second = 0; second < 60; ++second) {
      for (std::int64_t delay = s.when.minDelay; delay <= s.when.maxDelay; ++delay) {
        ClockTime t = s.when.minute;
        t.second = second;
        // One Twister serves all advances of a seed and moves on by one output for each egg, so it
        // must be built outside the advance loop.
        Mt19937 mt(gen4::clockSeed(t, delay));
        for (std::uint32_t a = 0; a <= s.maxAdvance; ++a) {
          u32 pid = mt.next();
          // The test comes before the step, so a shiny PID is kept as it is and at most four
          // re-rolls are made.
          for (int k = 0; k < 4 && !shinyFor(s.egg.trainer, pid); ++k) pid = pid * 0x6C078965u + 1;
          if (shinyFor(s.egg.trainer, pid) && (filter.natures >> (pid % 25) & 1) && (!ability || static_cast<int>(pid & 1) == *ability))
            expected.emplace_back(second, delay, a, pid);
        }
      }
    }
    EXPECT_EQ(found, expected);
    // Two empty lists would also be equal, so the request has to contain something to find.
    EXPECT_FALSE(expected.empty());
  }
}

// The minute searches are the generators of each second's and delay's seed,
// filtered: pickups alone, and held eggs paired with the pickups of the same
// seed (the held side past the Twister's 227-output shortcut too).
TEST(Gen4Egg, MinuteSearchesAreTheGeneratorsOfEachSeed) {
  const Ivs a{31, 31, 31, 31, 31, 31}, b{};
  PickedUpEggFilter strong;
  strong.ivs = {{{25, 31}, {25, 31}, {0, 31}, {0, 31}, {0, 31}, {25, 31}}};
  PickupSearchRequest p;
  p.when = {{2010, 4, 1, 9, 30, 0}, 600, 640};
  p.minAdvance = 3;
  p.maxAdvance = 30;
  p.method = Method::K;
  p.parentA = a;
  p.parentB = b;
  std::vector<std::tuple<int, std::int64_t, std::uint32_t, Ivs>> found, expected;
  // A result of true means the search ran to its end. This sink returns nothing, while the one
  // that stops a search early returns a bool.
  EXPECT_TRUE(forEachPickupOfMinute(p, strong, [&](const TimedPickup& e) {
    EXPECT_EQ(e.seed, gen4::clockSeed(e.time, e.delay));
    found.emplace_back(e.time.second, e.delay, e.egg.advance, e.egg.ivs);
  }));
  for (int second = 0; second < 60; ++second)
    for (std::int64_t delay = 600; delay <= 640; ++delay) {
      ClockTime t = p.when.minute;
      t.second = second;
      for (const PickedUpEgg& e : pickedUpEggs(gen4::clockSeed(t, delay), 3, 30, Method::K, a, b))
        if (passes(strong, e)) expected.emplace_back(second, delay, e.advance, e.ivs);
    }
  EXPECT_EQ(found, expected);
  EXPECT_FALSE(expected.empty());

  // Advance 227 is the 228th output, so the range 215 to 240 crosses from the shortcut into the
  // full Twister within a single search.
  for (const auto& [minHeld, maxHeld] : {std::pair<std::uint32_t, std::uint32_t>{0, 40}, {215, 240}}) {
    EggPairRequest s;
    EggPairFilter filter;
    s.when = {{2010, 4, 1, 9, 30, 0}, 600, 700};
    s.minHeld = minHeld;
    s.maxHeld = maxHeld;
    s.held = {true, {12345, 54321}, 0};
    filter.held.shinyOnly = true;
    s.minPickup = 0;
    s.maxPickup = 15;
    s.method = Method::J;
    s.parentA = a;
    s.parentB = b;
    filter.pickup.ivs = {{{20, 31}, {0, 31}, {0, 31}, {0, 31}, {0, 31}, {0, 31}}};
    std::vector<std::tuple<int, std::int64_t, std::uint32_t, u32, std::uint32_t>> pairs, plain;
    forEachEggPair(s, filter, [&](const EggPair& e) { pairs.emplace_back(e.time.second, e.delay, e.held.advance, e.held.pid, e.pickup.advance); });
    for (int second = 0; second < 60; ++second)
      for (std::int64_t delay = 600; delay <= 700; ++delay) {
        ClockTime t = s.when.minute;
        t.second = second;
        const u32 seed = gen4::clockSeed(t, delay);
        for (const HeldEgg& h : heldEggs(seed, minHeld, maxHeld, s.held))
          for (const PickedUpEgg& e : pickedUpEggs(seed, 0, 15, Method::J, a, b))
            if (h.shiny && passes(filter.pickup, e)) plain.emplace_back(second, delay, h.advance, h.pid, e.advance);
      }
    // The search gives pairs by second, delay, pickup advance and then held advance, whereas the
    // loops above run through the held eggs outside the pickups. Element 4 of the tuple is the
    // pickup advance, hence its place before element 2.
    std::sort(plain.begin(), plain.end(), [](const auto& x, const auto& y) {
      return std::tie(std::get<0>(x), std::get<1>(x), std::get<4>(x), std::get<2>(x)) <
             std::tie(std::get<0>(y), std::get<1>(y), std::get<4>(y), std::get<2>(y));
    });
    EXPECT_EQ(pairs, plain) << minHeld;
    EXPECT_FALSE(plain.empty()) << minHeld;
    // A sink that says stop ends the search at that row.
    int taken = 0;
    // The sink answers true for the first pair and false for the second. The search must then
    // return false at once, leaving taken at 2.
    EXPECT_FALSE(forEachEggPair(s, filter, [&](const EggPair&) { return ++taken < 2; }));
    EXPECT_EQ(taken, 2);
  }
}

}  // namespace
}  // namespace velmora::gen4
