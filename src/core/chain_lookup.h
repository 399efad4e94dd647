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

  struct Table {
    std::array<std::uint16_t, 0x10000> xs;      // every x, grouped by bucket (a·x) >> 16, ascending within one
    std::array<std::uint32_t, 0x10001> starts;  // bucket b holds xs[starts[b]] to xs[starts[b + 1] - 1]
  };
  // Built while compiling: the program starts without building or paging in a table.
  static constexpr Table build(u32 multiplier) {
    Table t{};
    for (u32 x = 0; x <= 0xFFFFu; ++x) ++t.starts[((multiplier * x) >> 16) + 1];
    for (std::size_t b = 1; b < t.starts.size(); ++b) t.starts[b] += t.starts[b - 1];
    // Counting sort of x by bucket; within a bucket x stays ascending.
    for (u32 x = 0; x <= 0xFFFFu; ++x) {
      const u32 b = (multiplier * x) >> 16;
      const std::uint32_t at = t.starts[b]++;
      t.xs[at] = static_cast<std::uint16_t>(x);
    }
    for (std::size_t b = t.starts.size() - 1; b > 0; --b) t.starts[b] = t.starts[b - 1];
    t.starts[0] = 0;
    return t;
  }
 private:
  ChainLookup(u32 multiplier, u32 increment, const Table& table);
  u32 multiplier_, increment_;
  const std::array<std::uint16_t, 0x10000>& xs_;
  const std::array<std::uint32_t, 0x10001>& starts_;
};

// The literal sweep the lookup replaces: every s2 with high half `second`,
// in ascending order of its low half, whose predecessor has high half
// `first`. Kept as the reference the lookup must equal.
int secondDrawsBySweep(u32 first, u32 second, ChainLookup::Results& out);

}  // namespace velmora
