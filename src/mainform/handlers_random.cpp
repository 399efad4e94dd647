// The group 乱数 and its settings: PID to IVs, IVs to PIDs with live
// recalculation, chain-shiny PIDs, and the consistency check.
#include "gen4/chain_shiny.h"
#include "mainform/chain_shiny_lines.h"
#include "mainform/consistency.h"
#include "mainform/iv_to_pid.h"
#include "core/patterns.h"
#include "core/text/conversions.h"
#include "mainform/tform1.h"
#include "core/text/strprintf.h"

namespace velmora {

void TForm1::Button9Click() {
  form_.clearMemo(ctl::CheckMemo);
  // Read as a decimal number, truncated toward zero; the low 32 bits are the PID.
  const std::string text = form_.text(ctl::GPID);
  // Passing through 64 bits lets out-of-range input wrap: -1 gives 0xFFFFFFFF, and 4294967297.9
  // gives 1.
  const auto pid = static_cast<u32>(static_cast<std::uint64_t>(truncateToInt64(StrToFloat(text), text)));
  addLine(ctl::CheckMemo, pidHeaderLine(pid));
  for (const auto& line : listIvsOfPid(pid)) addLine(ctl::CheckMemo, line);
}

void TForm1::VelmoraClick() { recomputeIvToPid(); }
void TForm1::NatureListChange() { recomputeIvToPid(); }
void TForm1::AblityListChange() { recomputeIvToPid(); }
void TForm1::GenderValueChange() { recomputeIvToPid(); }
void TForm1::CheckClick() { recomputeIvToPid(); }

// 全部: ticks all eight boxes, then recalculates once.
void TForm1::Button3Click() {
  // setChecked also brings the click of a box that changes state, and that click would
  // recalculate. With the flag off those calls return at once. The explicit call afterwards runs
  // even if every box was ticked already.
  recalcEnabled_ = false;
  for (int k = 1; k <= 8; ++k) setChecked(ctl::Checks[static_cast<std::size_t>(k)], true);
  recalcEnabled_ = true;
  recomputeIvToPid();
}

// Reads the filters and IVs afresh on each call and rebuilds the memo from nothing, so the list
// matches the fields as they stand now.
void TForm1::recomputeIvToPid() {
  if (!recalcEnabled_) return;
  strFilter& settings = ivToPidSettings_;
  settings.natureFilter = form_.text(ctl::NatureList);
  settings.abilityFilter = form_.text(ctl::AblityList);
  // Only the low byte is kept, so 256 acts as 0 and -1 as 255.
  settings.genderLimit = static_cast<std::uint8_t>(readIntDef(ctl::GenderValue, 0) & 0xFF);
  for (int k = 1; k <= 8; ++k) settings.patternEnabled[k] = form_.checked(ctl::Checks[static_cast<std::size_t>(k)]);
  form_.clearMemo(ctl::CheckMemo);

  const auto ivs = readIvFields(ctl::GIvs);
  const u32 ivWord = ivWordOf(ivs);
  addLine(ctl::CheckMemo, ivToPidHeader(ivWord, ivs));
  searchPidsForIvs(ivWord & 0x7FFFu, ivWord >> 15, settings.patternLabel, [&](u32 pid, const std::string& label) {
    // The search reports each PID with its pattern label; a candidate for which no line comes back
    // is left out of the memo.
    if (auto line = pidCandidateLine(pid, label, settings)) addLine(ctl::CheckMemo, *line);
  });
}

namespace {

// IDs as typed may pass 16 bits; only bits 3-15 of TID XOR SID shape the PID.
Trainer radarTrainer(u32 tid, u32 sid) {
  // The casts keep the low 16 bits, so a typed 65537 counts as 1 here, while the header line in
  // zClick receives the number as typed.
  return {static_cast<std::uint16_t>(tid), static_cast<std::uint16_t>(sid)};
}

}  // namespace

void TForm1::zClick() {
  form_.clearMemo(ctl::CheckMemo);
  const auto ivs = readIvFields(ctl::GIvs);
  const u32 ivWord = ivWordOf(ivs);
  const TrainerIds ids = readTrainerIds(IdRange::AsTyped);
  addLine(ctl::CheckMemo, chainShinyHeader(ivWord, ivs, ids.tid, ids.sid));
  for (const u32 pid : gen4::chainShinyPidsOfIvs(ivWord & 0x7FFFu, ivWord >> 15, radarTrainer(ids.tid, ids.sid)))
    addLine(ctl::CheckMemo, chainShinyLine(pid));
}

void TForm1::checkIVClick() { checkConsistency(); }

// Adds to the memo without clearing it, so earlier results stay above. The ordinary patterns are
// tried first, and the trainer IDs are read only when none of them fits, because only the
// chain-shiny test depends on them.
void TForm1::checkConsistency() {
  const u32 pid = readU32(ctl::GPID);
  const u32 ivWord = readIvWord(ctl::GIvs);
  // An IV word of 0x3FFFFFFF splits into 0x7FFF and 0x7FFF; the mask on H drops bits 30 and 31.
  const u32 L = ivWord & 0x7FFFu, H = (ivWord >> 15) & 0x7FFFu;
  addLine(ctl::CheckMemo, strprintf("個体値 = %08X , 性格値 = %08X", ivWord, pid));
  const std::string result = identifyPattern(pid, L, H);
  if (result != kNoMatch) {
    addLine(ctl::CheckMemo, result);
    return;
  }
  const TrainerIds ids = readTrainerIds(IdRange::AsTyped);
  addLine(ctl::CheckMemo,
          gen4::isChainShinyPidOfIvs(L, H, radarTrainer(ids.tid, ids.sid), pid) ? "Chain Shiny" : "一致する組み合わせは見つかりませんでした");
}

}  // namespace velmora
