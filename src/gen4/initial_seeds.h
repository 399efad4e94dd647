// The initial seeds of a DS game that reach an IV chain: a seed `advance`
// draws before the chain's first draw whose hour byte and low half (delay
// plus year − 2000) a DS clock can give.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>
#include <optional>

#include "core/iv_draws.h"
#include "core/prng.h"
#include "core/work/search_control.h"

namespace velmora::gen4 {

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
  // The hours the seed's clock may show, a bit each (bit h: hour h): a wild
  // table that changes with the time of day holds only in its band's hours.
  std::uint32_t hours = kEveryHour;
  static constexpr std::uint32_t kEveryHour = 0xFFFFFFu;
};

// A DS initial seed: the hour byte one of the request's hours and the low half in its range.
constexpr bool validClockSeed(u32 seed, const InitialSeedRequest& request) {
  const u32 low = seed & 0xFFFFu, hour = (seed >> 16) & 0xFFu;
  return hour < 24 && (request.hours >> hour & 1u) != 0 && low >= request.minLowHalf && low <= request.maxLowHalf;
}

// Where each 16-bit value lies on the cycle of the states' low halves: the
// low 16 bits of a state follow a generator of their own (the same
// multiplier and increment mod 2^16), whose period is 2^16. Position 0 is 0.
const std::array<std::uint16_t, 0x10000>& lowHalfPositions();

// Whether finding the seeds by their low halves (a jump for every advance
// whose low half is in range) costs less than stepping back over every
// advance: when the advances are many and the low halves few.
constexpr bool seedsByLowHalf(const InitialSeedRequest& request) {
  if (request.minLowHalf > request.maxLowHalf) return false;
  const double span = static_cast<double>(request.maxAdvance - request.minAdvance) + 1;
  const double lows = static_cast<double>(request.maxLowHalf - request.minLowHalf) + 1;
  return lows * (span / 65536.0 + 1) * 40 < span;  // a jump costs about forty steps
}

// The valid initial seeds from which `state` is reached after
// request.minAdvance to request.maxAdvance draws, in ascending order of
// advance: onSeed(seed, advance) returns false to stop. Each step back (or
// jump) is a unit on the meter. False when stopped or cancelled.
template <class OnSeed>
bool forEachSeedBefore(u32 state, const InitialSeedRequest& request, WorkMeter& meter, OnSeed&& onSeed) {
  if (request.minAdvance > request.maxAdvance) return true;
  if (seedsByLowHalf(request)) {
    // Going back k draws gives the low half at position p − k on its cycle.
    const auto& position = lowHalfPositions();
    const std::uint32_t p = position[state & 0xFFFFu];
    std::vector<std::uint32_t> advances;
    for (std::uint32_t low = request.minLowHalf; low <= request.maxLowHalf; ++low) {
      std::uint64_t k = (p - position[low]) & 0xFFFFu;
      if (k < request.minAdvance) k += (request.minAdvance - k + 0xFFFFu) / 0x10000u * 0x10000u;
      for (; k <= request.maxAdvance; k += 0x10000u) advances.push_back(static_cast<std::uint32_t>(k));
    }
    std::sort(advances.begin(), advances.end());
    for (const std::uint32_t advance : advances) {
      if (!meter.add(40)) return false;
      const u32 seed = jumpAhead(state, 0u - advance);
      if (validClockSeed(seed, request) && !onSeed(seed, advance)) return false;
    }
    return true;
  }
  // The period is 2^32, so going back n draws is going forward 2^32 − n.
  u32 seed = jumpAhead(state, 0u - request.minAdvance);
  for (std::uint32_t advance = request.minAdvance;; ++advance) {
    if (validClockSeed(seed, request) && !onSeed(seed, advance)) return false;
    if (advance == request.maxAdvance) return true;
    if (!meter.add(1)) return false;
    seed = prngPrev(seed);
  }
}

// How many DS initial seeds the request allows: any top byte, its hours, the low halves.
constexpr double clockSeedCount(const InitialSeedRequest& request) {
  if (request.minLowHalf > request.maxLowHalf) return 0;
  return 256.0 * std::popcount(request.hours & InitialSeedRequest::kEveryHour) *
         (static_cast<double>(request.maxLowHalf - request.minLowHalf) + 1);
}
// The seeds forEachClockSeed walks (low halves above 0xFFFF are none).
constexpr std::uint64_t clockSeedsWalked(const InitialSeedRequest& request) {
  if (request.minLowHalf > request.maxLowHalf || request.minLowHalf > 0xFFFFu) return 0;
  return 256u * static_cast<std::uint64_t>(std::popcount(request.hours & InitialSeedRequest::kEveryHour)) *
         (std::min<std::uint32_t>(request.maxLowHalf, 0xFFFFu) - request.minLowHalf + 1);
}

