// The Generation 4 timing tools: date seeds, seed to times, coin flips,
// calibration, and IVs (exact or ranges) to current and initial seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "core/iv_draws.h"
#include "core/mt19937.h"
#include "gen4/seed_times.h"
#include "mainform/current_seed.h"
#include "gen4/initial_seeds.h"

namespace velmora {
namespace {

// The top byte is month × day + minute + second mod 256, the next byte is the hour, and the low
// half is delay + year − 2000. In the first row 5 × 30 + 59 + 26 = 235 = 0xEB, the hour is 06 and
// 5300 + 25 = 0x14CD.
TEST(Gen4Clock, SeedsOfPublishedDatesTimesAndDelays) {
  EXPECT_EQ(gen4::clockSeed({2025, 5, 30, 6, 59, 26}, 5300), 0xEB0614CDu);
  // A delay above 0xFFFF adds into the hour byte: 10800349 is 0xA4CCDD, and 0xA4 plus hour 0x17
  // gives 0xBB.
  EXPECT_EQ(gen4::clockSeed({2000, 2, 26, 23, 59, 59}, 10800349), 0xAABBCCDDu);
}

TEST(Gen4Clock, StepsBySecondsAcrossDaysMonthsAndYears) {
  struct Case {
    ClockTime from;
    std::int64_t seconds;
    ClockTime to;
  } const cases[] = {
      {{2001, 1, 1, 0, 0, 0}, -1, {2000, 12, 31, 23, 59, 59}},
      {{2000, 2, 28, 23, 59, 59}, 1, {2000, 2, 29, 0, 0, 0}},  // 2000 is a leap year
      {{2099, 2, 28, 23, 59, 59}, 1, {2099, 3, 1, 0, 0, 0}},  // 2099 is not
      {{2026, 5, 28, 0, 57, 59}, -5, {2026, 5, 28, 0, 57, 54}},
  };
  for (const auto& c : cases) EXPECT_EQ(addSeconds(c.from, c.seconds), c.to) << dateText(c.from) << " " << c.seconds;
}

// The third argument pins the second to 0. A zero top byte then needs month × day + minute = 256,
// since the largest sum, 12 × 31 + 59 = 431, stays below 512. So 7 × 29 + 53 opens the list and 12
// × 21 + 4 closes it.
TEST(SeedToTimes, SeedZeroIn2000AtSecondZero) {
  const gen4::SeedTimes t = gen4::seedToTimes(0, 2000, 0);
  EXPECT_EQ(t.delay, 0);
  ASSERT_EQ(t.times.size(), 34u);
  EXPECT_EQ(dateText(t.times.front()) + " " + timeText(t.times.front()), "2000-07-29 00:53:00");
  EXPECT_EQ(dateText(t.times.back()) + " " + timeText(t.times.back()), "2000-12-21 00:04:00");
  for (const ClockTime& c : t.times) EXPECT_EQ(gen4::clockSeed(c, t.delay), 0u) << dateText(c) << " " << timeText(c);
}

TEST(SeedToTimes, EveryRowGivesTheSeedAndLeapDaysCount) {
  // Month × day + minute + second ≡ 0x3A (mod 256) has a February 29 solution.
  const u32 seed = 0x3A05012Cu;
  // The delay depends on the year: the low half 0x012C is 300, so 2004 needs delay 296 and 2001
  // needs 299. That is why each row is encoded again with the delay of its own result. The
  // leap-day row is 05:00:00, because 2 × 29 already makes 0x3A.
  auto leapDays = [&](int year) {
    int n = 0;
    const gen4::SeedTimes t = gen4::seedToTimes(seed, year);
    for (const ClockTime& c : t.times) {
      EXPECT_EQ(gen4::clockSeed(c, t.delay), seed) << dateText(c) << " " << timeText(c);
      EXPECT_EQ(c.hour, 5);
      n += c.month == 2 && c.day == 29;
    }
    return n;
  };
  EXPECT_GT(leapDays(2004), 0);
  EXPECT_EQ(leapDays(2001), 0);
  EXPECT_EQ(leapDays(2000), leapDays(2004));  // 2000 is a leap year too
}

// An hour stops at 23, so the 232 left over from 0xFF become 232 × 0x10000 of delay. With 0x10
// from the low half and 9 taken off for 2009, the delay is 15204359.
TEST(SeedToTimes, AnHourByteAbove23CarriesIntoTheDelay) {
  const gen4::SeedTimes t = gen4::seedToTimes(0x12FF0010u, 2009);
  EXPECT_EQ(t.delay, 0x10 + (0xFF - 23) * 0x10000 + 2000 - 2009);
  ASSERT_FALSE(t.times.empty());
  for (const ClockTime& c : t.times) {
    EXPECT_EQ(c.hour, 23);
    EXPECT_EQ(gen4::clockSeed(c, t.delay), 0x12FF0010u);
  }
}

// The low half 5 must equal delay + year − 2000, so 2009 would need delay −4, and 2005 is the last
// year that keeps the delay at 0 or more. The low half 0xFFFF alone would allow far later years,
// but lastYear stops at 2099.
TEST(SeedToTimes, AYearThatCannotGiveTheSeedListsNothingAndSaysWhichCan) {
  gen4::SeedTimes t = gen4::seedToTimes(0x00000005u, 2009);
  EXPECT_EQ(t.delay, -4);
  EXPECT_TRUE(t.times.empty());
  EXPECT_EQ(t.lastYear, 2005);
  t = gen4::seedToTimes(0x0000FFFFu, 2099);
  EXPECT_EQ(t.lastYear, 2099);
  EXPECT_FALSE(t.times.empty());
}

TEST(CoinFlips, PublishedFlipsAndTheShortcutEqualsTheWholeGenerator) {
  EXPECT_EQ(coinFlips(0, 20), "THHTHHHHHHHTTHTTTTTH");
  // The counts sit on the generator's seams. A refill makes each of 624 words from the one 397
  // places on, so the first 227 outputs need only the seeded state, the 228th needs a word already
  // refilled, and 700 runs into a second refill.
  for (const std::uint32_t seed : {0u, 1u, 0x52140289u, 0xFFFFFFFFu}) {
    for (const int count : {1, 20, 227, 228, 700}) {
      Mt19937 mt(seed);
      std::vector<std::uint32_t> whole;
      for (int i = 0; i < count; ++i) whole.push_back(mt.next());
      EXPECT_EQ(mtOutputs(seed, count), whole) << seed << " " << count;
    }
  }
  Mt19937 reference(5489);  // the generator's default seed: its 10000th output is published
  std::uint32_t last = 0;
  for (int i = 0; i < 10000; ++i) last = reference.next();
  EXPECT_EQ(last, 4123659995u);
}

// Eleven seconds, 00:57:54 to 00:58:04, times eleven delays give 121 rows. Row 0 pairs the
// earliest second with the lowest delay: 5 × 28 + 57 + 54 = 251 = 0xFB, hour 0, and 4629 + 26 =
// 0x122F.
TEST(Calibration, AroundATargetWithAndWithoutTheFlipsSeen) {
  gen4::CalibrationRequest r;
  r.target = {2026, 5, 28, 0, 57, 59};
  r.delay = 4634;
  r.secondRange = 5;
  r.delayRange = 5;
  const auto rows = calibrate(r);
  ASSERT_EQ(rows.size(), 121u);
  EXPECT_EQ(timeText(rows[0].time), "00:57:54");
  EXPECT_EQ(rows[0].delay, 4629);
  EXPECT_EQ(rows[0].seed, 0xFB00122Fu);
  EXPECT_EQ(rows[0].flips, "THTTTHHHTTTHHHHHTHHT");
  EXPECT_EQ(rows[1].delay, 4630);  // delays inside seconds

  // 裏 is T and 表 is H, so the prefix is THTTT. Five flips keep about one row in 32, roughly 4 of
  // the 121, which is why the upper bound is loose. Row 0 starts with THTTT and so stays first.
  r.flipPrefix = *gen4::parseFlips("裏表裏 裏裏");
  const auto kept = calibrate(r);
  ASSERT_FALSE(kept.empty());
  EXPECT_LT(kept.size(), 20u);
  EXPECT_EQ(kept[0].seed, 0xFB00122Fu);
  for (const auto& row : kept) EXPECT_TRUE(row.flips.starts_with("THTTT"));

  r.delay = 3;  // negative delays are skipped: delays 0 to 8 remain
  // The prefix has to go before the count, because 11 × 9 = 99 is the number of rows with no
  // filter on flips.
  r.flipPrefix.clear();
  EXPECT_EQ(calibrate(r).size(), 11u * 9);
}

// Separators are skipped and case is ignored. An empty text is a valid result with no flips, while
// a single unknown character rejects the whole text.
TEST(Calibration, FlipTexts) {
  EXPECT_EQ(gen4::parseFlips("表裏 表"), "HTH");
  EXPECT_EQ(gen4::parseFlips("h,t-H"), "HTH");
  EXPECT_EQ(gen4::parseFlips(""), "");
  EXPECT_EQ(gen4::parseFlips("表x"), std::nullopt);
}

// Turns IVs in slot order into one-value ranges in window order. Speed is the fourth slot but the
// last window row, so the 12 in {20, 31, 7, 12, 30, 31} lands in r[5]. Copying index by index
// would mix Speed with the special stats.
IvRanges exact(const Ivs& slots) {
  // Window order: HP, 攻撃, 防御, 特攻, 特防, 素早.
  const int order[6] = {kHp, kAttack, kDefense, kSpAttack, kSpDefense, kSpeed};
  IvRanges r;
  for (int k = 0; k < 6; ++k) {
    const int v = static_cast<int>(slots[static_cast<std::size_t>(order[k])]);
    r[static_cast<std::size_t>(k)] = {v, v};
  }
  return r;
}

// Keeps the chains in the order the search delivers them, which one test compares directly.
// Without a nature, chains of all natures are kept.
std::vector<IvChain> chainsOf(const IvRanges& ranges, std::optional<int> nature = std::nullopt) {
  std::vector<IvChain> chains;
  forEachIvChain(ranges, nature, [&](const IvChain& c) { chains.push_back(c); });
  return chains;
}

// The PIDs form pairs that differ by 0x80008000, such as 685011A9 and E85091A9. Flipping the top
// bit of a generator state flips just the top bit of each later draw; the 15-bit IV halves ignore
// it, but both PID halves show it.
TEST(IvSeeds, AllThirtyOnesGiveTheSixPublishedChains) {
  std::vector<u32> pids;
  for (const auto& c : chainsOf(exact({31, 31, 31, 31, 31, 31}))) pids.push_back(c.pid);
  std::sort(pids.begin(), pids.end());
  EXPECT_EQ(pids, (std::vector<u32>{0x685011A9u, 0x6937DA48u, 0x7942EF72u, 0xE85091A9u, 0xE9375A48u, 0xF9426F72u}));
}

TEST(IvSeeds, ExactRangesAreStep1AndRangesAreTheirCombinations) {
  std::mt19937 random(11);
  for (int trial = 0; trial < 40; ++trial) {
    const u32 ivWord = static_cast<u32>(random()) & 0x3FFFFFFFu;
    const int nature = static_cast<int>(random() % 25);
    std::vector<u32> slow, fast;
    for (const auto& c : findCurrentSeeds(ivWord, nature)) slow.push_back(c.currentSeed);
    for (const auto& c : chainsOf(exact(unpackIvs(ivWord)), nature)) fast.push_back(c.currentSeed);
    EXPECT_EQ(fast, slow) << std::hex << ivWord;  // the same seeds, in STEP-1's order
  }
  // A range is the union of its combinations, each found as STEP-1 finds it.
  IvRanges ranges = exact({20, 31, 7, 12, 30, 31});
  ranges[0] = {19, 20};   // HP
  ranges[5] = {11, 13};  // 素早
  std::vector<u32> slow;
  for (u32 spe = 11; spe <= 13; ++spe)
    for (u32 hp = 19; hp <= 20; ++hp)
      for (const auto& c : findCurrentSeeds(ivWordFromIvs(hp, 31, 7, spe, 30, 31), 3)) slow.push_back(c.currentSeed);
  std::vector<u32> fast;
  for (const auto& c : chainsOf(ranges, 3)) fast.push_back(c.currentSeed);
  // The two sides may list the combinations, 2 HP × 3 Speed, in different orders, so both are
  // sorted and compared as sets.
  std::sort(slow.begin(), slow.end());
  std::sort(fast.begin(), fast.end());
  EXPECT_EQ(fast, slow);
  EXPECT_EQ(ivCombinations(ranges), 6u);
}

TEST(IvSeeds, InitialSeedsOfAllThirtyOnes) {
  std::vector<gen4::InitialSeed> seeds;
  gen4::forEachInitialSeed(exact({31, 31, 31, 31, 31, 31}), std::nullopt, {}, [&](const gen4::InitialSeed& s) { seeds.push_back(s); });
  ASSERT_EQ(seeds.size(), 12u);
  bool found = false;
  for (const auto& s : seeds) {
    EXPECT_LT((s.seed >> 16) & 0xFFu, 24u);
    EXPECT_EQ(jumpAhead(s.seed, s.advance + 1), s.chain.s1);  // advance frames, then the PID's first draw
    found = found || (s.seed == 0x52140289u && s.advance == 113);
  }
  EXPECT_TRUE(found);
}

TEST(IvSeeds, SeedsBeforeAStateAreTheStepByStepWalksWhicheverWayTheyAreFound) {
  // The cases cover the edges: 65530 to 65541 crosses 65536, where low halves begin to repeat, and
  // 5 to 4 is an empty range that must give no rows.
  struct Case {
    std::uint32_t minAdvance, maxAdvance, minLow, maxLow;
  };
  // Few low halves over many advances are found by jumps; the rest step back.
  const Case cases[] = {{0, 100000, 5000, 5010}, {70000, 300000, 0, 3}, {65530, 65541, 0, 65535},
                        {0, 10000, 600, 10000},  {131071, 200000, 65535, 65535}, {5, 4, 0, 100}};
  std::mt19937 random(11);
  for (const Case& c : cases) {
    const gen4::InitialSeedRequest request{c.minAdvance, c.maxAdvance, c.minLow, c.maxLow};
    for (int i = 0; i < 20; ++i) {
      const u32 state = static_cast<u32>(random());
      std::vector<std::pair<u32, std::uint32_t>> walked, found;
      // 0u − minAdvance wraps to 2^32 − minAdvance, and as the generator's period is 2^32, that
      // jump goes back by minAdvance.
      u32 seed = jumpAhead(state, 0u - c.minAdvance);
      // The 64-bit counter lets the loop end even for a maxAdvance of 0xFFFFFFFF, where a 32-bit
      // one would wrap to 0.
      for (std::uint64_t advance = c.minAdvance; advance <= c.maxAdvance; ++advance, seed = prngPrev(seed))
        if (gen4::validClockSeed(seed, request)) walked.emplace_back(seed, static_cast<std::uint32_t>(advance));
      WorkMeter meter(SearchControl{}, 1);
      gen4::forEachSeedBefore(state, request, meter, [&](u32 s, std::uint32_t advance) {
        found.emplace_back(s, advance);
        return true;
      });
      EXPECT_EQ(found, walked) << c.minAdvance << "-" << c.maxAdvance << " lows " << c.minLow << "-" << c.maxLow;
    }
  }
  // A given low half returns once in 65536 steps, so 11 of them are met at most 22 times in 100001
  // advances, and jumping pays. In the second request 9401 low halves over 10001 advances leave
  // little to skip.
  EXPECT_TRUE(gen4::seedsByLowHalf({0, 100000, 5000, 5010}));
  EXPECT_FALSE(gen4::seedsByLowHalf({0, 10000, 600, 10000}));
}

TEST(IvSeeds, WalkingEverySeedForwardsFindsWhatTheIvsFindBack) {
  // Every IV over 30 advances of one delay: walked forwards, seed by seed.
  const gen4::InitialSeedRequest request{0, 30, 0x0A00, 0x0A00};
  IvRanges any;
  ASSERT_TRUE(gen4::walkForwardIsCheaper(any, request, 1.0, 3, 5));
  std::vector<gen4::InitialSeed> walked;
  gen4::forEachInitialSeed(any, std::nullopt, request, [&](const gen4::InitialSeed& s) { walked.push_back(s); });
  // 256 top bytes × 24 hours × 31 advances, with a single low half: 190464 rows.
  ASSERT_EQ(walked.size(), 256u * 24u * 31u);
  const auto key = [](const gen4::InitialSeed& s) { return std::tuple(s.seed, s.advance, s.chain.s1, s.chain.pid, s.chain.ivs); };
  for (const std::size_t at : {std::size_t{0}, std::size_t{5000}, std::size_t{123456}}) {
    const gen4::InitialSeed& target = walked[at];
    IvRanges exactly;
    for (std::size_t k = 0; k < 6; ++k) {
      const int iv = static_cast<int>(target.chain.ivs[static_cast<std::size_t>(kDisplayOrder[k])]);
      exactly[k] = {iv, iv};
    }
    const int nature = static_cast<int>(natureIndex(target.chain.pid));
    // Exact IVs and one nature in 25 must turn the choice the other way. Otherwise the test would
    // compare the forward walk with itself.
    ASSERT_FALSE(gen4::walkForwardIsCheaper(exactly, request, 1.0 / 25, 3, 5));
    std::vector<std::tuple<u32, std::uint32_t, u32, u32, Ivs>> back, forward;
    gen4::forEachInitialSeed(exactly, nature, request, [&](const gen4::InitialSeed& s) { back.push_back(key(s)); });
    for (const gen4::InitialSeed& s : walked)
      if (s.chain.ivs == target.chain.ivs && natureIndex(s.chain.pid) == static_cast<u32>(nature)) forward.push_back(key(s));
    std::sort(back.begin(), back.end());
    // Only back is sorted. forward keeps the walk's order, so equality also needs the walk to list
    // these rows by ascending seed, then advance.
    EXPECT_EQ(back, forward) << at;
    EXPECT_TRUE(std::find(back.begin(), back.end(), key(target)) != back.end()) << at;
  }
}

TEST(IvSeeds, ACancelledSearchStopsAndSaysSo) {
  std::atomic<bool> cancel = true;
  IvRanges all;  // 0-31 everywhere: a billion combinations
  SearchControl control;
  control.cancel = &cancel;
  int chains = 0;
  EXPECT_FALSE(forEachIvChain(all, std::nullopt, [&](const IvChain&) { ++chains; }, control));
  // The flag is set before the start, but some chains may come out before the search first looks
  // at it, so the test asks for few chains and not for none.
  EXPECT_LT(chains, 100000);
  IvRanges bad = exact({1, 2, 3, 4, 5, 6});
  bad[2] = {9, 3};
  EXPECT_FALSE(validIvRanges(bad));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(IvSeeds, CancelActsInsideOneChainsWalkAndProgressFollowsTheWork) {
  // One combination, four billion advances: only the walk itself can notice.
  gen4::InitialSeedRequest request;
  request.maxAdvance = 0xFFFFFFFFu;
  request.minLowHalf = 0;
  request.maxLowHalf = 0xFFFF;
  std::atomic<bool> cancel = false;
  std::vector<double> shares;
  SearchControl control;
  control.cancel = &cancel;
  // The callback raises the flag itself at its 20th report. Exactly 20 shares afterwards means
  // that no report follows a cancel, and the seeds found stay under one stride of work per report.
  control.progress = [&](double share) {
    shares.push_back(share);
    if (shares.size() == 20) cancel = true;
  };
  std::size_t seeds = 0;
  EXPECT_FALSE(gen4::forEachInitialSeed(IvRanges{{{31, 31}, {31, 31}, {31, 31}, {31, 31}, {31, 31}, {31, 31}}},
                                  std::nullopt, request, [&](const gen4::InitialSeed&) { ++seeds; }, control));
  ASSERT_EQ(shares.size(), 20u);
  EXPECT_GT(shares.back(), shares.front());
  EXPECT_LT(shares.back(), 0.01);
  EXPECT_LT(seeds, 20u * WorkMeter::kStride);
}

TEST(IvSeeds, ASinkThatSaysStopEndsTheSearchAtThatRow) {
  for (const bool initial : {false, true}) {
    IvRanges all;  // every combination: far more rows than asked for
    std::size_t rows = 0;
    // Returns true for rows 1 to 999 and false at row 1000, so a count of exactly 1000 proves that
    // the sink is not called again. The generic parameter lets one sink serve both searches.
    const auto take = [&](auto&&) { return ++rows < 1000; };
    const bool complete = initial ? gen4::forEachInitialSeed(all, std::nullopt, {}, take) : forEachIvChain(all, std::nullopt, take);
    EXPECT_FALSE(complete);
    EXPECT_EQ(rows, 1000u) << initial;
  }
}

TEST(Calibration, DelaysStayWithinZeroAndTwoToThe32MinusOne) {
  gen4::CalibrationRequest r;
  r.target = {2026, 5, 28, 0, 0, 0};
  r.secondRange = 0;
  r.flipCount = 1;
  // The default range is 10 each way: 3 gives 0 to 13, cut at the bottom, and 0xFFFFFFFF gives 11
  // delays, cut at the top. With secondRange 0 there is one row per delay. The 64-bit type is
  // needed because 0xFFFFFFFF + 10 does not fit in 32 bits.
  for (const auto& [delay, first, last] : std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>>{
           {0xFFFFFFFFLL, 0xFFFFFFFFLL - 10, 0xFFFFFFFFLL}, {3, 0, 13}}) {
    r.delay = delay;
    const auto rows = calibrate(r);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().delay, first);
    EXPECT_EQ(rows.back().delay, last);
    EXPECT_EQ(static_cast<std::int64_t>(rows.size()), last - first + 1);
  }
}

}  // namespace
}  // namespace velmora
