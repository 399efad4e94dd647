// Trainer IDs of a new game, Chatot's pitch, and IVs from stats.
#include <gtest/gtest.h>

#include "gen4/chatot.h"
#include "core/mt19937.h"
#include "gen4/seed_times.h"
#include "core/stats_ivs.h"
#include "gen4/trainer_ids.h"

namespace velmora {
namespace {

// The tsv is (tid ^ sid) >> 3: 12345 ^ 48356 = 36061, and 36061 >> 3 = 4507. The finder reaches
// the same seeds from the clock: at 00:00 on January 1, second 9 gives top byte 1 + 9 = 0x0A, and
// in 2000 the delay 6839 is the low half 0x1AB7 itself.
TEST(TrainerIds, PublishedSeedsAndTheFinder) {
  struct Case {
    u32 seed, tid, sid, tsv;
  } const cases[] = {{0x0A001AB7u, 12345, 48356, 4507}, {0x19001B21u, 12345, 5327, (12345 ^ 5327) >> 3}};
  for (const auto& c : cases) {
    const gen4::TrainerIdPair ids = gen4::trainerIdsOfSeed(c.seed);
    EXPECT_EQ(ids.tid, c.tid) << std::hex << c.seed;
    EXPECT_EQ(ids.sid, c.sid) << std::hex << c.seed;
    EXPECT_EQ(ids.tsv, c.tsv) << std::hex << c.seed;
  }
  gen4::TrainerIdRequest s;
  s.minute = {2000, 1, 1, 0, 0, 0};
  s.minDelay = 5000;
  s.maxDelay = 7000;
  s.tid = 12345;
  const auto found = gen4::findTrainerIds(s);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].time.second, 9);
  EXPECT_EQ(found[0].delay, 6839);
  EXPECT_EQ(found[0].seed, 0x0A001AB7u);
  EXPECT_EQ(found[1].time.second, 24);
  EXPECT_EQ(found[1].delay, 6945);
  // Both finds share TID 12345, so the SID is what singles out the second.
  s.sid = 5327;
  ASSERT_EQ(gen4::findTrainerIds(s).size(), 1u);
  EXPECT_EQ(gen4::findTrainerIds(s)[0].delay, 6945);
}

// The TID is the low half of the generator's second output, so the loop throws the first away. The
// wanted TID is taken from second 17 at delay 623, inside the searched range, so the result cannot
// be empty. Both lists run by second, then by delay.
TEST(TrainerIds, TheFinderEqualsABruteLoop) {
  gen4::TrainerIdRequest s;
  s.minute = {2009, 3, 15, 15, 30, 0};
  s.minDelay = 600;
  s.maxDelay = 640;
  s.tid = gen4::trainerIdsOfSeed(gen4::clockSeed({2009, 3, 15, 15, 30, 17}, 623)).tid;
  std::vector<std::pair<int, std::int64_t>> brute;
  for (int second = 0; second < 60; ++second)
    for (std::int64_t delay = 600; delay <= 640; ++delay) {
      Mt19937 mt(gen4::clockSeed({2009, 3, 15, 15, 30, second}, delay));
      mt.next();
      if ((mt.next() & 0xFFFFu) == s.tid) brute.emplace_back(second, delay);
    }
  std::vector<std::pair<int, std::int64_t>> fast;
  for (const auto& m : gen4::findTrainerIds(s)) fast.emplace_back(m.time.second, m.delay);
  EXPECT_EQ(fast, brute);
  EXPECT_FALSE(fast.empty());
}

