#include "qt/common/creature_cells.h"

namespace velmora {

QString genderCell(char gender) {
  return gender == 'M' ? QStringLiteral("♂") : gender == 'F' ? QStringLiteral("♀") : QStringLiteral("-");
}

}  // namespace velmora
