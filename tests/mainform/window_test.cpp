/*
 * Drives the main window through a form held in memory and checks the table its controls are built
 * from. The window tests fill fields by name, click a button and read back memo lines, field texts
 * and error messages; each starts from the texts the window has on creation, which some
 * expectations include. The table tests need no window: they walk controlTable() and look up
 * parents and sizes with findControl().
 */
#include "window_fixture.h"

#include <set>

#include "mainform/controls.h"

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

TEST_F(WindowTest, StartsWithTheTableTextsAndWhatCreationWrites) {
  EXPECT_EQ(lines("ListMemo"), Lines{"ListMemo"});
  EXPECT_EQ(lines("CheckMemo"), Lines{"計算間違いがあるかも"});
  EXPECT_EQ(form_.text("ListIVNature"), "がんばりや");
  EXPECT_EQ(form_.itemIndex("ListIVNature"), 0);
  EXPECT_EQ(form_.text("ListSync"), "ようき");
  // Natures count from 0 in the lists, so ようき is 13 and がんばりや is 0.
  EXPECT_EQ(form_.itemIndex("ListSync"), 13);
  EXPECT_EQ(form_.text("r4value"), "0x25A");
  const std::pair<const char*, const char*> date[] = {{"Edityy", "2009"}, {"Editmm", "03"}, {"Editdd", "15"},
                                                      {"Edithh", "15"},   {"Editnn", "30"}, {"Editss", "45"}};
  for (const auto& [field, text] : date) EXPECT_EQ(form_.text(field), text) << field;
  EXPECT_TRUE(form_.acceptsDrops());
  EXPECT_EQ(form_.text("GPID"), "2034429810");
  EXPECT_EQ(form_.text("Edit1"), "0x3FFFFFFF");
  EXPECT_EQ(form_.text("ListType"), "シンクロ有り");
  EXPECT_TRUE(form_.checked("Check3"));
  EXPECT_FALSE(form_.checked("Check4"));
  EXPECT_TRUE(form_.checked("ShinyCheck1"));
  // One entry more than the 25 natures; the Hidden Power list below likewise has one more than the
  // 16 types.
  EXPECT_EQ(form_.itemCount("ListSync"), 26u);
  EXPECT_EQ(form_.itemCount("NatureList"), 26u);
  EXPECT_EQ(form_.itemCount("ShinyIVHiddenPowerTypeFilter"), 17u);
}

// The set holds the names passed so far, so a parent is found in it only if it stands earlier in
// the table. An empty parent name means that the control sits on the window itself. A failed
// insert means a name used twice.
TEST(ControlTable, NamesAreUniqueAndParentsComeFirst) {
  std::set<std::string> seen;
  for (const auto& c : controlTable()) {
    if (*c.parent) {
      EXPECT_TRUE(seen.count(c.parent)) << c.name;
      EXPECT_EQ(findControl(c.parent)->kind, ControlKind::Group) << c.name;
    }
    EXPECT_TRUE(seen.insert(c.name).second) << c.name;
  }
  // The first view shows STEP-1, STEP-2, the offsets and ListMemo; the rest lies right or below.
  for (const char* name : {"GroupBox6", "GroupBox7", "GroupBox11", "ListMemo"}) {
    const auto* c = findControl(name);
    EXPECT_LE(c->x + c->width, kClientWidth) << name;
    EXPECT_LE(c->y + c->height, kClientHeight) << name;
  }
  for (const char* name : {"GroupBox10", "GroupBox2", "GroupBox3", "Button4", "Edityy", "Button11"}) {
    const auto* c = findControl(name);
    // One edge at or past the client size is enough: the control then starts wholly outside the
    // first view.
    EXPECT_TRUE(c->x >= kClientWidth || c->y >= kClientHeight) << name;
  }
}

