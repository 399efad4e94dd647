/*
 * Turns chains of seven consecutive generator states into the text of the listings. For a PID,
 * listIvsOfPid walks the chains of both draw orders, reads each chain's IVs through every table
 * row of that order, and formats one line per row.
 */
#include "core/patterns.h"

#include "core/traits.h"
#include "core/text/cp932.h"
#include "core/text/strprintf.h"

namespace velmora {

const PatternStructure* findStructure(DrawOrder order, int firstIvDraw, int secondIvDraw) {
  for (const auto& p : kPatternStructures)
    if (p.order == order && p.firstIvDraw == firstIvDraw && p.secondIvDraw == secondIvDraw) return &p;
  return nullptr;
}

Chain chainFromSeed(u32 s0) {
  Chain s{};
  s[0] = s0;
  for (std::size_t k = 1; k < s.size(); ++k) s[k] = prngNext(s[k - 1]);
  return s;
}

// Two steps back from s2 give s0; stepping forward again puts s2 at index 2, because prngPrev
// exactly undoes prngNext.
Chain chainFromSecondDraw(u32 s2) { return chainFromSeed(prngPrev(prngPrev(s2))); }

const char* restrictedText(u32 x) { return isRestrictedSeed(prngPrev(x)) ? " : Restricted" : " : UnRestricted"; }

// Flipping bit 31 of x flips just bit 31 of the seed before it, so at least one of the two twins
// has a seed of 0x80000000 or more and is unrestricted.
const char* restrictedTextFlipped(u32 x) { return restrictedText(x ^ 0x80000000u); }

std::string pidHeaderLine(u32 pid) {
  return strprintf("性格値 %10u , %s  ,%s , 性別値 %3u", pid, natureText(pid, NatureForm::IndexAndName).c_str(),
                   abilityText(pid), genderValue(pid));
}

namespace {

std::string listingLine(u32 ivWord, const char* name, const char* verdict) {
  const Ivs iv = unpackIvs(ivWord);
  const strMezapa hiddenPower = hiddenPowerOfIvs(iv);
  return strprintf("HP %02u 攻撃 %02u 防御 %02u 特攻 %02u 特防 %02u 素早さ %02u , めざめるパワー:%s %d , %s%s", iv[kHp],
                   iv[kAttack], iv[kDefense], iv[kSpAttack], iv[kSpDefense], iv[kSpeed],
                   padCp932(hiddenPower.typeName, 4, false).c_str(), hiddenPower.power, name, verdict);
}

}  // namespace

std::vector<std::string> listIvsOfPid(u32 pid) {
  std::vector<std::string> lines;
  for (const DrawOrder order : {DrawOrder::Normal, DrawOrder::Event}) {
    forEachChainOfPid(pid, order, [&](const Chain& s) {
      const char* verdict = order == DrawOrder::Normal ? "" : isRestrictedSeed(s[0]) ? "(Restricted)" : "(UnRestricted)";
      for (const auto& p : kPatternStructures)
        if (p.order == order) lines.push_back(listingLine(ivWordOfChain(s, p), p.name, verdict));
      // Returning true would end the walk after the first chain.
      return false;
    });
  }
  return lines;
}

}  // namespace velmora
