// Finding the current seed from the IVs and nature of a creature just caught,
// under the Normal pattern's draws: PID from s1 and s2, IVs from s3 and s4.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/prng.h"

namespace velmora {

struct CurrentSeedCandidate {
  u32 currentSeed;  // s5: one draw past the second IV half
  u32 pid;
};

// Every chain whose IV halves are those of ivWord (bits 0-29) and whose PID
// has the nature index, in ascending order of the low half of s4, bit 31
// clear before bit 31 set. An index outside 0-24 matches nothing.
std::vector<CurrentSeedCandidate> findCurrentSeeds(u32 ivWord, std::int32_t natureIndex);

struct CurrentSeedReport {
  std::vector<std::string> lines;  // the candidate lines, then the line of hyphens
  std::string seedText;            // what the seed field shows afterwards
};

CurrentSeedReport identifyCurrentSeed(u32 ivWord, std::int32_t natureIndex);

}  // namespace velmora
