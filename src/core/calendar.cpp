/*
 * Moves a clock time by converting its date to a day number, adding in seconds, and splitting the
 * total back into date and time. daysFromCivil and civilFromDays are inverses and must change
 * together. Day 0 is 1970-01-01, so 2000-01-01 is day 10957. addSeconds does no range check, so
 * its result can fall outside the years isValidClockTime accepts.
 */
#include "core/calendar.h"

#include "core/text/strprintf.h"

namespace velmora {
namespace {

// Days since 2000-01-01 and back (the civil calendar, proleptic Gregorian).
std::int64_t daysFromCivil(int y, int m, int d) {
  // Years here start in March, so a leap day comes last and 2000-01-01 counts as part of 1999.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Leap days are taken out before dividing, so the last day of an era, 146096, gives 145999 / 365
  // = 399, not 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

}  // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool isValidClockTime(const ClockTime& t) {
  return t.year >= kFirstConsoleYear && t.year <= kLastConsoleYear && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
         t.day <= daysInMonth(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 &&
         t.second >= 0 && t.second <= 59;
}

ClockTime addSeconds(const ClockTime& t, std::int64_t seconds) {
  std::int64_t total = daysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second + seconds;
  std::int64_t days = total / 86400, rest = total % 86400;
  // Division truncates towards zero: a total of -1 gives day 0, rest -1, corrected to day -1 at
  // 86399 seconds.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  ClockTime out;
  civilFromDays(days, out.year, out.month, out.day);
  out.hour = static_cast<int>(rest / 3600);
  out.minute = static_cast<int>(rest / 60 % 60);
  out.second = static_cast<int>(rest % 60);
  return out;
}

std::string dateText(const ClockTime& t) { return strprintf("%04d-%02d-%02d", t.year, t.month, t.day); }
std::string timeText(const ClockTime& t) { return strprintf("%02d:%02d:%02d", t.hour, t.minute, t.second); }

}  // namespace velmora
