#include "core/iv_draws.h"

#include <algorithm>

#include "core/chain_lookup.h"
#include "core/work/parallel_search.h"

namespace velmora {

namespace {

// Window order (HP, 攻撃, 防御, 特攻, 特防, 素早) to IV slots.
constexpr std::array<int, 6> kSlotOfWindowField = {kHp, kAttack, kDefense, kSpAttack, kSpDefense, kSpeed};

IvRange rangeOfSlot(const IvRanges& ranges, int slot) {
  for (std::size_t k = 0; k < 6; ++k)
    if (kSlotOfWindowField[k] == slot) return ranges[k];
  return {};
}

// The IV halves (15 bits, three IVs) whose three IVs lie in the ranges of
// the slots, in ascending order: the highest five bits vary slowest.
std::vector<u32> halvesInRanges(const IvRanges& ranges, int slot0, int slot1, int slot2) {
  if (!validIvRanges(ranges)) return {};
  const IvRange a = rangeOfSlot(ranges, slot0), b = rangeOfSlot(ranges, slot1), c = rangeOfSlot(ranges, slot2);
  std::vector<u32> halves;
  halves.reserve(static_cast<std::size_t>((a.max - a.min + 1) * (b.max - b.min + 1) * (c.max - c.min + 1)));
  for (int z = c.min; z <= c.max; ++z)
    for (int y = b.min; y <= b.max; ++y)
      for (int x = a.min; x <= a.max; ++x)
        halves.push_back(static_cast<u32>(x) | static_cast<u32>(y) << 5 | static_cast<u32>(z) << 10);
  return halves;
}

}  // namespace

std::vector<u32> firstIvHalves(const IvRanges& ranges) { return halvesInRanges(ranges, kHp, kAttack, kDefense); }
std::vector<u32> secondIvHalves(const IvRanges& ranges) { return halvesInRanges(ranges, kSpeed, kSpAttack, kSpDefense); }

bool validIvRanges(const IvRanges& ranges) {
  for (const IvRange& r : ranges)
    if (r.min < 0 || r.max > 31 || r.min > r.max) return false;
  return true;
}

std::uint64_t ivCombinations(const IvRanges& ranges) {
  std::uint64_t n = 1;
  for (const IvRange& r : ranges) n *= static_cast<std::uint64_t>(r.max - r.min + 1);
  return n;
}

bool forEachIvDrawPair(const IvRanges& ranges, WorkMeter& meter, const std::function<bool(u32, u32)>& onPair,
                       bool twoApart, Slice slice) {
  if (!validIvRanges(ranges)) return true;
  const std::vector<u32> firstHalves = halvesInRanges(ranges, kHp, kAttack, kDefense);
  const std::vector<u32> secondHalves = halvesInRanges(ranges, kSpeed, kSpAttack, kSpDefense);
  const ChainLookup& lookup = twoApart ? ChainLookup::twoDraws() : ChainLookup::instance();
  const bool whole = forEachHalfPair(firstHalves, secondHalves, slice, [&](u32 h3, u32 h4) {
    if (!meter.add(kIvPairUnits)) return false;
    // Bit 31 of s3 and of s4 is free: four queries, each about one answer.
    std::array<u32, 4 * ChainLookup::kMaxResults> s4s;
    std::size_t n = 0;
    for (u32 top3 = 0; top3 <= 1; ++top3) {
      for (u32 top4 = 0; top4 <= 1; ++top4) {
        ChainLookup::Results found;
        const int k = lookup.secondDraws(h3 | top3 << 15, h4 | top4 << 15, found);
        for (int i = 0; i < k; ++i) s4s[n++] = found[static_cast<std::size_t>(i)];
      }
    }
    // As STEP-1 lists them: by the low half of s4, bit 31 clear first.
    std::sort(s4s.begin(), s4s.begin() + static_cast<std::ptrdiff_t>(n), [](u32 a, u32 b) {
      return (a & 0xFFFFu) != (b & 0xFFFFu) ? (a & 0xFFFFu) < (b & 0xFFFFu) : a < b;
    });
    for (std::size_t i = 0; i < n; ++i) {
      const u32 s3 = twoApart ? prngPrev(prngPrev(s4s[i])) : prngPrev(s4s[i]);
      if (!onPair(s3, s4s[i])) return false;
    }
    return true;
  });
  if (whole) meter.finish();
  return whole;
}

bool walkIvChains(const IvRanges& ranges, std::optional<int> nature, WorkMeter& meter, const RowSink<IvChain>& onChain,
                  Slice slice) {
  return forEachIvDrawPair(
      ranges, meter,
      [&](u32 s3, u32 s4) {
        const IvChain chain = ivChainOfPair(s3, s4);
        return (nature && natureIndex(chain.pid) != static_cast<u32>(*nature)) || onChain(chain);
      },
      false, slice);
}

// About four chains per combination of IV halves (2^32 states over 2^30
// combinations), one in 25 of them with a nature.
double expectedIvChains(const IvRanges& ranges, std::optional<int> nature) {
  return static_cast<double>(ivCombinations(ranges)) * 4.0 / (nature ? 25.0 : 1.0);
}

bool forEachIvChain(const IvRanges& ranges, std::optional<int> nature, const RowSink<IvChain>& onChain,
                    const SearchControl& control) {
  if (!validIvRanges(ranges)) return true;
  const SliceSearch<IvChain> slice = [&](Slice part, const RowSink<IvChain>& sink, const SearchControl& own) {
    WorkMeter meter(own, static_cast<double>(std::min(part.size(), ivCombinations(ranges))) * kIvPairUnits);
    return walkIvChains(ranges, nature, meter, sink, part);
  };
  return searchInSlices(ivCombinations(ranges), slice, onChain, control);
}

}  // namespace velmora
