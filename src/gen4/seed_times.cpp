/*
 * Turns clock times and delays into seeds and back, and walks the seeds around a target or through
 * a minute. Both walks number their work with seconds outer and delays inner, so a slice of that
 * numbering can be run alone and slices joined in order give the full walk. The counting functions
 * and the walks must therefore agree on clamping and order. Callbacks return true to go on, and a
 * false stops the walk and is passed up.
 */
#include "gen4/seed_times.h"

#include <algorithm>

#include "core/mt19937.h"

namespace velmora::gen4 {

u32 clockSeed(const ClockTime& t, std::int64_t delay) {
  const auto ab = static_cast<u32>(t.month * t.day + t.minute + t.second) & 0xFFu;
  // The fields are added, not ORed: a year and delay sum above 0xFFFF carries into the hour byte,
  // which seedToTimes undoes for hour bytes above 23.
  return (ab << 24) + (static_cast<u32>(t.hour) << 16) + static_cast<u32>(t.year - 2000) +
         static_cast<u32>(static_cast<std::uint64_t>(delay));
}

SeedTimes seedToTimes(u32 seed, int year, std::optional<int> second) {
  const int ab = static_cast<int>(seed >> 24), cd = static_cast<int>((seed >> 16) & 0xFFu);
  const std::int64_t efgh = seed & 0xFFFFu;
  const int hour = cd > 23 ? 23 : cd;
  // An hour byte of 25 becomes hour 23 with 2 × 0x10000 = 131072 moved into the delay.
  const std::int64_t carry = cd > 23 ? static_cast<std::int64_t>(cd - 23) * 0x10000 : 0;
  SeedTimes result;
  result.delay = efgh + carry + 2000 - year;
  // A year later costs one delay less, so this is the year in which the delay reaches 0.
  const std::int64_t last = efgh + carry + 2000;
  result.lastYear = static_cast<int>(last < kLastConsoleYear ? last : kLastConsoleYear);
  // lastYear is already set here, so a caller still learns which years work when this one does
  // not.
  if (result.delay < 0) return result;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= daysInMonth(year, month); ++day) {
      for (int minute = 0; minute < 60; ++minute) {
        // The second modulo lifts a negative remainder. With ab = 10, September 29 and minute 0
        // give 10 − 261 = −251, then 5, and 261 + 5 is 10 modulo 256. As 60 is below 256, a minute
        // has at most one such second.
        const int s = ((ab - month * day - minute) % 256 + 256) % 256;
        if (s > 59 || (second && s != *second)) continue;
        result.times.push_back({year, month, day, hour, minute, s});
      }
    }
  }
  return result;
}

namespace detail {

// The delay is a 32-bit count: a range around a delay near either end
// stops there rather than wrapping.
SeedsAround::SeedsAround(const ClockTime& t, std::int64_t delay, int seconds, int delays)
    : target(t),
      secondRange(seconds),
      firstDelay(std::max<std::int64_t>(delay - delays, 0)),
      lastDelay(std::min<std::int64_t>(delay + delays, 0xFFFFFFFFLL)) {}

std::uint64_t SeedsAround::count() const {
  // A delay far outside the 32-bit range leaves firstDelay above lastDelay after the clamping,
  // which counts as empty.
  if (secondRange < 0 || firstDelay > lastDelay) return 0;
  return (2 * static_cast<std::uint64_t>(secondRange) + 1) * static_cast<std::uint64_t>(lastDelay - firstDelay + 1);
}

// Index i splits into a second, i / delays, and a delay, i % delays. With secondRange 1 and 21
// delays, i = 43 is second +1 and firstDelay + 1.
bool SeedsAround::walk(Slice slice, WorkMeter& meter,
                       const std::function<bool(const ClockTime&, std::int64_t, u32)>& onSeed) const {
  const std::uint64_t end = std::min(slice.end, count());
  // Also catches an empty range, before delays is used as a divisor.
  if (slice.begin >= end) return true;
  const auto delays = static_cast<std::uint64_t>(lastDelay - firstDelay + 1);
  std::uint64_t i = slice.begin;
  while (i < end) {
    const int ds = static_cast<int>(i / delays) - secondRange;
    const ClockTime t = addSeconds(target, ds);
    const std::uint64_t secondEnd = std::min(end, (i / delays + 1) * delays);
    // An invalid second is passed over whole but keeps its indices, so count() and the slice
    // borders need no knowledge of the calendar.
    if (!isValidClockTime(t)) {
      i = secondEnd;
      continue;
    }
    for (; i < secondEnd; ++i) {
      if (!meter.add(64)) return false;  // a row's flips or calls cost some 64 generator steps
      const std::int64_t d = firstDelay + static_cast<std::int64_t>(i % delays);
      if (!onSeed(t, d, clockSeed(t, d))) return false;
    }
  }
  return true;
}

}  // namespace detail

