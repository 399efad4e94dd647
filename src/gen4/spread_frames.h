// The frames of the spread lists: the states after a seed, kept for the
// 3,000 frames a list shows and a little past them, and the creature an
// encounter started at a frame would be (Method 1 with the nature drawn
// first, with Synchronize, or plain as a roamer's).
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/prng.h"

namespace velmora::gen4 {

// The states t[0] to t[4000] of a list, and any other t[k] on demand: before
// t[0] or past t[4000] the state is stepped from t[0] directly.
class ListStates {
 public:
  explicit ListStates(u32 t0);
  u32 at(std::int64_t k) const;

  // The PID search from position k: the first of k, k+2, k+4, ... whose PID
  // pidFromPair(t[k'], t[k'+1]) has the nature; returns k' and the PID.
  // Inside the table it is looked up; every list of a click shares the work.
  std::pair<std::int64_t, u32> searchPid(std::int64_t k, u32 nature) const;

 private:
  static constexpr std::int64_t kSize = 4001;
  static constexpr std::int64_t kPairs = kSize - 1;  // positions with both draws in the table
  std::array<u32, kSize> t_;
  // nextMatch_[k * 25 + n]: the first k' = k, k+2, ... below kPairs whose PID
  // has nature n, or -1. Built on the first search.
  mutable std::vector<std::int16_t> nextMatch_;
};

struct SpreadFrame {
  u32 pid;
  u32 ivWord;
};

SpreadFrame noSyncFrame(const ListStates& t, std::int64_t j, std::int32_t offsetB);
SpreadFrame syncFrame(const ListStates& t, std::int64_t j, std::int32_t offsetB, u32 nature);
SpreadFrame plainFrame(const ListStates& t, std::int64_t j);

}  // namespace velmora::gen4
