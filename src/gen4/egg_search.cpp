#include "gen4/egg_search.h"

#include <algorithm>
#include <vector>

#include "core/mt19937.h"
#include "core/prng.h"
#include "gen4/seed_times.h"

namespace velmora::gen4 {
namespace {

constexpr std::uint32_t kShortcut = 227;  // Mersenne Twister outputs the seeding alone gives

double delayCount(const EggMinute& m) {
  return static_cast<double>(std::max<std::int64_t>(std::min<std::int64_t>(m.maxDelay, 0xFFFFFFFFLL) -
                                                        std::max<std::int64_t>(m.minDelay, 0) + 1,
                                                    0));
}

// Whether an egg whose random IVs are these can pass: each IV out of its
// range must come from a parent whose IV is in it, and at most three do.
bool mayPass(const Ivs& random, const Ivs& a, const Ivs& b, const PickedUpEggFilter& filter) {
  int inherited = 0;
  for (std::size_t k = 0; k < 6; ++k) {
    const auto slot = static_cast<std::size_t>(kDisplayOrder[k]);
    const auto in = [&](u32 iv) { return static_cast<int>(iv) >= filter.ivs[k].min && static_cast<int>(iv) <= filter.ivs[k].max; };
    if (in(random[slot])) continue;
    if (!in(a[slot]) && !in(b[slot])) return false;
    ++inherited;
  }
  return inherited <= 3;
}

// The pickups of one seed that pass the filter, advances ascending; false
// when onEgg stopped. The random IVs (two draws) cut first.
template <class OnEgg>
bool pickupsOfSeed(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance, Method method, const Ivs& a, const Ivs& b,
                   const PickedUpEggFilter& filter, OnEgg&& onEgg) {
  u32 state = jumpAhead(seed, minAdvance);
  for (std::uint32_t advance = minAdvance;; ++advance) {
    const u32 first = prngNext(state);
    if (mayPass(unpackIvs(ivWordFromPair(first >> 16, prngNext(first) >> 16)), a, b, filter)) {
      PickedUpEgg egg = pickedUpEgg(state, method, a, b);
      egg.advance = advance;
      if (passes(filter, egg) && !onEgg(egg)) return false;
    }
    if (advance == maxAdvance) return true;
    state = prngNext(state);
  }
}

}  // namespace

bool forEachPickupOfMinute(const PickupSearch& s, const RowSink<TimedPickup>& onEgg, const SearchControl& control) {
  if (s.minAdvance > s.maxAdvance) return true;
  const double perSeed = static_cast<double>(s.maxAdvance - s.minAdvance) + 1;
  WorkMeter meter(control, 60.0 * delayCount(s.when) * perSeed);
  const bool whole = forEachSeedBlockOfMinute(
      s.when.minute, std::max<std::int64_t>(s.when.minDelay, 0), std::min<std::int64_t>(s.when.maxDelay, 0xFFFFFFFFLL), control,
      [&](const ClockTime& t, std::int64_t first, const std::vector<u32>& seeds) {
        for (std::size_t k = 0; k < seeds.size(); ++k) {
          const std::int64_t delay = first + static_cast<std::int64_t>(k);
          if (!pickupsOfSeed(seeds[k], s.minAdvance, s.maxAdvance, s.method, s.parentA, s.parentB, s.filter,
                             [&](const PickedUpEgg& e) { return onEgg({t, delay, seeds[k], e}); }))
            return false;
          if (!meter.add(static_cast<std::uint64_t>(perSeed))) return false;
        }
        return true;
      });
  if (whole) meter.finish();
  return whole;
}

bool forEachEggPair(const EggPairSearch& s, const RowSink<EggPair>& onPair, const SearchControl& control) {
  if (s.minHeld > s.maxHeld || s.minPickup > s.maxPickup) return true;
  // The held side first: its filters (a shiny egg above all) keep few seeds,
  // and only those walk the pickups.
  const double perSeed = static_cast<double>(s.maxHeld) + 1;
  WorkMeter meter(control, 60.0 * delayCount(s.when) * perSeed);
  std::vector<u32> outputs;
  std::vector<HeldEgg> held;
  const auto pairsOfSeed = [&](const ClockTime& t, std::int64_t delay, u32 seed) {
    return held.empty() ||
           pickupsOfSeed(seed, s.minPickup, s.maxPickup, s.method, s.parentA, s.parentB, s.pickupFilter, [&](const PickedUpEgg& p) {
             for (const HeldEgg& h : held)
               if (!onPair({t, delay, seed, h, p})) return false;
             return true;
           });
  };
  const auto keep = [&](std::uint32_t advance, u32 output) {
    HeldEgg egg = heldEggOfOutput(output, s.held);
    egg.advance = advance;
    if (passes(s.heldFilter, egg)) held.push_back(egg);
  };
  const bool whole = forEachSeedBlockOfMinute(
      s.when.minute, std::max<std::int64_t>(s.when.minDelay, 0), std::min<std::int64_t>(s.when.maxDelay, 0xFFFFFFFFLL), control,
      [&](const ClockTime& t, std::int64_t first, const std::vector<u32>& seeds) {
        const bool shortcut = s.maxHeld < kShortcut;
        const int count = static_cast<int>(s.maxHeld) + 1;
        if (shortcut) {
          outputs.resize(seeds.size() * static_cast<std::size_t>(count));
          mtFirstOutputs(seeds.data(), seeds.size(), count, outputs.data());
        }
        for (std::size_t k = 0; k < seeds.size(); ++k) {
          held.clear();
          if (shortcut) {
            for (std::uint32_t a = s.minHeld; a <= s.maxHeld; ++a) keep(a, outputs[k * static_cast<std::size_t>(count) + a]);
          } else {
            Mt19937 mt(seeds[k]);
            for (std::uint32_t a = 0;; ++a) {
              const u32 output = mt.next();
              if (a >= s.minHeld) keep(a, output);
              if (a == s.maxHeld) break;
            }
          }
          if (!pairsOfSeed(t, first + static_cast<std::int64_t>(k), seeds[k])) return false;
          if (!meter.add(static_cast<std::uint64_t>(perSeed))) return false;
        }
        return true;
      });
  if (whole) meter.finish();
  return whole;
}

}  // namespace velmora::gen4
