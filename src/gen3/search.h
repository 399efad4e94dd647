// From a creature's IVs (and the other filters) to its frames after the GBA
// initial seeds, by whichever of two paths costs less:
//
// - Forward: walk every frame up to the last through the generator, as the
//   wild and stationary tables do. Cheap when the frames are few.
// - From the IVs: the IV draws come from the chain lookup (two draws apart
//   for Method 4); the PID pair sits just before them (or one draw earlier
//   for Method 2), so the filters that need only the PID and the IVs
//   (nature, shiny, ability, gender, hidden power) cut there, before any
//   further draw. A wild creature's nature draw is then found by reading
//   back over the PID pairs the loop would have rejected; the few draws
//   before it (slot, level, leads) are rolled forwards from each candidate
//   start and kept only when they end at that nature draw. A Tanoby
//   chamber's Unown has no nature draw: every PID pair back to an earlier
//   one of the same letter may be the first. Each start's frame from an
//   initial seed is their distance, found in 32 steps: the frames are never
//   walked. Cheap when the IV ranges are narrow, whatever the frames.
//
// Both give the same rows. A search keeps the lowest frames up to a row
// limit, so its memory is bounded whatever it finds.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "gen3/initial_seeds.h"
#include "gen3/wild.h"

namespace velmora::gen3 {

struct Found {
  u32 seed;          // the initial seed
  EncounterRow row;  // row.advance: the frame from the seed
};

inline constexpr std::size_t kDefaultRowLimit = 1000000;

enum class SearchPath { Forward, FromIvs };

struct SearchRequest {
  std::vector<u32> initials = {kEmeraldSeed};
  std::uint32_t maxFrame = 1000000;  // up to 2^32 − 1: the whole cycle
  std::size_t limit = kDefaultRowLimit;  // the most rows kept: the lowest frames
  std::optional<SearchPath> path = {};   // nothing: the cheaper, as planSearch estimates it
};

struct SearchPlan {
  SearchPath path;
  double forwardCost, fromIvsCost;  // estimates, in nanoseconds of this machine's kind
};
SearchPlan planSearch(const Roller& roller, const EncounterFilter& filter, const SearchRequest& request);

// Every row that passes the filter and shows a creature, by the request's
// path, in no set order (the limit does not apply). False when stopped or
// cancelled.
bool forEachFound(const Roller& roller, const EncounterFilter& filter, const SearchRequest& request,
                  const RowSink<Found>& onFound, const SearchControl& control = {});

struct SearchSummary {
  std::uint64_t found = 0;  // every row found, kept or not
  std::uint64_t kept = 0;   // the rows handed on (none counted when the sink stopped them)
  bool complete = false;    // false when cancelled: the rows are the lowest of those found so far
  // A walk forwards stops once it can keep no more rows: there were more
  // than `found`, but not counted.
  bool moreFound = false;
  bool cut() const { return moreFound || found > kept; }
};
// The search by the cheaper path: the lowest frames found, at most
// request.limit of them, handed to onRow by frame and then initial seed once
// the search is over (or cancelled).
SearchSummary searchFrames(const Roller& roller, const EncounterFilter& filter, const SearchRequest& request,
                           const RowSink<Found>& onRow, const SearchControl& control = {});

// The states just before every stationary creature (Methods 1, 2, 4) with
// this PID: its two draws, low half first, follow them. Sorted.
std::vector<u32> stationaryStartsOfPid(u32 pid);

// The states just before every row whose first IV draw is ivState.
std::vector<u32> rowStartsOf(const Roller& roller, u32 ivState);

}  // namespace velmora::gen3
