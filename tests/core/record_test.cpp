#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>

#include "core/record/pid_check.h"
#include "core/record/pkm.h"
#include "core/chain_lookup.h"
#include "temp_dir.h"
#include "core/text/strprintf.h"
#include "window_fixture.h"

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

void writeRecord(const std::string& path, u32 pid, u32 ivDword, std::size_t size = 136) {
  std::string bytes(size, '\0');
  for (int i = 0; i < 4 && static_cast<std::size_t>(i) < size; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>(pid >> (8 * i));
  for (int i = 0; i < 4 && 56u + static_cast<std::size_t>(i) < size; ++i)
    bytes[56 + static_cast<std::size_t>(i)] = static_cast<char>(ivDword >> (8 * i));
  std::ofstream(path, std::ios::binary) << bytes;
}

const Lines kRecordLines = {
    "PID: 84EA0B71 IVs: 3A70598A",          "-13 : A031551D",
    "good : 84EA22A2",                      "パターン1 : 84EA22A2",
    "ヒット　→　パターン4242 : 97190EE8",  "ヒット　→　パターン20545 : BB19024B",
    "ヒット　→　パターン24748 : 9A190C76", "ヒット　→　パターン25019 : A4190E61",
};

TEST(Record, ReadsLittleEndianFieldsAtTheirOffsets) {
  RecordBuffer b{};
  const std::uint8_t bytes[] = {0x71, 0x0B, 0xEA, 0x84};
  std::copy(std::begin(bytes), std::end(bytes), b.begin());
  b[12] = 0x54, b[13] = 0x85, b[14] = 0x6D, b[15] = 0x50;
  b[56] = 0x8A, b[57] = 0x59, b[58] = 0x70, b[59] = 0x7A;
  b[120] = 9, b[121] = 3, b[122] = 15, b[123] = 10, b[124] = 12, b[125] = 31;
  clspkm pkm;
  pkm.setData(&b);
  EXPECT_EQ(pkm.readIds().pid, 0x84EA0B71u);
  EXPECT_EQ(pkm.readIds().trainerId, 34132u);
  EXPECT_EQ(pkm.readIds().secretId, 20589u);
  EXPECT_EQ(pkm.readIvs().dword, 0x7A70598Au);
  EXPECT_EQ(pkm.readIvs().eggFlag, 1);
  const strCreate d = pkm.readDates();
  EXPECT_EQ((std::array<u32, 6>{d.eggYear, d.eggMonth, d.eggDay, d.metYear, d.metMonth, d.metDay}),
            (std::array<u32, 6>{9, 3, 15, 10, 12, 31}));
}

TEST(Record, OnlyRegularFilesAreRead) {
  TempWorkingDirectory dir;
  writeRecord("short.pkm", 0x84EA0B71u, 0, 4);
  const auto shortFile = readRecordFile("short.pkm");
  ASSERT_TRUE(shortFile.has_value());
  EXPECT_EQ((*shortFile)[3], 0x84);
  EXPECT_EQ((*shortFile)[4], 0xFF);  // past the end
  EXPECT_EQ((*shortFile)[134], 0xFF);

  std::filesystem::create_directory("folder");
  EXPECT_FALSE(readRecordFile("folder"));
  EXPECT_FALSE(readRecordFile("missing.pkm"));
#ifndef _WIN32
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  EXPECT_FALSE(readRecordFile("fifo"));  // and does not wait for a writer
  EXPECT_FALSE(readRecordFile("/dev/null"));
#endif
}

TEST(PidCheck, APidThatNoPairOfDrawsGives) {
  u32 pid = 0x12345678u;
  ChainLookup::Results out;
  while (ChainLookup::instance().secondDraws(pid & 0xFFFFu, pid >> 16, out) != 0) ++pid;
  EXPECT_EQ(checkDroppedPid(pid, 0), (Lines{strprintf("PID: %08X IVs: 00000000", pid), "PIDを逆算できない"}));
  EXPECT_TRUE(scanPidSeeds(pid).empty());
}

TEST(PidCheck, IvsThatDoNotFollowThePid) {
  const Lines lines = checkDroppedPid(0x84EA0B71u, 0x00000000u);
  EXPECT_EQ(lines, (Lines{"PID: 84EA0B71 IVs: 00000000", "-13 : A031551D", "見つからない"}));
}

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
  writeRecord("egg.pkm", 0x84EA0B71u, 0x3A70598Au | 0x40000000u);
  form_.drop({"egg.pkm"});
  EXPECT_EQ(lines("CheckMemo")[2], "PID: 84EA0B71 IVs: 7A70598A");
  EXPECT_EQ(lines("CheckMemo")[4], "good : 84EA22A2");
}

TEST_F(DropTest, AFileThatCannotBeOpenedEndsTheDrop) {
  writeRecord("first.pkm", 0x84EA0B71u, 0x3A70598Au);
  writeRecord("third.pkm", 0x84EA0B71u, 0x3A70598Au);
  std::filesystem::create_directory("second");
  form_.drop({"first.pkm", "second", "third.pkm"});
  Lines expected = {"計算間違いがあるかも", "first.pkm"};
  expected.insert(expected.end(), kRecordLines.begin(), kRecordLines.end());
  expected.emplace_back("second");
  EXPECT_EQ(lines("CheckMemo"), expected);
}

TEST_F(DropTest, AShortFileReadsAsRecordPaddedWith0xFF) {
  writeRecord("short.pkm", 0x84EA0B71u, 0, 4);
  form_.drop({"short.pkm"});
  EXPECT_EQ(lines("CheckMemo")[2], "PID: 84EA0B71 IVs: FFFFFFFF");
  EXPECT_EQ(lines("CheckMemo")[4], "見つからない");
}

TEST_F(DropTest, HiddenButtonChecksTheTypedPidAndIvWord) {
  form_.type("GPID", "0x84EA0B71");
  form_.type("Edit1", "0x3A70598A");
  window_.Button14Click();
  EXPECT_EQ(Lines(lines("CheckMemo").begin() + 1, lines("CheckMemo").end()),
            Lines(kRecordLines.begin(), kRecordLines.begin() + 3));
}

}  // namespace
}  // namespace velmora
