#include "qt/common/creature_cells.h"

#include "qt/common/fields.h"
#include "core/traits.h"

namespace velmora {

QString genderCell(char gender) {
  return gender == 'M' ? QStringLiteral("♂") : gender == 'F' ? QStringLiteral("♀") : QStringLiteral("-");
}

void appendCreatureColumns(std::vector<Column>& c) {
  c.push_back({QObject::tr("性格値"), ColumnKind::Hex});
  c.push_back({QObject::tr("性格")});
  c.push_back({QObject::tr("特性")});
  c.push_back({QObject::tr("性別")});
  c.push_back({QObject::tr("色違い")});
  for (const char* stat : kDisplayLabels) c.push_back({QString::fromUtf8(stat), ColumnKind::Decimal});
  c.push_back({QObject::tr("めざパ")});
  c.push_back({QObject::tr("威力"), ColumnKind::Decimal});
}

void appendCreatureCells(QStringList& cells, const EncounterRow& r) {
  const strMezapa hp = hiddenPowerOfIvs(r.ivs);
  cells << seedHex(r.pid) << QString::fromUtf8(natureNames[static_cast<std::size_t>(r.nature)])
        << QString::fromUtf8(abilityText(r.pid)) << genderCell(r.gender) << (r.shiny ? QStringLiteral("★") : QString());
  for (const int slot : kDisplayOrder) cells << QString::number(r.ivs[static_cast<std::size_t>(slot)]);
  cells << fromUtf8(hp.typeName) << QString::number(hp.power);
}

}  // namespace velmora
