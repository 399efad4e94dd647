// The chain-shiny PID of the Poké Radar's shiny patches: fifteen draws, the
// low three bits of each half from the first two, bits 3 to 15 of the low
// half one a draw (r & 1), and the high half's bits 3 to 15 chosen so that
// the PID is shiny for the trainer.
#pragma once

#include "core/creature.h"

namespace velmora::gen4 {

inline constexpr int kChainShinyDraws = 15;

// draw() gives the next draw (the high half of the next state).
template <class Draw>
u32 chainShinyPid(Draw&& draw, const Trainer& t) {
  u32 low = draw() & 7u;
  u32 high = draw() & 7u;
  for (int bit = 3; bit < 16; ++bit) low |= (draw() & 1u) << bit;
  high |= (low ^ t.tid ^ t.sid) & 0xFFF8u;
  return high << 16 | low;
}

// The chain-shiny PID whose fifteen draws follow `state`.
inline u32 chainShinyPidAfter(u32 state, const Trainer& t) {
  return chainShinyPid([&state] {
    state = prngNext(state);
    return state >> 16;
  }, t);
}

}  // namespace velmora::gen4
