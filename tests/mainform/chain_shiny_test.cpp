/*
 * Drives the window as a user would, typing into its fields and clicking its buttons, and then
 * reads the CheckMemo lines and the reported errors. One button lists chained shiny PIDs for the
 * entered IVs and IDs, replacing the old lines; the other names the pattern linking a PID to its
 * IVs and appends its answer. The last test skips the window and hands draws from a known chain
 * straight to identifyPattern.
 */
#include <gtest/gtest.h>


#include "mainform/consistency.h"
#include "core/patterns.h"
#include "window_fixture.h"

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

// The PIDs are shiny for the IDs in the first line: 4121895063 is F5AF2097, F5AF ^ 2097 = D538,
// 8554 ^ 506D = D539, and the two differ by 1, below the limit of 8.
TEST_F(WindowTest, ChainShinyPidsOfTheStartValues) {
  form_.click("z");
  EXPECT_EQ(lines("CheckMemo"),
            (Lines{"個体値 = 3FFFFFFF, HP 31, 攻撃 31, 防御 31, 特攻 31, 特防 31, 素早さ 31, ID:8554  裏ID:506D",
                   "性格値:2433238071 , 性格:15(おとなしい) , 特性２ , 性別値:055 , Chain Shiny",
                   "性格値:4121895063 , 性格:0D(ようき) , 特性２ , 性別値:151 , Chain Shiny",
                   "性格値:1188205549 , 性格:18(きまぐれ) , 特性２ , 性別値:237 , Chain Shiny"}));
}

TEST_F(WindowTest, ChainShinyReadsIdsWithDefaultOne) {
  form_.type("TIDEdit", "70000");
  form_.type("SIDEdit", "none");
  form_.click("z");
  // 70000 is printed whole as 11170, not cut to 16 bits, and the unreadable SID becomes 1. An
  // unreadable IV has no such default: the memo ends up empty.
  EXPECT_TRUE(lines("CheckMemo")[0].ends_with("ID:11170  裏ID:0001"));
  form_.type("GIVHP", "?");
  form_.click("z");
  EXPECT_TRUE(lines("CheckMemo").empty());
}

// The last two rows use one PID, in decimal and in hex, with the two 15-bit IV halves 598A and
// 74E0 swapped. One order is a known pattern; the other is " Unknown", which is a different answer
// from finding no match.
TEST_F(WindowTest, ConsistencyCheckNamesThePattern) {
  struct Case {
    const char* pid;
    std::array<const char*, 6> ivs;  // HP, Atk, Def, SpA, SpD, Spe
    const char* first;
    const char* second;
  } const cases[] = {
      {"2034429810", {"31", "31", "31", "31", "31", "31"}, "個体値 = 3FFFFFFF , 性格値 = 7942EF72", " Normal GBA/DP"},
      {"1305207137", {"0", "26", "16", "31", "31", "17"}, "個体値 = 3FF8C340 , 性格値 = 4DCBE161", " Uncommon GBA Event : Restricted"},
      {"3452658017", {"0", "26", "16", "31", "31", "17"}, "個体値 = 3FF8C340 , 性格値 = CDCB6161", " Uncommon GBA Event : UnRestricted"},
      {"4121895063", {"31", "31", "31", "31", "31", "31"}, "個体値 = 3FFFFFFF , 性格値 = F5AF2097", "Chain Shiny"},
      {"12345678", {"31", "31", "31", "31", "31", "31"}, "個体値 = 3FFFFFFF , 性格値 = 00BC614E", "一致する組み合わせは見つかりませんでした"},
      {"2229930865", {"0", "7", "29", "12", "22", "10"}, "個体値 = 2CC574E0 , 性格値 = 84EA0B71", " Unknown"},
      {"0x84EA0B71", {"10", "12", "22", "7", "29", "0"}, "個体値 = 3A70598A , 性格値 = 84EA0B71", " Normal GBA/DP"},
  };
  for (const auto& c : cases) {
    form_.type("GPID", c.pid);
    setIvs("GIV", c.ivs);
    const std::size_t before = lines("CheckMemo").size();
    form_.click("checkIV");
    ASSERT_EQ(lines("CheckMemo").size(), before + 2) << c.pid;  // never cleared
    EXPECT_EQ(lines("CheckMemo")[before], c.first);
    EXPECT_EQ(lines("CheckMemo")[before + 1], c.second) << c.pid;
  }
  // This line is in the memo before the first click, which is why each case counts from the
  // current size.
  EXPECT_EQ(lines("CheckMemo")[0], "計算間違いがあるかも");
}

TEST_F(WindowTest, ConsistencyCheckStopsBeforeAppendingOnABadField) {
  // Both passes use the same form, so GPID still holds 1.5 when GIVAgi is emptied.
  for (const auto& [field, text] : {std::pair{"GPID", "1.5"}, {"GIVAgi", ""}}) {
    form_.type(field, text);
    form_.click("checkIV");
    EXPECT_EQ(lines("CheckMemo").size(), 1u) << field;
  }
  // GPID is read first, so it is the one reported both times.
  EXPECT_EQ(errors(), (Lines{"'1.5' は整数ではありません.", "'1.5' は整数ではありません."}));
}

TEST(Consistency, NamesTheDrawOrderAndArrangementOfSeedZero) {
  // Seed 0's chain read in each draw order names that order's pattern; its
  // IV halves taken from s5 then s3 are an arrangement no pattern draws.
  const Chain s = chainFromSeed(0);
  const u32 L = ivHalf(s[3]), H = ivHalf(s[4]);
  EXPECT_EQ(identifyPattern(pidFromPair(s[1], s[2]), L, H), " Normal GBA/DP");
  // Swapping the two PID draws while the IV draws stay put is what separates this pattern from the
  // normal one.
  EXPECT_EQ(identifyPattern(pidFromPair(s[2], s[1]), L, H), " Uncommon GBA Event : Restricted");
  EXPECT_EQ(identifyPattern(pidFromPair(s[1], s[2]), ivHalf(s[5]), ivHalf(s[3])), " Unknown");
}

}  // namespace
}  // namespace velmora
