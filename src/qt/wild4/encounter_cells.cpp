/*
 * Turns one Generation 4 encounter into a table row of texts and supplies the headers for it.
 * encounterColumns and encounterCells branch on the same two facts, e.wild and e.method, so a
 * column added or moved in one must change likewise in the other, and in pidColumn too when it
 * stands before the PID.
 */
#include "qt/wild4/encounter_cells.h"

#include "data/pokedex.h"
#include "dp/chatot.h"
#include "qt/fields.h"
#include "rng/traits.h"

namespace velmora {
std::vector<Column> encounterColumns(const gen4::Encounter& e, bool withInitialSeed) {
  std::vector<Column> c;
  // encounterCells makes no cell for this column, so a caller that asks for it has to put the
  // initial seed in front of the cells.
  if (withInitialSeed) c.push_back({QObject::tr("初期シード"), ColumnKind::Hex});
  c.push_back({QObject::tr("消費数"), ColumnKind::Decimal});
  if (e.wild) {
    c.push_back({QObject::tr("判定")});
    c.push_back({QObject::tr("スロット"), ColumnKind::Decimal});
    c.push_back({QObject::tr("ポケモン")});
    c.push_back({QObject::tr("Lv"), ColumnKind::Decimal});
  }
  c.push_back({QObject::tr("性格値"), ColumnKind::Hex});
  c.push_back({QObject::tr("性格")});
  c.push_back({QObject::tr("特性")});
  c.push_back({QObject::tr("性別")});
  c.push_back({QObject::tr("色違い")});
  for (const char* stat : kDisplayLabels) c.push_back({QString::fromUtf8(stat), ColumnKind::Decimal});
  c.push_back({QObject::tr("めざパ")});
  c.push_back({QObject::tr("威力"), ColumnKind::Decimal});
  if (e.wild) c.push_back({QObject::tr("持ち物")});
  c.push_back({e.method == gen4::Method::K ? QObject::tr("電話") : QObject::tr("ペラップ")});
  return c;
}

// Counts the columns before the PID: a wild table with the initial seed has 1 + 5, so the index is
// 6; a stationary one without it gives 1.
int pidColumn(const gen4::Encounter& e, bool withInitialSeed) { return (withInitialSeed ? 1 : 0) + (e.wild ? 5 : 1); }

QStringList encounterCells(const gen4::EncounterRow& r, const gen4::Encounter& e) {
  QStringList cells{QString::number(r.advance)};
  if (e.wild) {
    const auto species = data::species(r.species);
    // An unknown species gives an empty cell rather than no cell, so the later ones stay under
    // their headers.
    cells << (r.valid ? QStringLiteral("○") : QStringLiteral("×")) << QString::number(r.slot)
          << (species ? fromUtf8(species->nameJa) : QString()) << QString::number(r.level);
  }
  const strMezapa hp = hiddenPowerOfIvs(r.ivs);
  cells << seedHex(r.pid) << QString::fromUtf8(natureNames[static_cast<std::size_t>(r.nature)])
        << QString::fromUtf8(abilityText(r.pid))
        << (r.gender == 'M' ? QStringLiteral("♂") : r.gender == 'F' ? QStringLiteral("♀") : QStringLiteral("-"))
        << (r.shiny ? QStringLiteral("★") : QString());
  for (const int slot : kDisplayOrder) cells << QString::number(r.ivs[static_cast<std::size_t>(slot)]);
  cells << fromUtf8(hp.typeName) << QString::number(hp.power);
  if (e.wild) {
    static const QString items[] = {QObject::tr("なし"), QObject::tr("50%"), QObject::tr("5%")};
    // r.item indexes these three texts, so it must be 0, 1 or 2.
    cells << items[r.item];
  }
  if (e.method == gen4::Method::K)
    cells << QString(QChar::fromLatin1(gen4::callLetter(r.firstState)));
  else
    cells << QString::fromUtf8(chatotBandName(chatotBand(chatotPitch(r.firstState))));
  return cells;
}

}  // namespace velmora
