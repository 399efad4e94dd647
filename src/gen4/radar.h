// The Poké Radar's patches (Diamond, Pearl, Platinum) and the chained SID.
//
// Placement, four draws: ring k (0 the outer, 3 the inner; side 9 − 2k in the
// 9×9 box round the player) takes v = div(32, 24, 16, 8) and stands at the
// v-th tile of its border: the top row, the bottom row, then the sides in
// turn. A patch is active when its tile is tall grass.
// Setup, per active ring in order: div(100) below 88, 68, 48, 28 (after a
// capture 98, 78, 58, 38) continues the chain, and then, with a chain, a
// draw div(R) of 0 makes it shine, R = max(200, 8200 − 200 × chain); a
// breaking patch draws how it shakes (div(100) < 50: softly).
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/creature.h"
#include "core/iv_draws.h"

namespace velmora::gen4 {

inline constexpr int kMaxChain = 999;

struct RadarPatch {
  int ring = 0;
  int x = 0, z = 0;  // in the 9×9 box, the player at (4, 4)
  bool active = false, continues = false, shiny = false;
  bool softShake = false;  // a breaking patch
};

struct RadarSetup {
  int chain = 0;
  std::array<bool, 4> grass = {true, true, true, true};  // which rings stand in tall grass
  bool afterCapture = false;
};

// The patches of the placement and setup whose first draw follows `state`.
std::array<RadarPatch, 4> radarPatches(u32 state, const RadarSetup& setup);
// One continuing patch's chance to shine at a chain length, in 65536ths.
int shinyPatchChance(int chain);

// The SID's top 13 bits (a multiple of 8; the true SID is that plus 0 to 7)
// that makes each chain-shiny PID shiny for the trainer ID, when all agree.
std::optional<std::uint16_t> chainedSidOfPids(std::uint16_t tid, const std::vector<u32>& pids);

// The same from caught chain shinies' IVs (IV-slot order), nature, ability
// slot and gender of one species (its gender threshold): every SID, a
// multiple of 8, that some reading of each creature's draws allows.
struct ChainedCatch {
  Ivs ivs{};
  int nature = 0;
  int ability = 0;  // 0 or 1
  char gender = '-';
};
std::vector<std::uint16_t> chainedSidOfCatches(std::uint16_t tid, int genderThreshold,
                                               const std::vector<ChainedCatch>& catches);

}  // namespace velmora::gen4
