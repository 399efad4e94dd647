// The chain-shiny PID of the Poké Radar's shiny patches: fifteen draws, the
// low three bits of each half from the first two, bits 3 to 15 of the low
// half one a draw (r & 1), and the high half's bits 3 to 15 chosen so that
// the PID is shiny for the trainer.
#pragma once

#include <vector>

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

// The chain-shiny PIDs whose IVs come next as the halves ivLow and ivHigh
// (15 bits each), in ascending order of the low half of ivLow's state. Only
// bits 3-15 of TID XOR SID count.
std::vector<u32> chainShinyPidsOfIvs(u32 ivLow, u32 ivHigh, const Trainer& t);
// Whether the PID is one of them; stops at the first match.
bool isChainShinyPidOfIvs(u32 ivLow, u32 ivHigh, const Trainer& t, u32 pid);

}  // namespace velmora::gen4
