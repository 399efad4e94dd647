/*
 * Walks the seconds and delays of one minute through searchMinute and streams the eggs that each
 * initial seed gives. The pickup search steps each seed's LCG states through pickupsOfSeed, which
 * drops most work with a cheap test on the random IVs before building a whole egg. The pair search
 * gathers a seed's passing held eggs from its Mersenne Twister outputs, then runs that same pickup
 * walk only if some were found. A false from the sink or the work meter travels back up through
 * every callback and ends the search.
 */
#include "gen4/egg_search.h"

#include <algorithm>
#include <vector>

#include "core/mt19937.h"
#include "core/prng.h"
#include "gen4/seed_times.h"

namespace velmora::gen4 {
namespace {

// Whether an egg whose random IVs are these can pass: each IV out of its
// range must come from a parent whose IV is in it, and at most three do.
bool inheritanceMayPass(const Ivs& random, const Ivs& a, const Ivs& b, const PickedUpEggFilter& filter) {
  int inherited = 0;
  for (std::size_t k = 0; k < 6; ++k) {
    // Filter ranges are in window order and IVs in slot order, so k has to be mapped before the
    // two are compared.
    const auto slot = static_cast<std::size_t>(kDisplayOrder[k]);
    const IvRange& range = filter.ivs[k];
    if (range.contains(random[slot])) continue;
    if (!range.contains(a[slot]) && !range.contains(b[slot])) return false;
    ++inherited;
  }
  // A necessary test only, as the real picks are still unknown. With 31 wanted in all six stats
  // and two random 31s, four would have to be inherited, so the egg is dropped.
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
    if (inheritanceMayPass(unpackIvs(ivWordFromPair(first >> 16, prngNext(first) >> 16)), a, b, filter)) {
      // Takes the state before the first IV half, not `first`, because pickedUpEgg makes all its
      // draws again from the start.
      PickedUpEgg egg = pickedUpEgg(state, method, a, b);
      egg.advance = advance;
      if (passes(filter, egg) && !onEgg(egg)) return false;
    }
    // Tested before the increment, so a maxAdvance of 0xFFFFFFFF ends the loop instead of wrapping
    // to 0.
    if (advance == maxAdvance) return true;
    state = prngNext(state);
  }
}

}  // namespace

bool forEachPickupOfMinute(const PickupSearchRequest& s, const PickedUpEggFilter& filter, const RowSink<TimedPickup>& onEgg,
                           const SearchControl& control) {
  if (s.minAdvance > s.maxAdvance) return true;
  // Converted before adding 1, since the full 32-bit range would wrap to 0; advances 0 to 20 count
  // as 21.
  const double perSeed = static_cast<double>(s.maxAdvance - s.minAdvance) + 1;
  struct NoScratch {};
  return searchMinute<TimedPickup, NoScratch>(
      s.when.minute, s.when.minDelay, s.when.maxDelay, perSeed,
      [&](const ClockTime& t, std::int64_t first, const std::vector<u32>& seeds, NoScratch&, WorkMeter& meter,
          const RowSink<TimedPickup>& sink) {
        for (std::size_t k = 0; k < seeds.size(); ++k) {
          const std::int64_t delay = first + static_cast<std::int64_t>(k);
          if (!pickupsOfSeed(seeds[k], s.minAdvance, s.maxAdvance, s.method, s.parentA, s.parentB, filter,
                             [&](const PickedUpEgg& e) { return sink({t, delay, seeds[k], e}); }))
            return false;
          if (!meter.add(static_cast<std::uint64_t>(perSeed))) return false;
        }
        return true;
      },
      onEgg, control);
}

bool forEachEggPair(const EggPairRequest& s, const EggPairFilter& filter, const RowSink<EggPair>& onPair,
                    const SearchControl& control) {
  if (s.minHeld > s.maxHeld || s.minPickup > s.maxPickup) return true;
  // The held side first: its filters (a shiny egg above all) keep few seeds,
  // and only those walk the pickups.
  const double perSeed = static_cast<double>(s.maxHeld) + 1;
  struct Scratch {
    std::vector<u32> outputs;
    std::vector<HeldEgg> held;
  };
  return searchMinute<EggPair, Scratch>(
      s.when.minute, s.when.minDelay, s.when.maxDelay, perSeed,
      [&](const ClockTime& t, std::int64_t first, const std::vector<u32>& seeds, Scratch& scratch, WorkMeter& meter,
          const RowSink<EggPair>& sink) {
        std::vector<HeldEgg>& held = scratch.held;
        // The buffer outlives this call, and leftover eggs would be paired with the wrong seed.
        held.clear();
        return forEachMtOutput(
            seeds, s.minHeld, s.maxHeld, scratch.outputs,
            [&](std::size_t, std::uint32_t advance, u32 output) {
              HeldEgg egg = heldEggOfOutput(output, s.held);
              egg.advance = advance;
              if (passes(filter.held, egg)) held.push_back(egg);
              return true;
            },
            [&](std::size_t k) {
              const std::int64_t delay = first + static_cast<std::int64_t>(k);
              const bool paired =
                  held.empty() ||
                  pickupsOfSeed(seeds[k], s.minPickup, s.maxPickup, s.method, s.parentA, s.parentB, filter.pickup,
                                [&](const PickedUpEgg& p) {
                                  // Held eggs are the inner loop, which gives the promised order
                                  // of pickup advances before held advances.
                                  for (const HeldEgg& h : held)
                                    if (!sink({t, delay, seeds[k], h, p})) return false;
                                  return true;
                                });
              // Emptied before the next seed's outputs are collected.
              held.clear();
              return paired && meter.add(static_cast<std::uint64_t>(perSeed));
            });
      },
      onPair, control);
}

}  // namespace velmora::gen4
