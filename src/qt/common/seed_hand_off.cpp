#include "qt/common/seed_hand_off.h"

#include <cstdio>

namespace velmora {

SeedHandOff seedHandOff(const QString& seed, const std::function<QString(const QString&)>& field) {
  // The windows' titles, then velmora-cli's.
  const auto either = [&](const char* ja, const char* en) {
    const QString text = field(QString::fromUtf8(ja));
    return text.isEmpty() ? field(QString::fromLatin1(en)) : text;
  };
  SeedHandOff h;
  h.seed = seed;
  bool ok = false;
  if (const qint64 advance = either("消費数", "advance").toLongLong(&ok); ok) h.advance = advance;
  const QString date = either("日付", "date"), time = either("時刻", "time"), delay = either("遅延", "delay");
  ClockTime t;
  if (std::sscanf(date.toLatin1().constData(), "%d-%d-%d", &t.year, &t.month, &t.day) == 3 &&
      std::sscanf(time.toLatin1().constData(), "%d:%d:%d", &t.hour, &t.minute, &t.second) == 3) {
    if (const qint64 d = delay.toLongLong(&ok); ok) {
      h.time = t;
      h.delay = d;
    }
  }
  return h;
}

SeedHandOff seedHandOff(const QString& seed, const RowFields& row) {
  return seedHandOff(seed, [&row](const QString& title) { return row[title]; });
}

}  // namespace velmora
