#include "qt/common/seed_hand_off.h"

#include "qt/common/fields.h"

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
  if (const auto t = clockTimeOfTexts(date, time))
    if (const qint64 d = delay.toLongLong(&ok); ok) {
      h.time = t;
      h.delay = d;
    }
  return h;
}

SeedHandOff seedHandOff(const QString& seed, const RowFields& row) {
  return seedHandOff(seed, [&row](const QString& title) { return row[title]; });
}

}  // namespace velmora
