// The walk every per-advance table shares: from a seed of the 32-bit
// generator, advances first to last (inclusive), the roll of advance n
// starting from the state n draws after the seed. Each row is stamped with
// its advance (its frame, in the GBA games) and handed to the sink; the
// walk counts one unit an advance for progress and cancel.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "core/prng.h"
#include "core/work/parallel_search.h"
#include "core/work/search_control.h"

namespace velmora {

// roll(state) makes the row whose first draw is the state after `state`;
// the row has a member `advance`. False when the sink stopped the walk or it
// was cancelled. The roll is called, not inlined: a whole encounter's draws
// inlined into the loop made it about a tenth slower.
// Spread over the control's threads, each a slice of the advances starting
// from its own jump ahead; the rows reach the sink in the order of the advances.
template <class Row>
bool forEachAdvance(u32 seed, std::uint32_t first, std::uint32_t last, const std::function<Row(u32)>& roll,
                    const RowSink<Row>& onRow, const SearchControl& control) {
  if (first > last) return true;
  const SliceSearch<Row> part = [&](Slice slice, const RowSink<Row>& sink, const SearchControl& own) {
    WorkMeter meter(own, static_cast<double>(slice.size()));
    u32 start = jumpAhead(seed, static_cast<u32>(first + slice.begin));
    for (std::uint64_t i = slice.begin;;) {
      Row row = roll(start);
      row.advance = static_cast<std::uint32_t>(first + i);
      if (!sink(row)) return false;
      if (++i == slice.end) break;
      if (!meter.add(1)) return false;
      start = prngNext(start);
    }
    meter.finish();
    return true;
  };
  return searchInSlices<Row>(static_cast<std::uint64_t>(last - first) + 1, part, onRow, control);
}

}  // namespace velmora
