/*
 * Tries each second of the given minute with each delay in the range and reports the pairs whose
 * seed yields the wanted IDs. Seeds are built in blocks, run through the generator together and
 * compared in order, so matches arrive by second, then by delay. The collecting form wraps the
 * streaming one with a sink that never stops it.
 */
#include "dp/trainer_ids.h"

#include <algorithm>

#include "dp/mt19937.h"
#include "dp/seed_times.h"

namespace velmora {

namespace {

// The low half is the TID and the high half the SID: 0x00090001 gives 1 and 9, and (1 xor 9) >> 3
// = 1.
TrainerIdPair idsOfOutput(u32 r) {
  const u32 tid = r & 0xFFFFu, sid = r >> 16;
  return {tid, sid, (tid ^ sid) >> 3};
}

}  // namespace

TrainerIdPair trainerIdsOfSeed(u32 seed) { return idsOfOutput(mtOutputs(seed, 2)[1]); }

bool forEachTrainerIdMatch(const TrainerIdSearch& s, const RowSink<TrainerIdMatch>& onMatch,
                           const SearchControl& control) {
  constexpr std::int64_t kBlock = 1024;  // delays made at once
  const std::int64_t minDelay = std::max<std::int64_t>(s.minDelay, 0);
  WorkMeter meter(control, 60.0 * static_cast<double>(std::max<std::int64_t>(s.maxDelay - minDelay + 1, 0)));
  std::vector<u32> seeds, outputs;
  for (int second = 0; second < 60; ++second) {
    ClockTime t = s.minute;
    t.second = second;
    for (std::int64_t first = minDelay; first <= s.maxDelay; first += kBlock) {
      // The last block is cut short: delays 0 to 1500 are taken as 1024 and then 477.
      const std::int64_t n = std::min(kBlock, s.maxDelay - first + 1);
      if (!meter.add(static_cast<std::uint64_t>(n))) return false;
      seeds.resize(static_cast<std::size_t>(n));
      outputs.resize(seeds.size());
      for (std::int64_t k = 0; k < n; ++k) seeds[static_cast<std::size_t>(k)] = clockSeed(t, first + k);
      mtSecondOutputs(seeds.data(), outputs.data(), seeds.size());
      for (std::size_t k = 0; k < seeds.size(); ++k) {
        const TrainerIdPair ids = idsOfOutput(outputs[k]);
        if (ids.tid == s.tid && (!s.sid || ids.sid == *s.sid) &&
            !onMatch({t, first + static_cast<std::int64_t>(k), seeds[k], ids}))
          return false;
      }
    }
  }
  meter.finish();
  return true;
}

std::vector<TrainerIdMatch> findTrainerIds(const TrainerIdSearch& s) {
  std::vector<TrainerIdMatch> found;
  forEachTrainerIdMatch(s, [&](const TrainerIdMatch& m) {
    found.push_back(m);
    return true;
  });
  return found;
}

}  // namespace velmora
