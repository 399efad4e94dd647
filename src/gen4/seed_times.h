// Diamond/Pearl initial seeds and the clock: from a wanted seed to the dates,
// times and delay that give it, and the calibration table around a target
// with each seed's coin flips.
//
// The seed of a date, a time and a delay is
// ((month × day + minute + second) mod 256) × 2^24 + hour × 2^16
// + (year − 2000) + delay, in 32-bit arithmetic (dateSeed).
#pragma once

#include <algorithm>

#include "core/work/parallel_search.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calendar.h"
#include "core/prng.h"
#include "core/work/search_control.h"

namespace velmora::gen4 {

// The seed of a clock time and a delay.
u32 clockSeed(const ClockTime& t, std::int64_t delay);

struct SeedTimes {
  // The delay that gives the seed in this year; below 0 the year cannot.
  std::int64_t delay = 0;
  // The last year that can give the seed (the first is 2000); below 2000
  // when none can.
  int lastYear = 0;
  // Every date of the year and minute whose second lies in 0-59 (and equals
  // the wanted one, if given), in month, day, minute order; none when the
  // delay is below 0.
  std::vector<ClockTime> times;
};

// AB = seed >> 24, CD = (seed >> 16) & 0xFF, EFGH = seed & 0xFFFF. The hour
// is CD; above 23 it is 23 and the delay carries (CD − 23) × 0x10000.
// delay = EFGH + carry + 2000 − year.
SeedTimes seedToTimes(u32 seed, int year, std::optional<int> second = std::nullopt);

struct CalibrationRequest {
  ClockTime target;
  std::int64_t delay = 0;
  int secondRange = 1;   // every second from −s to +s around the target
  int delayRange = 10;   // and every delay from −d to +d around its delay
  int flipCount = 20;
  std::string flipPrefix;  // "H"/"T" letters: only rows whose flips begin so
};

// Every seed around a target: the seconds from −secondRange to +secondRange
// (outer) and the delays from −delayRange to +delayRange (inner), both
// ascending; delays outside 0 to 2^32 − 1 and times outside the console's
// years are skipped. Spread over the control's threads: rowOfSeed(time,
// delay, seed, sink) hands on a seed's row, and the rows reach the sink in
// the one-thread order. False when stopped or cancelled.
template <class Row, class RowOfSeed>
bool searchSeedsAround(const ClockTime& target, std::int64_t delay, int secondRange, int delayRange,
                       RowOfSeed&& rowOfSeed, const RowSink<Row>& sink, const SearchControl& control);

// The seeds of every second 0-59 of a minute and every delay from minDelay
// to maxDelay (kept within 0 to 2^32 − 1), seconds outer, delays inner,
// handed over a block of up to 1,024 delays at a time: onBlock(time,
// firstDelay, seeds) returns false to stop. False when stopped or cancelled
// (asked before each block; the caller's meter reports the progress). The
// slice numbers the blocks in that order from 0 to minuteBlockCount − 1.
bool forEachSeedBlockOfMinute(const ClockTime& minute, std::int64_t minDelay, std::int64_t maxDelay,
                              const SearchControl& control,
                              const std::function<bool(const ClockTime&, std::int64_t, const std::vector<u32>&)>& onBlock,
                              Slice slice = kWholeRange);
std::uint64_t minuteBlockCount(std::int64_t minDelay, std::int64_t maxDelay);

// The blocks of a minute spread over the control's threads, each a slice of
// them with scratch space of its own: rowsOfBlock(time, firstDelay, seeds,
// scratch, meter, sink) hands on a block's rows, counting unitsPerSeed a
// seed on the meter. The rows reach the sink in the one-thread order.
template <class Row, class Scratch, class RowsOfBlock>
bool searchMinute(const ClockTime& minute, std::int64_t minDelay, std::int64_t maxDelay, double unitsPerSeed,
                  RowsOfBlock&& rowsOfBlock, const RowSink<Row>& sink, const SearchControl& control) {
  const double perBlock = static_cast<double>(std::clamp<std::int64_t>(maxDelay - minDelay + 1, 0, 1024));
  const SliceSearch<Row> part = [&](Slice slice, const RowSink<Row>& own, const SearchControl& ownControl) {
    Scratch scratch{};
    WorkMeter meter(ownControl, static_cast<double>(slice.size()) * perBlock * unitsPerSeed);
    const bool whole = forEachSeedBlockOfMinute(
        minute, minDelay, maxDelay, ownControl,
        [&](const ClockTime& t, std::int64_t first, const std::vector<u32>& seeds) {
          return rowsOfBlock(t, first, seeds, scratch, meter, own);
        },
        slice);
    if (whole) meter.finish();
    return whole;
  };
  return searchInSlices<Row>(minuteBlockCount(minDelay, maxDelay), part, sink, control);
}

namespace detail {
// The seeds around a target numbered seconds outer, delays inner.
struct SeedsAround {
  ClockTime target;
  int secondRange;
  std::int64_t firstDelay, lastDelay;
  SeedsAround(const ClockTime& t, std::int64_t delay, int seconds, int delays);
  std::uint64_t count() const;
  bool walk(Slice slice, WorkMeter& meter, const std::function<bool(const ClockTime&, std::int64_t, u32)>& onSeed) const;
};
}  // namespace detail

template <class Row, class RowOfSeed>
bool searchSeedsAround(const ClockTime& target, std::int64_t delay, int secondRange, int delayRange,
                       RowOfSeed&& rowOfSeed, const RowSink<Row>& sink, const SearchControl& control) {
  const detail::SeedsAround seeds(target, delay, secondRange, delayRange);
  const SliceSearch<Row> part = [&](Slice slice, const RowSink<Row>& own, const SearchControl& ownControl) {
    WorkMeter meter(ownControl, static_cast<double>(slice.size()) * 64);
    const bool whole = seeds.walk(slice, meter, [&](const ClockTime& t, std::int64_t d, u32 seed) {
      return rowOfSeed(t, d, seed, own);
    });
    if (whole) meter.finish();
    return whole;
  };
  return searchInSlices<Row>(seeds.count(), part, sink, control);
}

struct CalibrationRow {
  ClockTime time;
  std::int64_t delay;
  u32 seed;
  std::string flips;
};

// Seconds outer, delays inner, both ascending; delays outside 0 to 2^32 − 1
// and times outside the console's years are skipped. Rows are handed to
// onRow as they are found; false when it stopped them or on cancel.
bool forEachCalibrationRow(const CalibrationRequest& request, const RowSink<CalibrationRow>& onRow,
                           const SearchControl& control = {});
// The same, collected (for the window's small ranges).
std::vector<CalibrationRow> calibrate(const CalibrationRequest& request);

// A flip sequence as the player typed it: 表/裏 or H/T (either case), with
// blanks, commas and hyphens between them ignored. Nothing for any other text.
std::optional<std::string> parseFlips(std::string_view typed);

}  // namespace velmora::gen4
