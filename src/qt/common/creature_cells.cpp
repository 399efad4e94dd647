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

}  // namespace velmora
