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

// The seeds searched: every second 0-59 of the minute, every delay.
struct EggMinute {
  ClockTime minute;
  std::int64_t minDelay = 0, maxDelay = 0;
};

struct PickupSearch {
  EggMinute when;
  std::uint32_t minAdvance = 0, maxAdvance = 20;
  Method method = Method::J;
  Ivs parentA{}, parentB{};  // IV-slot order
  PickedUpEggFilter filter;
};

struct TimedPickup {
  ClockTime time;
  std::int64_t delay;
  u32 seed;
  PickedUpEgg egg;
};

// Seconds outer, delays inner, advances innermost, all ascending.
bool forEachPickupOfMinute(const PickupSearch& search, const RowSink<TimedPickup>& onEgg, const SearchControl& control = {});

struct EggPairSearch {
  EggMinute when;
  std::uint32_t minHeld = 0, maxHeld = 20;
  HeldEggRequest held;
  HeldEggFilter heldFilter;
  std::uint32_t minPickup = 0, maxPickup = 20;
  Method method = Method::J;
  Ivs parentA{}, parentB{};
  PickedUpEggFilter pickupFilter;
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
bool forEachEggPair(const EggPairSearch& search, const RowSink<EggPair>& onPair, const SearchControl& control = {});

}  // namespace velmora::gen4
