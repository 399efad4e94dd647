#include "core/filter.h"

#include <algorithm>

namespace velmora {

bool passes(const EncounterFilter& f, const EncounterRow& row) {
  if (f.validOnly && !row.valid) return false;
  if (!(f.natures >> row.nature & 1u)) return false;
  if (f.shinyOnly && !row.shiny) return false;
  if (f.gender && *f.gender != row.gender) return false;
  if (f.ability && static_cast<u32>(*f.ability) != abilitySlot(row.pid)) return false;
  if (!f.slotChoices.empty() && std::find(f.slotChoices.begin(), f.slotChoices.end(), row.slot) == f.slotChoices.end()) return false;
  for (std::size_t k = 0; k < 6; ++k) {
    const int iv = static_cast<int>(row.ivs[static_cast<std::size_t>(kDisplayOrder[k])]);
    if (iv < f.ivs[k].min || iv > f.ivs[k].max) return false;
  }
  if (f.hiddenPowerType && hiddenPowerTypeIndex(row.ivs) != *f.hiddenPowerType) return false;
  return hiddenPowerPower(row.ivs) >= f.minPower;
}

}  // namespace velmora
