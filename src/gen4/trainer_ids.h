// A new game's trainer ID and secret ID: the second tempered output r of the
// Mersenne Twister seeded with the initial seed gives TID = r & 0xFFFF and
// SID = r >> 16; the trainer shiny value is (TID xor SID) >> 3.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/calendar.h"
#include "core/prng.h"
#include "core/work/search_control.h"

namespace velmora::gen4 {

struct TrainerIdPair {
  u32 tid, sid, tsv;
};

TrainerIdPair trainerIdsOfSeed(u32 seed);

struct TrainerIdMatch {
  ClockTime time;
  std::int64_t delay;
  u32 seed;
  TrainerIdPair ids;
};

struct TrainerIdRequest {
  ClockTime minute;  // the date, hour and minute; every second 0-59 of it is tried
  std::int64_t minDelay = 0, maxDelay = 0;
  u32 tid = 0;
  std::optional<u32> sid;
};

// The seconds and delays whose seed gives the TID (and the SID, if given),
// seconds outer, delays inner, both ascending, handed to onMatch as they are
// found. False when onMatch stopped the search or it was cancelled.
bool forEachTrainerIdMatch(const TrainerIdRequest& request, const RowSink<TrainerIdMatch>& onMatch,
                           const SearchControl& control = {});
// The same, collected (for the window's bounded delay span).
std::vector<TrainerIdMatch> findTrainerIds(const TrainerIdRequest& request);

}  // namespace velmora::gen4