namespace {
// searchMinute's progress estimate uses the same 1,024, so change the two together.
constexpr std::int64_t kMinuteBlock = 1024;
}  // namespace

std::uint64_t minuteBlockCount(std::int64_t minDelay, std::int64_t maxDelay) {
  minDelay = std::max<std::int64_t>(minDelay, 0);
  maxDelay = std::min<std::int64_t>(maxDelay, 0xFFFFFFFFLL);
  if (minDelay > maxDelay) return 0;
  // Rounds up per second: delays 0 to 1024 are 1,025 values, so 2 blocks a second and 120 in all.
  return 60 * static_cast<std::uint64_t>((maxDelay - minDelay + kMinuteBlock) / kMinuteBlock);
}

bool forEachSeedBlockOfMinute(const ClockTime& minute, std::int64_t minDelay, std::int64_t maxDelay,
                              const SearchControl& control,
                              const std::function<bool(const ClockTime&, std::int64_t, const std::vector<u32>&)>& onBlock,
                              Slice slice) {
  const std::uint64_t count = minuteBlockCount(minDelay, maxDelay);
  if (count == 0) return true;
  // Repeats minuteBlockCount's clamping, since the block numbers count from the clamped minimum.
  minDelay = std::max<std::int64_t>(minDelay, 0);
  maxDelay = std::min<std::int64_t>(maxDelay, 0xFFFFFFFFLL);
  const std::uint64_t perSecond = count / 60;
  std::vector<u32> seeds;
  for (std::uint64_t i = slice.begin; i < std::min(slice.end, count); ++i) {
    ClockTime t = minute;
    // Replaces whatever second the caller's minute carried.
    t.second = static_cast<int>(i / perSecond);
    const std::int64_t first = minDelay + static_cast<std::int64_t>(i % perSecond) * kMinuteBlock;
    // Only a second's last block can be shorter. The vector is reused, so onBlock must copy any
    // seeds it wants to keep.
    seeds.resize(static_cast<std::size_t>(std::min(kMinuteBlock, maxDelay - first + 1)));
    for (std::size_t k = 0; k < seeds.size(); ++k) seeds[k] = clockSeed(t, first + static_cast<std::int64_t>(k));
    if ((control.cancel && control.cancel->load(std::memory_order_relaxed)) || !onBlock(t, first, seeds)) return false;
  }
  return true;
}

bool forEachCalibrationRow(const CalibrationRequest& r, const RowSink<CalibrationRow>& onRow,
                           const SearchControl& control) {
  return searchSeedsAround<CalibrationRow>(
      r.target, r.delay, r.secondRange, r.delayRange,
      [&](const ClockTime& t, std::int64_t delay, u32 seed, const RowSink<CalibrationRow>& sink) {
        std::string flips = coinFlips(seed, r.flipCount);
        // A seed with the wrong flips returns true so that the search moves on; only the sink can
        // stop it.
        return !flips.starts_with(r.flipPrefix) || sink({t, delay, seed, std::move(flips)});
      },
      onRow, control);
}

std::vector<CalibrationRow> calibrate(const CalibrationRequest& r) {
  std::vector<CalibrationRow> rows;
  forEachCalibrationRow(r, [&](const CalibrationRow& row) {
    rows.push_back(row);
    return true;
  });
  return rows;
}

// Yields the H and T letters that flipPrefix is compared with: "h-T 表" becomes "HTH". Text with
// separators alone gives an empty string, not nullopt.
std::optional<std::string> parseFlips(std::string_view typed) {
  std::string flips;
  for (std::size_t i = 0; i < typed.size();) {
    const std::string_view rest = typed.substr(i);
    if (rest.starts_with("表")) {
      flips += 'H';
      // The character spans several bytes, so the index moves by its encoded length; a step of one
      // would land inside it and reject the text.
      i += std::string_view("表").size();
    } else if (rest.starts_with("裏")) {
      flips += 'T';
      i += std::string_view("裏").size();
    } else if (rest[0] == 'H' || rest[0] == 'h') {
      flips += 'H';
      ++i;
    } else if (rest[0] == 'T' || rest[0] == 't') {
      flips += 'T';
      ++i;
    } else if (rest[0] == ' ' || rest[0] == ',' || rest[0] == '-') {
      ++i;
    } else {
      return std::nullopt;
    }
  }
  return flips;
}

}  // namespace velmora::gen4
