// A seed handed from a result row (a tool window's or the viewer's) to シード→日時: the seed, and what the row
// also knew: the advance to go to from it, and the date, time and delay that
// gave it (a calibration row), whose row is then marked.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "core/calendar.h"
#include "qt/common/result_table.h"

namespace velmora {

struct SeedHandOff {
  QString seed;
  qint64 advance = -1;  // -1: the row had none
  std::optional<ClockTime> time;
  qint64 delay = -1;
};

// The seed given, with the row's advance, and its date, time and delay when
// it has all three, read through field (empty when the row has none).
SeedHandOff seedHandOff(const QString& seed, const std::function<QString(ColumnId)>& field);
SeedHandOff seedHandOff(const QString& seed, const RowFields& row);

}  // namespace velmora
