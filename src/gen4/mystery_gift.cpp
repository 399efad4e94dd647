/*
 * Computes the IVs of a gift from two successive draws and searches for them, either over the
 * advances of one seed or over all the clock seeds of a request. forEachFoundGift picks the
 * cheaper direction: forwards through forEachGiftIvs, or back from IV draw pairs through
 * forEachSeedBefore.
 */
#include "gen4/mystery_gift.h"

#include "core/advance_walk.h"
#include "core/traits.h"

namespace velmora::gen4 {

// start is the state before the first IV draw. advance stays 0 here, as one state cannot tell it.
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
    return searchClockSeeds<FoundGift>(
        request,
        [&](u32 seed, const RowSink<FoundGift>& sink) {
          return forEachGiftIvs(seed, request.minAdvance, request.maxAdvance, filter,
                                [&](const GiftIvs& g) { return sink({seed, g}); });
        },
        onFound, control);
  }
  return searchIvDrawPairs<FoundGift>(
      ivs, kIvPairUnits, false,
      [&](u32 ivState, u32, WorkMeter&, WorkMeter& walks, const RowSink<FoundGift>& sink) {
        // giftIvsAt draws before it reads, so it needs the state one step before the first IV
        // draw.
        const u32 start = prngPrev(ivState);
        GiftIvs g = giftIvsAt(start);
        // The IV ranges alone do not settle Hidden Power; checking it here spares the walk back
        // for a rejected pair.
        if (!ivsPass(filter, g.ivs)) return true;
        return forEachSeedBefore(start, request, walks, [&](u32 seed, std::uint32_t advance) {
          // Every seed found reaches the same start, so only the advance changes between rows.
          g.advance = advance;
          return sink({seed, g});
        });
      },
      onFound, control);
}

}  // namespace velmora::gen4
