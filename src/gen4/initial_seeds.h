// The initial seeds of a DS game that reach an IV chain: a seed `advance`
// draws before the chain's first draw whose hour byte and low half (delay
// plus year − 2000) a DS clock can give.
#pragma once

#include <cstdint>
#include <optional>

#include "core/iv_draws.h"
#include "core/prng.h"
#include "core/work/search_control.h"

namespace velmora {

// The seed of a chain `advance` draws before s1 − 1, i.e. the initial seed
// from which the chain's PID is drawn after `advance` frames.
struct InitialSeed {
  u32 seed;
  std::uint32_t advance;
  IvChain chain;
};

struct InitialSeedRequest {
  std::uint32_t minAdvance = 0, maxAdvance = 1000;
  // A DS initial seed: hour byte (bits 16-23) below 24 and the low half
  // (delay plus year − 2000) in this range.
  std::uint32_t minLowHalf = 600, maxLowHalf = 2000;
};

// A DS initial seed: the hour byte below 24 and the low half in the request's range.
constexpr bool validClockSeed(u32 seed, const InitialSeedRequest& request) {
  const u32 low = seed & 0xFFFFu;
  return ((seed >> 16) & 0xFFu) < 24 && low >= request.minLowHalf && low <= request.maxLowHalf;
}

// The valid initial seeds from which `state` is reached after
// request.minAdvance to request.maxAdvance draws, in ascending order of
// advance: onSeed(seed, advance) returns false to stop. Each step back is a
// unit on the meter. False when stopped or cancelled.
template <class OnSeed>
bool forEachSeedBefore(u32 state, const InitialSeedRequest& request, WorkMeter& meter, OnSeed&& onSeed) {
  if (request.minAdvance > request.maxAdvance) return true;
  // The period is 2^32, so going back n draws is going forward 2^32 − n.
  u32 seed = jumpAhead(state, 0u - request.minAdvance);
  for (std::uint32_t advance = request.minAdvance;; ++advance) {
    if (validClockSeed(seed, request) && !onSeed(seed, advance)) return false;
    if (advance == request.maxAdvance) return true;
    if (!meter.add(1)) return false;
    seed = prngPrev(seed);
  }
}

// For every chain, its initial seeds in ascending order of advance. Cancel
// takes effect inside the walk of one chain too: a range of billions of
// advances stops as promptly as a small one.
bool forEachInitialSeed(const IvRanges& ranges, std::optional<int> nature, const InitialSeedRequest& request,
                        const RowSink<InitialSeed>& onSeed, const SearchControl& control = {});

}  // namespace velmora
