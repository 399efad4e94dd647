/*
 * Works back from an IV word to the PIDs that can accompany it and words each find as a line of
 * text. The search tries all values of the 16 low state bits that the first IV half leaves open,
 * rebuilds the chain of draws around each and hands PIDs out through emit. Lines are then built
 * and filtered one candidate at a time; the text filters read the finished line, so its wording
 * and the filter texts must agree.
 */
#include "mainform/iv_to_pid.h"

#include "mainform/candidate_filter.h"
#include "core/patterns.h"
#include "core/traits.h"
#include "core/text/strprintf.h"

namespace velmora {

constexpr NameTable<9, 24> kIvToPidPatternLabels = {{
    "",         "Normal D/P or GBA", "Non-Event D/P or GBA", "Normal-GBA",        "Rare-GBA-Event",
    "Rare GBA", "Ultra-RareGBA",     "UncommonGBAEvent",     "UltraRareGBAEvent",
}};

void searchPidsForIvs(u32 L, u32 H, const std::array<std::string, 9>& patternLabel,
                      const std::function<void(u32, const std::string&)>& emit) {
  for (int first = 3; first <= 5; ++first) {
    // i is wider than 16 bits so that it can step from 0xFFFF to 0x10000 and end the loop.
    for (u32 i = 0; i <= 0xFFFFu; ++i) {
      // The candidate state sits at draw `first`; the chain around it, s0 to s6.
      // The later draws first: most candidates fail there, before the walk back.
      Chain s{};
      // With L = 0x1234 and i = 5 the state is 0x12340005.
      s[first] = (L << 16) | i;
      bool any = false;
      for (int k = first; k < 6; ++k) {
        s[k + 1] = prngNext(s[k]);
        any = any || ivHalf(s[k + 1]) == H;
      }
      if (!any) continue;
      // As first is at least 3, this fills s0 to s2, which the seed and the PID halves are taken
      // from.
      for (int k = first; k > 0; --k) s[k - 1] = prngPrev(s[k]);
      for (const auto& normal : kPatternStructures) {
        if (normal.order != DrawOrder::Normal || normal.firstIvDraw != first) continue;
        // The earlier test only showed that some later draw gives H; here it must be the draw this
        // structure uses.
        if (ivHalf(s[normal.secondIvDraw]) != H) continue;
        // The result is dereferenced directly, so the table must hold an event entry with the same
        // two draws for each normal one.
        const PatternStructure& event = *findStructure(DrawOrder::Event, first, normal.secondIvDraw);
        const std::string& normalLabel = patternLabel[normal.flag];
        if (normal.flag == 1) {  // the first pattern's lines carry their seed
          emit(pidFromPair(s[1], s[2]), strprintf("%s - シード %u ", normalLabel.c_str(), s[0]));
          emit(pidFromPairFlipped(s[1], s[2]), strprintf("%s - シード %u ", normalLabel.c_str(), s[0] ^ 0x80000000u));
        } else {
          emit(pidFromPair(s[1], s[2]), normalLabel);
          emit(pidFromPairFlipped(s[1], s[2]), normalLabel);
        }
        const std::string& eventLabel = patternLabel[event.flag];
        emit(pidFromPair(s[2], s[1]), eventLabel + restrictedText(s[1]));
        emit(pidFromPairFlipped(s[2], s[1]), eventLabel + restrictedTextFlipped(s[1]));
      }
    }
  }
}

std::optional<std::string> pidCandidateLine(u32 pid, const std::string& label, const strFilter& settings) {
  std::string line = strprintf("性格値:%010u , 性格:%s , %s , 性別値:%03u , %s", pid, natureText(pid, NatureForm::IndexAndName).c_str(),
                               abilityText(pid), genderValue(pid), label.c_str());
  // The filters look for their texts anywhere in the line; an empty text is
  // found nowhere, so an emptied nature box drops every line.
  const auto contains = [&](const std::string& text) { return !text.empty() && line.find(text) != std::string::npos; };
  if (settings.natureFilter != kAny && !contains(settings.natureFilter)) return std::nullopt;
  if (settings.abilityFilter != kAny && !contains(settings.abilityFilter)) return std::nullopt;
  // A value equal to the limit stays: with limit 31, 31 passes and 30 is dropped.
  if (genderValue(pid) < settings.genderLimit) return std::nullopt;
  for (int k = 1; k <= 8; ++k)
    if (!settings.patternEnabled[k] && contains(settings.patternLabel[k])) return std::nullopt;
  return line;
}

std::string ivToPidHeader(u32 ivWord, const std::array<std::int32_t, 6>& v) {
  // The text puts speed last while slot order has it fourth, so values are picked by slot name.
  return strprintf("個体値 = %08X, HP %d, 攻撃 %d, 防御 %d, 特攻 %d, 特防 %d, 素早さ %d ", ivWord, v[kHp], v[kAttack],
                   v[kDefense], v[kSpAttack], v[kSpDefense], v[kSpeed]);
}

}  // namespace velmora
