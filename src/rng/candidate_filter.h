// The candidate filter shared by the shiny search, the Restricted search and
// the spread lists, with its IV and hidden power test.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rng/traits.h"

namespace velmora {

inline constexpr const char* kAny = "指定無し";

struct strShinyFilter {
  std::string natureFilter = kAny;   // a nature name, or 指定無し
  std::string abilityFilter = kAny;  // 特性１ or 特性２, or 指定無し
  std::uint8_t genderLimit = 0;      // a lower bound in the PID searches, an upper bound in the lists
  std::array<std::uint8_t, 6> ivMin{};  // in IV-slot order
  std::string hiddenPowerTypeFilter = kAny;
  std::int32_t hiddenPowerMin = 0;
  std::array<bool, 9> patternEnabled{};  // by pattern number 1 to 8; [0] unused
};

// The one filter record: each calculator fills it before it runs.
extern strShinyFilter shinyFilter;

// The IV and hidden power test on given IVs and their hidden power: type
// first, then power, then each IV against its minimum. Texts compare exactly.
bool ivTestPasses(const strShinyFilter& filter, const Ivs& ivs, const strMezapa& hiddenPower);

// Unpacks w into currentIvs, stores its hidden power in currentHiddenPower,
// then tests them against shinyFilter.
bool ivFiltersPass(u32 w);
// Tests currentIvs as the caller left them; sets currentHiddenPower.
bool currentIvFiltersPass();

}  // namespace velmora
