/*
 * Traces a PID back through the generator and reports the findings as text lines. Both checks
 * start from the second draws s2 that ChainLookup finds for the PID's halves: one walks back to a
 * nature draw and replays the draws forward against the PID and IVs, the other tests the 65,536
 * states from s2 backwards.
 */
#include "core/record/pid_check.h"

#include "core/chain_lookup.h"
#include "core/traits.h"
#include "core/text/strprintf.h"

namespace velmora {
namespace {

// The second draws s2 of the ways the PID comes from (s1, s2) in the normal
// draw order, in ascending order of s2's low half.
std::vector<u32> normalOrderSecondDraws(u32 pid) {
  ChainLookup::Results s2;
  const int n = ChainLookup::instance().secondDraws(pid & 0xFFFFu, pid >> 16, s2);
  return {s2.begin(), s2.begin() + n};
}

}  // namespace

std::vector<std::string> checkDroppedPid(u32 pid, u32 ivDword) {
  std::vector<std::string> lines;
  lines.push_back(strprintf("PID: %08X IVs: %08X", pid, ivDword));
  const u32 lowTop = (pid & 0xFFFFu) << 16, highTop = pid & 0xFFFF0000u;
  const u32 nature = natureIndex(pid);
  // The IV halves are moved to bits 16-30, where a state carries them, so the replay can compare
  // under the mask 0x7FFF0000, which leaves out bit 31.
  const u32 iv1 = (ivDword & 0x7FFFu) << 16, iv2 = ((ivDword >> 15) & 0x7FFFu) << 16;

  struct Pair {
    u32 x;
    int k;
  };
  std::vector<Pair> pairs;
  for (const u32 s2 : normalOrderSecondDraws(pid)) {
    // Back from the state before the first PID draw to the nearest nature draw.
    u32 x = prngPrev(prngPrev(s2));
    // k = 0 is the state just before the first PID draw; the walk gives up after k = 499, and such
    // a way adds no line.
    for (int k = 0; k < 500; ++k, x = prngPrev(x)) {
      if (natureDraw(x) == nature) {
        lines.push_back(strprintf("-%d : %08X", k, x));
        pairs.push_back({x, k});
        break;
      }
    }
  }
  if (pairs.empty()) {
    lines.emplace_back("PIDを逆算できない");
    return lines;
  }
  bool good = false;
  for (const Pair& p : pairs) {
    // k steps forward undo the k steps back, so t1 and t2 are the PID draws and t3 and t4 the two
    // right after them.
    const u32 y = jumpAhead(p.x, static_cast<u32>(p.k));
    const u32 t1 = prngNext(y), t2 = prngNext(t1), t3 = prngNext(t2), t4 = prngNext(t3);
    if ((t1 & 0xFFFF0000u) == lowTop && (t2 & 0xFFFF0000u) == highTop && (t3 & 0x7FFF0000u) == iv1 &&
        (t4 & 0x7FFF0000u) == iv2) {
      lines.push_back(strprintf("good : %08X", t2));
      good = true;
    }
  }
  if (!good) lines.emplace_back("見つからない");
  return lines;
}

std::vector<std::string> scanPidSeeds(u32 pid) {
  std::vector<std::string> lines;
  int count = 0;
  for (const u32 s2 : normalOrderSecondDraws(pid)) {
    lines.push_back(strprintf("パターン%d : %08X", ++count, s2));
    u32 x = s2;
    for (u32 j = 0; j <= 0xFFFFu; ++j, x = prngPrev(x)) {
      // The subtraction is unsigned, so a top byte below the PID's wraps to a huge value and
      // fails. For a PID top byte of 0x10, top bytes 0x10 to 0x4B pass.
      if ((x >> 24) - (pid >> 24) < 60u && ((x >> 16) & 0xFFu) == 25u && (x & 0xFFFFu) < 0x1000u)
        lines.push_back(strprintf("ヒット　→　パターン%u : %08X", j, x));
    }
  }
  return lines;
}

}  // namespace velmora
