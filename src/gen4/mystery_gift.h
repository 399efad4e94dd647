// Mystery Gift creatures of Generation 4 whose card has no IVs: two draws
// when the creature is received give them (the first HP, Atk, Def; the
// second Spe, SpA, SpD). The PID comes from another generator, seeded by the
// hardware's tick, so its nature, gender and ability cannot be foretold.
#pragma once

#include <cstdint>

#include "core/creature.h"
#include "core/filter.h"
#include "core/iv_draws.h"
#include "core/work/search_control.h"
#include "gen4/initial_seeds.h"

namespace velmora::gen4 {

struct GiftIvs {
  std::uint32_t advance = 0;
  u32 firstState = 0;  // the first IV draw's state: the call letter and Chatot band
  Ivs ivs{};           // IV-slot order
};

GiftIvs giftIvsAt(u32 start);
// The gifts of the advances whose IVs pass the filter (its IV ranges, hidden
// power type and least power: the rest of a filter is of the PID, unknown here).
bool forEachGiftIvs(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance, const EncounterFilter& filter,
                    const RowSink<GiftIvs>& onRow, const SearchControl& control = {});

struct FoundGift {
  u32 seed;
  GiftIvs row;
};

// The initial seeds and advances whose gift's IVs pass the filter (its IV
// parts, as above).
bool forEachFoundGift(const EncounterFilter& filter, const InitialSeedRequest& request, const RowSink<FoundGift>& onFound,
                      const SearchControl& control = {});

}  // namespace velmora::gen4
