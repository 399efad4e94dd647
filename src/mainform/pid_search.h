// The shiny PID search and the Restricted search: every PID that passes the
// filter, with each seed and pattern that gives it and IVs that pass, as rows
// of a CSV file in code page 932.
//
// Three parts: PidSearch finds the rows of a PID as small records (pure);
// appendSearchRow turns a record into the exact CSV bytes; writeShinySearch
// and writeRestrictedSearch own the file: header, rows, progress and close.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "mainform/candidate_filter.h"
#include "core/patterns.h"
#include "core/prng.h"
#include "core/traits.h"
#include "core/text/replacing_file.h"

namespace velmora {

inline constexpr const char* kPidSearchHeader =
    "性格値,性格,性別値,特性,HP,こうげき,ぼうぎょ,とくこう,とくぼう,すばやさ,めざぱタイプ,めざぱ威力,パターン,etc";

// One row of a search: a PID, a chain that gives it and one of its patterns.
struct SearchRow {
  u32 pid;
  u32 seed;               // s0 of the chain
  std::size_t structure;  // index into kPatternStructures
  Ivs ivs;
  int hiddenPowerType;
  std::int32_t hiddenPower;
};

// The rows of one filter. The filter's PID test is the caller's to run first:
// these give every row of a PID whose pattern is enabled and whose IVs pass.
class PidSearch {
 public:
  explicit PidSearch(const CandidateFilter& filter, ChainSource source = ChainSource::Lookup)
      : filter_(filter), source_(source) {}

  // The chains of both draw orders that give the PID (the shiny search).
  template <class Emit>
  void rowsOfPid(u32 pid, Emit&& onRow) const {
    for (const DrawOrder order : {DrawOrder::Normal, DrawOrder::Event})
      forEachChainOfPid(
          pid, order,
          [&](const Chain& chain) {
            rowsOfChain(pid, chain, order, onRow);
            return false;
          },
          source_);
  }
  // The event chain from the seed alone (the Restricted search).
  template <class Emit>
  void rowsOfEventChain(const Chain& chain, Emit&& onRow) const {
    rowsOfChain(pidOfChain(chain, DrawOrder::Event), chain, DrawOrder::Event, onRow);
  }

 private:
  // Each structure of the draw order, in table order, whose pattern is
  // enabled and whose IVs pass.
  template <class Emit>
  void rowsOfChain(u32 pid, const Chain& chain, DrawOrder order, Emit&& onRow) const {
    for (std::size_t kind = 0; kind < kPatternStructures.size(); ++kind) {
      const PatternStructure& p = kPatternStructures[kind];
      if (p.order != order || !filter_.patternEnabled(p.flag)) continue;
      const Ivs ivs = unpackIvs(ivWordOfChain(chain, p));
      const int type = hiddenPowerTypeIndex(ivs);
      const std::int32_t power = hiddenPowerPower(ivs);
      if (filter_.ivsPass(ivs, type, power)) onRow(SearchRow{pid, chain[0], kind, ivs, type, power});
    }
  }

  CandidateFilter filter_;
  ChainSource source_;
};

// Rows as lines of the CSV file, in code page 932 with their CR LF. The
// columns that the rows of one PID share are formatted once for the PID.
class SearchRowFormatter {
 public:
  void append(std::string& out, const SearchRow& row);

 private:
  u32 pid_ = 0;
  std::size_t prefixLength_ = 0;  // 0 until the first row
  char prefix_[48];                // "%010u,%s,%03d,%s," of pid_
};

inline void appendSearchRow(std::string& out, const SearchRow& row) { SearchRowFormatter().append(out, row); }

// The eight shiny PIDs of high half h for the IDs (16 bits each), j = 0 to 7.
constexpr u32 shinyPid(u32 h, u32 j, u32 tid, u32 sid) { return (h << 16) | ((tid ^ sid ^ h ^ j) & 0xFFFFu); }

// What a search's writer tells its caller while it runs.
struct SearchReport {
  std::function<void()> started;                   // the file exists and has its header
  std::function<void(const std::string&)> progress;  // a progress line
  unsigned threads = 1;  // the threads the rows are made on (the file is the same for any number)
};

struct SearchFileResult {
  enum Kind {
    Written,       // every row is in the file, which replaced the old one
    CannotCreate,  // nothing was written; the old file is as it was
    Incomplete,    // the file did not take every row; the old file is as it was
  } kind;
  OutputFailure failure = OutputFailure::None;  // why, when not written
  bool operator==(Kind k) const { return kind == k; }
};

// The whole shiny search: high halves 1 to 65535, eight PIDs each, with a
// progress line "約%d%完了" every 1,311 high halves.
SearchFileResult writeShinySearch(const std::string& path, u32 tid, u32 sid, const CandidateFilter& filter,
                                  const SearchReport& report, ChainSource source = ChainSource::Lookup);

// The Restricted search: seeds 0 to 0xEFFF, the PID of each in the event
// draw order, with a progress line "Restrict PID検索中... 約%d%完了" every
// 1,311 seeds from seed 0 on.
SearchFileResult writeRestrictedSearch(const std::string& path, const CandidateFilter& filter,
                                       const SearchReport& report);

}  // namespace velmora
