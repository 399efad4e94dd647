// The columns and cells of the Generation 4 encounter tables.
#pragma once

#include <QStringList>
#include <vector>

#include "gen4/encounter.h"
#include "qt/result_table.h"

namespace velmora {

// Wild tables have the check, slot, species, level and item; stationary
// ones only the creature. The last column is Elm's call (HeartGold,
// SoulSilver) or Chatot's band.
std::vector<Column> encounterColumns(const gen4::Encounter& e, bool withInitialSeed);
QStringList encounterCells(const gen4::EncounterRow& row, const gen4::Encounter& e);
// The PID's column in those tables.
int pidColumn(const gen4::Encounter& e, bool withInitialSeed);

}  // namespace velmora
