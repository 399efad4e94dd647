/*
 * Folds a date and time into a 16-bit seed, finds the minutes of a year that give a seed by trying
 * each one, and ranks the 16-bit seeds by their frame distance to a state. Both clock directions
 * use the same day count and seed formula, so they agree.
 */
#include "gba/initial_seeds.h"

#include <algorithm>

namespace velmora::gba {
namespace {

constexpr int bcd(int x) { return 16 * (x / 10) + x % 10; }

int daysBefore(int year, int month, int day) {
  int days = 0;
  for (int y = 2000; y < year; ++y) days += isLeapYear(y) ? 366 : 365;
  for (int m = 1; m < month; ++m) days += daysInMonth(year, m);
  return days + day - 1;
}

}  // namespace

int rsDayCount(int year, int month, int day) {
  const int days = daysBefore(year, month, day) + 1;
  // 2000 has 366 days, so 1 January 2001 would be day 367; the subtraction makes it day 1 again.
  return year > 2000 ? days - 366 : days;
}

u32 rsClockSeed(int days, int hour, int minute) {
  const u32 m = 1440u * static_cast<u32>(days) + 60u * static_cast<u32>(bcd(hour)) + static_cast<u32>(bcd(minute));
  // Day 366 at 23:59 gives 527040 + 2100 + 89 = 529229, which is 8 × 65536 + 4941; 8 xor 4941 =
  // 4933.
  return (m >> 16) ^ (m & 0xFFFFu);
}

u32 rsClockSeedAt(const ClockTime& t) { return rsClockSeed(rsDayCount(t.year, t.month, t.day), t.hour, t.minute); }

std::vector<ClockTime> rsSeedToTimes(u32 seed, int year) {
  std::vector<ClockTime> times;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= daysInMonth(year, month); ++day) {
      const int days = rsDayCount(year, month, day);
      for (int hour = 0; hour < 24; ++hour)
        for (int minute = 0; minute < 60; ++minute)
          if (rsClockSeed(days, hour, minute) == seed) times.push_back({year, month, day, hour, minute, 0});
    }
  return times;
}

std::vector<Origin> originSeeds(u32 state, u32 maxFrame, std::size_t limit) {
  std::vector<Origin> found;
  for (u32 seed = 0; seed <= 0xFFFFu; ++seed) {
    const u32 frame = frameDistance(seed, state);
    if (frame <= maxFrame) found.push_back({seed, frame});
  }
  std::sort(found.begin(), found.end(),
            [](const Origin& a, const Origin& b) { return a.frame != b.frame ? a.frame < b.frame : a.seed < b.seed; });
  // Cut only after sorting, so the nearest seeds are the ones kept.
  if (found.size() > limit) found.resize(limit);
  return found;
}

}  // namespace velmora::gba
