/*
 * Walks the generator backwards from an IV word to the states that could have produced it, then
 * words the result for the window. The search keeps the chains whose first IV half and nature
 * agree; the report turns them into memo lines and one text for the seed field. Nothing is kept
 * between calls.
 */
#include "mainform/current_seed.h"

#include "core/traits.h"
#include "core/text/strprintf.h"

namespace velmora {

std::vector<CurrentSeedCandidate> findCurrentSeeds(u32 ivWord, std::int32_t natureIndex) {
  std::vector<CurrentSeedCandidate> found;
  const u32 firstHalf = ivWord & 0x7FFFu;
  const u32 secondHalf = (ivWord >> 15) & 0x7FFFu;
  for (u32 low = 0; low <= 0xFFFFu; ++low) {
    for (u32 top = 0; top <= 1; ++top) {
      // The IV half leaves bit 31 and the low 16 bits of s4 open, so all 2^17 fillings are tried.
      const u32 s4 = (top << 31) | (secondHalf << 16) | low;
      const u32 s3 = prngPrev(s4);
      if (ivHalf(s3) != firstHalf) continue;
      const u32 s2 = prngPrev(s3);
      const u32 s1 = prngPrev(s2);
      const u32 pid = pidFromPair(s1, s2);
      // Compared as unsigned, so an index of -1 never matches.
      if (natureIndex < 0 || velmora::natureIndex(pid) != static_cast<u32>(natureIndex)) continue;
      found.push_back({prngNext(prngNext(s3)), pid});
    }
  }
  return found;
}

CurrentSeedReport identifyCurrentSeed(u32 ivWord, std::int32_t natureIndex) {
  CurrentSeedReport report;
  report.seedText = "見つからない";
  const auto candidates = findCurrentSeeds(ivWord, natureIndex);
  int count = 0;
  for (const auto& c : candidates) {
    ++count;
    report.seedText = strprintf("0x%08X", c.currentSeed);
    report.lines.push_back(strprintf("候補%d = %08X , 性格 = %08X %s, 特性値 = %d 性別値 = %d", count,
                                     c.currentSeed, c.pid, natureText(c.pid, NatureForm::Name).c_str(),
                                     abilitySlot(c.pid) + 1, genderValue(c.pid)));
  }
  report.lines.emplace_back(60, '-');
  // Several candidates leave no single seed to show, so this replaces the last one's hex text.
  if (count >= 2) report.seedText = "個補が二つ以上ある";
  return report;
}

}  // namespace velmora
