// Arbitrary bytes as a dropped record, through the whole check: reading the
// fields, the PID and IV check and the scan must never crash, and the check
// always opens with the record's PID line.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/record/pid_check.h"
#include "core/record/pkm.h"
#include "core/text/strprintf.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RecordBuffer record;
  record.fill(0xFF);  // a byte past the end of a short file
  std::memcpy(record.data(), data, size < record.size() ? size : record.size());
  clspkm pkm;
  pkm.setData(&record);
  const auto ids = pkm.readIds();
  const auto ivs = pkm.readIvs();
  (void)pkm.readDates();
  const auto lines = checkDroppedPid(ids.pid, ivs.dword);
  if (lines.size() < 2 || lines[0] != strprintf("PID: %08X IVs: %08X", ids.pid, ivs.dword)) std::abort();
  const auto scan = scanPidSeeds(ids.pid);
  // Each way of drawing the PID opens one block of the scan, and has at most
  // one nature line in the check.
  std::size_t ways = 0, natureLines = 0;
  for (const auto& line : scan) ways += line.rfind("パターン", 0) == 0;
  for (const auto& line : lines) natureLines += line[0] == '-';
  if (natureLines > ways) std::abort();
  if (ways == 0 && (lines.size() != 2 || lines[1] != "PIDを逆算できない")) std::abort();
  return 0;
}
