#include "core/stats_ivs.h"

#include <algorithm>

#include "core/traits.h"

namespace velmora {
namespace {

// The nature's factor for stat k (window order) in percent. A nature raises
// the stat index / 5 and lowers index % 5, in the order Attack, Defense,
// Speed, Special Attack, Special Defense; the same one for both: neutral.
int natureFactor(int k, int nature) {
  static constexpr int kNatureStat[6] = {-1, 0, 1, 3, 4, 2};  // window order -> nature order
  const int s = kNatureStat[k];
  const int up = nature / 5, down = nature % 5;
  if (s < 0 || up == down) return 100;
  return s == up ? 110 : s == down ? 90 : 100;
}

// Window order -> IV slot, for the hidden power's bits.
constexpr int kSlotOfWindowField[6] = {kHp, kAttack, kDefense, kSpAttack, kSpDefense, kSpeed};

}  // namespace

int statValue(int k, int base, int iv, int effort, int level, int nature) {
  const int core = (2 * base + iv + effort / 4) * level / 100;
  if (k == 0) return core + level + 10;
  return (core + 5) * natureFactor(k, nature) / 100;
}

std::array<std::vector<int>, 6> possibleIvs(const StatsToIvsRequest& r) {
  std::array<std::vector<int>, 6> sets;
  for (int k = 0; k < 6; ++k) {
    for (int iv = 0; iv <= 31; ++iv) {
      bool fits = true;
      for (const StatLine& line : r.lines)
        fits = fits && statValue(k, r.base[k], iv, r.effort[k], line.level, r.nature) == line.stats[k];
      if (fits) sets[k].push_back(iv);
    }
  }
  if (!r.hiddenPowerType) return sets;
  // The type depends on the lowest bit of each IV alone: keep the IVs whose
  // bit takes part in some choice of the six bits that gives the type.
  std::array<std::array<bool, 2>, 6> offered{}, kept{};
  for (int k = 0; k < 6; ++k)
    for (const int iv : sets[k]) offered[k][iv & 1] = true;
  for (int bits = 0; bits < 64; ++bits) {
    Ivs ivs{};
    bool possible = true;
    for (int k = 0; k < 6; ++k) {
      const int bit = (bits >> k) & 1;
      possible = possible && offered[k][bit];
      ivs[static_cast<std::size_t>(kSlotOfWindowField[k])] = static_cast<u32>(bit);
    }
    if (!possible || hiddenPowerTypeIndex(ivs) != *r.hiddenPowerType) continue;
    for (int k = 0; k < 6; ++k) kept[k][(bits >> k) & 1] = true;
  }
  for (int k = 0; k < 6; ++k)
    std::erase_if(sets[k], [&](int iv) { return !kept[k][iv & 1]; });
  return sets;
}

std::optional<IvRanges> ivRangesOf(const std::array<std::vector<int>, 6>& sets) {
  IvRanges ranges;
  for (std::size_t k = 0; k < 6; ++k) {
    if (sets[k].empty()) return std::nullopt;
    ranges[k] = {*std::min_element(sets[k].begin(), sets[k].end()), *std::max_element(sets[k].begin(), sets[k].end())};
  }
  return ranges;
}

}  // namespace velmora
