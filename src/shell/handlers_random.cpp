// The group 乱数 and its settings: PID to IVs, IVs to PIDs with live
// recalculation, chain-shiny PIDs, and the consistency check.
#include "rng/chain_shiny.h"
#include "rng/consistency.h"
#include "rng/iv_to_pid.h"
#include "rng/patterns.h"
#include "shell/conversions.h"
#include "shell/ivs_from_fields.h"
#include "shell/tform1.h"
#include "text/strprintf.h"

namespace velmora {

void TForm1::Button9Click() {
  form_.clearMemo("CheckMemo");
  // Read as a decimal number, truncated toward zero; the low 32 bits are the PID.
  const std::string text = form_.text("GPID");
  // Going through uint64 keeps the low 32 bits of a negative number too: -1 becomes 0xFFFFFFFF.
  const auto pid = static_cast<u32>(static_cast<std::uint64_t>(truncateToInt64(StrToFloat(text), text)));
  addLine("CheckMemo", pidHeaderLine(pid));
  for (const auto& line : listIvsOfPid(pid)) addLine("CheckMemo", line);
}

void TForm1::VelmoraClick() { recomputeIvToPid(); }
void TForm1::NatureListChange() { recomputeIvToPid(); }
void TForm1::AblityListChange() { recomputeIvToPid(); }
void TForm1::GenderValueChange() { recomputeIvToPid(); }
void TForm1::CheckClick() { recomputeIvToPid(); }

// 全部: ticks all eight boxes, then recalculates once.
void TForm1::Button3Click() {
  // If setChecked raises CheckClick, that ends in recomputeIvToPid, which returns at once while
  // the flag is off. The flag has to be on again before the call below, or nothing would be
  // listed.
  recalcEnabled = false;
  for (const char* box : {"Check1", "Check2", "Check3", "Check4", "Check5", "Check6", "Check7", "Check8"})
    setChecked(box, true);
  recalcEnabled = true;
  recomputeIvToPid();
}

// The settings are read afresh from the controls on every run, so the change handlers can call
// this without arguments. searchPidsForIvs hands its hits to the lambda one by one, and a hit for
// which pidCandidateLine returns no line is left out of the memo.
void TForm1::recomputeIvToPid() {
  if (!recalcEnabled) return;
  strFilter& settings = ivToPidSettings_;
  settings.natureFilter = form_.text("NatureList");
  settings.abilityFilter = form_.text("AblityList");
  settings.genderLimit = static_cast<std::uint8_t>(readIntDef("GenderValue", 0) & 0xFF);
  for (int k = 1; k <= 8; ++k) settings.patternEnabled[k] = form_.checked("Check" + std::to_string(k));
  form_.clearMemo("CheckMemo");

  const auto ivs = readIvFields("GIV");
  const u32 ivWord = ivWordFromFields(ivs);
  addLine("CheckMemo", ivToPidHeader(ivWord, ivs));
  // The low half holds HP, Attack and Defense, the high half Speed and the two special IVs, 15
  // bits each: 0x3FFFFFFF splits into 0x7FFF and 0x7FFF.
  searchPidsForIvs(ivWord & 0x7FFFu, ivWord >> 15, settings.patternLabel, [&](u32 pid, const std::string& label) {
    if (auto line = pidCandidateLine(pid, label, settings)) addLine("CheckMemo", *line);
  });
}

void TForm1::zClick() {
  form_.clearMemo("CheckMemo");
  const auto ivs = readIvFields("GIV");
  const u32 ivWord = ivWordFromFields(ivs);
  const auto tid = static_cast<u32>(readIntDef("TIDEdit", 1));
  const auto sid = static_cast<u32>(readIntDef("SIDEdit", 1));
  addLine("CheckMemo", chainShinyHeader(ivWord, ivs, tid, sid));
  for (const u32 pid : chainShinyPids(ivWord & 0x7FFFu, ivWord >> 15, tid, sid)) addLine("CheckMemo", chainShinyLine(pid));
}

void TForm1::checkIVClick() { checkConsistency(); }

// Tries identifyPattern first and the chain-shiny test only when that gives kNoMatch, so the IDs
// are read only then. The memo is not cleared here, so the results of several checks add up.
void TForm1::checkConsistency() {
  const auto pid = static_cast<u32>(static_cast<std::uint64_t>(readInt64("GPID")));
  const u32 ivWord = ivWordFromFields(readIvFields("GIV"));
  // The mask keeps H to 15 bits even when bit 30 or 31 of the word is set.
  const u32 L = ivWord & 0x7FFFu, H = (ivWord >> 15) & 0x7FFFu;
  addLine("CheckMemo", strprintf("個体値 = %08X , 性格値 = %08X", ivWord, pid));
  const std::string result = identifyPattern(pid, L, H);
  if (result != kNoMatch) {
    addLine("CheckMemo", result);
    return;
  }
  const auto tid = static_cast<u32>(readIntDef("TIDEdit", 1));
  const auto sid = static_cast<u32>(readIntDef("SIDEdit", 1));
  addLine("CheckMemo", isChainShinyPid(L, H, tid, sid, pid) ? "Chain Shiny" : "一致する組み合わせは見つかりませんでした");
}

}  // namespace velmora
