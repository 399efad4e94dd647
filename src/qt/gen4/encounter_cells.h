// The columns of the Generation 4 encounter tables, over typed rows.
#pragma once

#include <QStringList>
#include <vector>

#include "core/data/held_items.h"
#include "core/data/pokedex.h"
#include "gen4/encounter.h"
#include "qt/common/creature_cells.h"
#include "qt/common/result_table.h"

namespace velmora {

// Elm's call letter (HeartGold/SoulSilver) or Chatot's band (低 … 高) of a row's first draw.
QString callCell(gen4::Method method, u32 firstState);

// 消費数, then for wild tables the check, slot, species and level, the
// creature, for wild tables the item, and last Elm's call (HeartGold,
// SoulSilver) or Chatot's band. creature(row) gives the row's EncounterRow.
template <class Row, class Creature>
std::vector<TypedColumn<Row>> encounterColumns(const gen4::Encounter& e, Creature creature) {
  std::vector<TypedColumn<Row>> c;
  c.push_back({{QObject::tr("消費数"), ColumnKind::Decimal, ColumnId::Advance}, [=](const Row& r) { return QString::number(creature(r).advance); },
               [=](const Row& r) { return static_cast<qlonglong>(creature(r).advance); }});
  // Honey trees and radar patches have a species and level of their own, and an item.
  const bool own = e.wild || e.special != gen4::Encounter::Special::None;
  if (own) {
    if (e.wild) {
    c.push_back({{QObject::tr("判定")}, [=](const Row& r) { return creature(r).valid ? QStringLiteral("○") : QStringLiteral("×"); }});
    c.push_back({{QObject::tr("スロット"), ColumnKind::Decimal}, [=](const Row& r) { return QString::number(creature(r).slot); },
                 [=](const Row& r) { return static_cast<qlonglong>(creature(r).slot); }});
    }
    c.push_back({{QObject::tr("ポケモン")}, [=](const Row& r) { return speciesCell(creature(r).species); }});
    c.push_back({{QObject::tr("Lv"), ColumnKind::Decimal}, [=](const Row& r) { return QString::number(creature(r).level); },
                 [=](const Row& r) { return static_cast<qlonglong>(creature(r).level); }});
  }
  if (!own)  // a stationary creature's level: the list's
    c.push_back({{QObject::tr("Lv"), ColumnKind::Decimal}, [=](const Row& r) { return QString::number(creature(r).level); },
                 [=](const Row& r) { return static_cast<qlonglong>(creature(r).level); }});
  appendCreatureColumns(c, creature);
  if (own)
    c.push_back({{QObject::tr("持ち物")}, [=](const Row& r) {
                   return QString::fromUtf8(data::item(creature(r).item).nameJa);
                 }});
  const gen4::Method method = e.method;
  c.push_back({{method == gen4::Method::K ? QObject::tr("電話") : QObject::tr("ペラップ")},
               [=](const Row& r) { return callCell(method, creature(r).firstState); }});
  return c;
}

// The columns of a table of rows as they are.
std::vector<TypedColumn<EncounterRow>> encounterColumns(const gen4::Encounter& e);

}  // namespace velmora
