/*
 * Walks the candidate PIDs of a search and writes a CSV row for each seed chain and pattern that
 * yields acceptable IVs. Both searches feed PidSearch one PID at a time: the cheap filters on the
 * PID run first, then writePidRows finds the chains, and writeRows tests the IVs of each pattern
 * and appends the row. Rows collect in a ChunkedOutput, which passes them to the file, and finish
 * must come after the last candidate.
 */
#include "rng/pid_search.h"

#include "rng/patterns.h"
#include "rng/traits.h"
#include "text/cp932.h"
#include "text/cp932_file.h"
#include "text/digits.h"
#include "text/strprintf.h"

namespace velmora {
namespace {

// Rows go to the file in chunks of this size, written in the background.
constexpr std::size_t kChunkBytes = 1 << 20;

// The code page 932 texts of the rows, made once.
struct RowTexts {
  std::array<std::string, 25> natures;  // "%02X(%s)"
  std::array<std::string, 2> abilities;
  std::array<std::string, 16> types;
  std::array<std::string, kPatternStructures.size()> labels;  // " " and the pattern's name
};

// The texts are converted on the first call and then kept, so making a row only copies bytes.
const RowTexts& rowTexts() {
  static const RowTexts texts = [] {
    RowTexts t;
    for (u32 i = 0; i < 25; ++i) t.natures[i] = toCp932(natureText(i, 0));
    for (u32 i = 0; i < 2; ++i) t.abilities[i] = toCp932(abilityText(i));
    for (std::size_t i = 0; i < 16; ++i) t.types[i] = toCp932(hiddenPowerTypeNames[i]);
    for (std::size_t i = 0; i < kPatternStructures.size(); ++i)
      t.labels[i] = std::string(" ") + kPatternStructures[i].name;
    return t;
  }();
  return texts;
}

// "%010u,%s,%03d,%s," of the PID: the columns every row of the PID shares.
std::string rowPrefix(u32 pid) {
  const RowTexts& t = rowTexts();
  // The put functions get no buffer size, so the nature and ability texts must stay short enough
  // for the whole prefix to fit.
  char buffer[64];
  char* p = putZeroPadded(buffer, pid, 10);
  *p++ = ',';
  p = putText(p, t.natures[natureIndex(pid)]);
  *p++ = ',';
  p = putThreeDigits(p, genderValue(pid));
  *p++ = ',';
  p = putText(p, t.abilities[abilitySlot(pid)]);
  *p++ = ',';
  return std::string(buffer, static_cast<std::size_t>(p - buffer));
}

int typeFilterIndex(const std::string& text) {
  if (text == kAny) return -1;
  for (std::size_t i = 0; i < hiddenPowerTypeNames.size(); ++i)
    if (text == hiddenPowerTypeNames[i]) return static_cast<int>(i);
  return 16;  // no type has this name: nothing passes
}

}  // namespace

PidSearch::PidSearch(const strShinyFilter& filter, ChainSource source)
    : filter_(filter), source_(source), typeFilter_(typeFilterIndex(filter.hiddenPowerTypeFilter)) {}

bool PidSearch::pidPassesFilters(u32 pid) const {
  if (filter_.natureFilter != kAny && filter_.natureFilter != natureNames[natureIndex(pid)]) return false;
  // A PID whose gender value equals the limit passes: a limit of 127 rejects 126 and keeps 127,
  // and 0 keeps every PID.
  if (filter_.genderLimit > genderValue(pid)) return false;
  if (filter_.abilityFilter != kAny && filter_.abilityFilter != abilityText(pid)) return false;
  return true;
}

void PidSearch::checkPidFilters(u32 pid, std::string& out) const {
  if (pidPassesFilters(pid)) writePidRows(pid, out);
}

void PidSearch::writePidRows(u32 pid, std::string& out) const {
  const std::string prefix = rowPrefix(pid);
  // Here the seed is already known, so no chain is looked up; restrictedSeed must belong to this
  // very PID, or the rows would pair it with another seed's IVs.
  if (searchMode == SearchMode::Restricted) {
    writeRows(prefix, chainFromSeed(restrictedSeed), DrawOrder::Event, out);
    return;
  }
  const u32 high = pid >> 16, low = pid & 0xFFFFu;
  // For PID 0x12345678 the normal order looks for the draws 0x5678 then 0x1234, the event order
  // for 0x1234 then 0x5678.
  for (const DrawOrder order : {DrawOrder::Normal, DrawOrder::Event}) {
    // The normal order draws the low half first, the event order the high half.
    const u32 first = order == DrawOrder::Normal ? low : high;
    const u32 second = order == DrawOrder::Normal ? high : low;
    ChainLookup::Results s2;
    const int n = source_ == ChainSource::Lookup ? ChainLookup::instance().secondDraws(first, second, s2)
                                                 : secondDrawsBySweep(first, second, s2);
    // Only the first n entries of s2 are filled; with n = 0 this order adds no row.
    for (int i = 0; i < n; ++i) writeRows(prefix, chainFromSecondDraw(s2[static_cast<std::size_t>(i)]), order, out);
  }
}

// The rows of one chain: each row kind of the draw order, in table order,
// whose flag is set and whose IVs pass the IV and hidden power test.
void PidSearch::writeRows(const std::string& prefix, const Chain& s, DrawOrder order,
                          std::string& out) const {
  const RowTexts& texts = rowTexts();
  for (std::size_t kind = 0; kind < kPatternStructures.size(); ++kind) {
    const PatternStructure& p = kPatternStructures[kind];
    // The flag picks the user's switch while kind picks the label, so the two indexes are not
    // interchangeable.
    if (p.order != order || !filter_.patternEnabled[static_cast<std::size_t>(p.flag)]) continue;
    const Ivs iv = unpackIvs(ivWordOfChain(s, p));
    // Makes the same tests as ivTestPasses, in the same order, but on local values and with the
    // type as an index, so the shared current IVs and hidden power stay untouched.
    const int type = hiddenPowerTypeIndex(iv);
    if (typeFilter_ >= 0 && type != typeFilter_) continue;
    const std::int32_t power = hiddenPowerPower(iv);
    if (power < filter_.hiddenPowerMin) continue;
    bool ivsPass = true;
    for (std::size_t k = 0; k < 6; ++k) ivsPass = ivsPass && iv[k] >= filter_.ivMin[k];
    if (!ivsPass) continue;

    // The prefix takes at most 64 bytes, the IVs 24, the power 3, the longest ending 13 and the
    // line end 2. That is 106, which leaves 54 for the type, its comma and the label.
    char row[160];
    char* q = putText(row, prefix);
    for (const int slot : kDisplayOrder) {
      q = putThreeDigits(q, iv[static_cast<std::size_t>(slot)]);  // IVs are 0 to 31
      *q++ = ',';
    }
    q = putText(q, texts.types[static_cast<std::size_t>(type)]);
    *q++ = ',';
    q = putTwoDigits(q, static_cast<u32>(power));  // 30 to 70
    *q++ = ',';
    q = putText(q, texts.labels[kind]);
    // Event rows say whether the chain's starting seed is a restricted one. Normal rows of the
    // other patterns end after the label, without a last field.
    if (order == DrawOrder::Event) {
      q = putText(q, isRestrictedSeed(s[0]) ? ",Restricted" : ",UnRestricted");
    } else if (p.flag == 1) {  // the first pattern's rows carry their seed
      *q++ = ',';
      q = putZeroPadded(q, s[0], 1);
    }
    q = putText(q, "\r\n");
    out.append(row, static_cast<std::size_t>(q - row));
  }
}

void searchShinyPids(u32 tid, u32 sid, const strShinyFilter& filter, Cp932File& file, const ProgressLine& progress,
                     ChainSource source) {
  PidSearch search(filter, source);
  search.searchMode = SearchMode::Shiny;
  ChunkedOutput rows(file, kChunkBytes);
  int counter = 0;
  for (u32 h = 1; h <= 0xFFFFu; ++h) {  // high half 0 is not searched
    // 1311 is about 2% of the 65,536 high halves. The last report comes at 49 * 1311 = 64239 and
    // says 98%, so 100% is never shown.
    if (h % 1311 == 0) {
      counter += 2;
      progress(strprintf("約%d%%完了", counter));
      rows.flush();
    }
    // The XOR of both IDs and both PID halves equals j, and a value below 8 is what makes a PID
    // shiny. With tid 0x1234, sid 0, h 1 and j 7 the low half is 0x1232.
    for (u32 j = 0; j < 8; ++j) search.checkPidFilters(shinyPid(h, j, tid, sid), rows.buffer());
    rows.maybeHandOver();
  }
  rows.finish();
}

void searchRestrictedPids(const strShinyFilter& filter, Cp932File& file, const ProgressLine& progress) {
  PidSearch search(filter);
  search.searchMode = SearchMode::Restricted;
  ChunkedOutput rows(file, kChunkBytes);
  int counter = 0;
  for (u32 seed = 0; seed <= 0xEFFFu; ++seed) {
    // Seed 0 already reports 2%, before any candidate is tested; the last report, at seed 60306,
    // says 94%.
    if (seed % 1311 == 0) {
      counter += 2;
      progress(strprintf("Restrict PID検索中... 約%d%%完了", counter));
      rows.flush();
    }
    // s1 is the first state after the seed, and in the event order the first draw gives the high
    // half of the PID.
    const u32 s1 = prngNext(seed);
    // Set before checkPidFilters, because writePidRows starts its chain from this seed.
    search.restrictedSeed = seed;
    search.checkPidFilters(pidFromPair(prngNext(s1), s1), rows.buffer());
    rows.maybeHandOver();
  }
  rows.finish();
}

}  // namespace velmora
