// Searches of a minute's seconds and delays for eggs: the IVs an egg gets
// when it is picked up, and a held egg together with the IVs it gets when it
// is picked up in the same session. One initial seed gives both: the held
// egg's PID from the Mersenne Twister, the IVs from the LCG.
#pragma once

#include <cstdint>

#include "core/calendar.h"
#include "core/work/search_control.h"
#include "gen4/egg.h"

namespace velmora::gen4 {

struct PickupSearchRequest {
  EggMinute when;
  std::uint32_t minAdvance = 0, maxAdvance = 20;
  Method method = Method::J;
  Ivs parentA{}, parentB{};  // IV-slot order
};

struct TimedPickup {
  ClockTime time;
  std::int64_t delay;
  u32 seed;
  PickedUpEgg egg;
};

// The pickups that pass the filter: seconds outer, delays inner, advances
// innermost, all ascending.
bool forEachPickupOfMinute(const PickupSearchRequest& request, const PickedUpEggFilter& filter,
                           const RowSink<TimedPickup>& onEgg, const SearchControl& control = {});

struct EggPairRequest {
  EggMinute when;
  std::uint32_t minHeld = 0, maxHeld = 20;
  HeldEggRequest held;
  std::uint32_t minPickup = 0, maxPickup = 20;
  Method method = Method::J;
  Ivs parentA{}, parentB{};
};

struct EggPairFilter {
  HeldEggFilter held;
  PickedUpEggFilter pickup;
};

struct EggPair {
  ClockTime time;
  std::int64_t delay;
  u32 seed;
  HeldEgg held;
  PickedUpEgg pickup;
};

// Every held egg of the filters with every pickup of the filters of the same
// seed: seconds, delays, pickup advances, then held advances, ascending.
bool forEachEggPair(const EggPairRequest& request, const EggPairFilter& filter, const RowSink<EggPair>& onPair,
                    const SearchControl& control = {});

}  // namespace velmora::gen4
