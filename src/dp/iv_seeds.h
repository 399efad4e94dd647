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
#include <optional>

#include "rng/prng.h"
#include "rng/traits.h"
#include "work/search_control.h"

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

// For every chain, its initial seeds in ascending order of advance. Cancel
// takes effect inside the walk of one chain too: a range of billions of
// advances stops as promptly as a small one.
bool forEachInitialSeed(const IvRanges& ranges, std::optional<int> nature, const InitialSeedRequest& request,
                        const RowSink<InitialSeed>& onSeed, const SearchControl& control = {});

}  // namespace velmora
