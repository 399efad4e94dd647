/*
 * Builds the creature for a frame by reading a list's states at fixed distances from it. The three
 * frame functions differ in the draws they take before the PID; two then share searchFrom, which
 * asks ListStates for the first PID of the wanted nature and reads the IVs right after it.
 */
#include "gen4/spread_frames.h"

#include <algorithm>

#include "core/traits.h"

namespace velmora::gen4 {

ListStates::ListStates(u32 t0) {
  t_[0] = t0;
  for (std::size_t k = 1; k < t_.size(); ++k) t_[k] = prngNext(t_[k - 1]);
}

u32 ListStates::at(std::int64_t k) const {
  if (k >= 0 && k < static_cast<std::int64_t>(t_.size())) return t_[static_cast<std::size_t>(k)];
  // A negative k wraps to a forward jump: −1 becomes 2^32 − 1 steps, which is one step back.
  return jumpAhead(t_[0], static_cast<u32>(static_cast<std::uint64_t>(k)));  // modulo the period 2^32
}

// nature must be below 25, as it indexes the table row and ends the loop outside it.
std::pair<std::int64_t, u32> ListStates::searchPid(std::int64_t k, u32 nature) const {
  if (k >= 0 && k < kPairs) {
    if (nextMatch_.empty()) {
      nextMatch_.assign(static_cast<std::size_t>(kPairs * 25), -1);
      // Runs backwards so row i can inherit row i + 2, the next pair of the same parity; its own
      // PID is written after the copy because it comes first.
      for (std::int64_t i = kPairs - 1; i >= 0; --i) {
        const auto row = static_cast<std::size_t>(i * 25);
        if (i + 2 < kPairs) std::copy_n(&nextMatch_[row + 50], 25, &nextMatch_[row]);
        const u32 pid = pidFromPair(t_[static_cast<std::size_t>(i)], t_[static_cast<std::size_t>(i + 1)]);
        nextMatch_[row + natureIndex(pid)] = static_cast<std::int16_t>(i);
      }
    }
    const std::int16_t found = nextMatch_[static_cast<std::size_t>(k * 25) + nature];
    if (found >= 0) {
      const auto at = static_cast<std::size_t>(found);
      return {found, pidFromPair(t_[at], t_[at + 1])};
    }
    // With 4,000 pairs, k = 3998 moves to 4000 and k = 3997 to 4001.
    k += (kPairs - k + 1) / 2 * 2;  // the first position of the same parity past the table
  }
  // Outside the table: step the generator from the state at k.
  u32 first = at(k);
  u32 second = prngNext(first);
  u32 pid = pidFromPair(first, second);
  while (natureIndex(pid) != nature) {
    k += 2;
    first = prngNext(second);
    second = prngNext(first);
    pid = pidFromPair(first, second);
  }
  return {k, pid};
}

namespace {

// The PID search from position k, then the IVs of the next two draws.
SpreadFrame searchFrom(const ListStates& t, std::int64_t k, u32 target) {
  const auto [at, pid] = t.searchPid(k, target);
  const u32 iv1 = t.at(at + 2);
  return {pid, ivWordFromPair(ivHalf(iv1), ivHalf(prngNext(iv1)))};
}

}  // namespace

SpreadFrame noSyncFrame(const ListStates& t, std::int64_t j, std::int32_t offsetB) {
  const std::int64_t k = j + offsetB + 1;
  return searchFrom(t, k + 1, natureDraw(t.at(k)));
}

SpreadFrame syncFrame(const ListStates& t, std::int64_t j, std::int32_t offsetB, u32 nature) {
  // For j = 10 and offsetB = 0, t[11] decides Synchronize. If it holds, PIDs start at t[12];
  // otherwise t[12] draws the nature and they start at t[13].
  const std::int64_t k = j + offsetB + 1;
  if ((t.at(k) >> 16) < 0x8000u) return searchFrom(t, k + 1, nature);  // Synchronize holds
  return searchFrom(t, k + 2, natureDraw(t.at(k + 1)));
}

// Takes no nature draw and rejects nothing: t[j + 1] and t[j + 2] make the PID, the next two the
// IVs.
SpreadFrame plainFrame(const ListStates& t, std::int64_t j) {
  const u32 first = t.at(j + 1);
  const u32 second = prngNext(first);
  const u32 iv1 = prngNext(second);
  return {pidFromPair(first, second), ivWordFromPair(ivHalf(iv1), ivHalf(prngNext(iv1)))};
}

}  // namespace velmora::gen4