TEST(Chatot, PitchesOfSeedZeroAndWhereAHeardSequenceStarts) {
  // The last advance is included, so 11 gives twelve pitches.
  const auto pitches = gen4::chatotPitches(0, 11);
  std::vector<int> values;
  for (const auto& p : pitches) values.push_back(p.pitch);
  EXPECT_EQ(values, (std::vector<int>{0, 29, 57, 55, 44, 8, 49, 24, 88, 47, 88, 33}));
  EXPECT_EQ(pitches[1].state, 0xE97E7B6Au);
  EXPECT_STREQ(gen4::chatotBandName(pitches[8].band), "高");
  EXPECT_STREQ(gen4::chatotBandCode(pitches[1].band), "ML");

  // 0 29 57 55 44 8 49 24 88 47 88 33 → L ML M M M L M ML H M H ML
  const auto heard = [](const char* text) { return *gen4::parseChatotBands(text); };
  EXPECT_EQ(gen4::whereChatotBandsStart(0, 11, heard("L,ML,M")), (std::vector<std::uint32_t>{0}));  // at advance 0
  EXPECT_EQ(gen4::whereChatotBandsStart(0, 11, heard("高中高やや低")), (std::vector<std::uint32_t>{8}));  // ends at N
  EXPECT_EQ(gen4::whereChatotBandsStart(0, 10, heard("H,ML")), (std::vector<std::uint32_t>{10}));  // reads past N
  // Matches may overlap: advances 2, 3 and 4 are all M, so the pair starts at both 2 and 3.
  EXPECT_EQ(gen4::whereChatotBandsStart(0, 11, heard("M M")), (std::vector<std::uint32_t>{2, 3}));
  // Two-letter codes win over single letters: "mlmh" reads as ML, MH and not as M, L, M, H.
  EXPECT_EQ(gen4::parseChatotBands("mlmh"), (std::vector<int>{1, 3}));
  EXPECT_EQ(gen4::parseChatotBands("低い"), std::nullopt);
}

// Base stats and lines are in window order, with Speed last, and each line is a level followed by
// its six stats.
StatsToIvsRequest alakazamOfTheVector() {
  StatsToIvsRequest r;
  r.base = {55, 50, 45, 135, 85, 120};
  r.nature = 15;  // ひかえめ
  r.lines = {{5, {22, 9, 11, 22, 15, 18}}, {10, {34, 13, 17, 38, 25, 32}}, {15, {46, 18, 23, 55, 35, 45}}};
  return r;
}

TEST(StatsToIvs, ThePublishedLinesNarrowTheRanges) {
  const auto ranges = ivRangesOf(possibleIvs(alakazamOfTheVector()));
  ASSERT_TRUE(ranges);
  // Attack shows how lines narrow a range. The nature takes a tenth off Attack, so 13 at level 10
  // means 15 before it, and (2 × 50 + IV) × 10 / 100 + 5 = 15 holds for IVs 0 to 9. At level 5 the
  // stat is 9 for every IV.
  const std::pair<int, int> expected[6] = {{30, 31}, {0, 9}, {30, 31}, {30, 31}, {30, 31}, {30, 31}};
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ((*ranges)[k].min, expected[k].first) << k;
    EXPECT_EQ((*ranges)[k].max, expected[k].second) << k;
  }
  // One line alone allows more.
  StatsToIvsRequest one = alakazamOfTheVector();
  one.lines.resize(1);
  std::size_t allowedByOne = 0, allowedByThree = 0;
  for (const auto& set : possibleIvs(one)) allowedByOne += set.size();
  for (const auto& set : possibleIvs(alakazamOfTheVector())) allowedByThree += set.size();
  EXPECT_GT(allowedByOne, allowedByThree);
}

TEST(StatsToIvs, TheHiddenPowerTypeNarrowsByParity) {
  StatsToIvsRequest r = alakazamOfTheVector();
  r.hiddenPowerType = 15;  // あく: every lowest bit set
  const auto sets = possibleIvs(r);
  for (std::size_t k = 0; k < 6; ++k)
    for (const int iv : sets[k]) EXPECT_EQ(iv & 1, 1) << k << " " << iv;
  // The stats alone allow Attack 0 to 9, and the type keeps the odd half.
  EXPECT_EQ(sets[1], (std::vector<int>{1, 3, 5, 7, 9}));
}

TEST(StatsToIvs, AnImpossibleLineLeavesNoIv) {
  StatsToIvsRequest r = alakazamOfTheVector();
  // The highest possible HP here is (2 × 55 + 31) × 5 / 100 + 15 = 22. One stat without an IV is
  // enough for ivRangesOf to give no ranges at all.
  r.lines[0].stats[0] = 99;  // no HP IV gives 99 at level 5
  const auto sets = possibleIvs(r);
  EXPECT_TRUE(sets[0].empty());
  EXPECT_FALSE(ivRangesOf(sets));
}

}  // namespace
}  // namespace velmora
