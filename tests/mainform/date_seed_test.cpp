/*
 * Checks the seed built from a date, the trace written to seed.txt and the listing of earlier
 * states. One test calls dateSeed directly; the others drive the window through form_, typing and
 * clicking, then compare fields, memos, message boxes or the file's bytes.
 */
#include <algorithm>

#include "mainform/date_seed.h"
#include "temp_dir.h"
#include "core/text/cp932.h"
#include "window_fixture.h"

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

// The top byte sums month times day, minute and second; the hour follows, and the low half is the
// year minus 2000 plus the last argument. First line: 3*15+30+45 = 120 = 0x78, hour 0x0F, 9+0x25A
// = 0x263. For 1999 the -1 borrows from the bytes above.
TEST(DateSeed, WrapsAroundWithoutMasks) {
  EXPECT_EQ(dateSeed(2009, 3, 15, 15, 30, 45, 0x25A), 0x780F0263u);
  EXPECT_EQ(dateSeed(2009, 12, 31, 23, 59, 59, 0x25A), 0xEA170263u);  // 490 keeps its low byte
  EXPECT_EQ(dateSeed(2000, 1, 1, 0, 0, 0, 0), 0x01000000u);
  EXPECT_EQ(dateSeed(1999, 1, 1, 0, 0, 0, 0), 0x00FFFFFFu);
  EXPECT_EQ(dateSeed(2000, 1, 1, 0, 0, 0, 0x10000), 0x01010000u);  // carries into the hour
}

TEST_F(WindowTest, DateRowGivesTheSeed) {
  form_.click("Button11");
  EXPECT_EQ(form_.text("ListSeed"), "0x780F0263");
  for (const char* field : {"Edityy", "Editmm", "Editdd", "Edithh", "Editnn", "Editss", "r4value"}) form_.type(field, "");
  form_.click("Button11");
  EXPECT_EQ(form_.text("ListSeed"), "0x01000000");
  form_.click("Button12");  // fills in the clock first
  EXPECT_EQ(form_.text("Editss"), "45");
  EXPECT_EQ(form_.text("ListSeed"), "0x780F0009");  // r4value is still empty
  EXPECT_TRUE(errors().empty());
}

TEST_F(WindowTest, TraceFromSeedZero) {
  TempWorkingDirectory dir;
  form_.type("ListSeed", "0");
  form_.click("Button10");
  const std::string bytes = readFile("seed.txt");
  // A PID takes its low half from the row's state and its high half from the next one, so row 2
  // joins E97E and 5271.
  const std::string first3 = toCp932(
      "0000000回目,00000000,PID 0x00000000,30,11,26,19,20,17,(2938E97E)\r\n"
      "0000001回目,00006073,PID 0xE97E0000,17,19,20,13,12,16,(18D85271)\r\n"
      "0000002回目,E97E7B6A,PID 0x5271E97E,16,13,12,18, 3, 2,(072131B0)\r\n");
  EXPECT_EQ(bytes.substr(0, first3.size()), first3);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 65537);
  // The search starts before the final CR LF, so it finds the one that precedes the last row.
  EXPECT_EQ(bytes.substr(bytes.rfind("\r\n", bytes.size() - 3) + 2, 7), "0065536");
  EXPECT_TRUE(lines("CheckMemo") == Lines{"計算間違いがあるかも"});
}

TEST_F(WindowTest, TraceReportsWhatItCannotDo) {
  TempWorkingDirectory dir;
  form_.type("ListSeed", "seed");
  form_.click("Button10");
  EXPECT_FALSE(std::filesystem::exists("seed.txt"));
  // A directory holding the name makes creating the file fail.
  std::filesystem::create_directory("seed.txt");
  form_.type("ListSeed", "0");
  form_.click("Button10");
  ASSERT_EQ(form_.boxes().size(), 2u);
  EXPECT_EQ(form_.boxes()[0].text, "'seed' は整数ではありません.");
  EXPECT_EQ(form_.boxes()[1].kind, ShownBox::Message);
  EXPECT_TRUE(form_.boxes()[1].text.starts_with("出力用ファイルが作れません。"));
}

TEST_F(WindowTest, TenEarlierStates) {
  form_.type("ListSeed", "0x12345678");
  form_.click("Button17");
  const Lines& memo = lines("CheckMemo");
  ASSERT_EQ(memo.size(), 10u);
  // Nearest state first: stepping 50F3A6F9 once gives 12345678.
  EXPECT_EQ((Lines{memo[0], memo[1], memo[2]}), (Lines{"50F3A6F9", "CC8DD4DE", "29002737"}));
  form_.type("ListSeed", "");
  form_.click("Button17");
  EXPECT_TRUE(lines("CheckMemo").empty());  // cleared before the bad seed stopped it
  form_.click("Button13");  // does nothing
  EXPECT_EQ(errors().size(), 1u);
}

}  // namespace
}  // namespace velmora
