/*
 * Checks the path from a PID to its lines of IVs: the verdict on a seed, the table of patterns
 * that labels the lines, and the finished list. The list tests lean on the other two, since each
 * line ends with a pattern name and, in the event order, a verdict. Expected lines are compared as
 * text, so spacing and line order count too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/patterns.h"
#include "core/traits.h"

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

TEST(Patterns, RestrictedVerdictDependsOnTheSeedAlone) {
  EXPECT_STREQ(restrictedText(0x00006073u), " : Restricted");
  // The limit lies one step before the seed passed in: a seed that follows 0xEFFF is still
  // Restricted, one that follows 0xF000 is not.
  EXPECT_STREQ(restrictedText(prngNext(0xEFFFu)), " : Restricted");
  EXPECT_STREQ(restrictedText(prngNext(0xF000u)), " : UnRestricted");
  // The twin of a Restricted chain has bit 31 of its seed set.
  EXPECT_STREQ(restrictedTextFlipped(0x00006073u), " : UnRestricted");
  // The seed is 0x80006073; without bit 31 it is 0x00006073, the Restricted seed above.
  EXPECT_STREQ(restrictedTextFlipped(prngNext(0x80000000u)), " : Restricted");
}

TEST(Patterns, TheTableHoldsTenStructuresForEightPatterns) {
  int perFlag[9] = {};
  // The flag is used directly as an index, so a pattern numbered above 8 needs a larger array.
  // Three structures for flag 4 and one for each of the other seven make the ten.
  for (const auto& p : kPatternStructures) ++perFlag[p.flag];
  EXPECT_EQ(perFlag[4], 3);
  for (int flag : {1, 2, 3, 5, 6, 7, 8}) EXPECT_EQ(perFlag[flag], 1) << flag;
  EXPECT_EQ(findStructure(DrawOrder::Normal, 4, 3), nullptr);
  EXPECT_STREQ(findStructure(DrawOrder::Event, 4, 6)->name, "Rare GBA Event");
}

TEST(PidToIvs, ListsBothDrawOrdersOfTheDefaultPid) {
  const Lines lines = listIvsOfPid(2034429810u);
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(pidHeaderLine(2034429810u), "性格値 2034429810 , 0A(おくびょう)  ,特性１ , 性別値 114");
  EXPECT_EQ(lines[5], "HP 31 攻撃 31 防御 31 特攻 31 特防 31 素早さ 31 , めざめるパワー:あく 70 , Normal GBA/DP");
  // The first ten lines are in the normal order and carry no verdict; the last five are in the
  // event order and must carry one.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(lines[i].find("Restricted"), std::string::npos) << i;
  for (int i = 10; i < 15; ++i) EXPECT_TRUE(lines[i].ends_with("(UnRestricted)")) << i;
  // The last line: IVs {23, 29, 2, 23, 17, 27} in slot order, hidden power ドラゴン.
  const Ivs last{23, 29, 2, 23, 17, 27};
  EXPECT_TRUE(lines.back().starts_with("HP 23 攻撃 29 防御 02 特攻 17 特防 27 素早さ 23 , ")) << lines.back();
  EXPECT_EQ(hiddenPowerOfIvs(last).typeName, "ドラゴン");
  EXPECT_NE(lines.back().find("めざめるパワー:ドラゴン"), std::string::npos);
}

TEST(PidToIvs, SeedZeroIsRestrictedInTheEventOrderAndPlainInTheNormalOrder) {
  const Lines event = listIvsOfPid(59774u);  // 0x0000E97E
  // The same two draws after seed 0, 0x0000 and 0xE97E, with the halves of the PID swapped.
  const Lines normal = listIvsOfPid(3917348864u);  // 0xE97E0000
  const auto restricted = std::find_if(event.begin(), event.end(), [](const std::string& l) {
    return l.ends_with("Uncommon GBA Event(Restricted)");
  });
  ASSERT_NE(restricted, event.end());
  const auto first = static_cast<std::size_t>(restricted - event.begin());
  const auto fromNormal = std::find_if(normal.begin(), normal.end(), [&](const std::string& l) {
    // Cutting after the last ", " drops the pattern name and leaves the IV text, which can then be
    // looked for among the normal lines.
    return l.starts_with(event[first].substr(0, event[first].rfind(", ") + 2)) && l.ends_with("Normal GBA/DP");
  });
  ASSERT_NE(fromNormal, normal.end());
  // The same five IV words, labelled by the normal patterns.
  const auto base = static_cast<std::size_t>(fromNormal - normal.begin());
  for (std::size_t k = 0; k < 5; ++k) {
    const std::string ivs = event[first + k].substr(0, event[first + k].rfind(", "));
    EXPECT_TRUE(normal[base + k].starts_with(ivs)) << k;
    EXPECT_TRUE(event[first + k].ends_with("(Restricted)")) << k;
  }
}

}  // namespace
}  // namespace velmora
