// Readers of velmora-cli's argument texts. Each takes the text and the name
// of the argument it came from, and either returns the value or throws a
// UsageError whose one line names the argument and the form it wants. Only
// the fixed forms are taken: no blanks, signs or other bases slip through.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/calendar.h"
#include "core/iv_draws.h"
#include "core/stats_ivs.h"
#include "core/prng.h"

namespace velmora::cli {

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A whole decimal number within [min, max].
std::int64_t readNumber(const std::string& text, std::int64_t min, std::int64_t max, const std::string& what);
// Hexadecimal, 1 to 8 digits, with or without 0x.
u32 readSeed(const std::string& text, const std::string& what = "SEED");
// "MIN-MAX", both within [min, max], MIN at most MAX.
std::pair<std::int64_t, std::int64_t> readSpan(const std::string& text, std::int64_t min, std::int64_t max,
                                               const std::string& what);

struct Date {
  int year, month, day;
};
struct TimeOfDay {
  int hour, minute, second;
};
// "YYYY-MM-DD" (a real date), "hh:mm:ss" and "hh:mm", digits only.
Date readDate(const std::string& text, const std::string& what);
TimeOfDay readTime(const std::string& text, const std::string& what);
TimeOfDay readMinute(const std::string& text, const std::string& what);
// A date and time of the DS clock (2000 to 2099).
ClockTime clockTime(const Date& date, const TimeOfDay& time, const std::string& what);

// Six IVs HP/ATK/DEF/SPA/SPD/SPE, each a or a-b.
IvRanges readIvRanges(const std::string& text, const std::string& what);
// Six numbers a/b/c/d/e/f within [min, max].
StatRow readStatRow(const std::string& text, int min, int max, const std::string& what);
// A nature by its name or its index 0 to 24.
int readNature(const std::string& text, const std::string& what);

}  // namespace velmora::cli
