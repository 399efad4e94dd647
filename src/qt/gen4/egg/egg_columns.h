// The columns of an egg, for any row that holds one: a held egg's PID and
// what it makes, a picked-up egg's IVs with the parent each came from.
#pragma once

#include <QObject>
#include <vector>

#include "gen4/egg.h"
#include "qt/common/creature_cells.h"
#include "qt/common/result_table.h"
#include "qt/gen4/encounter_cells.h"

namespace velmora {

// 性格値, 再抽選, 性格, 特性, 性別, ポケモン, 色違い of the held egg held(row).
template <class Row, class Held>
void appendHeldColumns(std::vector<TypedColumn<Row>>& c, Held held) {
  using gen4::HeldEgg;
  c.push_back(hexColumn<Row>(QObject::tr("性格値"), [=](const Row& r) { return held(r).pid; }, ColumnId::Pid));
  c.push_back(numberColumn<Row>(QObject::tr("再抽選"), [=](const Row& r) { return held(r).rerolls; }));
  c.push_back(textColumn<Row>(QObject::tr("性格"),
                              [=](const Row& r) { return QString::fromUtf8(natureNames[static_cast<std::size_t>(held(r).nature)]); }));
  c.push_back(textColumn<Row>(QObject::tr("特性"), [=](const Row& r) { return abilityCell(held(r).species, held(r).pid); }));
  c.push_back(textColumn<Row>(QObject::tr("性別"), [=](const Row& r) { return genderCell(held(r).gender); }));
  c.push_back(textColumn<Row>(QObject::tr("ポケモン"),
                              [=](const Row& r) {
                                // No parent chosen: a species half male, half female.
                                return held(r).species ? speciesCell(held(r).species) : QObject::tr("（♂♀半々）");
                              }));
  c.push_back(textColumn<Row>(QObject::tr("色違い"), [=](const Row& r) { return held(r).shiny ? QStringLiteral("★") : QString(); }));
}

// The six IVs ("31 A" when inherited; sorted by the IV), めざパ, 威力 and
// the call or Chatot's band of the picked-up egg egg(row).
template <class Row, class Egg>
void appendPickupColumns(std::vector<TypedColumn<Row>>& c, gen4::Method method, Egg egg) {
  for (std::size_t k = 0; k < 6; ++k) {
    const auto slot = static_cast<std::size_t>(kDisplayOrder[k]);
    c.push_back({{QString::fromUtf8(kDisplayLabels[k]), ColumnKind::Decimal},
                 [=](const Row& r) {
                   const gen4::PickedUpEgg& e = egg(r);
                   const QString iv = QString::number(e.ivs[slot]);
                   return e.from[slot] == gen4::Inherited::Random
                              ? iv
                              : iv + QLatin1Char(' ') + QChar::fromLatin1(static_cast<char>(e.from[slot]));
                 },
                 [=](const Row& r) { return static_cast<qlonglong>(egg(r).ivs[slot]); }});
  }
  c.push_back(textColumn<Row>(QObject::tr("めざパ"), [=](const Row& r) { return fromUtf8(hiddenPowerOfIvs(egg(r).ivs).typeName); }));
  c.push_back(numberColumn<Row>(QObject::tr("威力"), [=](const Row& r) { return hiddenPowerOfIvs(egg(r).ivs).power; }));
  c.push_back(textColumn<Row>(method == gen4::Method::K ? QObject::tr("電話") : QObject::tr("ペラップ"),
                              [=](const Row& r) { return callCell(method, egg(r).firstState); }));
}

}  // namespace velmora
