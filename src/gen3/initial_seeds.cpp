/*
 * Maps clock times to 16-bit seeds and back, and measures how many frames separate seeds from
 * generator states. The reverse clock lookup tries each minute of a year with the forward formula.
 * The origin search gets each distance by subtracting from a shared table, then orders packed
 * keys; the search over several states merges its results and cuts them again.
 */
#include "gen3/initial_seeds.h"

#include <algorithm>

namespace velmora::gen3 {
namespace {

void sortByFrame(std::vector<StateFrame>& rows) {
  // Stable, so rows with equal frames keep the order they were added in: by state, then by seed.
  std::stable_sort(rows.begin(), rows.end(), [](const StateFrame& a, const StateFrame& b) { return a.frame < b.frame; });
}

// Each decimal digit takes four bits: 59 becomes 16 × 5 + 9 = 89.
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
  return year > 2000 ? days - 366 : days;
}

u32 rsClockSeed(int days, int hour, int minute) {
  const u32 m = 1440u * static_cast<u32>(days) + 60u * static_cast<u32>(bcd(hour)) + static_cast<u32>(bcd(minute));
  // Folding leaves at most 16 bits, so a larger seed matches no time. Day 1 at 00:00 gives 1440,
  // whose high half is 0, so the seed is 0x5A0.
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
  // distance(seed, state) = distance(0, state) − distance(0, seed): the
  // distances of the 65,536 seeds from 0 are worked out once.
  static const std::vector<u32> fromZero = [] {
    std::vector<u32> d(0x10000);
    for (u32 seed = 0; seed <= 0xFFFFu; ++seed) d[seed] = frameDistance(0, seed);
    return d;
  }();
  const u32 toState = frameDistance(0, state);
  // Frame and seed in one key: sorted, fewest frames first, then by seed.
  std::vector<std::uint64_t> keys;
  keys.reserve(0x10000);
  for (u32 seed = 0; seed <= 0xFFFFu; ++seed) {
    // Unsigned wraparound is intended: with toState 5 and a table entry of 8 the result is
    // 0xFFFFFFFD, the way round the full 2^32 period.
    const u32 frame = toState - fromZero[seed];
    if (frame <= maxFrame) keys.push_back(static_cast<std::uint64_t>(frame) << 16 | seed);
  }
  const std::size_t n = std::min(limit, keys.size());
  // Few rows wanted: with all 65,536 keys present, a limit below 8,192 sorts just the front. An
  // empty key list takes the other branch, which then moves nothing.
  if (n < keys.size() / 8) {
    std::partial_sort(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(n), keys.end());
  } else {
    // By frame, 16 bits a pass, stable: the seeds, put in ascending, stay so among equal frames.
    std::vector<std::uint64_t> other(keys.size());
    // One entry more than there are digits, because each digit is counted one place up; the
    // running sum then turns entry b into the first position for digit b.
    std::vector<std::uint32_t> count(0x10001);
    // The frame's low half must go first: the second pass, on the high half, keeps that order
    // among equal high halves.
    for (const int shift : {16, 32}) {
      std::fill(count.begin(), count.end(), 0);
      for (const std::uint64_t k : keys) ++count[((k >> shift) & 0xFFFFu) + 1];
      for (std::size_t b = 1; b < count.size(); ++b) count[b] += count[b - 1];
      for (const std::uint64_t k : keys) other[count[(k >> shift) & 0xFFFFu]++] = k;
      keys.swap(other);
    }
  }
  std::vector<Origin> found;
  found.reserve(n);
  for (std::size_t i = 0; i < n; ++i) found.push_back({static_cast<u32>(keys[i] & 0xFFFFu), static_cast<u32>(keys[i] >> 16)});
  return found;
}

std::vector<StateFrame> framesAfter(const std::vector<u32>& initials, const std::vector<u32>& states) {
  std::vector<StateFrame> rows;
  for (const u32 state : states)
    for (const u32 initial : initials) rows.push_back({initial, state, frameDistance(initial, state)});
  sortByFrame(rows);
  return rows;
}

std::vector<StateFrame> nearestOrigins(const std::vector<u32>& states, u32 maxFrame, std::size_t limit) {
  std::vector<StateFrame> rows;
  for (const u32 state : states)
    for (const Origin& o : originSeeds(state, maxFrame, limit)) rows.push_back({o.seed, state, o.frame});
  sortByFrame(rows);
  if (rows.size() > limit) rows.resize(limit);
  return rows;
}

}  // namespace velmora::gen3
