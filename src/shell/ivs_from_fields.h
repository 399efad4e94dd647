// Packing a row of six IV fields, read in IV-slot order, into an IV word.
#pragma once

#include <array>
#include <cstdint>

#include "rng/traits.h"

namespace velmora {

inline u32 ivWordFromFields(const std::array<std::int32_t, 6>& f) {
  return ivWordFromIvs(static_cast<u32>(f[kHp]), static_cast<u32>(f[kAttack]), static_cast<u32>(f[kDefense]),
                       static_cast<u32>(f[kSpeed]), static_cast<u32>(f[kSpAttack]), static_cast<u32>(f[kSpDefense]));
}

}  // namespace velmora
