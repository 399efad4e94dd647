#include "gen4/trainer_ids.h"

#include <algorithm>

#include "core/mt19937.h"
#include "gen4/seed_times.h"

namespace velmora::gen4 {

namespace {

TrainerIdPair idsOfOutput(u32 r) {
  const u32 tid = r & 0xFFFFu, sid = r >> 16;
  return {tid, sid, (tid ^ sid) >> 3};
}

}  // namespace

TrainerIdPair trainerIdsOfSeed(u32 seed) { return idsOfOutput(mtOutputs(seed, 2)[1]); }

bool forEachTrainerIdMatch(const TrainerIdRequest& s, const RowSink<TrainerIdMatch>& onMatch,
                           const SearchControl& control) {
  const std::int64_t minDelay = std::max<std::int64_t>(s.minDelay, 0);
  WorkMeter meter(control, 60.0 * static_cast<double>(std::max<std::int64_t>(s.maxDelay - minDelay + 1, 0)));
  std::vector<u32> outputs;
  const bool whole = forEachSeedBlockOfMinute(s.minute, minDelay, s.maxDelay, control, [&](const ClockTime& t, std::int64_t first,
                                                                                 const std::vector<u32>& seeds) {
    if (!meter.add(seeds.size())) return false;
    outputs.resize(seeds.size());
    mtSecondOutputs(seeds.data(), outputs.data(), seeds.size());
    for (std::size_t k = 0; k < seeds.size(); ++k) {
      const TrainerIdPair ids = idsOfOutput(outputs[k]);
      if (ids.tid == s.tid && (!s.sid || ids.sid == *s.sid) &&
          !onMatch({t, first + static_cast<std::int64_t>(k), seeds[k], ids}))
        return false;
    }
    return true;
  });
  if (whole) meter.finish();
  return whole;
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