// A multiset keeps repeats, so a control listed twice counts 2 and fails just as one left out
// does. Groups, labels, hidden and disabled controls must count 0.
TEST(ControlTable, TabReachesEveryControlThatTakesTheKeyboardOnce) {
  std::multiset<std::string> inOrder(tabOrder().begin(), tabOrder().end());
  for (const auto& c : controlTable()) {
    const bool takesKeys = c.kind != ControlKind::Group && c.kind != ControlKind::Label && c.visible && c.enabled;
    EXPECT_EQ(inOrder.count(c.name), takesKeys ? 1u : 0u) << c.name;
  }
  EXPECT_EQ(inOrder.size(), tabOrder().size());
}

// Every control lies inside its group, below the caption that sits in the
// group's top frame line and clear of the other three lines.
TEST(ControlTable, NoControlCrossesTheFrameOfItsGroup) {
  // A control's x and y count from its group's corner, which is why they are compared with the
  // group's width and height and not with its position.
  constexpr int kFrameTop = 12, kFrameSide = 2;
  for (const auto& c : controlTable()) {
    if (!*c.parent || !c.visible) continue;
    const auto* group = findControl(c.parent);
    EXPECT_GE(c.x, kFrameSide) << c.name;
    EXPECT_GE(c.y, kFrameTop) << c.name;
    EXPECT_LE(c.x + c.width, group->width - kFrameSide) << c.name;
    EXPECT_LE(c.y + c.height, group->height - kFrameSide) << c.name;
  }
}

// The word packs five bits a stat from the lowest up: HP 10, Atk 12, Def 22, Spe 0, SpA 7, SpD 29
// give 3A70598A. Nature 15 is 0F, and 84EA0B71 leaves 15 when divided by 25. Its low byte 0x71 is
// the gender value 113.
TEST_F(WindowTest, Step1FindsTheSeedAndLeavesIt) {
  setIvs("List", {"10", "12", "22", "7", "29", "0"});
  form_.pick("ListIVNature", 15);
  form_.click("Button19");
  EXPECT_EQ(lines("ListMemo"), (Lines{"ListMemo", "IVs 3a70598a , 0F",
                                      "候補1 = 2684AD1F , 性格 = 84EA0B71 ひかえめ, 特性値 = 2 性別値 = 113",
                                      std::string(60, '-')}));
  EXPECT_EQ(form_.text("ListSeed"), "0x2684AD1F");

  // A second press appends a second block.
  form_.click("Button19");
  // One opening line and two blocks of three lines.
  EXPECT_EQ(lines("ListMemo").size(), 7u);
}

TEST_F(WindowTest, Step1WithATypedNatureFindsNothing) {
  setIvs("List", {"10", "12", "22", "7", "29", "0"});
  // The text matches no entry of the list, so the nature has no number and prints as FFFFFFFF; the
  // seed field then gets the message in place of a seed.
  form_.type("ListIVNature", "ひかえめ!");
  form_.click("Button19");
  EXPECT_EQ(lines("ListMemo")[1], "IVs 3a70598a , FFFFFFFF");
  EXPECT_EQ(form_.text("ListSeed"), "見つからない");
}

// The fields are read before anything is written, so the bad fourth field leaves both the memo and
// the seed typed earlier as they were.
TEST_F(WindowTest, Step1StopsAtABadFieldBeforeWritingAnything) {
  setIvs("List", {"10", "12", "22", "7", "29", "0"});
  form_.type("ListSAtk", "abc");
  form_.type("ListSeed", "1234");
  form_.click("Button19");
  EXPECT_EQ(errors(), Lines{"'abc' は整数ではありません."});
  EXPECT_EQ(lines("ListMemo"), Lines{"ListMemo"});
  EXPECT_EQ(form_.text("ListSeed"), "1234");
}

