// The creature's columns and cells that every table of creatures shares.
#pragma once

#include <QStringList>
#include <vector>

#include "core/creature.h"
#include "qt/common/result_table.h"

namespace velmora {

// ♂, ♀ or - for a gender letter.
QString genderCell(char gender);
// The creature's columns and cells shared by every encounter table: PID,
// nature, ability, gender, shiny, the six IVs, hidden power and its power.
void appendCreatureColumns(std::vector<Column>& columns);
void appendCreatureCells(QStringList& cells, const EncounterRow& row);

}  // namespace velmora
