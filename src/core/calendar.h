// Dates and times as the DS clock keeps them (years 2000 to 2099), and the
// clock arithmetic of stepping by seconds.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

inline constexpr int kFirstConsoleYear = 2000;
inline constexpr int kLastConsoleYear = 2099;

struct ClockTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const ClockTime&) const = default;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);
// Whether every field lies in its range (the year within 2000 to 2099).
bool isValidClockTime(const ClockTime& t);

// The time `seconds` later (earlier when negative), across days, months and years.
ClockTime addSeconds(const ClockTime& t, std::int64_t seconds);

// "YYYY-MM-DD" and "hh:mm:ss".
std::string dateText(const ClockTime& t);
std::string timeText(const ClockTime& t);

}  // namespace velmora
