/*
 * Finds the initial seeds and advances that lead to wanted IVs and, if given, a nature, by
 * whichever of two routes is estimated to be cheaper. One walks forwards from every clock seed;
 * the other starts from the IV draw pairs and steps back to the seeds. Both must count advances
 * alike, from the state just before the first PID draw, so that they yield the same rows.
 */
#include "gen4/initial_seeds.h"

namespace velmora::gen4 {

// Built once, on first use. The low halves run through all 65536 values before repeating, so every
// entry is filled.
const std::array<std::uint16_t, 0x10000>& lowHalfPositions() {
  static const auto positions = [] {
    std::array<std::uint16_t, 0x10000> at{};
    std::uint32_t low = 0;
    for (std::uint32_t i = 0; i < 0x10000u; ++i, low = (low * kMultiplier + kIncrement) & 0xFFFFu)
      at[low] = static_cast<std::uint16_t>(i);
    return at;
  }();
  return positions;
}

namespace {

bool walkEverySeed(const IvRanges& ranges, std::optional<int> nature, const InitialSeedRequest& request,
                   const RowSink<InitialSeed>& onSeed, const SearchControl& control) {
  const auto rowsOfSeed = [&](u32 seed, const RowSink<InitialSeed>& sink) {
    // The chain of each advance: s1 to s4 after it, moved one draw at a time.
    u32 s1 = prngNext(jumpAhead(seed, request.minAdvance)), s2 = prngNext(s1), s3 = prngNext(s2), s4 = prngNext(s3);
    for (std::uint32_t advance = request.minAdvance;; ++advance) {
      const Ivs ivs = unpackIvs(ivWordFromPair(ivHalf(s3), ivHalf(s4)));
      // The IVs are tested first, so the PID is built only for advances that fit.
      if (ivsFit(ranges, ivs)) {
        const u32 pid = pidFromPair(s1, s2);
        if ((!nature || natureIndex(pid) == static_cast<u32>(*nature)) &&
            !sink({seed, advance, {s1, prngNext(s4), pid, ivs}}))
          return false;
      }
      // Tested after the row is handled and before the increment, so the last advance is included
      // and a maximum of 0xFFFFFFFF cannot wrap into an endless loop.
      if (advance == request.maxAdvance) return true;
      s1 = s2, s2 = s3, s3 = s4, s4 = prngNext(s4);
    }
  };
  return searchClockSeeds<InitialSeed>(request, rowsOfSeed, onSeed, control);
}

}  // namespace

bool forEachInitialSeed(const IvRanges& ranges, std::optional<int> nature, const InitialSeedRequest& request,
                        const RowSink<InitialSeed>& onSeed, const SearchControl& control) {
  // An empty range is a finished search, hence true; false is kept for a stop.
  if (request.minAdvance > request.maxAdvance || !validIvRanges(ranges)) return true;
  if (walkForwardIsCheaper(ranges, request, nature ? 1.0 / 25 : 1.0, 3, 5))
    return walkEverySeed(ranges, nature, request, onSeed, control);
  const double advances = static_cast<double>(request.maxAdvance - request.minAdvance) + 1;
  const double units = kIvPairUnits + expectedIvChains(ranges, nature) / static_cast<double>(ivCombinations(ranges)) * advances;
  return searchIvDrawPairs<InitialSeed>(
      ranges, units, false,
      [&](u32 s3, u32 s4, WorkMeter& meter, WorkMeter&, const RowSink<InitialSeed>& sink) {
        const IvChain chain = ivChainOfPair(s3, s4);
        if (nature && natureIndex(chain.pid) != static_cast<u32>(*nature)) return true;
        // chain.s1 is the state after the first PID draw, so one step back makes advance 0 mean
        // that the seed itself precedes that draw.
        return forEachSeedBefore(prngPrev(chain.s1), request, meter,
                                 [&](u32 seed, std::uint32_t advance) { return sink({seed, advance, chain}); });
      },
      onSeed, control);
}

}  // namespace velmora::gen4
