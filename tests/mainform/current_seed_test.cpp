/*
 * Checks the search from an IV word and a nature back to the current seed, both through the
 * report's text and by stepping each candidate back through its draws.
 */
#include <gtest/gtest.h>

#include "mainform/current_seed.h"
#include "core/traits.h"

namespace velmora {
namespace {

TEST(CurrentSeed, OneCandidateLeavesItsSeed) {
  const auto report = identifyCurrentSeed(ivWordFromIvs(10, 12, 22, 0, 7, 29), 15);
  ASSERT_EQ(report.lines.size(), 2u);
  EXPECT_EQ(report.lines[0], "候補1 = 2684AD1F , 性格 = 84EA0B71 ひかえめ, 特性値 = 2 性別値 = 113");
  EXPECT_EQ(report.lines[1], std::string(60, '-'));
  EXPECT_EQ(report.seedText, "0x2684AD1F");
}

TEST(CurrentSeed, TwoCandidatesAreNumberedInOrder) {
  const u32 word = ivWordFromIvs(17, 19, 20, 16, 13, 12);
  // Speed sits between Defense and the special stats in the word: 16 << 15 is the 0x80000 in
  // 18D85271.
  EXPECT_EQ(word, 0x18D85271u);
  const auto report = identifyCurrentSeed(word, 14);
  ASSERT_EQ(report.lines.size(), 3u);
  EXPECT_EQ(report.lines[0], "候補1 = 33CB78DB , 性格 = 59736AD6 むじゃき, 特性値 = 1 性別値 = 214");
  EXPECT_EQ(report.lines[1], "候補2 = 8E425287 , 性格 = E97E0000 むじゃき, 特性値 = 1 性別値 = 0");
  EXPECT_EQ(report.seedText, "個補が二つ以上ある");
}

TEST(CurrentSeed, NoCandidate) {
  for (int nature : {0, -1, 25}) {
    // The second word has a candidate with nature 15, so −1 and 25 fail by nature alone.
    const auto report = identifyCurrentSeed(nature == 0 ? 0u : 0x3A70598Au, nature);
    ASSERT_EQ(report.lines.size(), 1u) << nature;
    EXPECT_EQ(report.seedText, "見つからない");
  }
}

TEST(CurrentSeed, EveryCandidateChainGivesBackItsIvsAndNature) {
  // Forward check: from each reported current seed, the chain's draws give the IVs and PID.
  const u32 word = ivWordFromIvs(17, 19, 20, 16, 13, 12);
  for (const auto& c : findCurrentSeeds(word, 14)) {
    // The current seed lies one step past the second IV draw, so four steps back reach the first
    // PID draw.
    const u32 s4 = prngPrev(c.currentSeed);
    const u32 s3 = prngPrev(s4);
    const u32 s2 = prngPrev(s3);
    const u32 s1 = prngPrev(s2);
    EXPECT_EQ(ivWordFromPair(ivHalf(s3), ivHalf(s4)), word);
    EXPECT_EQ(pidFromPair(s1, s2), c.pid);
    EXPECT_EQ(natureIndex(c.pid), 14u);
  }
}

}  // namespace
}  // namespace velmora
