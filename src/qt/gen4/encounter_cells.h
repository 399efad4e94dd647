// The columns and cells of the Generation 4 encounter tables.
#pragma once

#include <QStringList>
#include <vector>

#include "gen4/encounter.h"
#include "qt/common/creature_cells.h"
#include "qt/common/result_table.h"

namespace velmora {

// Elm's call letter (HeartGold/SoulSilver) or Chatot's band (低 … 高) of a row's first draw.
QString callCell(gen4::Method method, u32 firstState);

// Wild tables have the check, slot, species, level and item; stationary
// ones only the creature. The last column is Elm's call (HeartGold,
// SoulSilver) or Chatot's band.
std::vector<Column> encounterColumns(const gen4::Encounter& e, bool withInitialSeed);
QStringList encounterCells(const EncounterRow& row, const gen4::Encounter& e);

}  // namespace velmora
