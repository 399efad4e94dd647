/*
 * Turns argument texts into checked values and throws a UsageError for a text that does not fit.
 * The number readers rest on std::from_chars plus their own checks of form, while dates and times
 * are first matched against a pattern and then cut at fixed positions. Spans, IV ranges and stat
 * rows are split at their separators and each piece goes back through readNumber, so the rules for
 * digits and limits stay in one place.
 */
#include "cli/common/arguments.h"

#include <charconv>

#include "core/traits.h"
#include "core/text/strprintf.h"

namespace velmora::cli {
namespace {

// An empty text is refused too, which is how a lone "-" or a missing piece between separators
// fails in readNumber.
bool allDigits(std::string_view text) {
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return !text.empty();
}

// Checks neither bounds nor characters, so fixedForm must have accepted the text first. In
// "2024-03-09", at 5 and n 2 read '0' and '3' and give 3.
int digitsAt(const std::string& text, std::size_t at, std::size_t n) {
  int v = 0;
  for (std::size_t i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
  return v;
}

// Whether text has digits everywhere but at the separator positions.
bool fixedForm(const std::string& text, std::string_view form) {
  // Equal lengths keep text[i] within the text in the loop below.
  if (text.size() != form.size()) return false;
  for (std::size_t i = 0; i < form.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    // A '9' in the form stands for any digit; any other character must match itself.
    if (form[i] == '9' ? !digit : text[i] != form[i]) return false;
  }
  return true;
}

}  // namespace

// The error code matters as much as the limits: on overflow from_chars leaves v at 0, which could
// lie within [min, max] and pass for a real value. Leading zeros are accepted, so "007" is 7.
std::int64_t readNumber(const std::string& text, std::int64_t min, std::int64_t max, const std::string& what) {
  std::int64_t v = 0;
  const bool negative = text.starts_with('-');
  // Just one minus is taken off, so "--5" still holds a sign and fails allDigits, as "+5" does.
  const std::string_view digits = std::string_view(text).substr(negative ? 1 : 0);
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // A sign is refused where no number below 0 is taken: "-0" is no count.
  if (!allDigits(digits) || (negative && min >= 0) || ec != std::errc() || end != text.data() + text.size() ||
      v < min || v > max)
    throw UsageError(strprintf("%s must be a whole number from %lld to %lld: %s", what.c_str(),
                               static_cast<long long>(min), static_cast<long long>(max), text.c_str()));
  return v;
}

// from_chars does not take a 0x prefix in base 16, so it is removed first; "0x1F" gives 31. The
// limit of 8 digits counts what follows the prefix, zeros included, so "000000001" is refused
// although its value would fit.
u32 readSeed(const std::string& text, const std::string& what) {
  std::string_view digits = text;
  if (digits.starts_with("0x") || digits.starts_with("0X")) digits.remove_prefix(2);
  u32 v = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
  if (digits.empty() || digits.size() > 8 || ec != std::errc() || end != digits.data() + digits.size())
    throw UsageError(what + " must be hexadecimal, 1 to 8 digits, with or without 0x: " + text);
  return v;
}

std::pair<std::int64_t, std::int64_t> readSpan(const std::string& text, std::int64_t min, std::int64_t max,
                                               const std::string& what) {
  // The search starts at 1 so that a leading minus stays with MIN: "-5-10" splits into -5 and 10,
  // and "-5--1" into -5 and -1. A missing side, as in "5-", becomes an empty text that readNumber
  // refuses.
  const auto dash = text.find('-', 1);
  if (dash == std::string::npos) throw UsageError(what + " must be MIN-MAX: " + text);
  const std::int64_t a = readNumber(text.substr(0, dash), min, max, what);
  const std::int64_t b = readNumber(text.substr(dash + 1), min, max, what);
  if (a > b) throw UsageError(what + ": MIN is above MAX: " + text);
  return {a, b};
}

Date readDate(const std::string& text, const std::string& what) {
  if (!fixedForm(text, "9999-99-99")) throw UsageError(what + " must be YYYY-MM-DD: " + text);
  const Date d{digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2)};
  // The month is tested before daysInMonth is called, so that function sees only 1 to 12. The year
  // is not limited here; clockTime does that.
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > daysInMonth(d.year, d.month))
    throw UsageError(what + ": no such date: " + text);
  return d;
}

