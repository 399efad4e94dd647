// The creature's columns that every table of creatures shares, over typed
// rows: PID, nature, ability, gender, shiny, the six IVs, hidden power and
// its power, numbers sorting by their value.
#pragma once

#include <QObject>
#include <QStringList>
#include <vector>

#include "core/creature.h"
#include "core/traits.h"
#include "qt/common/fields.h"
#include "qt/common/result_table.h"

namespace velmora {

// ♂, ♀ or - for a gender letter.
QString genderCell(char gender);
// A species' Japanese name (empty for none).
QString speciesCell(int species);
// The ability a PID gives a species, by name (a species of one ability has
// it whatever the PID); 特性１ or 特性２ when the species is not known.
QString abilityCell(int species, u32 pid);

// creature(row) gives the row's EncounterRow.
template <class Row, class Creature>
void appendCreatureColumns(std::vector<TypedColumn<Row>>& c, Creature creature) {
  c.push_back({{QObject::tr("性格値"), ColumnKind::Hex, ColumnId::Pid}, [=](const Row& r) { return seedHex(creature(r).pid); },
               [=](const Row& r) { return static_cast<qlonglong>(creature(r).pid); }});
  c.push_back({{QObject::tr("性格")},
               [=](const Row& r) { return QString::fromUtf8(natureNames[static_cast<std::size_t>(creature(r).nature)]); }});
  c.push_back({{QObject::tr("特性")}, [=](const Row& r) { return abilityCell(creature(r).species, creature(r).pid); }});
  c.push_back({{QObject::tr("性別")}, [=](const Row& r) { return genderCell(creature(r).gender); }});
  c.push_back({{QObject::tr("色違い")}, [=](const Row& r) { return creature(r).shiny ? QStringLiteral("★") : QString(); }});
  for (std::size_t k = 0; k < 6; ++k) {
    const auto slot = static_cast<std::size_t>(kDisplayOrder[k]);
    c.push_back({{QString::fromUtf8(kDisplayLabels[k]), ColumnKind::Decimal},
                 [=](const Row& r) { return QString::number(creature(r).ivs[slot]); },
                 [=](const Row& r) { return static_cast<qlonglong>(creature(r).ivs[slot]); }});
  }
  c.push_back({{QObject::tr("めざパ")}, [=](const Row& r) { return fromUtf8(hiddenPowerOfIvs(creature(r).ivs).typeName); }});
  c.push_back({{QObject::tr("威力"), ColumnKind::Decimal},
               [=](const Row& r) { return QString::number(hiddenPowerOfIvs(creature(r).ivs).power); },
               [=](const Row& r) { return static_cast<qlonglong>(hiddenPowerOfIvs(creature(r).ivs).power); }});
}

}  // namespace velmora
