// Prints the bytes a result table holds per row: 1,000,000 rows of the
// wild encounter table (Route 222, Platinum), made as the window makes
// them, handed to the table in the worker's batches. Target: at most 150
// bytes a row (a 1,000,000-row search adds at most 150 MB to the window).
#include <QApplication>
#include <cstdio>
#include <malloc.h>

#include "core/data/encounters.h"
#include "gen4/area.h"
#include "qt/common/result_table.h"
#include "qt/gen4/encounter_cells.h"

using namespace velmora;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const auto place = data::findPlace(data::Game::Platinum, "Route 222");
  const gen4::Encounter e = *gen4::wildEncounter(data::Game::Platinum, place->number, data::EncounterKind::Grass);
  const gen4::Roller roller(e, {}, {12345, 54321});
  constexpr int kRows = 1000000;
  ResultTable table;
  table.model().setColumns(encounterColumns(e, false));
  const auto inUse = [] { const auto m = mallinfo2(); return m.uordblks + m.hblkhd; };  // mapped blocks too
  const std::size_t before = inUse();
  std::vector<QStringList> batch;
  gen4::forEachRow(roller, 0x4B0C02A8, 0, kRows - 1, [&](const EncounterRow& r) {
    batch.push_back(encounterCells(r, e));
    if (batch.size() == 10000) table.model().append(std::exchange(batch, {}));
  });
  table.model().append(std::move(batch));
  const std::size_t after = inUse();
  std::printf("rows %d, bytes per row %.1f (target at most 150)\n", table.model().rowCount(),
              static_cast<double>(after - before) / kRows);
  return 0;
}
