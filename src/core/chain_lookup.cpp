#include "core/chain_lookup.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {

const ChainLookup& ChainLookup::instance() {
  static const ChainLookup lookup(kMultiplier, kIncrement);
  return lookup;
}

const ChainLookup& ChainLookup::twoDraws() {
  // Two steps of the generator are one affine map: a², c·(a + 1).
  static const ChainLookup lookup(kMultiplier * kMultiplier, kIncrement * (kMultiplier + 1u));
  return lookup;
}

ChainLookup::ChainLookup(u32 multiplier, u32 increment)
    : multiplier_(multiplier), increment_(increment), xs_(0x10000), starts_(0x10001, 0) {
  // Counting sort of x by bucket; within a bucket x stays ascending.
  for (u32 x = 0; x <= 0xFFFFu; ++x) ++starts_[((multiplier_ * x) >> 16) + 1];
  std::uint32_t largest = 0;
  for (std::size_t b = 1; b < starts_.size(); ++b) {
    largest = std::max(largest, starts_[b]);
    starts_[b] += starts_[b - 1];
  }
  if (2 * largest > static_cast<std::uint32_t>(kMaxResults)) throw std::logic_error("chain lookup buckets too large");
  std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
  for (u32 x = 0; x <= 0xFFFFu; ++x) xs_[next[(multiplier_ * x) >> 16]++] = static_cast<std::uint16_t>(x);
}

int ChainLookup::secondDraws(u32 first, u32 second, Results& out) const {
  const u32 k = multiplier_ * (first << 16) + increment_;
  const u32 t = (second << 16) - k;
  int n = 0;
  for (u32 b : {t >> 16, ((t >> 16) + 1) & 0xFFFFu}) {
    for (std::uint32_t i = starts_[b]; i < starts_[b + 1]; ++i) {
      const u32 x = xs_[i];
      if (multiplier_ * x - t < 0x10000u) out[static_cast<std::size_t>(n++)] = multiplier_ * ((first << 16) | x) + increment_;
    }
  }
  // A sweep meets them in ascending order of the low half of s2.
  std::sort(out.begin(), out.begin() + n, [](u32 a, u32 b) { return (a & 0xFFFFu) < (b & 0xFFFFu); });
  return n;
}

int secondDrawsBySweep(u32 first, u32 second, ChainLookup::Results& out) {
  int n = 0;
  for (u32 i = 0; i <= 0xFFFFu; ++i) {
    const u32 s2 = (second << 16) | i;
    if (prngPrev(s2) >> 16 == first && n < ChainLookup::kMaxResults) out[static_cast<std::size_t>(n++)] = s2;
  }
  return n;
}

}  // namespace velmora