// Values are added to the word without a mask: 32 in HP is bit 5 and comes back as Atk 1, and -1
// sets all 32 bits. In the last case 0x1F, $1F, x1F and a leading space all read as 31, and Spe 7
// lands at bit 15, giving 0x01F3FFFF.
TEST_F(WindowTest, ArrowsCarryIvsBetweenFieldsAndWord) {
  struct Case {
    std::array<const char*, 6> fields;  // HP, Atk, Def, SpA, SpD, Spe
    const char* word;
    std::array<const char*, 6> back;
  } const cases[] = {
      {{"31", "31", "31", "31", "31", "31"}, "0x3FFFFFFF", {"31", "31", "31", "31", "31", "31"}},
      {{"32", "0", "0", "0", "0", "0"}, "0x00000020", {"0", "1", "0", "0", "0", "0"}},
      {{"-1", "0", "0", "0", "0", "0"}, "0xFFFFFFFF", {"31", "31", "31", "31", "31", "31"}},
      {{"0", "0", "0", "0", "0", "31"}, "0x000F8000", {"0", "0", "0", "0", "0", "31"}},
      {{"0x1F", "$1F", "x1F", " 31", "0", "7"}, "0x01F3FFFF", {"31", "31", "31", "31", "0", "7"}},
  };
  for (const auto& c : cases) {
    setIvs("GIV", c.fields);
    form_.click("Button15");
    EXPECT_EQ(form_.text("Edit1"), c.word);
    // The nines make sure that the values compared below were written by the second arrow and are
    // not those typed before.
    setIvs("GIV", {"9", "9", "9", "9", "9", "9"});
    form_.click("Button1");
    static const char* const names[6] = {"GIVHP", "GIVAtk", "GIVDef", "GIVSAtk", "GIVSDef", "GIVAgi"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(form_.text(names[k]), c.back[k]) << c.word << " " << names[k];
  }
  EXPECT_TRUE(errors().empty());
}

TEST_F(WindowTest, LeftArrowReadsDecimalAndIgnoresTheTopBits) {
  // 1073741823 is 0x3FFFFFFF, six times 31. Bits 30 and 31 belong to no stat, so a word with only
  // those set reads as six zeros.
  for (const auto& [word, value] : {std::pair{"1073741823", "31"}, {"0x40000000", "0"}, {"0xC0000000", "0"}}) {
    form_.type("Edit1", word);
    form_.click("Button1");
    for (const char* name : {"GIVHP", "GIVAtk", "GIVDef", "GIVSAtk", "GIVSDef", "GIVAgi"})
      EXPECT_EQ(form_.text(name), value) << word;
  }
}

TEST_F(WindowTest, AFailedArrowChangesNoField) {
  setIvs("GIV", {"1", "2", "3", "4", "5", "abc"});
  form_.click("Button15");
  EXPECT_EQ(form_.text("Edit1"), "0x3FFFFFFF");
  // A space after the number is an error, though one before it is accepted. Edit1 still held its
  // opening value until here, as the failed right arrow wrote nothing.
  form_.type("Edit1", "0x3FFFFFFF ");
  form_.click("Button1");
  EXPECT_EQ(form_.text("GIVHP"), "1");
  EXPECT_EQ(form_.text("GIVAgi"), "abc");
  EXPECT_EQ(errors(), (Lines{"'abc' は整数ではありません.", "'0x3FFFFFFF ' は整数ではありません."}));
}

TEST_F(WindowTest, RightArrowReadsSpeedBeforeTheSpecialStats) {
  // The fields are read HP, Atk, Def, Spe, SpA, SpD: with two bad fields, Speed's error shows.
  setIvs("GIV", {"0", "0", "0", "bad-spa", "0", "bad-spe"});
  form_.click("Button15");
  EXPECT_EQ(errors(), Lines{"'bad-spe' は整数ではありません."});
}

TEST_F(WindowTest, CopiesAndClearsCheckMemo) {
  form_.appendLine("CheckMemo", "second");
  form_.click("Button4");
  EXPECT_EQ(form_.clipboard(), "計算間違いがあるかも\nsecond");
  form_.click("Button7");
  EXPECT_TRUE(lines("CheckMemo").empty());
  EXPECT_EQ(lines("ListMemo"), Lines{"ListMemo"});
}

}  // namespace
}  // namespace velmora
