// Trainer IDs of the GBA games. Ruby/Sapphire draw both from the initial
// seed, the secret ID first: SID from state n+1, TID from state n+2.
// FireRed/LeafGreen/Emerald take the TID from a timer and re-seed the
// generator with it; the SID is the draw of state n+1 from that seed.
#pragma once

#include <cstdint>
#include <vector>

#include "core/prng.h"
#include "core/work/search_control.h"

namespace velmora::gen3 {

struct Ids {
  std::uint32_t advance;
  std::uint16_t tid, sid;
  std::uint16_t tsv;  // (TID xor SID) >> 3
};

// The IDs of each advance, streamed with progress and cancel: Ruby/Sapphire's
// from the initial seed, FireRed/LeafGreen/Emerald's from the trainer ID.
bool forEachRubySapphireIds(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance, const RowSink<Ids>& onIds,
                            const SearchControl& control = {});
bool forEachFireRedEmeraldIds(std::uint16_t tid, std::uint32_t minAdvance, std::uint32_t maxAdvance,
                              const RowSink<Ids>& onIds, const SearchControl& control = {});
// The same, collected.
std::vector<Ids> rubySapphireIds(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance);
std::vector<Ids> fireRedEmeraldIds(std::uint16_t tid, std::uint32_t minAdvance, std::uint32_t maxAdvance);

}  // namespace velmora::gen3
