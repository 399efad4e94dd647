// The creature as both generations' tools list it: the slot of an encounter
// table, the trainer it is shiny for, and the row of one frame or advance
// (species, level, PID, nature, gender, IVs), with the gender letter and the
// shiny test that every row shares.
#pragma once

#include <cstdint>

#include "core/prng.h"
#include "core/traits.h"

namespace velmora {

struct Slot {
  int species = 0;
  int minLevel = 0, maxLevel = 0;
};

struct Trainer {
  std::uint16_t tid = 0, sid = 0;
};

// One frame's (or advance's) creature. Generation 3 leaves item and the
// first draw's call unused, and marks a frame without a creature (a rock
// smash that finds none, Keen Eye's cancel) as not valid.
struct EncounterRow {
  std::uint32_t advance = 0;
  u32 firstState = 0;  // the row's first draw: its call letter and Chatot band
  bool valid = true;   // the check passed (always for kinds without one)
  int slot = -1;       // -1 for a stationary creature
  int species = 0, level = 0;
  u32 pid = 0;
  int nature = 0;
  char gender = '-';  // 'M', 'F', '-' (genderless)
  bool shiny = false;
  Ivs ivs{};      // IV-slot order
  int item = 0;   // the held item's id (data::item), 0 none (wild only)
  u32 ivState = 0;  // the state of the first IV half of the kept try
};

// Where an egg's IV came from: drawn, or the first or second parent's (in
// the day-care's order).
enum class Inherited : char { Random = '-', A = 'A', B = 'B' };

// 'M', 'F' or '-' for a species' gender threshold: 255 genderless, 254
// always female, 0 always male, else male when the PID's low byte reaches it.
constexpr char genderLetter(int threshold, u32 pid) {
  if (threshold == 255) return '-';
  if (threshold == 254) return 'F';
  return static_cast<int>(pid & 0xFFu) >= threshold ? 'M' : 'F';
}

// Shiny for the trainer: TID xor SID xor the PID's halves below 8.
constexpr bool isShiny(const Trainer& t, u32 pid) { return (t.tid ^ t.sid ^ (pid >> 16) ^ (pid & 0xFFFFu)) < 8u; }

}  // namespace velmora
