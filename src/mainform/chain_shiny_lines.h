// The lines the Poké Radar's chain-shiny check writes into CheckMemo: the IVs
// and IDs first, then one line a PID.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/prng.h"

namespace velmora {

std::string chainShinyLine(u32 pid);
std::string chainShinyHeader(u32 ivWord, const std::array<std::int32_t, 6>& ivsInSlotOrder, u32 tid, u32 sid);

}  // namespace velmora
