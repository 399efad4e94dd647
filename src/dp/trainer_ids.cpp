#include "dp/trainer_ids.h"

#include "dp/mt19937.h"
#include "dp/seed_times.h"

namespace velmora {

TrainerIdPair trainerIdsOfSeed(u32 seed) {
  const u32 r = mtOutputs(seed, 2)[1];
  const u32 tid = r & 0xFFFFu, sid = r >> 16;
  return {tid, sid, (tid ^ sid) >> 3};
}

std::vector<TrainerIdMatch> findTrainerIds(const TrainerIdSearch& s) {
  std::vector<TrainerIdMatch> found;
  for (int second = 0; second < 60; ++second) {
    ClockTime t = s.minute;
    t.second = second;
    for (std::int64_t delay = std::max<std::int64_t>(s.minDelay, 0); delay <= s.maxDelay; ++delay) {
      const u32 seed = clockSeed(t, delay);
      const TrainerIdPair ids = trainerIdsOfSeed(seed);
      if (ids.tid == s.tid && (!s.sid || ids.sid == *s.sid)) found.push_back({t, delay, seed, ids});
    }
  }
  return found;
}

}  // namespace velmora