// Every DS initial seed the request allows, ascending: onSeed(seed) returns
// false to stop. The slice numbers them in that order from 0 to
// clockSeedCount − 1.
template <class OnSeed>
bool forEachClockSeed(const InitialSeedRequest& request, OnSeed&& onSeed, Slice slice = kWholeRange) {
  if (request.minLowHalf > request.maxLowHalf || request.minLowHalf > 0xFFFFu) return true;
  std::array<u32, 24> hours{};
  std::uint64_t hourCount = 0;
  for (u32 hour = 0; hour < 24; ++hour)
    if (request.hours >> hour & 1u) hours[hourCount++] = hour;
  const u32 lastLow = std::min<u32>(request.maxLowHalf, 0xFFFFu);
  const std::uint64_t lows = lastLow - request.minLowHalf + 1;
  const std::uint64_t end = std::min<std::uint64_t>(slice.end, 256 * hourCount * lows);
  if (slice.begin >= end) return true;
  u32 low = request.minLowHalf + static_cast<u32>(slice.begin % lows);
  std::uint64_t row = slice.begin / lows;  // top byte and hour
  for (std::uint64_t i = slice.begin; i < end; ++i) {
    const u32 top = static_cast<u32>(row / hourCount), hour = hours[row % hourCount];
    if (!onSeed(top << 24 | hour << 16 | low)) return false;
    if (low++ == lastLow) low = request.minLowHalf, ++row;
  }
  return true;
}

// forEachClockSeed spread over the control's threads, each a slice of the
// seeds: rowsOfSeed(seed, sink) hands on a seed's rows over the request's
// advances (counted as one unit each). The rows reach the sink in the
// order of the seeds.
template <class Row, class RowsOfSeed>
bool searchClockSeeds(const InitialSeedRequest& request, RowsOfSeed&& rowsOfSeed, const RowSink<Row>& sink,
                      const SearchControl& control) {
  const std::uint64_t perSeed = static_cast<std::uint64_t>(request.maxAdvance - request.minAdvance) + 1;
  const SliceSearch<Row> part = [&](Slice slice, const RowSink<Row>& own, const SearchControl& ownControl) {
    WorkMeter meter(ownControl, static_cast<double>(slice.size()) * static_cast<double>(perSeed));
    const bool whole = forEachClockSeed(
        request, [&](u32 seed) { return meter.add(perSeed) && rowsOfSeed(seed, own); }, slice);
    if (whole) meter.finish();
    return whole;
  };
  return searchInSlices<Row>(clockSeedsWalked(request), part, sink, control);
}

// Estimated nanoseconds of finding the seeds before one state: the step back
// over every advance, or the jumps of seedsByLowHalf.
constexpr double seedsBeforeCost(const InitialSeedRequest& request) {
  const double span = static_cast<double>(request.maxAdvance - request.minAdvance) + 1;
  const double lows = static_cast<double>(request.maxLowHalf - request.minLowHalf) + 1;
  return 1.5 * (seedsByLowHalf(request) ? lows * (span / 65536.0 + 1) * 40 : span);
}

// Whether walking forwards from every clock seed over the advances (at
// `rollCost` nanoseconds an advance) costs less than working back from the
// IV draws of the ranges, `share` of whose chains survive their first cuts
// (at `backCost` nanoseconds each, before the seeds are looked for).
inline bool walkForwardIsCheaper(const IvRanges& ranges, const InitialSeedRequest& request, double share,
                                    double rollCost, double backCost) {
  if (request.minAdvance > request.maxAdvance) return false;
  const double span = static_cast<double>(request.maxAdvance - request.minAdvance) + 1;
  const double forward = clockSeedCount(request) * span * rollCost;
  const double pairs = static_cast<double>(ivCombinations(ranges)) * 4;
  const double back = pairs * 7 + pairs * share * (backCost + seedsBeforeCost(request));
  return forward < back;
}

// For every chain, its initial seeds in ascending order of advance. Cancel
// takes effect inside the walk of one chain too: a range of billions of
// advances stops as promptly as a small one. When the seeds and advances are
// few against the IV combinations, every seed is walked forwards instead
// (the same rows, in the order of the seeds).
bool forEachInitialSeed(const IvRanges& ranges, std::optional<int> nature, const InitialSeedRequest& request,
                        const RowSink<InitialSeed>& onSeed, const SearchControl& control = {});

}  // namespace velmora::gen4
