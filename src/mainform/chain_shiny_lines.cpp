/*
 * Formats the text of the chain-shiny check, a header for the inputs and a line for each PID.
 */
#include "mainform/chain_shiny_lines.h"

#include "core/traits.h"
#include "core/text/strprintf.h"

namespace velmora {

std::string chainShinyLine(u32 pid) {
  return strprintf("性格値:%010u , 性格:%s , %s , 性別値:%03u , Chain Shiny", pid, natureText(pid, NatureForm::IndexAndName).c_str(),
                   abilityText(pid), genderValue(pid));
}

// v comes in IV-slot order, with Speed fourth; the named indices print it in display order, Speed
// last.
std::string chainShinyHeader(u32 ivWord, const std::array<std::int32_t, 6>& v, u32 tid, u32 sid) {
  return strprintf("個体値 = %08X, HP %d, 攻撃 %d, 防御 %d, 特攻 %d, 特防 %d, 素早さ %d, ID:%04X  裏ID:%04X", ivWord, v[kHp],
                   v[kAttack], v[kDefense], v[kSpAttack], v[kSpDefense], v[kSpeed], tid, sid);
}

}  // namespace velmora
