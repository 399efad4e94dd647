/*
 * Packs a seed with what else its row shows, reading columns through a callback so both overloads
 * share the parsing.
 */
#include "qt/common/seed_hand_off.h"

#include "qt/common/fields.h"

namespace velmora {

SeedHandOff seedHandOff(const QString& seed, const std::function<QString(ColumnId)>& field) {
  SeedHandOff h;
  h.seed = seed;
  bool ok = false;
  if (const qint64 advance = field(ColumnId::Advance).toLongLong(&ok); ok) h.advance = advance;
  const QString date = field(ColumnId::Date), time = field(ColumnId::Time), delay = field(ColumnId::Delay);
  // Time and delay are set together or not at all: a valid date with an empty delay leaves both
  // unset.
  if (const auto t = clockTimeOfTexts(date, time))
    if (const qint64 d = delay.toLongLong(&ok); ok) {
      h.time = t;
      h.delay = d;
    }
  return h;
}

SeedHandOff seedHandOff(const QString& seed, const RowFields& row) {
  return seedHandOff(seed, [&row](ColumnId id) { return row[id]; });
}

}  // namespace velmora
