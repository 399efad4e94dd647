// STEP-1 with ranges: every chain of the Normal draw order (PID low half from
// s1, high half from s2, IV halves from s3 and s4) whose six IVs fall in
// ranges, with its current seed (the draw after s4), and the initial seeds
// that reach it.
//
// A combination of IVs fixes bits 16-30 of s3 and of s4; with bit 31 of each
// free, the chain lookup's table of a·x finds every (s3, s4) in constant time,
// where STEP-1 scans 131,072 states.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/prng.h"
#include "core/traits.h"
#include "core/work/search_control.h"

namespace velmora {

struct IvRange {
  int min = 0, max = 31;
};
// In window order: HP, 攻撃, 防御, 特攻, 特防, 素早.
using IvRanges = std::array<IvRange, 6>;

// Whether every range lies in 0-31 with its minimum at most its maximum.
bool validIvRanges(const IvRanges& ranges);
// How many IV combinations the ranges hold.
std::uint64_t ivCombinations(const IvRanges& ranges);

// What one combination of IV halves costs on a WorkMeter.
inline constexpr std::uint64_t kIvPairUnits = 8;

// Every pair of consecutive states (s3, s4), or of states two draws apart,
// whose IV halves hold IVs in the ranges: combinations in ascending order of
// their first and then their second half, and within one by the low half of
// s4. onPair(s3, s4) returns false to stop. False when stopped or cancelled.
bool forEachIvDrawPair(const IvRanges& ranges, WorkMeter& meter, const std::function<bool(u32, u32)>& onPair,
                       bool twoApart = false);

struct IvChain {
  u32 s1;           // the first draw; the seed s0 is the state before it
  u32 currentSeed;  // the draw after s4
  u32 pid;
  Ivs ivs;          // in IV-slot order
};

// Calls onChain for every chain whose IVs lie in the ranges and whose PID has
// the nature (any with none): IV combinations in ascending order of their
// first and then their second IV half, and within one combination in the
// order STEP-1 lists them. Returns false when cancelled or stopped by onChain.
bool forEachIvChain(const IvRanges& ranges, std::optional<int> nature, const RowSink<IvChain>& onChain,
                    const SearchControl& control = {});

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
