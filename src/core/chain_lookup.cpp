/*
 * Finds pairs of draws from their high halves, using bucket tables computed at compile time for
 * one and for two generator steps. Both lookups run the same query and differ in multiplier,
 * increment and table, which must belong together. The sweep steps back once per candidate, so it
 * matches instance() and not twoDraws().
 */
#include "core/chain_lookup.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr u32 kTwoDrawMultiplier = kMultiplier * kMultiplier;
constexpr ChainLookup::Table kOneDraw = ChainLookup::build(kMultiplier);
constexpr ChainLookup::Table kTwoDraws = ChainLookup::build(kTwoDrawMultiplier);

// The largest bucket, twice over, must fit in a query's results.
constexpr bool fits(const ChainLookup::Table& t) {
  for (std::size_t b = 0; b + 1 < t.starts.size(); ++b)
    if (2 * (t.starts[b + 1] - t.starts[b]) > static_cast<std::uint32_t>(ChainLookup::kMaxResults)) return false;
  return true;
}
// secondDraws writes without a bound check and relies on this.
static_assert(fits(kOneDraw) && fits(kTwoDraws));

}  // namespace

const ChainLookup& ChainLookup::instance() {
  static const ChainLookup lookup(kMultiplier, kIncrement, kOneDraw);
  return lookup;
}

const ChainLookup& ChainLookup::twoDraws() {
  // Two steps of the generator are one affine map: a², c·(a + 1).
  static const ChainLookup lookup(kTwoDrawMultiplier, kIncrement * (kMultiplier + 1u), kTwoDraws);
  return lookup;
}

ChainLookup::ChainLookup(u32 multiplier, u32 increment, const Table& table)
    : multiplier_(multiplier), increment_(increment), xs_(table.xs), starts_(table.starts) {}

int ChainLookup::secondDraws(u32 first, u32 second, Results& out) const {
  const u32 k = multiplier_ * (first << 16) + increment_;
  const u32 t = (second << 16) - k;
  int n = 0;
  // A match lies in the 65,536 values from t on, which touch at most two buckets: t = 0x12345678
  // reaches into 0x1234 and 0x1235. The mask wraps bucket 0xFFFF round to 0.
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
