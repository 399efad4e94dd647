#include "qt/gen4/encounter_cells.h"

#include "core/data/pokedex.h"
#include "gen4/chatot.h"
#include "qt/common/fields.h"

namespace velmora {

QString callCell(gen4::Method method, u32 firstState) {
  if (method == gen4::Method::K) return QString(QChar::fromLatin1(gen4::callLetter(firstState)));
  return QString::fromUtf8(chatotBandName(chatotBand(chatotPitch(firstState))));
}

std::vector<Column> encounterColumns(const gen4::Encounter& e, bool withInitialSeed) {
  std::vector<Column> c;
  if (withInitialSeed) c.push_back({QObject::tr("初期シード"), ColumnKind::Hex});
  c.push_back({QObject::tr("消費数"), ColumnKind::Decimal});
  if (e.wild) {
    c.push_back({QObject::tr("判定")});
    c.push_back({QObject::tr("スロット"), ColumnKind::Decimal});
    c.push_back({QObject::tr("ポケモン")});
    c.push_back({QObject::tr("Lv"), ColumnKind::Decimal});
  }
  appendCreatureColumns(c);
  if (e.wild) c.push_back({QObject::tr("持ち物")});
  c.push_back({e.method == gen4::Method::K ? QObject::tr("電話") : QObject::tr("ペラップ")});
  return c;
}

QStringList encounterCells(const EncounterRow& r, const gen4::Encounter& e) {
  QStringList cells{QString::number(r.advance)};
  if (e.wild) {
    const auto species = data::species(r.species);
    cells << (r.valid ? QStringLiteral("○") : QStringLiteral("×")) << QString::number(r.slot)
          << (species ? fromUtf8(species->nameJa) : QString()) << QString::number(r.level);
  }
  appendCreatureCells(cells, r);
  if (e.wild) {
    static const QString items[] = {QObject::tr("なし"), QObject::tr("50%"), QObject::tr("5%")};
    cells << items[r.item];
  }
  return cells << callCell(e.method, r.firstState);
}

}  // namespace velmora
