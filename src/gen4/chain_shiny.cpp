#include "gen4/chain_shiny.h"

#include "core/traits.h"

namespace velmora::gen4 {
namespace {

// Calls f(pid) for each state whose draw gives ivLow and whose next draw
// gives ivHigh, with the PID of the fifteen draws before it, until f returns
// true.
template <class F>
bool forEachChainShinyPidOfIvs(u32 ivLow, u32 ivHigh, const Trainer& t, F&& f) {
  for (u32 i = 0; i <= 0xFFFFu; ++i) {
    const u32 lowState = (ivLow << 16) | i;
    if (ivHalf(prngNext(lowState)) != ivHigh) continue;
    u32 start = lowState;
    for (int k = 0; k < kChainShinyDraws + 1; ++k) start = prngPrev(start);
    if (f(chainShinyPidAfter(start, t))) return true;
  }
  return false;
}

}  // namespace

std::vector<u32> chainShinyPidsOfIvs(u32 ivLow, u32 ivHigh, const Trainer& t) {
  std::vector<u32> pids;
  forEachChainShinyPidOfIvs(ivLow, ivHigh, t, [&](u32 pid) {
    pids.push_back(pid);
    return false;
  });
  return pids;
}

bool isChainShinyPidOfIvs(u32 ivLow, u32 ivHigh, const Trainer& t, u32 pid) {
  return forEachChainShinyPidOfIvs(ivLow, ivHigh, t, [&](u32 built) { return built == pid; });
}

}  // namespace velmora::gen4
