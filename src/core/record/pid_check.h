// The check of a record's PID and IVs against the generator: the ways the
// PID comes from two consecutive draws in the normal draw order, the nearest
// earlier nature draw, whether the IVs follow as the Normal pattern draws
// them, and a scan of the states before each way.
#pragma once

#include <string>
#include <vector>

#include "core/prng.h"

namespace velmora {

// "PID: %08X IVs: %08X", the "-%d : %08X" lines, then the "good" lines or
// 見つからない, or PIDを逆算できない when no way has a nature draw within 500
// steps. Every way found is recorded, however many there are.
std::vector<std::string> checkDroppedPid(u32 pid, u32 ivDword);

// For each way, "パターン%d : %08X" and its "ヒット　→　パターン%d : %08X" lines.
std::vector<std::string> scanPidSeeds(u32 pid);

}  // namespace velmora
