#include "gen4/initial_seeds.h"

namespace velmora::gen4 {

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
  const std::uint32_t span = request.maxAdvance - request.minAdvance;
  WorkMeter meter(control, clockSeedCount(request) * (static_cast<double>(span) + 1));
  const bool whole = forEachClockSeed(request, [&](u32 seed) {
    if (!meter.add(static_cast<std::uint64_t>(span) + 1)) return false;
    // The chain of each advance: s1 to s4 after it, moved one draw at a time.
    u32 s1 = prngNext(jumpAhead(seed, request.minAdvance)), s2 = prngNext(s1), s3 = prngNext(s2), s4 = prngNext(s3);
    for (std::uint32_t advance = request.minAdvance;; ++advance) {
      const Ivs ivs = unpackIvs(ivWordFromPair(ivHalf(s3), ivHalf(s4)));
      if (ivsFit(ranges, ivs)) {
        const u32 pid = pidFromPair(s1, s2);
        if ((!nature || natureIndex(pid) == static_cast<u32>(*nature)) &&
            !onSeed({seed, advance, {s1, prngNext(s4), pid, ivs}}))
          return false;
      }
      if (advance == request.maxAdvance) return true;
      s1 = s2, s2 = s3, s3 = s4, s4 = prngNext(s4);
    }
  });
  if (whole) meter.finish();
  return whole;
}

}  // namespace

bool forEachInitialSeed(const IvRanges& ranges, std::optional<int> nature, const InitialSeedRequest& request,
                        const RowSink<InitialSeed>& onSeed, const SearchControl& control) {
  if (request.minAdvance > request.maxAdvance || !validIvRanges(ranges)) return true;
  if (walkForwardIsCheaper(ranges, request, nature ? 1.0 / 25 : 1.0, 3, 5))
    return walkEverySeed(ranges, nature, request, onSeed, control);
  const double advances = static_cast<double>(request.maxAdvance - request.minAdvance) + 1;
  WorkMeter meter(control, static_cast<double>(ivCombinations(ranges)) * kIvPairUnits +
                               expectedIvChains(ranges, nature) * advances);
  return walkIvChains(ranges, nature, meter, [&](const IvChain& chain) {
    return forEachSeedBefore(prngPrev(chain.s1), request, meter,
                             [&](u32 seed, std::uint32_t advance) { return onSeed({seed, advance, chain}); });
  });
}

}  // namespace velmora::gen4