TimeOfDay readTime(const std::string& text, const std::string& what) {
  if (!fixedForm(text, "99:99:99")) throw UsageError(what + " must be hh:mm:ss: " + text);
  const TimeOfDay t{digitsAt(text, 0, 2), digitsAt(text, 3, 2), digitsAt(text, 6, 2)};
  // Only upper limits are needed, since fixedForm lets no sign through. A second of 60 is refused.
  if (t.hour > 23 || t.minute > 59 || t.second > 59) throw UsageError(what + ": no such time: " + text);
  return t;
}

TimeOfDay readMinute(const std::string& text, const std::string& what) {
  if (!fixedForm(text, "99:99")) throw UsageError(what + " must be hh:mm: " + text);
  const TimeOfDay t{digitsAt(text, 0, 2), digitsAt(text, 3, 2), 0};
  if (t.hour > 23 || t.minute > 59) throw UsageError(what + ": no such time: " + text);
  return t;
}

// Checks the year alone and copies the rest, so month, day and time must already have passed
// readDate and readTime or readMinute.
ClockTime clockTime(const Date& d, const TimeOfDay& t, const std::string& what) {
  if (d.year < kFirstConsoleYear || d.year > kLastConsoleYear)
    throw UsageError(strprintf("%s: the year must be %d to %d: %d", what.c_str(), kFirstConsoleYear, kLastConsoleYear,
                               d.year));
  return {d.year, d.month, d.day, t.hour, t.minute, t.second};
}

IvRanges readIvRanges(const std::string& text, const std::string& what) {
  IvRanges ranges;
  std::size_t at = 0;
  for (std::size_t k = 0; k < 6; ++k) {
    const std::size_t slash = text.find('/', at);
    // Each of the first five pieces must end at a slash and the sixth must not. Five values fail
    // at k = 4, where no slash is left, and seven fail at k = 5, where one still is.
    if ((k < 5) != (slash != std::string::npos))
      throw UsageError(what + " must be six IVs HP/ATK/DEF/SPA/SPD/SPE: " + text);
    const std::string one = text.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
    // A sign is no span: "-1" is a number out of range.
    if (!one.empty() && (one[0] == '-' || one[0] == '+'))
      throw UsageError(what + ": an IV is 0 to 31 (each a or a-b): " + one);
    // A dash found here is past the first character, so it separates two ends: "10-31" gives {10,
    // 31}. A single value becomes a range of itself, "31" giving {31, 31}.
    if (one.find('-') != std::string::npos) {
      const auto [a, b] = readSpan(one, 0, 31, what);
      ranges[k] = {static_cast<int>(a), static_cast<int>(b)};
    } else {
      const int v = static_cast<int>(readNumber(one, 0, 31, what));
      ranges[k] = {v, v};
    }
    // After the sixth piece slash is npos and the sum wraps to 0, which is harmless because the
    // loop ends there.
    at = slash + 1;
  }
  return ranges;
}

// Split as in readIvRanges, but a piece is one number and never a span, so a minus is its sign and
// is accepted where min is below 0.
StatRow readStatRow(const std::string& text, int min, int max, const std::string& what) {
  StatRow row{};
  std::size_t at = 0;
  for (std::size_t k = 0; k < 6; ++k) {
    const std::size_t slash = text.find('/', at);
    if ((k < 5) != (slash != std::string::npos)) throw UsageError(what + " must be six numbers a/b/c/d/e/f: " + text);
    row[k] = static_cast<int>(
        readNumber(text.substr(at, slash == std::string::npos ? std::string::npos : slash - at), min, max, what));
    at = slash + 1;
  }
  return row;
}

// Names are tried first, and an index outside the table means no match. Only digits go on to
// readNumber, so "25" gets the message about the range and other text the one that shows the
// names.
int readNature(const std::string& text, const std::string& what) {
  const std::size_t byName = natureNames.find(text);
  if (byName < natureNames.size()) return static_cast<int>(byName);
  if (allDigits(text)) return static_cast<int>(readNumber(text, 0, 24, what));
  throw UsageError(what + " must be a nature's Japanese name (" + std::string(natureNames[0]) + ", " +
                   std::string(natureNames[1]) + " ... " + std::string(natureNames[24]) +
                   ") or its number 0 to 24: " + text);
}

}  // namespace velmora::cli
