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
#include "core/work/search_control.h"

namespace velmora {

// roll(state) makes the row whose first draw is the state after `state`;
// the row has a member `advance`. False when the sink stopped the walk or it
// was cancelled. The roll is called, not inlined: a whole encounter's draws
// inlined into the loop made it about a tenth slower.
template <class Row>
bool forEachAdvance(u32 seed, std::uint32_t first, std::uint32_t last, const std::function<Row(u32)>& roll,
                    const RowSink<Row>& onRow, const SearchControl& control) {
  if (first > last) return true;
  WorkMeter meter(control, static_cast<double>(last - first) + 1);
  u32 start = jumpAhead(seed, first);
  for (std::uint32_t advance = first;; ++advance) {
    Row row = roll(start);
    row.advance = advance;
    if (!onRow(row)) return false;
    if (advance == last) break;
    if (!meter.add(1)) return false;
    start = prngNext(start);
  }
  meter.finish();
  return true;
}

}  // namespace velmora
