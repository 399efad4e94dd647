// The spread lists: for each of the next 3,000 frames after a seed, the
// creature an encounter started there would be, without Synchronize, with
// Synchronize for a nature, or plain (roaming, uncorrected). Files in code
// page 932 with CR LF; the rows that pass the filter are also shown.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gen4/spread_frames.h"
#include "mainform/candidate_filter.h"
#include "core/prng.h"
#include "mainform/row_texts.h"
#include "core/traits.h"

namespace velmora {

inline constexpr int kListFrames = 3000;
inline constexpr const char* kListHeader = "回数,H,A,B,C,D,S,性格,めざぱタイプ,めざぱ威力,特性値,性別値";

// The row "%05d回目,%02d,…,%-10s,%-10s,%02d,%d,%03d" of a frame, without
// line end, in the encoding.
void appendSpreadRow(std::string& out, int frame, u32 pid, const Ivs& ivs, TextEncoding encoding);

// Whether a row is also shown: the filter's PID test (with the gender value
// bounded from above), then its IV test.
inline bool listRowShown(const CandidateFilter& filter, u32 pid, const Ivs& ivs) {
  return filter.pidPasses(pid) && filter.ivsPass(ivs);
}

std::string noSyncListName(std::int32_t offsetB);
std::string syncListName(int nature, std::int32_t offsetB);
std::string plainListName(std::int32_t offsetB);

// The three writers of one click. Files go into the working directory; the
// rows the filter passes are also shown.
class SpreadListWriter {
 public:
  struct Output {
    std::function<void(const std::string&)> memoLine;      // a line for ListMemo
    std::function<void(const std::string&)> cannotCreate;  // a file that could not be written
  };
  SpreadListWriter(u32 t0, std::int32_t offsetB, const CandidateFilter& filter, Output output);

  void writeNoSyncList();
  // One nature, or all 25 for syncIndex 25; nothing for any other index.
  void writeSyncList(int syncIndex);
  void writePlainList(bool rowsToMemo);

 private:
  enum class Model { NoSync, Sync, Plain };
  // Writes the header and 3,000 rows; false when the file could not be
  // created or written, which is reported.
  bool writeList(const std::string& name, Model model, u32 nature, bool headerToMemo, bool rowsToMemo);

  gen4::ListStates states_;
  std::int32_t offsetB_;
  CandidateFilter filter_;
  Output output_;
};

}  // namespace velmora
