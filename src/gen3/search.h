// From a creature's IVs back to its frames after the GBA initial seeds.
//
// The IV draws come from the chain lookup (two draws apart for Method 4);
// the PID pair sits just before them (or one draw earlier for Method 2); a
// wild creature's nature draw is found by reading back over the PID pairs
// the loop would have rejected, and the few draws before it (slot, level,
// leads) are rolled forwards from each candidate start and kept only when
// they lead to the same IV draws. A Tanoby chamber's Unown has no nature
// draw: every PID pair back to an earlier one of the same letter may be the
// first. Each start's frame from an initial seed is
// their distance, found in 32 steps: the frames are never walked.
#pragma once

#include <vector>

#include "gen3/initial_seeds.h"
#include "gen3/wild.h"

namespace velmora::gen3 {

struct Found {
  u32 initial;
  EncounterRow row;  // row.advance: the frame from `initial`
};

struct SearchRequest {
  std::vector<u32> initials = {kEmeraldSeed};
  std::uint32_t maxFrame = 1000000;  // up to 2^32 − 1: the whole cycle
};

// Rows that pass the filter and show a creature, grouped by IV draws (not sorted).
bool forEachFound(const Roller& roller, const EncounterFilter& filter, const SearchRequest& request,
                  const RowSink<Found>& onFound, const SearchControl& control = {});
// The same, sorted by initial seed and frame.
std::vector<Found> findSorted(const Roller& roller, const EncounterFilter& filter, const SearchRequest& request,
                              const SearchControl& control = {});

// The states just before every stationary creature (Methods 1, 2, 4) with
// this PID: its two draws, low half first, follow them. Sorted.
std::vector<u32> stationaryStartsOfPid(u32 pid);

// The states just before every row whose first IV draw is ivState.
std::vector<u32> rowStartsOf(const Roller& roller, u32 ivState);

}  // namespace velmora::gen3
