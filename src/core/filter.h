// Which encounter rows a player wants: the filters of the generator's table
// and of the search.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/creature.h"
#include "core/iv_draws.h"
#include "core/work/search_control.h"

namespace velmora {

inline constexpr std::uint32_t kAllNatures = (1u << 25) - 1u;

struct EncounterFilter {
  IvRanges ivs;                          // window order, every IV by default
  std::uint32_t natures = kAllNatures;   // bit n: nature n
  bool shinyOnly = false;
  std::optional<char> gender;            // 'M', 'F' or '-'
  std::optional<int> ability;            // 0 or 1
  std::optional<int> hiddenPowerType;    // 0 (かくとう) to 15 (あく)
  int minPower = 30;
  std::vector<int> slotChoices;          // empty: any
  bool validOnly = false;
};

bool passes(const EncounterFilter& filter, const EncounterRow& row);

// The filter's IV ranges, hidden power type and least power, on IVs alone.
inline bool ivsPass(const EncounterFilter& f, const Ivs& ivs) {
  return ivsFit(f.ivs, ivs, f.hiddenPowerType) && (f.minPower <= 30 || hiddenPowerPower(ivs) >= f.minPower);  // every power is 30 or more
}

// Whether a creature of this PID and these IVs (IV-slot order) may pass,
// before its species is known: every filter but the slot, and the gender
// when one of the gender thresholds it may have gives the wanted one. A
// search cuts with this before the costly steps.
bool mayPass(const EncounterFilter& filter, const Trainer& trainer, u32 pid, const Ivs& ivs,
             std::span<const int> thresholds);
// The share of PIDs that mayPass lets through on their nature, shininess,
// ability and gender alone (an estimate for choosing how to search).
double pidShare(const EncounterFilter& filter);

// A sink that hands on only the rows that pass (the others go on the walk).
inline RowSink<EncounterRow> keepPassing(const EncounterFilter& filter, const RowSink<EncounterRow>& onRow) {
  return [&filter, &onRow](const EncounterRow& r) { return !passes(filter, r) || onRow(r); };
}

}  // namespace velmora
