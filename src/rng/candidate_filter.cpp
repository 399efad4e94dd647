/*
 * Decides whether IVs and their hidden power meet a filter. The two wrappers work on the shared
 * current values and leave currentHiddenPower set even when the test fails, so a caller can use it
 * afterwards.
 */
#include "rng/candidate_filter.h"

namespace velmora {

strShinyFilter shinyFilter;

bool ivTestPasses(const strShinyFilter& filter, const Ivs& ivs, const strMezapa& hiddenPower) {
  if (filter.hiddenPowerTypeFilter != kAny && hiddenPower.typeName != filter.hiddenPowerTypeFilter) return false;
  if (hiddenPower.power < filter.hiddenPowerMin) return false;
  for (std::size_t k = 0; k < 6; ++k)
    if (ivs[k] < filter.ivMin[k]) return false;
  return true;
}

bool ivFiltersPass(u32 w) {
  hiddenPowerOfWord(w);
  return ivTestPasses(shinyFilter, currentIvs, currentHiddenPower);
}

bool currentIvFiltersPass() {
  currentHiddenPower = hiddenPowerOf();
  return ivTestPasses(shinyFilter, currentIvs, currentHiddenPower);
}

}  // namespace velmora
