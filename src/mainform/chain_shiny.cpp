#include "mainform/chain_shiny.h"

#include <array>

#include "core/traits.h"
#include "core/text/strprintf.h"

namespace velmora {
namespace {

// Calls f(pid) for each PID built, in order, until f returns true.
template <class F>
bool forEachChainShinyPid(u32 L, u32 H, u32 tid, u32 sid, F&& f) {
  const u32 tsv = tid ^ sid;
  for (u32 i = 0; i <= 0xFFFFu; ++i) {
    const u32 s16 = (L << 16) | i;
    if (ivHalf(prngNext(s16)) != H) continue;
    std::array<u32, 17> s{};
    s[16] = s16;
    for (int k = 16; k > 1; --k) s[k - 1] = prngPrev(s[k]);
    u32 low = (s[1] >> 16) & 7u;
    u32 high = (s[2] >> 16) & 7u;
    for (int k = 3; k <= 15; ++k) {
      // Draw sk decides bit k of both halves: the low half takes the draw's
      // bit, the high half that bit XOR the shiny value's bit.
      const u32 r = (s[k] >> 16) & 1u;
      const u32 t = (tsv >> k) & 1u;
      low |= r << k;
      high |= (r ^ t) << k;
    }
    if (f((high << 16) | low)) return true;
  }
  return false;
}

}  // namespace

std::vector<u32> chainShinyPids(u32 L, u32 H, u32 tid, u32 sid) {
  std::vector<u32> pids;
  forEachChainShinyPid(L, H, tid, sid, [&](u32 pid) {
    pids.push_back(pid);
    return false;
  });
  return pids;
}

bool isChainShinyPid(u32 L, u32 H, u32 tid, u32 sid, u32 pid) {
  return forEachChainShinyPid(L, H, tid, sid, [&](u32 built) { return built == pid; });
}

std::string chainShinyLine(u32 pid) {
  return strprintf("性格値:%010u , 性格:%s , %s , 性別値:%03u , Chain Shiny", pid, natureText(pid, NatureForm::IndexAndName).c_str(),
                   abilityText(pid), genderValue(pid));
}

std::string chainShinyHeader(u32 ivWord, const std::array<std::int32_t, 6>& v, u32 tid, u32 sid) {
  return strprintf("個体値 = %08X, HP %d, 攻撃 %d, 防御 %d, 特攻 %d, 特防 %d, 素早さ %d, ID:%04X  裏ID:%04X", ivWord, v[kHp],
                   v[kAttack], v[kDefense], v[kSpAttack], v[kSpDefense], v[kSpeed], tid, sid);
}

}  // namespace velmora
