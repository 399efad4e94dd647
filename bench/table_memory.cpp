// Prints the bytes a result table holds per row: 1,000,000 rows of the
// wild encounter table (Route 222, Platinum), handed to the table in the
// worker's batches, kept as the windows keep them (the core's rows under
// typed columns) and, for comparison, as packed texts. Target: at most 150
// bytes a row (a 1,000,000-row search adds at most 150 MB to the window).
#include <QApplication>
#include <cstdio>
#include <malloc.h>
#include <utility>

#include "core/data/encounters.h"
#include "gen4/area.h"
#include "qt/common/result_table.h"
#include "qt/gen4/encounter_cells.h"

using namespace velmora;

namespace {

constexpr int kRows = 1000000;

std::size_t inUse() {
  const auto m = mallinfo2();
  return m.uordblks + m.hblkhd;  // mapped blocks too
}

template <class Fill>
double bytesPerRow(Fill fill) {
  ResultTable table;
  const std::size_t before = inUse();
  fill(table.model());
  return static_cast<double>(inUse() - before) / kRows;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const auto place = data::findPlace(data::Game::Platinum, "Route 222");
  const gen4::Encounter e = *gen4::wildEncounter(data::Game::Platinum, place->number, data::EncounterKind::Grass);
  const gen4::Roller roller(e, {}, {12345, 54321});
  const double typed = bytesPerRow([&](ResultModel& model) {
    model.setColumns(encounterColumns(e));
    std::vector<EncounterRow> batch;
    gen4::forEachRow(roller, 0x4B0C02A8, 0, kRows - 1, [&](const EncounterRow& r) {
      batch.push_back(r);
      if (batch.size() == 10000) model.append(std::exchange(batch, {}));
    });
    model.append(std::move(batch));
  });
  const double text = bytesPerRow([&](ResultModel& model) {
    const auto typedColumns = encounterColumns(e);
    std::vector<Column> columns;
    for (const auto& c : typedColumns) columns.push_back(c.column);
    model.setColumns(columns);
    std::vector<QStringList> batch;
    gen4::forEachRow(roller, 0x4B0C02A8, 0, kRows - 1, [&](const EncounterRow& r) {
      QStringList cells;
      for (const auto& c : typedColumns) cells << c.cell(r);
      batch.push_back(std::move(cells));
      if (batch.size() == 10000) model.append(std::exchange(batch, {}));
    });
    model.append(std::move(batch));
  });
  std::printf("%d rows: typed rows %.1f bytes a row, packed texts %.1f (target at most 150)\n", kRows, typed, text);
  return 0;
}
