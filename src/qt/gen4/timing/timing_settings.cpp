/*
 * Carries saved settings from the old "dp" group to the names used under kTimingGroup. A table
 * pairs each old key with its new one and, where the stored form differs, a conversion; the move
 * walks that table and then deletes the old group. With no "dp" group nothing is done.
 */
#include "qt/gen4/timing/timing_settings.h"

#include <QDateTime>
#include <QSettings>
#include <QStringList>
#include <functional>
#include <vector>

namespace velmora {
namespace {

using Convert = std::function<QVariant(const QVariant&)>;

// Without a convert function the value is copied as it is.
struct Move {
  QString from, to;
  Convert convert = {};
};

// The frame keeps dates and times as ISO date-times.
QVariant isoOfDate(const QVariant& v) { return QDateTime(v.toDate(), QTime(0, 0)).toString(Qt::ISODate); }
// The time needs a date to become a date-time, and 2000-01-01 only fills that place: 12:34:56
// becomes "2000-01-01T12:34:56".
QVariant isoOfTime(const QVariant& v) { return QDateTime(QDate(2000, 1, 1), v.toTime()).toString(Qt::ISODate); }
// Combo boxes keep the id of their item: the index of the name, or any.
QVariant indexId(const QVariant& v) { return QStringLiteral("id:%1").arg(v.toInt()); }
// Here index 0 was the "any" item, so the names are shifted by one: 3 becomes "id:2", and 0
// becomes "id:any".
QVariant indexOrAnyId(const QVariant& v) { return v.toInt() > 0 ? indexId(v.toInt() - 1) : QVariant(QStringLiteral("id:any")); }

std::vector<Move> moves() {
  // The two nature entries convert differently: iv/nature had an "any" item in front, while
  // stats/nature counts from the first name.
  std::vector<Move> m = {
      {"seed", "seedTimesSeed"}, {"year", "seedTimesYear"}, {"second", "seedTimesSecond"},
      {"calibration/date", "calibrationDate", isoOfDate}, {"calibration/time", "calibrationTime", isoOfTime},
      {"calibration/delay", "calibrationDelay"}, {"calibration/secondRange", "calibrationSecondRange"},
      {"calibration/delayRange", "calibrationDelayRange"}, {"calibration/flipCount", "calibrationCount"},
      {"calibration/flips", "calibrationHeard"},
      {"iv/nature", "ivNature", indexOrAnyId}, {"iv/initial", "ivInitialMode"},
      {"iv/minAdvance", "ivMinAdvance"}, {"iv/maxAdvance", "ivMaxAdvance"},
      {"iv/minLow", "ivMinLowHalf"}, {"iv/maxLow", "ivMaxLowHalf"},
      {"ids/seed", "idSeed"}, {"ids/date", "idDate", isoOfDate}, {"ids/time", "idTime", isoOfTime},
      {"ids/minDelay", "idMinDelay"}, {"ids/maxDelay", "idMaxDelay"}, {"ids/tid", "idTid"}, {"ids/sid", "idSid"},
      {"chatot/seed", "chatotSeed"}, {"chatot/advances", "chatotAdvances"}, {"chatot/heard", "chatotHeard"},
      {"stats/species", "statsSpecies"}, {"stats/nature", "statsNature", indexId},
      {"stats/hiddenPower", "statsHiddenPower", indexOrAnyId}, {"stats/lines", "statsLines"},
      {"roamers/seed", "roamersSeed"},
      {"tab", "tab"}, {"profileName", "profileName"}, {"windowGeometry", "windowGeometry"}};
  for (int k = 0; k < 6; ++k) {
    m.push_back({QStringLiteral("iv/min%1").arg(k), QStringLiteral("ivMin%1").arg(k)});
    m.push_back({QStringLiteral("iv/max%1").arg(k), QStringLiteral("ivMax%1").arg(k)});
    m.push_back({QStringLiteral("stats/base%1").arg(k), QStringLiteral("statsBase%1").arg(k)});
    m.push_back({QStringLiteral("stats/effort%1").arg(k), QStringLiteral("statsEffort%1").arg(k)});
  }
  const char* roamers[] = {"Raikou", "Entei", "Lati"};
  // The new names must equal the object names that RoamerBox builds from its prefix. For
  // "calibration" and k = 0, calibration/roamers/roams0 goes to calibrationRaikou, and previous0
  // to calibrationRaikouPrevious.
  for (const char* box : {"calibration", "roamers"})
    for (int k = 0; k < 3; ++k) {
      m.push_back({QStringLiteral("%1/roamers/roams%2").arg(box).arg(k), QStringLiteral("%1%2").arg(box, roamers[k])});
      m.push_back({QStringLiteral("%1/roamers/previous%2").arg(box).arg(k), QStringLiteral("%1%2Previous").arg(box, roamers[k])});
    }
  return m;
}

}  // namespace

// Safe to call again: once the old group is gone, it returns at the first test.
void moveOldTimingSettings(QSettings& s) {
  if (!s.childGroups().contains(QStringLiteral("dp"))) return;
  const QString group = QString::fromLatin1(kTimingGroup);
  for (const Move& m : moves()) {
    const QString from = QStringLiteral("dp/") + m.from, to = group + '/' + m.to;
    // A value already under the new name wins over the old one, and an absent old key writes
    // nothing, so the field's default holds.
    if (!s.contains(from) || s.contains(to)) continue;
    const QVariant v = s.value(from);
    s.setValue(to, m.convert ? m.convert(v) : v);
  }
  // Must follow the loop, which still reads from this group. It also drops old keys that the table
  // does not list.
  s.remove(QStringLiteral("dp"));
}

}  // namespace velmora
