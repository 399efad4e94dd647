/*
 * Turns a creature's gender, species and ability into the texts of table cells.
 */
#include "qt/common/creature_cells.h"

#include "core/data/pokedex.h"

namespace velmora {

QString genderCell(char gender) {
  return gender == 'M' ? QStringLiteral("♂") : gender == 'F' ? QStringLiteral("♀") : QStringLiteral("-");
}

QString speciesCell(int species) {
  const auto s = data::species(species);
  return s ? fromUtf8(s->nameJa) : QString();
}

QString abilityCell(int species, u32 pid) {
  const auto s = data::species(species);
  if (!s) return QString::fromUtf8(abilityText(pid));
  const std::string_view second = s->abilitiesJa[1];
  // An even PID takes the first ability and an odd one the second, unless the second name is
  // empty.
  return fromUtf8(second.empty() || (pid & 1u) == 0 ? s->abilitiesJa[0] : second);
}

}  // namespace velmora
