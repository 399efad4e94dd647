// Poké Radar chain-shiny PIDs: the PID is built bit by bit from the draws so
// that it is shiny for the trainer, and the IVs are drawn right after it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/prng.h"

namespace velmora {

// The chain-shiny PIDs for the IV halves L (s16) and H (s17) and the IDs, in
// ascending order of s16's low half. Only bits 3-15 of TID XOR SID count.
std::vector<u32> chainShinyPids(u32 L, u32 H, u32 tid, u32 sid);
// Whether the PID is one of them; stops at the first match.
bool isChainShinyPid(u32 L, u32 H, u32 tid, u32 sid, u32 pid);

std::string chainShinyLine(u32 pid);
std::string chainShinyHeader(u32 ivWord, const std::array<std::int32_t, 6>& ivsInSlotOrder, u32 tid, u32 sid);

}  // namespace velmora
