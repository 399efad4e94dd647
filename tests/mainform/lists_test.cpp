/*
 * Checks the lists that Button16 writes from a seed: Synchronize, no Synchronize, roaming and
 * plain. The fixture types seed 0 and works in a temporary folder; a test sets fields, clicks,
 * then compares the files with the rows shown in ListMemo and the progress in CheckMemo. Files
 * hold the full 3000 rows in CP932, while the memo shows only rows that pass the filter.
 */
#include <algorithm>
#include <filesystem>

#include "mainform/candidate_filter.h"
#include "mainform/spread_list.h"
#include "temp_dir.h"
#include "core/text/cp932.h"
#include "window_fixture.h"

namespace velmora {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

class ListsTest : public WindowTest {
 protected:
  // A fixed seed makes the rows repeatable. The folder member already exists when this body runs.
  ListsTest() { form_.type("ListSeed", "0"); }

  // Cuts the raw bytes at CR LF. A tail without one comes back marked, so a missing line end shows
  // up as a mismatch; an empty file gives no lines.
  Lines fileLines(const std::string& name) {
    Lines out;
    const std::string bytes = readFile(name);
    std::size_t at = 0;
    while (at < bytes.size()) {
      const std::size_t end = bytes.find("\r\n", at);
      if (end == std::string::npos) {
        out.push_back("(no CR LF) " + bytes.substr(at));
        break;
      }
      out.push_back(bytes.substr(at, end - at));
      at = end + 2;
    }
    return out;
  }
  Lines files() const {
    Lines names;
    for (const auto& e : fs::directory_iterator(dir_.path())) names.push_back(utf8Name(e.path().filename()));
    // Directory iteration has no guaranteed order, so the names are sorted before tests compare
    // them.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Expected text is UTF-8 in the source, but the files are CP932.
  static std::string cp(const char* utf8) { return toCp932(utf8); }
  std::ptrdiff_t count(const char* memo, const std::string& line) {
    return std::count(lines(memo).begin(), lines(memo).end(), line);
  }

  TempWorkingDirectory dir_;
};

TEST_F(ListsTest, DefaultsWriteTheSynchronizeAndPlainListsByteForByte) {
  form_.click("Button16");
  // The state one step before seed 0: stepping 0A3561A1 gives 00000000.
  EXPECT_EQ(lines("CheckMemo").back(), "0A3561A1");
  EXPECT_EQ(files(), (Lines{"シンクロ有り(13 - ようき) Normal-DP + 0.txt", "補正無しリスト Normal-DP.txt"}));

  const Lines sync = fileLines("シンクロ有り(13 - ようき) Normal-DP + 0.txt");
  // The header and rows 0 to 2999.
  ASSERT_EQ(sync.size(), 3001u);
  EXPECT_EQ(sync[0], cp("回数,H,A,B,C,D,S,性格,めざぱタイプ,めざぱ威力,特性値,性別値"));
  EXPECT_EQ(sync[1], cp("00000回目,21,02,10,02,07,28,わんぱく  ,はがね    ,64,1,196"));  // Synchronize fails
  EXPECT_EQ(sync[2], cp("00001回目,04,20,14,00,25,20,ようき    ,はがね    ,32,1,106"));  // Synchronize holds
  EXPECT_TRUE(sync[3000].starts_with(cp("02999回目,")));
  const Lines plain = fileLines("補正無しリスト Normal-DP.txt");
  ASSERT_EQ(plain.size(), 3001u);
  // Row 0 uses PID 0x5271E97E: its low byte 0x7E is the gender value 126, and its even low bit
  // gives ability 1.
  EXPECT_EQ(plain[1], cp("00000回目,16,13,12,18,03,02,やんちゃ  ,ほのお    ,65,1,126"));

  // ListMemo: the nature, the header, the rows the filter (ようき) lets through, hyphens; the plain header.
  const Lines& memo = lines("ListMemo");
  EXPECT_EQ(memo[0], "シンクロ ようき");
  EXPECT_EQ(memo[1], kListHeader);
  EXPECT_EQ(memo[2], "00001回目,04,20,14,00,25,20,ようき    ,はがね    ,32,1,106");
  EXPECT_EQ(memo[memo.size() - 2], std::string(52, '-'));
  EXPECT_EQ(memo.back(), kListHeader);
  for (std::size_t i = 2; i + 2 < memo.size(); ++i) EXPECT_NE(memo[i].find("ようき    ,"), std::string::npos) << memo[i];
}

TEST_F(ListsTest, WithoutSynchronizeAndRoaming) {
  form_.pick("ListType", 0);
  // With no nature filter the memo gets every row, which makes its size predictable.
  form_.type("ListNatureFilter", "指定無し");
  form_.click("Button16");
  EXPECT_EQ(fileLines("シンクロ無し Normal-DP +0.txt")[1], cp("00000回目,17,30,15,05,14,22,なまいき  ,むし      ,59,1,196"));
  EXPECT_EQ(lines("ListMemo").size(), 3002u);  // header, every row, the plain list's header
  EXPECT_EQ(lines("ListMemo")[1], "00000回目,17,30,15,05,14,22,なまいき  ,むし      ,59,1,196");

  form_.pick("ListType", 2);  // 徘徊: the plain list twice, rows shown once
  form_.click("Button16");
  EXPECT_EQ(lines("ListMemo").size(), 3002u);
  EXPECT_EQ(lines("ListMemo")[1], "00000回目,16,13,12,18,03,02,やんちゃ  ,ほのお    ,65,1,126");
  EXPECT_EQ(lines("ListMemo").back(), kListHeader);
  // Kept from offset B 0, so the comparison below shows that the roaming rows equal the plain rows
  // and that B = 3 changes only the name.
  const Lines plainB0 = fileLines("補正無しリスト Normal-DP.txt");

  form_.type("ListOffsetB", "3");  // the roaming list is named by B but does not use it
  form_.click("Button16");
  EXPECT_EQ(fileLines("徘徊 Normal-DP +3.txt"), plainB0);
}

TEST_F(ListsTest, AllNaturesWriteTwentyFiveBlocks) {
  // Item 25, after the natures 0 to 24, stands for all of them: 25 files, plus the plain list,
  // which sorts last.
  form_.pick("ListSync", 25);
  form_.click("Button16");
  const Lines names = files();
  ASSERT_EQ(names.size(), 26u);
  EXPECT_EQ(names.front(), "シンクロ有り(00 - がんばりや) Normal-DP + 0.txt");
  EXPECT_EQ(names[24], "シンクロ有り(24 - きまぐれ) Normal-DP + 0.txt");
  EXPECT_EQ(count("ListMemo", std::string(52, '-')), 25);
  // One header per nature and one for the plain list.
  EXPECT_EQ(count("ListMemo", kListHeader), 26);
  EXPECT_EQ(lines("ListMemo")[0], "シンクロ がんばりや");

  form_.type("ListSync", "ようき!");  // no item: no Synchronize list at all
  form_.click("Button16");
  EXPECT_EQ(lines("ListMemo"), Lines{kListHeader});
}

TEST_F(ListsTest, OffsetAStepsTheSeedAndNeverBackwards) {
  form_.pick("ListType", 2);
  form_.type("ListOffsetA", "0");
  // Stepping the seed by hand with offset 0 must equal seed 0 with offset 1, checked further down.
  // A negative offset counts as 0.
  form_.type("ListSeed", "0x00006073");  // seed 0 stepped once
  form_.click("Button16");
  const Lines a0 = fileLines("補正無しリスト Normal-DP.txt");
  form_.type("ListOffsetA", "-5");
  form_.click("Button16");
  EXPECT_EQ(fileLines("補正無しリスト Normal-DP.txt"), a0);
  form_.type("ListOffsetA", "1");
  form_.type("ListSeed", "0");
  form_.click("Button16");
  EXPECT_EQ(fileLines("補正無しリスト Normal-DP.txt"), a0);
  form_.type("ListOffsetA", "0x7FFFFFFF");  // a jump, not two billion steps
  form_.click("Button16");
  EXPECT_EQ(fileLines("補正無しリスト Normal-DP.txt").size(), 3001u);
}

TEST_F(ListsTest, FilterFieldsTakeTheirDefaultsAndLowBytes) {
  // 300 keeps its low byte, 300 - 256 = 44. Text that is no number falls back to the field's
  // default without stopping the lists: 16 for the HP minimum, 0 for the hidden power minimum and
  // the gender limit.
  form_.type("ListGenderFilter", "300");
  form_.type("ListIVHPFilter", "abc");
  form_.type("ListHiddenValueFilter", "x");
  form_.click("Button16");
  EXPECT_EQ(window_.shinyFilter().genderLimit, 44);
  EXPECT_EQ(window_.shinyFilter().ivMin[kHp], 16);
  EXPECT_EQ(window_.shinyFilter().hiddenPowerMin, 0);
  for (const auto& line : lines("ListMemo")) {
    // Rows start with a zero-padded number, which tells them from nature lines, headers and
    // hyphens. The last three characters are the gender value, an upper bound here; HP follows the
    // first comma.
    if (!line.starts_with("0")) continue;
    EXPECT_LE(std::stoi(line.substr(line.size() - 3)), 44);
    EXPECT_GE(std::stoi(line.substr(line.find(',') + 1, 2)), 16);
  }
  form_.type("ListGenderFilter", "abc");
  form_.click("Button16");
  EXPECT_EQ(window_.shinyFilter().genderLimit, 0);

  form_.type("ListGenderFilter", "255");
  const Lines before = fileLines("補正無しリスト Normal-DP.txt");
  // Hidden power ends at 70, so no row passes. The plain file stays the same because the filter
  // acts on the memo, not on the files.
  form_.type("ListHiddenValueFilter", "71");
  form_.click("Button16");
  EXPECT_EQ(lines("ListMemo"), (Lines{"シンクロ ようき", kListHeader, std::string(52, '-'), kListHeader}));
  EXPECT_EQ(fileLines("補正無しリスト Normal-DP.txt"), before);
}

// The order of reading shows in what is left behind. A bad seed stops before the state line
// appears in CheckMemo, a bad offset B only after it, and both stop before a file is created. An
// unknown list type ends with a failure line instead.
TEST_F(ListsTest, BadInputStopsWhereItIsRead) {
  form_.type("ListSeed", "見つからない");
  form_.click("Button16");
  EXPECT_TRUE(lines("ListMemo").empty());
  EXPECT_EQ(lines("CheckMemo"), Lines{"計算間違いがあるかも"});
  form_.type("ListSeed", "0");
  form_.type("ListOffsetB", "1.5");
  form_.click("Button16");
  EXPECT_EQ(lines("CheckMemo").back(), "0A3561A1");
  EXPECT_TRUE(files().empty());
  EXPECT_EQ(errors(), (Lines{"'見つからない' は整数ではありません.", "'1.5' は整数ではありません."}));

  form_.type("ListOffsetB", "0");
  form_.type("ListType", "シンクロ");
  form_.click("Button16");
  EXPECT_EQ(lines("CheckMemo").back(), "処理失敗");
  EXPECT_TRUE(lines("ListMemo").empty());
  EXPECT_TRUE(files().empty());
}

TEST_F(ListsTest, AFileThatCannotBeCreatedIsReportedAndTheRestGoesOn) {
  // A directory of that name blocks the Synchronize file but not the plain list after it.
  fs::create_directory(utf8Path("シンクロ有り(13 - ようき) Normal-DP + 0.txt"));  // stands where the file would go
  form_.click("Button16");
  ASSERT_EQ(form_.boxes().size(), 1u);
  EXPECT_EQ(form_.boxes()[0].kind, ShownBox::Message);
  EXPECT_EQ(form_.boxes()[0].text,
            "出力用ファイルが作れません。別のアプリケーションなどで開いている場合は閉じてから再度試してみてください");
  // The nature's two lines stay; no rows, no hyphens; the plain list is still written.
  EXPECT_EQ(lines("ListMemo"), (Lines{"シンクロ ようき", kListHeader, kListHeader}));
  EXPECT_EQ(fileLines("補正無しリスト Normal-DP.txt").size(), 3001u);
}

}  // namespace
}  // namespace velmora
