#include "gen4/seed_times.h"

#include <algorithm>

#include "core/mt19937.h"

namespace velmora::gen4 {

u32 clockSeed(const ClockTime& t, std::int64_t delay) {
  const auto ab = static_cast<u32>(t.month * t.day + t.minute + t.second) & 0xFFu;
  return (ab << 24) + (static_cast<u32>(t.hour) << 16) + static_cast<u32>(t.year - 2000) +
         static_cast<u32>(static_cast<std::uint64_t>(delay));
}

SeedTimes seedToTimes(u32 seed, int year, std::optional<int> second) {
  const int ab = static_cast<int>(seed >> 24), cd = static_cast<int>((seed >> 16) & 0xFFu);
  const std::int64_t efgh = seed & 0xFFFFu;
  const int hour = cd > 23 ? 23 : cd;
  const std::int64_t carry = cd > 23 ? static_cast<std::int64_t>(cd - 23) * 0x10000 : 0;
  SeedTimes result;
  result.delay = efgh + carry + 2000 - year;
  const std::int64_t last = efgh + carry + 2000;
  result.lastYear = static_cast<int>(last < kLastConsoleYear ? last : kLastConsoleYear);
  if (result.delay < 0) return result;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= daysInMonth(year, month); ++day) {
      for (int minute = 0; minute < 60; ++minute) {
        const int s = ((ab - month * day - minute) % 256 + 256) % 256;
        if (s > 59 || (second && s != *second)) continue;
        result.times.push_back({year, month, day, hour, minute, s});
      }
    }
  }
  return result;
}

bool forEachSeedAround(const ClockTime& target, std::int64_t delay, int secondRange, int delayRange,
                       const SearchControl& control,
                       const std::function<bool(const ClockTime&, std::int64_t, u32)>& onSeed) {
  // The delay is a 32-bit count: a range around a delay near either end
  // stops there rather than wrapping.
  constexpr std::int64_t kLastDelay = 0xFFFFFFFFLL;
  const std::int64_t firstDelay = std::max<std::int64_t>(delay - delayRange, 0);
  const std::int64_t lastDelay = std::min<std::int64_t>(delay + delayRange, kLastDelay);
  const double seconds = 2.0 * secondRange + 1;
  WorkMeter meter(control, seconds * static_cast<double>(std::max<std::int64_t>(lastDelay - firstDelay + 1, 0)) * 64);
  for (int ds = -secondRange; ds <= secondRange; ++ds) {
    const ClockTime t = addSeconds(target, ds);
    if (!isValidClockTime(t)) continue;
    for (std::int64_t d = firstDelay; d <= lastDelay; ++d) {
      if (!meter.add(64)) return false;  // a row's flips or calls cost some 64 generator steps
      if (!onSeed(t, d, clockSeed(t, d))) return false;
    }
  }
  meter.finish();
  return true;
}

bool forEachSeedBlockOfMinute(const ClockTime& minute, std::int64_t minDelay, std::int64_t maxDelay,
                              const SearchControl& control,
                              const std::function<bool(const ClockTime&, std::int64_t, const std::vector<u32>&)>& onBlock) {
  constexpr std::int64_t kBlock = 1024;
  minDelay = std::max<std::int64_t>(minDelay, 0);
  maxDelay = std::min<std::int64_t>(maxDelay, 0xFFFFFFFFLL);
  std::vector<u32> seeds;
  for (int second = 0; second < 60; ++second) {
    ClockTime t = minute;
    t.second = second;
    for (std::int64_t first = minDelay; first <= maxDelay; first += kBlock) {
      seeds.resize(static_cast<std::size_t>(std::min(kBlock, maxDelay - first + 1)));
      for (std::size_t k = 0; k < seeds.size(); ++k) seeds[k] = clockSeed(t, first + static_cast<std::int64_t>(k));
      if ((control.cancel && control.cancel->load(std::memory_order_relaxed)) || !onBlock(t, first, seeds)) return false;
    }
  }
  return true;
}

bool forEachCalibrationRow(const CalibrationRequest& r, const RowSink<CalibrationRow>& onRow,
                           const SearchControl& control) {
  return forEachSeedAround(r.target, r.delay, r.secondRange, r.delayRange, control,
                           [&](const ClockTime& t, std::int64_t delay, u32 seed) {
                             std::string flips = coinFlips(seed, r.flipCount);
                             if (!flips.starts_with(r.flipPrefix)) return true;
                             return onRow({t, delay, seed, std::move(flips)});
                           });
}

std::vector<CalibrationRow> calibrate(const CalibrationRequest& r) {
  std::vector<CalibrationRow> rows;
  forEachCalibrationRow(r, [&](const CalibrationRow& row) {
    rows.push_back(row);
    return true;
  });
  return rows;
}

std::optional<std::string> parseFlips(std::string_view typed) {
  std::string flips;
  for (std::size_t i = 0; i < typed.size();) {
    const std::string_view rest = typed.substr(i);
    if (rest.starts_with("表")) {
      flips += 'H';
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
