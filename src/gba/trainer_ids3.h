// Trainer IDs of the GBA games. Ruby/Sapphire draw both from the initial
// seed, the secret ID first: SID from state n+1, TID from state n+2.
// FireRed/LeafGreen/Emerald take the TID from a timer and re-seed the
// generator with it; the SID is the draw of state n+1 from that seed.
#pragma once

#include <cstdint>
#include <vector>

#include "rng/prng.h"

namespace velmora::gba {

struct Ids {
  std::uint32_t advance;
  std::uint16_t tid, sid;
  std::uint16_t tsv;  // (TID xor SID) >> 3
};

std::vector<Ids> rubySapphireIds(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance);
std::vector<Ids> fireRedEmeraldIds(std::uint16_t tid, std::uint32_t minAdvance, std::uint32_t maxAdvance);

}  // namespace velmora::gba
