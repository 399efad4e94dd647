// Whether a PID and six IVs belong together, and under which draws.
#pragma once

#include <string>

#include "core/prng.h"

namespace velmora {

inline constexpr const char* kNoMatch = "一致無し";

// The label of the first arrangement of the IV halves L and H over s3..s6
// that a chain yielding the PID shows: the normal draw order first, then the
// event draw order with its Restricted verdict; kNoMatch when none does.
std::string identifyPattern(u32 pid, u32 L, u32 H);

}  // namespace velmora
