/*
 * Tests encounters against a player's filter, cheapest checks first and IVs last. passes judges a
 * finished row, mayPass a bare PID with its IVs, and pidShare estimates how many PIDs survive.
 */
#include "core/filter.h"

#include <algorithm>
#include <bit>

namespace velmora {

bool passes(const EncounterFilter& f, const EncounterRow& row) {
  if (f.validOnly && !row.valid) return false;
  if (!(f.natures >> row.nature & 1u)) return false;
  if (f.shinyOnly && !row.shiny) return false;
  if (f.gender && *f.gender != row.gender) return false;
  if (f.ability && static_cast<u32>(*f.ability) != abilitySlot(row.pid)) return false;
  if (!f.slotChoices.empty() && std::find(f.slotChoices.begin(), f.slotChoices.end(), row.slot) == f.slotChoices.end()) return false;
  return ivsPass(f, row.ivs);
}

bool mayPass(const EncounterFilter& f, const Trainer& trainer, u32 pid, const Ivs& ivs, std::span<const int> thresholds) {
  if (!(f.natures >> (pid % 25u) & 1u)) return false;
  if (f.shinyOnly && !isShiny(trainer, pid)) return false;
  if (f.ability && static_cast<u32>(*f.ability) != abilitySlot(pid)) return false;
  // With a gender wanted, an empty threshold list rejects every PID.
  if (f.gender && std::none_of(thresholds.begin(), thresholds.end(),
                               [&](int t) { return genderLetter(t, pid) == *f.gender; }))
    return false;
  return ivsPass(f, ivs);
}

double pidShare(const EncounterFilter& f) {
  double share = static_cast<double>(std::popcount(f.natures & kAllNatures)) / 25.0;
  // The factors multiply as if independent: one nature and shiny only give 1/25 × 8/65536, or 1 in
  // 204,800.
  if (f.shinyOnly) share *= 8.0 / 65536.0;
  if (f.ability) share /= 2;
  // A flat half, whatever the species' real gender ratio.
  if (f.gender) share /= 2;
  return share;
}

}  // namespace velmora
