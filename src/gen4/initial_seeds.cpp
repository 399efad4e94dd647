#include "gen4/initial_seeds.h"

namespace velmora {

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

bool forEachInitialSeed(const IvRanges& ranges, std::optional<int> nature, const InitialSeedRequest& request,
                        const RowSink<InitialSeed>& onSeed, const SearchControl& control) {
  if (request.minAdvance > request.maxAdvance) return true;
  const double advances = static_cast<double>(request.maxAdvance - request.minAdvance) + 1;
  WorkMeter meter(control, static_cast<double>(ivCombinations(ranges)) * kIvPairUnits +
                               expectedIvChains(ranges, nature) * advances);
  return walkIvChains(ranges, nature, meter, [&](const IvChain& chain) {
    return forEachSeedBefore(prngPrev(chain.s1), request, meter,
                             [&](u32 seed, std::uint32_t advance) { return onSeed({seed, advance, chain}); });
  });
}

}  // namespace velmora
