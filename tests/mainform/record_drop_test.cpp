// A record dropped on the window: its path and the lines of its check, the
// egg flag shown, a file that cannot be read, and the hidden button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_dir.h"
#include "test_files.h"
#include "window_fixture.h"

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

// The list starts at the PID line. The memo's opening text and the dropped path are not in it, so
// a test that expects them puts them in front.
const Lines kRecordLines = {
    "PID: 84EA0B71 IVs: 3A70598A",          "-13 : A031551D",
    "good : 84EA22A2",                      "パターン1 : 84EA22A2",
    "ヒット　→　パターン4242 : 97190EE8",  "ヒット　→　パターン20545 : BB19024B",
    "ヒット　→　パターン24748 : 9A190C76", "ヒット　→　パターン25019 : A4190E61",
};

class DropTest : public WindowTest {
 protected:
  TempWorkingDirectory dir_;
};

TEST_F(DropTest, ARecordShowsItsPathAndEightLines) {
  writeRecord("rec.pkm", 0x84EA0B71u, 0x3A70598Au);
  form_.drop({"rec.pkm"});
  Lines expected = {"計算間違いがあるかも", "rec.pkm"};
  expected.insert(expected.end(), kRecordLines.begin(), kRecordLines.end());
  EXPECT_EQ(lines("CheckMemo"), expected);
}

TEST_F(DropTest, TheEggFlagIsShownButNotCompared) {
  // 0x3A70598A with bit 30 set is 0x7A70598A. That word is printed in full, yet the good line is
  // the one of the record without the flag.
  writeRecord("egg.pkm", 0x84EA0B71u, 0x3A70598Au | 0x40000000u);
  form_.drop({"egg.pkm"});
  EXPECT_EQ(lines("CheckMemo")[2], "PID: 84EA0B71 IVs: 7A70598A");
  EXPECT_EQ(lines("CheckMemo")[4], "good : 84EA22A2");
}

TEST_F(DropTest, AFileThatCannotBeOpenedEndsTheDrop) {
  writeRecord("first.pkm", 0x84EA0B71u, 0x3A70598Au);
  writeRecord("third.pkm", 0x84EA0B71u, 0x3A70598Au);
  // A directory has a path that can be dropped but cannot be read as a file. Its path is still
  // written, and third.pkm after it leaves no line at all.
  std::filesystem::create_directory("second");
  form_.drop({"first.pkm", "second", "third.pkm"});
  Lines expected = {"計算間違いがあるかも", "first.pkm"};
  expected.insert(expected.end(), kRecordLines.begin(), kRecordLines.end());
  expected.emplace_back("second");
  EXPECT_EQ(lines("CheckMemo"), expected);
}

TEST_F(DropTest, AShortFileReadsAsRecordPaddedWith0xFF) {
  // The IV word passed is 0, yet FFFFFFFF is shown: bytes the file lacks read as 0xFF, while the
  // PID still reads whole.
  writeRecord("short.pkm", 0x84EA0B71u, 0, 4);
  form_.drop({"short.pkm"});
  EXPECT_EQ(lines("CheckMemo")[2], "PID: 84EA0B71 IVs: FFFFFFFF");
  EXPECT_EQ(lines("CheckMemo")[4], "見つからない");
}

TEST_F(DropTest, HiddenButtonChecksTheTypedPidAndIvWord) {
  form_.type("GPID", "0x84EA0B71");
  form_.type("Edit1", "0x3A70598A");
  window_.Button14Click();
  // Index 0 is the text the memo opened with. No path line follows it here, so the check starts at
  // index 1, not 2.
  EXPECT_EQ(Lines(lines("CheckMemo").begin() + 1, lines("CheckMemo").end()),
            Lines(kRecordLines.begin(), kRecordLines.begin() + 3));
}

}  // namespace
}  // namespace velmora
