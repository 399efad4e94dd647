/*
 * Writes spread lists, one row per frame, to code page 932 files and echoes chosen rows to the
 * memo in UTF-8. The three public list methods pick a file name and a model and pass them to
 * writeList, which creates the file, makes the frames from the shared states_ and closes it. The
 * filter decides only what the memo shows; the file gets every frame.
 */
#include "mainform/spread_list.h"

#include <algorithm>

#include "core/traits.h"
#include "core/text/cp932.h"
#include "core/text/cp932_file.h"
#include "core/text/digits.h"
#include "core/text/strprintf.h"

namespace velmora {
namespace {

// A list file (about 180 KB) goes out in one write; a chunk size below that
// would only add hand-overs.
constexpr std::size_t kChunkBytes = 1 << 18;

}  // namespace

// Appends one row without a line end, which the caller adds where it is needed. Frame 7 starts as
// 00007 followed by the frame suffix.
void appendSpreadRow(std::string& out, int frame, u32 pid, const Ivs& iv, TextEncoding encoding) {
  const EncodedNames& names = encodedNames(encoding);
  char row[128];  // the widest row is 5 + 6 + 6 × 3 + 2 × 11 + 4 + 2 + 4 bytes
  char* p = putZeroPadded(row, static_cast<u32>(frame), 5);
  p = putText(p, names.frameSuffix);
  for (const int slot : kDisplayOrder) {
    *p++ = ',';
    p = putTwoDigits(p, iv[static_cast<std::size_t>(slot)]);  // IVs are 0 to 31
  }
  *p++ = ',';
  p = putText(p, names.paddedNatures[natureIndex(pid)]);
  *p++ = ',';
  p = putText(p, names.paddedTypes[static_cast<std::size_t>(hiddenPowerTypeIndex(iv))]);
  *p++ = ',';
  p = putTwoDigits(p, static_cast<u32>(hiddenPowerPower(iv)));  // 30 to 70
  *p++ = ',';
  *p++ = static_cast<char>('1' + abilitySlot(pid));
  *p++ = ',';
  p = putThreeDigits(p, genderValue(pid));
  out.append(row, static_cast<std::size_t>(p - row));
}

std::string noSyncListName(std::int32_t offsetB) { return strprintf("シンクロ無し Normal-DP +%d.txt", offsetB); }

std::string syncListName(int nature, std::int32_t offsetB) {
  return strprintf("シンクロ有り(%02d - %s) Normal-DP + %d.txt", nature, natureNames[static_cast<std::size_t>(nature)],
                   offsetB);
}

// Offset 0 has a name of its own, so that list never shares a file with an offset one.
std::string plainListName(std::int32_t offsetB) {
  return offsetB != 0 ? strprintf("徘徊 Normal-DP +%d.txt", offsetB) : std::string("補正無しリスト Normal-DP.txt");
}

SpreadListWriter::SpreadListWriter(u32 t0, std::int32_t offsetB, const CandidateFilter& filter, Output output)
    : states_(t0), offsetB_(offsetB), filter_(filter), output_(std::move(output)) {}

// Returns false after reporting through cannotCreate, whether creating or closing failed. nature
// matters only to the Sync model.
bool SpreadListWriter::writeList(const std::string& name, Model model, u32 nature, bool headerToMemo,
                                 bool rowsToMemo) {
  Cp932File file;
  if (!file.create(name)) {
    output_.cannotCreate(name);
    return false;
  }
  // This waits until the file exists, so a failed creation leaves no header in the memo.
  if (headerToMemo) output_.memoLine(kListHeader);
  ChunkedOutput out(file, kChunkBytes);
  // The reference is used across hand-overs, so it relies on buffer() staying the same object
  // throughout.
  std::string& bytes = out.buffer();
  bytes += toCp932(kListHeader);
  bytes += "\r\n";
  std::string shown;
  for (int j = 0; j < kListFrames; ++j) {
    const gen4::SpreadFrame frame = model == Model::NoSync ? gen4::noSyncFrame(states_, j, offsetB_)
                              : model == Model::Sync ? gen4::syncFrame(states_, j, offsetB_, nature)
                                                     : gen4::plainFrame(states_, j);
    const Ivs ivs = unpackIvs(frame.ivWord);
    appendSpreadRow(bytes, j, frame.pid, ivs, TextEncoding::Cp932);
    bytes += "\r\n";
    out.maybeHandOver();
    // The row is formatted a second time for the memo, because the file's bytes are in another
    // encoding.
    if (rowsToMemo && listRowShown(filter_, frame.pid, ivs)) {
      shown.clear();
      appendSpreadRow(shown, j, frame.pid, ivs, TextEncoding::Utf8);
      output_.memoLine(shown);
    }
  }
  // The last partial chunk has to be handed over before the file is closed.
  out.finish();
  // A late failure is noticed only here, when the memo already holds the rows it was given.
  if (!file.close()) {
    output_.cannotCreate(name);
    return false;
  }
  return true;
}

void SpreadListWriter::writeNoSyncList() {
  writeList(noSyncListName(offsetB_), Model::NoSync, 0, true, true);
}

void SpreadListWriter::writeSyncList(int syncIndex) {
  // The nature's two lines come before its file is created, and stay when it cannot be.
  for (int n = 0; n < 25; ++n) {
    // Index 25 stands for all natures: 3 writes one list, 25 writes all 25, and other values
    // outside 0 to 24 write none.
    if (n != syncIndex && syncIndex != 25) continue;
    output_.memoLine(strprintf("シンクロ %s", natureNames[static_cast<std::size_t>(n)]));
    output_.memoLine(kListHeader);
    // The first failure ends the whole run, without the closing dashes and without trying the
    // remaining natures.
    if (!writeList(syncListName(n, offsetB_), Model::Sync, static_cast<u32>(n), false, true)) return;
    output_.memoLine(std::string(52, '-'));
  }
}

void SpreadListWriter::writePlainList(bool rowsToMemo) {
  // The header goes to the memo even when rowsToMemo is false; only the rows are held back.
  writeList(plainListName(offsetB_), Model::Plain, 0, true, rowsToMemo);
}

}  // namespace velmora
