/*
 * Checks the search from IVs to PIDs and the listing from a PID back to IVs. The plain tests call
 * searchPidsForIvs and listIvsOfPid directly, with the IVs packed in a 30-bit word; the window
 * tests type IVs or a PID, click, and compare the lines of CheckMemo. The round-trip test ties
 * both directions together, and the later window tests cover the filters, recalculation and bad
 * input.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "mainform/iv_to_pid.h"
#include "core/patterns.h"
#include "core/traits.h"
#include "window_fixture.h"

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

// Indexed by pattern flag, as the round-trip test reads the same table with flags 1 to 8.
std::array<std::string, 9> labels() {
  std::array<std::string, 9> l;
  for (int k = 0; k < 9; ++k) l[k] = kIvToPidPatternLabels[k];
  return l;
}

struct Candidate {
  u32 pid;
  std::string label;
};

// Splits the word into its two 15-bit halves: HP, attack and defense in the low one, speed,
// special attack and special defense in the high one, each starting from the lowest five bits.
// 0x3FF8C340 gives 0x4340 (HP 0, attack 26, defense 16) and 0x7FF1 (speed 17, both specials 31).
// Candidates keep the order in which the search reports them.
std::vector<Candidate> candidates(u32 ivWord) {
  std::vector<Candidate> out;
  searchPidsForIvs(ivWord & 0x7FFFu, ivWord >> 15, labels(), [&](u32 pid, const std::string& label) {
    out.push_back({pid, label});
  });
  return out;
}

TEST(IvToPid, AllIvs31Give13Groups) {
  const auto all = candidates(0x3FFFFFFFu);
  ASSERT_EQ(all.size(), 52u);
  std::map<std::string, int> perLabel;
  // Four candidates form a group: a PID and its twin, then the PID with swapped halves and its
  // twin. The first one's label stands for the group, so 52 candidates give 13 counts.
  for (std::size_t i = 0; i < all.size(); i += 4) {
    const std::string& l = all[i].label;
    ++perLabel[l.substr(0, l.find(" - "))];
  }
  // (s3,s4) x3, (s3,s5) x2, (s4,s5) x3, (s4,s6) x2, (s5,s6) x3
  EXPECT_EQ(perLabel, (std::map<std::string, int>{{"Normal D/P or GBA", 3}, {"Normal-GBA", 2},
                                                   {"Non-Event D/P or GBA", 3}, {"Rare GBA", 2}, {"Ultra-RareGBA", 3}}));
}

// Seeds that differ only in bit 31 keep differing only there at every step. That bit becomes bit
// 15 or 31 of the PID and is dropped from the IVs, so both seeds fit the same IVs. A restricted
// seed lies below 0xF000, which puts its twin at 0x80000000 or above: unrestricted.
TEST(IvToPid, TwinsShareEverythingButBits15And31AndTheVerdictOfARestrictedSeed) {
  std::mt19937 random(3);
  for (int round = 0; round < 20; ++round) {
    const auto all = candidates(static_cast<u32>(random()) & 0x3FFFFFFFu);
    for (std::size_t i = 0; i < all.size(); i += 2) {
      EXPECT_EQ(all[i].pid ^ all[i + 1].pid, 0x80008000u);
      if (all[i].label.ends_with(" : Restricted")) {
        EXPECT_TRUE(all[i + 1].label.ends_with(" : UnRestricted"));
      }
    }
  }
}

TEST(IvToPid, EveryCandidateRoundTripsThroughThePidListing) {
  // Each line's PID, listed back, shows the same IVs under a pattern of the same flag.
  std::map<std::string, std::string> listingName;
  // Joins the two naming schemes through the flag: the label used by the IV search leads to the
  // name used by the PID listing.
  for (int flag = 1; flag <= 8; ++flag)
    for (const auto& p : kPatternStructures)
      if (p.flag == flag) listingName[kIvToPidPatternLabels[flag]] = p.name;
  std::mt19937 random(5);
  for (u32 ivWord : {0x3FFFFFFFu, 0x3FF8C340u, static_cast<u32>(random()) & 0x3FFFFFFFu}) {
    const Ivs iv = unpackIvs(ivWord);
    char prefix[128];
    std::snprintf(prefix, sizeof prefix, "HP %02u 攻撃 %02u 防御 %02u 特攻 %02u 特防 %02u 素早さ %02u ,", iv[kHp], iv[kAttack],
                  iv[kDefense], iv[kSpAttack], iv[kSpDefense], iv[kSpeed]);
    for (const auto& c : candidates(ivWord)) {
      // Normal candidates carry a seed after " - ", event candidates a verdict after " : "; both
      // are cut off to leave the bare label. A label without a listing name makes at() throw and
      // fails the test.
      std::string label = c.label.substr(0, c.label.find(" - "));
      label = label.substr(0, label.find(" : "));
      const std::string name = listingName.at(label);
      bool found = false;
      // One PID can come from several chains, so it is enough that one listed line has both the
      // IVs and the pattern name.
      for (const auto& line : listIvsOfPid(c.pid)) {
        const std::string tail = line.substr(line.rfind(" , ") + 3);
        found = found || (line.starts_with(prefix) && tail.starts_with(name));
      }
      EXPECT_TRUE(found) << c.pid << " " << c.label;
    }
  }
}

TEST_F(WindowTest, StartValuesGiveTheHeaderAnd16Lines) {
  form_.click("Velmora");
  const Lines& memo = lines("CheckMemo");
  // The search itself yields 52 candidates for these IVs; the settings the window starts with let
  // 16 through, below the header.
  ASSERT_EQ(memo.size(), 17u);
  EXPECT_EQ(memo[0], "個体値 = 3FFFFFFF, HP 31, 攻撃 31, 防御 31, 特攻 31, 特防 31, 素早さ 31 ");
  const std::string first = "性格値:4181880690 , 性格:0F(ひかえめ) , 特性１ , 性別値:114 , Normal D/P or GBA - シード 1184872504 ";
  // The twin's seed is 1184872504 + 2147483648 = 3332356152. Ability and gender value agree
  // because the low byte of the PID is the same; the nature, the PID modulo 25, changes.
  const std::string twin = "性格値:2034429810 , 性格:0A(おくびょう) , 特性１ , 性別値:114 , Normal D/P or GBA - シード 3332356152 ";
  const auto at = std::find(memo.begin(), memo.end(), first);
  ASSERT_NE(at, memo.end());
  EXPECT_EQ(*(at + 1), twin);
}

TEST_F(WindowTest, AllPatternsShowTheRestrictedGroupOfSeed4660) {
  setIvs("GIV", {"0", "26", "16", "31", "31", "17"});
  form_.click("Button3");
  const Lines& memo = lines("CheckMemo");
  EXPECT_EQ(memo[0], "個体値 = 3FF8C340, HP 0, 攻撃 26, 防御 16, 特攻 31, 特防 31, 素早さ 17 ");
  // 3781250507 is 0xE1614DCB, and the event line's 1305207137 is 0x4DCBE161, the same halves
  // swapped. Seed 4660 is below 0xF000, hence the verdict.
  const Lines expected = {
      "性格値:3781250507 , 性格:07(のんき) , 特性２ , 性別値:203 , Normal D/P or GBA - シード 4660 ",
      "性格値:1633799627 , 性格:02(ゆうかん) , 特性２ , 性別値:203 , Normal D/P or GBA - シード 2147488308 ",
      "性格値:1305207137 , 性格:0C(まじめ) , 特性２ , 性別値:097 , UncommonGBAEvent : Restricted",
      "性格値:3452658017 , 性格:11(れいせい) , 特性２ , 性別値:097 , UncommonGBAEvent : UnRestricted",
  };
  const auto at = std::search(memo.begin(), memo.end(), expected.begin(), expected.end());
  EXPECT_NE(at, memo.end());
}

TEST_F(WindowTest, EverySettingFiltersAndRecalculatesAtOnce) {
  form_.click("Button3");
  // A copy, because each later change refills the memo that this list is compared with.
  const Lines all = lines("CheckMemo");
  const auto count = [](const Lines& l, const char* text) {
    return std::count_if(l.begin(), l.end(), [&](const std::string& s) { return s.find(text) != std::string::npos; });
  };
  ASSERT_GT(count(all, "Rare-GBA-Event"), 0);

  form_.toggle("Check4", false);  // removes the Rare-GBA-Event lines and nothing else
  EXPECT_EQ(count(lines("CheckMemo"), "Rare-GBA-Event"), 0);
  EXPECT_EQ(lines("CheckMemo").size(), all.size() - static_cast<std::size_t>(count(all, "Rare-GBA-Event")));

  // Item 0 means no filter, so item 14 is nature 13, shown as 0D in hexadecimal. The loops start
  // at 1 to skip the header.
  form_.pick("NatureList", 14);  // ようき
  for (std::size_t i = 1; i < lines("CheckMemo").size(); ++i)
    EXPECT_NE(lines("CheckMemo")[i].find("性格:0D(ようき)"), std::string::npos);

  form_.pick("NatureList", 0);
  // The gender value is a lower bound, so 255 leaves only PIDs whose low byte is 255.
  form_.type("GenderValue", "255");
  for (std::size_t i = 1; i < lines("CheckMemo").size(); ++i)
    EXPECT_NE(lines("CheckMemo")[i].find("性別値:255"), std::string::npos);
  form_.type("GenderValue", "256");  // keeps the low 8 bits: everything passes again
  EXPECT_EQ(lines("CheckMemo").size(), all.size() - static_cast<std::size_t>(count(all, "Rare-GBA-Event")));

  form_.type("AblityList", "特性");  // a text found in every line lets all through
  EXPECT_EQ(lines("CheckMemo").size(), all.size() - static_cast<std::size_t>(count(all, "Rare-GBA-Event")));
  form_.pick("AblityList", 2);
  EXPECT_EQ(count(lines("CheckMemo"), "特性１"), 0);
  form_.type("AblityList", "");  // found nowhere
  EXPECT_EQ(lines("CheckMemo").size(), 1u);
  EXPECT_TRUE(errors().empty());
}

// Clearing the memo is part of a recalculation, so the clear count tells how often one ran.
// Ticking eight boxes from the button must not start eight of them.
TEST_F(WindowTest, AllButtonRecalculatesExactlyOnce) {
  const int before = form_.clearCount("CheckMemo");
  form_.click("Button3");
  EXPECT_EQ(form_.clearCount("CheckMemo"), before + 1);
  for (int k = 1; k <= 8; ++k) EXPECT_TRUE(form_.checked("Check" + std::to_string(k)));
  form_.click("Button3");  // already all ticked
  EXPECT_EQ(form_.clearCount("CheckMemo"), before + 2);
  form_.toggle("Check1", false);  // one change, one recalculation
  EXPECT_EQ(form_.clearCount("CheckMemo"), before + 3);
}

TEST_F(WindowTest, ABadIvFieldLeavesTheMemoClearedAndEmpty) {
  form_.type("GIVDef", "x");
  form_.click("Velmora");
  EXPECT_TRUE(lines("CheckMemo").empty());
  EXPECT_EQ(errors(), Lines{"'x' は整数ではありません."});
  // Typing here starts a recalculation by itself, and the second error comes from that one.
  form_.type("GenderValue", "abc");  // counts as 0; the recalculation still fails on the IV field
  EXPECT_EQ(errors().size(), 2u);
}

TEST_F(WindowTest, IvsOutOfRangeShowOnlyTheHeader) {
  // There is no range check before packing: special defense 32 shifted by 25 sets bit 30, giving
  // 41FFFFFF. No PID has such IVs, so nothing follows the header.
  setIvs("GIV", {"31", "31", "31", "31", "32", "31"});
  form_.click("Velmora");
  EXPECT_EQ(lines("CheckMemo"), Lines{"個体値 = 41FFFFFF, HP 31, 攻撃 31, 防御 31, 特攻 31, 特防 32, 素早さ 31 "});
}

TEST_F(WindowTest, PidToIvsReadsTheFieldAsADecimalNumber) {
  form_.click("Button9");
  EXPECT_EQ(lines("CheckMemo").size(), 16u);
  EXPECT_EQ(lines("CheckMemo")[0], "性格値 2034429810 , 0A(おくびょう)  ,特性１ , 性別値 114");

  // The text is read as a floating-point number, cut to an integer and reduced to 32 bits: -1
  // wraps to 4294967295, 1.9 becomes 1 and 4294967296 becomes 0.
  struct Case {
    const char* text;
    const char* header;
  } const cases[] = {
      {"-1", "性格値 4294967295 , 14(おだやか)  ,特性２ , 性別値 255"},
      {"1.9", "性格値          1 , 01(さみしがり)  ,特性２ , 性別値   1"},
      {"4294967296", "性格値          0 , 00(がんばりや)  ,特性１ , 性別値   0"},
  };
  for (const auto& c : cases) {
    form_.type("GPID", c.text);
    form_.click("Button9");
    EXPECT_EQ(lines("CheckMemo")[0], c.header) << c.text;
  }
  EXPECT_TRUE(errors().empty());
}

TEST_F(WindowTest, PidToIvsClearsTheMemoBeforeABadNumberStopsIt) {
  // Hexadecimal text is refused here although the seed field accepts it, and 1e300 is refused for
  // its size. The old line proves that the memo was cleared.
  for (const char* text : {"", "abc", "1e300", "0x10"}) {
    form_.appendLine("CheckMemo", "old");
    form_.type("GPID", text);
    form_.click("Button9");
    EXPECT_TRUE(lines("CheckMemo").empty()) << text;
    EXPECT_EQ(errors().back(), std::string("'").append(text).append("' は浮動小数点数ではありません."));
  }
}

}  // namespace
}  // namespace velmora
