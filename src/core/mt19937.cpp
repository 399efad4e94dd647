/*
 * Produces MT19937 outputs by two routes that must agree: the class, which seeds 624 words and
 * twists them all before its first output, and a shortcut that makes output i straight from the
 * seeded words i, i + 1 and i + 397. The shortcut ends at 227 outputs, because output 227 would
 * need word 0 after its twist. Both routes go through seedStep, twisted and temper, so a change to
 * one of these reaches both.
 */
#include "core/mt19937.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr std::size_t kN = 624, kM = 397;
constexpr std::uint32_t kMatrix = 0x9908B0DFu, kUpper = 0x80000000u, kLower = 0x7FFFFFFFu;

constexpr std::uint32_t seedStep(std::uint32_t previous, std::uint32_t i) {
  return 1812433253u * (previous ^ (previous >> 30)) + i;
}

constexpr std::uint32_t twisted(std::uint32_t a, std::uint32_t b, std::uint32_t far) {
  const std::uint32_t y = (a & kUpper) | (b & kLower);
  return far ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
}

constexpr std::uint32_t temper(std::uint32_t y) {
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}

}  // namespace

Mt19937::Mt19937(std::uint32_t seed) {
  state_[0] = seed;
  for (std::size_t i = 1; i < kN; ++i) state_[i] = seedStep(state_[i - 1], static_cast<std::uint32_t>(i));
}

void Mt19937::twist() {
  // Works in place, in ascending order: from i = 227 on, (i + 397) % 624 lands on words this pass
  // has already twisted, and i = 623 pairs with the new word 0. The recurrence needs those new
  // values, so the loop can be neither reordered nor split.
  for (std::size_t i = 0; i < kN; ++i)
    state_[i] = twisted(state_[i], state_[(i + 1) % kN], state_[(i + kM) % kN]);
  index_ = 0;
}

std::uint32_t Mt19937::next() {
  if (index_ >= kN) twist();
  return temper(state_[index_++]);
}

std::vector<std::uint32_t> mtOutputs(std::uint32_t seed, int count) {
  std::vector<std::uint32_t> out;
  if (count <= 0) return out;
  out.reserve(static_cast<std::size_t>(count));
  constexpr int kFromSeedingAlone = static_cast<int>(kN - kM);  // outputs 0 to 226 read words below 624
  if (count > kFromSeedingAlone) {
    Mt19937 mt(seed);
    for (int i = 0; i < count; ++i) out.push_back(mt.next());
    return out;
  }
  // Output i reads the seeded words i, i + 1 and i + 397.
  const auto n = static_cast<std::size_t>(count);
  std::array<std::uint32_t, kN> words;
  words[0] = seed;
  // Fills words 0 to 396 + n, at most 623 for n = 227. The last output, i = n - 1, reads exactly
  // up to word 396 + n; the rest of the array stays uninitialized.
  for (std::size_t i = 1; i < kM + n; ++i) words[i] = seedStep(words[i - 1], static_cast<std::uint32_t>(i));
  for (std::size_t i = 0; i < n; ++i) out.push_back(temper(twisted(words[i], words[i + 1], words[i + kM])));
  return out;
}

void mtFirstOutputs(const std::uint32_t* seeds, std::size_t count, int each, std::uint32_t* out) {
  const auto n = static_cast<std::size_t>(std::max(each, 0));
  if (n > kN - kM) {  // past what the seeding alone gives: the whole generator
    for (std::size_t k = 0; k < count; ++k) {
      Mt19937 mt(seeds[k]);
      for (std::size_t i = 0; i < n; ++i) out[k * n + i] = mt.next();
    }
    return;
  }
  // Output i reads the seeded words i, i + 1 and i + 397: keep words 0 to n,
  // and make each output as its far word comes.
  constexpr std::size_t kLanes = 8;
  std::array<std::array<std::uint32_t, kLanes>, kN - kM + 1> low;
  for (std::size_t at = 0; at < count; at += kLanes) {
    const std::size_t lanes = std::min(kLanes, count - at);
    // In a short last block the spare lanes start at zero and are stepped as well, which keeps the
    // stepping loop a fixed eight wide; their results are not written out.
    std::array<std::uint32_t, kLanes> w{};
    for (std::size_t l = 0; l < lanes; ++l) w[l] = seeds[at + l];
    low[0] = w;
    for (std::size_t i = 1; i < kM + n; ++i) {
      for (std::size_t l = 0; l < kLanes; ++l) w[l] = seedStep(w[l], static_cast<std::uint32_t>(i));
      // Since n is at most 227, the kept words are complete before the first far word, 397,
      // arrives. For n = 2, words 0 to 2 are kept, then i = 397 gives output 0 and i = 398 gives
      // output 1.
      if (i <= n) low[i] = w;
      if (i >= kM)
        for (std::size_t l = 0; l < lanes; ++l)
          out[(at + l) * n + (i - kM)] = temper(twisted(low[i - kM][l], low[i - kM + 1][l], w[l]));
    }
  }
}

void mtSecondOutputs(const std::uint32_t* seeds, std::uint32_t* out, std::size_t count) {
  // A multiple of the eight lanes, so only the last block can leave lanes idle.
  constexpr std::size_t kBlock = 256;
  std::array<std::uint32_t, 2 * kBlock> two;
  for (std::size_t at = 0; at < count; at += kBlock) {
    const std::size_t n = std::min(kBlock, count - at);
    mtFirstOutputs(seeds + at, n, 2, two.data());
    for (std::size_t k = 0; k < n; ++k) out[at + k] = two[2 * k + 1];
  }
}

std::string coinFlips(std::uint32_t seed, int count) {
  std::string flips;
  for (const std::uint32_t r : mtOutputs(seed, count)) flips += (r & 1u) ? 'H' : 'T';
  return flips;
}

}  // namespace velmora
