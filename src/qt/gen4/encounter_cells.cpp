/*
 * Turns a row's first draw into what the player hears, a call letter for method K and a pitch band
 * otherwise, and supplies the encounter columns for plain rows.
 */
#include "qt/gen4/encounter_cells.h"

#include "gen4/chatot.h"
#include "qt/common/fields.h"

namespace velmora {

QString callCell(gen4::Method method, u32 firstState) {
  if (method == gen4::Method::K) return QString(QChar::fromLatin1(gen4::callLetter(firstState)));
  return QString::fromUtf8(gen4::chatotBandName(gen4::chatotBand(gen4::chatotPitch(firstState))));
}

std::vector<TypedColumn<EncounterRow>> encounterColumns(const gen4::Encounter& e) {
  return encounterColumns<EncounterRow>(e, [](const EncounterRow& r) -> const EncounterRow& { return r; });
}

}  // namespace velmora
