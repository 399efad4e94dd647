// IVs in ranges to the generator: every chain of the Normal draw order (PID
// low half from s1, high half from s2, IV halves from s3 and s4) whose six
// IVs fall in ranges, with its current seed (the draw after s4).
//
// A combination of IVs fixes bits 16-30 of s3 and of s4; with bit 31 of each
// free, the chain lookup's table of a·x finds every (s3, s4) in constant time,
// where STEP-1 scans 131,072 states.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/chain_lookup.h"
#include "core/prng.h"
#include "core/traits.h"
#include "core/work/parallel_search.h"
#include "core/work/search_control.h"

namespace velmora {

struct IvRange {
  int min = 0, max = 31;
  constexpr bool contains(u32 iv) const { return static_cast<int>(iv) >= min && static_cast<int>(iv) <= max; }
  bool operator==(const IvRange&) const = default;
};
// In window order: HP, 攻撃, 防御, 特攻, 特防, 素早.
using IvRanges = std::array<IvRange, 6>;

// Whether every range lies in 0-31 with its minimum at most its maximum.
bool validIvRanges(const IvRanges& ranges);
// Whether each IV (IV-slot order) is within its range (window order) and,
// when a type is given, the hidden power is of that type.
// Inline: the searches ask it of every candidate.
inline bool ivsFit(const IvRanges& ranges, const Ivs& ivs, std::optional<int> hiddenPowerType = std::nullopt) {
  for (std::size_t k = 0; k < 6; ++k)
    if (!ranges[k].contains(ivs[static_cast<std::size_t>(kDisplayOrder[k])])) return false;
  return !hiddenPowerType || hiddenPowerTypeIndex(ivs) == *hiddenPowerType;
}
// How many IV combinations the ranges hold.
std::uint64_t ivCombinations(const IvRanges& ranges);

// What one combination of IV halves costs on a WorkMeter.
inline constexpr std::uint64_t kIvPairUnits = 8;

// Every pair of consecutive states (s3, s4), or of states two draws apart,
// whose IV halves hold IVs in the ranges: combinations in ascending order of
// their first and then their second half, and within one by the low half of
// s4. onPair(s3, s4) returns false to stop. False when stopped or cancelled.
// A slice walks only the combinations numbered in it (in that order, from 0
// to ivCombinations − 1), for a search spread over threads.
bool forEachIvDrawPair(const IvRanges& ranges, WorkMeter& meter, const std::function<bool(u32, u32)>& onPair,
                       bool twoApart = false, Slice slice = kWholeRange);

// forEachIvDrawPair spread over the control's threads, each thread a slice
// of the combinations: rowsOfPair(s3, s4, meter, walks, sink) hands on the
// rows of one pair, counting on `meter` (progress: unitsPerCombination a
// combination, kIvPairUnits of them the pair's own) or on `walks` (cancel
// only). The rows reach the sink in the one-thread order.
template <class Row, class RowsOfPair>
bool searchIvDrawPairs(const IvRanges& ranges, double unitsPerCombination, bool twoApart, RowsOfPair&& rowsOfPair,
                       const RowSink<Row>& sink, const SearchControl& control) {
  if (!validIvRanges(ranges)) return true;
  const SliceSearch<Row> part = [&](Slice slice, const RowSink<Row>& own, const SearchControl& ownControl) {
    WorkMeter meter(ownControl, static_cast<double>(slice.size()) * unitsPerCombination);
    const SearchControl cancelOnly{ownControl.cancel, {}};
    WorkMeter walks(cancelOnly, 1);
    return forEachIvDrawPair(
        ranges, meter, [&](u32 s3, u32 s4) { return rowsOfPair(s3, s4, meter, walks, own); }, twoApart, slice);
  };
  return searchInSlices<Row>(ivCombinations(ranges), part, sink, control);
}

// The IV halves (15 bits, three IVs) in the ranges, ascending: the first
// (HP, Attack, Defense) and the second (Speed, Sp. Atk, Sp. Def).
std::vector<u32> firstIvHalves(const IvRanges& ranges);
std::vector<u32> secondIvHalves(const IvRanges& ranges);

// Each combination (h3, h4) of the halves numbered in the slice, h3 outer:
// onPair returns false to stop.
template <class OnPair>
bool forEachHalfPair(const std::vector<u32>& firstHalves, const std::vector<u32>& secondHalves, Slice slice,
                     OnPair&& onPair) {
  const std::uint64_t inner = secondHalves.size();
  const std::uint64_t end = std::min<std::uint64_t>(slice.end, std::uint64_t{firstHalves.size()} * inner);
  if (slice.begin >= end) return true;
  std::uint64_t a = slice.begin / inner, b = slice.begin % inner;
  for (std::uint64_t i = slice.begin; i < end; ++i) {
    if (!onPair(firstHalves[a], secondHalves[b])) return false;
    if (++b == inner) b = 0, ++a;
  }
  return true;
}

// The pairs of forEachIvDrawPair in no set order, with the callback inlined:
// for the searches that sort their rows themselves. Flipping bit 31 of s3
// flips bit 31 of every later state and nothing else, so each answer of the
// lookup has a twin with the same IV halves: two queries instead of four.
template <class OnPair>
bool forEachIvDrawPairAnyOrder(const IvRanges& ranges, WorkMeter& meter, OnPair&& onPair, bool twoApart = false,
                               Slice slice = kWholeRange) {
  if (!validIvRanges(ranges)) return true;
  const std::vector<u32> firstHalves = firstIvHalves(ranges), secondHalves = secondIvHalves(ranges);
  const ChainLookup& lookup = twoApart ? ChainLookup::twoDraws() : ChainLookup::instance();
  constexpr u32 kTop = 0x80000000u;
  const bool whole = forEachHalfPair(firstHalves, secondHalves, slice, [&](u32 h3, u32 h4) {
    if (!meter.add(kIvPairUnits)) return false;
    for (u32 top4 = 0; top4 <= 1; ++top4) {
      const bool more = lookup.forEachSecondDraw(h3, h4 | top4 << 15, [&](u32 s4) {
        const u32 s3 = twoApart ? prngPrev(prngPrev(s4)) : prngPrev(s4);
        return onPair(s3, s4) && onPair(s3 ^ kTop, s4 ^ kTop);
      });
      if (!more) return false;
    }
    return true;
  });
  if (whole) meter.finish();
  return whole;
}

struct IvChain {
  u32 s1;           // the first draw; the seed s0 is the state before it
  u32 currentSeed;  // the draw after s4
  u32 pid;
  Ivs ivs;          // in IV-slot order
};

// The chain whose IV draws are s3 and s4.
inline IvChain ivChainOfPair(u32 s3, u32 s4) {
  const u32 s2 = prngPrev(s3), s1 = prngPrev(s2);
  return {s1, prngNext(s4), pidFromPair(s1, s2), unpackIvs(ivWordFromPair(ivHalf(s3), ivHalf(s4)))};
}

// Calls onChain for every chain whose IVs lie in the ranges and whose PID has
// the nature (any with none): IV combinations in ascending order of their
// first and then their second IV half, and within one combination in the
// order STEP-1 lists them. Returns false when cancelled or stopped by onChain.
bool forEachIvChain(const IvRanges& ranges, std::optional<int> nature, const RowSink<IvChain>& onChain,
                    const SearchControl& control = {});

// The chains of forEachIvChain on a meter the caller counts on (a search
// that does more per chain shares one meter), and how many to expect; the
// slice as forEachIvDrawPair's.
bool walkIvChains(const IvRanges& ranges, std::optional<int> nature, WorkMeter& meter, const RowSink<IvChain>& onChain,
                  Slice slice = kWholeRange);
double expectedIvChains(const IvRanges& ranges, std::optional<int> nature);

}  // namespace velmora
