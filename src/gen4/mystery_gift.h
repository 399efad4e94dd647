// Mystery Gift creatures of Generation 4 whose card has no IVs: two draws
// when the creature is received give them (the first HP, Atk, Def; the
// second Spe, SpA, SpD). The PID comes from another generator, seeded by the
// hardware's tick, so its nature, gender and ability cannot be foretold.
#pragma once

#include <cstdint>

#include "core/creature.h"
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
bool forEachGiftIvs(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance, const RowSink<GiftIvs>& onRow,
                    const SearchControl& control = {});

struct FoundGift {
  u32 seed;
  GiftIvs row;
};

// The initial seeds and advances whose gift has IVs in the ranges (window
// order) and, when given, the hidden power's type.
bool forEachFoundGift(const IvRanges& ivs, std::optional<int> hiddenPowerType, const InitialSeedRequest& request,
                      const RowSink<FoundGift>& onFound, const SearchControl& control = {});

}  // namespace velmora::gen4
