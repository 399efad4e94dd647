/*
 * Checks how a stored record is read and how its PID is then tested against its IVs. The reading
 * tests cover field offsets in a buffer and which paths count as record files. The PID tests cover
 * the two ways a check can fail: no seed gives the PID, or a seed does but the IVs do not fit.
 */
#include <gtest/gtest.h>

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
#include "test_files.h"

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

TEST(Record, ReadsLittleEndianFieldsAtTheirOffsets) {
  RecordBuffer b{};
  const std::uint8_t bytes[] = {0x71, 0x0B, 0xEA, 0x84};
  std::copy(std::begin(bytes), std::end(bytes), b.begin());
  // Two 16-bit ids, low byte first: 0x8554 is 34132 and 0x506D is 20589.
  b[12] = 0x54, b[13] = 0x85, b[14] = 0x6D, b[15] = 0x50;
  b[56] = 0x8A, b[57] = 0x59, b[58] = 0x70, b[59] = 0x7A;
  b[120] = 9, b[121] = 3, b[122] = 15, b[123] = 10, b[124] = 12, b[125] = 31;
  clspkm pkm;
  pkm.setData(&b);
  EXPECT_EQ(pkm.readIds().pid, 0x84EA0B71u);
  EXPECT_EQ(pkm.readIds().trainerId, 34132u);
  EXPECT_EQ(pkm.readIds().secretId, 20589u);
  EXPECT_EQ(pkm.readIvs().dword, 0x7A70598Au);
  // The egg flag is bit 30 of the IV word, which is set in 0x7A70598A.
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
  // Bytes the file does not supply read as 0xFF up to the end of the buffer, not as zero.
  EXPECT_EQ((*shortFile)[4], 0xFF);  // past the end
  EXPECT_EQ((*shortFile)[134], 0xFF);

  std::filesystem::create_directory("folder");
  EXPECT_FALSE(readRecordFile("folder"));
  EXPECT_FALSE(readRecordFile("missing.pkm"));
#ifndef _WIN32
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  // Opening a FIFO for reading normally blocks until something writes to it, so a plain open would
  // hang the test here.
  EXPECT_FALSE(readRecordFile("fifo"));  // and does not wait for a writer
  EXPECT_FALSE(readRecordFile("/dev/null"));
#endif
}

TEST(PidCheck, APidThatNoPairOfDrawsGives) {
  u32 pid = 0x12345678u;
  ChainLookup::Results out;
  while (ChainLookup::instance().secondDraws(pid & 0xFFFFu, pid >> 16, out) != 0) ++pid;
  // The loop has stopped at the first PID from 0x12345678 upwards that has no chain, so the check
  // and the scan must both come back without a seed.
  EXPECT_EQ(checkDroppedPid(pid, 0), (Lines{strprintf("PID: %08X IVs: 00000000", pid), "PIDを逆算できない"}));
  EXPECT_TRUE(scanPidSeeds(pid).empty());
}

TEST(PidCheck, IvsThatDoNotFollowThePid) {
  const Lines lines = checkDroppedPid(0x84EA0B71u, 0x00000000u);
  // The seed line still appears, because the PID itself can be reached; only the IVs fail.
  EXPECT_EQ(lines, (Lines{"PID: 84EA0B71 IVs: 00000000", "-13 : A031551D", "見つからない"}));
}

}  // namespace
}  // namespace velmora
