/*
 * Finds the seconds and delays in one minute whose seed gives a wanted trainer ID. searchMinute
 * walks the clock times and hands over batches of seeds; the lambda here only draws and tests
 * them, splitting each draw with the same helper as the single-seed call.
 */
#include "gen4/trainer_ids.h"

#include <algorithm>

#include "core/mt19937.h"
#include "gen4/seed_times.h"

namespace velmora::gen4 {

namespace {

// For r = 0x00120034 the TID is 0x34 and the SID 0x12; their XOR is 0x26, so the shiny value is 4.
TrainerIdPair idsOfOutput(u32 r) {
  const u32 tid = r & 0xFFFFu, sid = r >> 16;
  return {tid, sid, (tid ^ sid) >> 3};
}

}  // namespace

// Index 1 is the second output, counted from zero.
TrainerIdPair trainerIdsOfSeed(u32 seed) { return idsOfOutput(mtOutputs(seed, 2)[1]); }

bool forEachTrainerIdMatch(const TrainerIdRequest& s, const RowSink<TrainerIdMatch>& onMatch,
                           const SearchControl& control) {
  return searchMinute<TrainerIdMatch, std::vector<u32>>(
      s.minute, s.minDelay, s.maxDelay, 1,
      [&](const ClockTime& t, std::int64_t first, const std::vector<u32>& seeds, std::vector<u32>& outputs,
          WorkMeter& meter, const RowSink<TrainerIdMatch>& sink) {
        if (!meter.add(seeds.size())) return false;
        outputs.resize(seeds.size());
        mtSecondOutputs(seeds.data(), outputs.data(), seeds.size());
        for (std::size_t k = 0; k < seeds.size(); ++k) {
          const TrainerIdPair ids = idsOfOutput(outputs[k]);
          // Seed k of the batch belongs to delay first + k. Without a SID in the request, the TID
          // alone decides.
          if (ids.tid == s.tid && (!s.sid || ids.sid == *s.sid) &&
              !sink({t, first + static_cast<std::int64_t>(k), seeds[k], ids}))
            return false;
        }
        return true;
      },
      onMatch, control);
}

std::vector<TrainerIdMatch> findTrainerIds(const TrainerIdRequest& s) {
  std::vector<TrainerIdMatch> found;
  forEachTrainerIdMatch(s, [&](const TrainerIdMatch& m) {
    found.push_back(m);
    return true;
  });
  return found;
}

}  // namespace velmora::gen4
