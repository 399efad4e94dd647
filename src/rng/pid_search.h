// The shiny PID search and the Restricted search: every PID that passes the
// filters, with each seed and pattern that gives it and IVs that pass, as
// rows of a CSV file in code page 932.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "rng/candidate_filter.h"
#include "rng/chain_lookup.h"
#include "rng/patterns.h"
#include "rng/prng.h"

namespace velmora {

class Cp932File;

inline constexpr const char* kPidSearchHeader =
    "性格値,性格,性別値,特性,HP,こうげき,ぼうぎょ,とくこう,とくぼう,すばやさ,めざぱタイプ,めざぱ威力,パターン,etc";

enum class SearchMode { Shiny, Restricted };

// How writePidRows finds the chains of a PID: the lookup, or the literal
// sweep over 65,536 states it replaces (the reference for the tests).
enum class ChainSource { Lookup, Sweep };

// The search over one filter: the cheap PID filters, then the rows of every
// chain that gives the PID. Rows are appended in code page 932, CR LF ended.
class PidSearch {
 public:
  explicit PidSearch(const strShinyFilter& filter, ChainSource source = ChainSource::Lookup);

  SearchMode searchMode = SearchMode::Shiny;
  u32 restrictedSeed = 0;  // the seed of the Restricted search's candidate

  // Nature, gender value (a lower bound here) and ability, in that order.
  bool pidPassesFilters(u32 pid) const;
  // The cheap filters, then the rows of the PID.
  void checkPidFilters(u32 pid, std::string& out) const;
  // In the shiny search the chains of both draw orders; in the Restricted
  // search the event chain of restrictedSeed alone.
  void writePidRows(u32 pid, std::string& out) const;

 private:
  void writeRows(const std::string& prefix, const Chain& chain, DrawOrder order, std::string& out) const;

  strShinyFilter filter_;
  ChainSource source_;
  int typeFilter_;  // -1: any type; 16: a text no type has; else the type index
};

// The eight shiny PIDs of high half h for the IDs (16 bits each), j = 0 to 7.
constexpr u32 shinyPid(u32 h, u32 j, u32 tid, u32 sid) { return (h << 16) | ((tid ^ sid ^ h ^ j) & 0xFFFFu); }

// Reports a progress line; the caller shows it and may flush the file.
using ProgressLine = std::function<void(const std::string&)>;

// The whole shiny search: high halves 1 to 65535, eight PIDs each, with a
// progress line "約%d%完了" every 1,311 high halves. The file gets the rows;
// flushFile is called at every progress line with the rows so far.
void searchShinyPids(u32 tid, u32 sid, const strShinyFilter& filter, Cp932File& file, const ProgressLine& progress,
                     ChainSource source = ChainSource::Lookup);

// The Restricted search: seeds 0 to 0xEFFF, the PID of each in the event
// draw order, with a progress line "Restrict PID検索中... 約%d%完了" every
// 1,311 seeds from seed 0 on.
void searchRestrictedPids(const strShinyFilter& filter, Cp932File& file, const ProgressLine& progress);

}  // namespace velmora
