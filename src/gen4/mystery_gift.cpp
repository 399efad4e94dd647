#include "gen4/mystery_gift.h"

#include "core/advance_walk.h"
#include "core/traits.h"

namespace velmora::gen4 {

GiftIvs giftIvsAt(u32 start) {
  GiftIvs g;
  g.firstState = prngNext(start);
  g.ivs = unpackIvs(ivWordFromPair(g.firstState >> 16, prngNext(g.firstState) >> 16));
  return g;
}

bool forEachGiftIvs(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance, const EncounterFilter& filter,
                    const RowSink<GiftIvs>& onRow, const SearchControl& control) {
  // An open filter hands every row straight on (one call a row, not two).
  if (filter.ivs == EncounterFilter{}.ivs && !filter.hiddenPowerType && filter.minPower <= 30)
    return forEachAdvance<GiftIvs>(seed, minAdvance, maxAdvance, giftIvsAt, onRow, control);
  return forEachAdvance<GiftIvs>(
      seed, minAdvance, maxAdvance, giftIvsAt, [&](const GiftIvs& g) { return !ivsPass(filter, g.ivs) || onRow(g); }, control);
}

bool forEachFoundGift(const EncounterFilter& filter, const InitialSeedRequest& request, const RowSink<FoundGift>& onFound,
                      const SearchControl& control) {
  const IvRanges& ivs = filter.ivs;
  if (request.minAdvance > request.maxAdvance || !validIvRanges(ivs)) return true;
  if (walkForwardIsCheaper(ivs, request, 1.0, 10, 10)) {
    const std::uint32_t span = request.maxAdvance - request.minAdvance;
    WorkMeter meter(control, clockSeedCount(request) * (static_cast<double>(span) + 1));
    const bool whole = forEachClockSeed(request, [&](u32 seed) {
      if (!meter.add(static_cast<std::uint64_t>(span) + 1)) return false;
      return forEachGiftIvs(seed, request.minAdvance, request.maxAdvance, filter,
                            [&](const GiftIvs& g) { return onFound({seed, g}); });
    });
    if (whole) meter.finish();
    return whole;
  }
  WorkMeter meter(control, static_cast<double>(ivCombinations(ivs)) * kIvPairUnits);
  const SearchControl cancelOnly{control.cancel, {}};
  WorkMeter walks(cancelOnly, 1);
  const bool whole = forEachIvDrawPair(ivs, meter, [&](u32 ivState, u32) {
    const u32 start = prngPrev(ivState);
    GiftIvs g = giftIvsAt(start);
    if (!ivsPass(filter, g.ivs)) return true;
    return forEachSeedBefore(start, request, walks, [&](u32 seed, std::uint32_t advance) {
      g.advance = advance;
      return onFound({seed, g});
    });
  });
  return whole;
}

}  // namespace velmora::gen4
