// Finding the consecutive draws s1, s2 whose high halves are given, without
// sweeping the 65,536 candidates for s2.
//
// s1 = (A << 16) + x with x unknown (0 <= x < 65536), and s2 = a·s1 + c must
// have the high half B. With k = a·(A << 16) + c and T = (B << 16) − k, that
// is (a·x − T) mod 2^32 < 0x10000. The values a·x mod 2^32 are bucketed once
// by their high half; a query reads the buckets T >> 16 and (T >> 16) + 1,
// about one candidate in all.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/prng.h"

namespace velmora {

class ChainLookup {
 public:
  static constexpr int kMaxResults = 64;  // checked against the largest bucket when the table is built
  using Results = std::array<u32, kMaxResults>;

  static const ChainLookup& instance();
  // The same for draws two steps apart (a VBlank between them).
  static const ChainLookup& twoDraws();

  // Every s2 with high half `second` whose predecessor s1 has high half
  // `first`, in ascending order of the low half of s2 (the order in which a
  // sweep over s2 finds them). Returns how many it wrote.
  int secondDraws(u32 first, u32 second, Results& out) const;
  // The same s2 handed to onDraw(s2) in no set order, for the hot loops;
  // false as soon as onDraw returns false.
  template <class OnDraw>
  bool forEachSecondDraw(u32 first, u32 second, OnDraw&& onDraw) const {
    const u32 t = (second << 16) - (multiplier_ * (first << 16) + increment_);
    const u32 b = t >> 16;
    const std::uint32_t end = b == 0xFFFFu ? starts_[0x10000] : starts_[b + 2];
    for (std::uint32_t i = starts_[b]; i < end; ++i)
      if (const u32 x = xs_[i]; multiplier_ * x - t < 0x10000u && !onDraw(multiplier_ * ((first << 16) | x) + increment_))
        return false;
    // The bucket after the last is the first.
    if (b == 0xFFFFu)
      for (std::uint32_t i = starts_[0]; i < starts_[1]; ++i)
        if (const u32 x = xs_[i]; multiplier_ * x - t < 0x10000u && !onDraw(multiplier_ * ((first << 16) | x) + increment_))
          return false;
    return true;
  }

 private:
  ChainLookup(u32 multiplier, u32 increment);
  u32 multiplier_, increment_;
  std::vector<std::uint16_t> xs_;      // every x, grouped by bucket (a·x) >> 16, ascending within one
  std::vector<std::uint32_t> starts_;  // bucket b holds xs_[starts_[b]] to xs_[starts_[b + 1] - 1]
};

// The literal sweep the lookup replaces: every s2 with high half `second`,
// in ascending order of its low half, whose predecessor has high half
// `first`. Kept as the reference the lookup must equal.
int secondDrawsBySweep(u32 first, u32 second, ChainLookup::Results& out);

}  // namespace velmora
