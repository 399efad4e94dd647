// The Mersenne Twister MT19937 of the DS's own applications: the coin-toss
// app's flips and a new game's trainer IDs come from it, seeded with the
// game's initial seed (the standard init_genrand).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class Mt19937 {
 public:
  explicit Mt19937(std::uint32_t seed);
  std::uint32_t next();  // the next tempered output

 private:
  void twist();
  std::array<std::uint32_t, 624> state_;
  std::size_t index_ = 624;
};

// The first `count` tempered outputs of the generator seeded with seed. The
// first 227 need only part of the state, and are made from it alone: a seed
// costs 397 + count steps of the seeding instead of 624 and a whole twist.
std::vector<std::uint32_t> mtOutputs(std::uint32_t seed, int count);

// The first `each` tempered outputs of each of `count` seeds, seed by seed
// into out (count × each values). Up to 227 outputs come from the seeding
// alone, eight seeds stepping together so that their chains overlap in the
// processor; more take the whole generator.
void mtFirstOutputs(const std::uint32_t* seeds, std::size_t count, int each, std::uint32_t* out);

// The outputs minAdvance to maxAdvance of each seed's generator:
// onOutput(k, advance, output) for seed k, advances ascending, then
// seedDone(k); seeds in order. False as soon as either returns false. Up to
// kMtFromSeeding outputs, a block of seeds is seeded and drawn together
// (mtFirstOutputs, into scratch); past them each seed's generator runs on.
inline constexpr std::uint32_t kMtFromSeeding = 227;
template <class OnOutput, class SeedDone>
bool forEachMtOutput(const std::vector<std::uint32_t>& seeds, std::uint32_t minAdvance, std::uint32_t maxAdvance,
                     std::vector<std::uint32_t>& scratch, OnOutput&& onOutput, SeedDone&& seedDone) {
  if (maxAdvance < kMtFromSeeding) {
    const auto count = static_cast<std::size_t>(maxAdvance) + 1;
    scratch.resize(seeds.size() * count);
    mtFirstOutputs(seeds.data(), seeds.size(), static_cast<int>(count), scratch.data());
    for (std::size_t k = 0; k < seeds.size(); ++k) {
      for (std::uint32_t a = minAdvance; a <= maxAdvance; ++a)
        if (!onOutput(k, a, scratch[k * count + a])) return false;
      if (!seedDone(k)) return false;
    }
    return true;
  }
  for (std::size_t k = 0; k < seeds.size(); ++k) {
    Mt19937 mt(seeds[k]);
    for (std::uint32_t a = 0;; ++a) {
      const std::uint32_t output = mt.next();
      if (a >= minAdvance && !onOutput(k, a, output)) return false;
      if (a == maxAdvance) break;
    }
    if (!seedDone(k)) return false;
  }
  return true;
}

// The second tempered output of each seed (a new game's trainer IDs), from
// the words 1, 2 and 398 of the seeding alone; eight seeds step together, so
// their seeding chains overlap in the processor.
void mtSecondOutputs(const std::uint32_t* seeds, std::uint32_t* out, std::size_t count);

// The coin flips of the seed: an odd output is heads ("H"), an even one tails ("T").
std::string coinFlips(std::uint32_t seed, int count);

}  // namespace velmora
