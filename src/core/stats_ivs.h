// IVs from stats: the IVs each stat of a creature allows, from its species'
// base stats, its nature, and (level, stats) lines, narrowed by intersection
// and, when known, by the hidden power type.
//
// HP = ⌊(2B + IV + ⌊EV/4⌋) × L / 100⌋ + L + 10; any other stat =
// ⌊(⌊(2B + IV + ⌊EV/4⌋) × L / 100⌋ + 5) × N⌋ with N = 110/100, 1 or 90/100.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/iv_draws.h"

namespace velmora {

// Stats in window order: HP, 攻撃, 防御, 特攻, 特防, 素早.
using StatRow = std::array<int, 6>;

struct StatLine {
  int level;
  StatRow stats;
};

struct StatsToIvsRequest {
  StatRow base{};
  int nature = 0;  // 0 to 24
  std::vector<StatLine> lines;
  StatRow effort{};                     // effort values, 0 by default
  std::optional<int> hiddenPowerType;  // 0 to 15, when known
};

// The stat a level, base, IV and effort give, for stat k of the window order.
int statValue(int k, int base, int iv, int effort, int level, int nature);

// For each stat, the IVs 0 to 31 that every line allows (and the hidden
// power type, when given, leaves); an empty set: no IV fits.
std::array<std::vector<int>, 6> possibleIvs(const StatsToIvsRequest& request);

// The smallest and largest of each set, or nothing when a set is empty.
std::optional<IvRanges> ivRangesOf(const std::array<std::vector<int>, 6>& sets);

}  // namespace velmora
