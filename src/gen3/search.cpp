#include "gen3/search.h"

#include <algorithm>

#include "core/data/pokedex.h"
#include "core/iv_draws.h"
#include "core/patterns.h"

namespace velmora::gen3 {
namespace {

// The gender thresholds of the table's species of both genders.
std::vector<int> charmThresholds(const Encounter& e) {
  std::vector<int> out;
  for (const Slot& s : e.slotTable)
    if (const auto sp = data::species(s.species); sp && sp->genderThreshold != 0 && sp->genderThreshold < 254)
      out.push_back(sp->genderThreshold);
  return out;
}

// The states just before a nature (or Synchronize) draw.
std::vector<u32> natureDrawTries(const Roller& roller, u32 low, u32 high) {
  const Encounter& e = roller.encounter();
  std::vector<u32> tries;
  const u32 finalPid = (high >> 16) << 16 | low >> 16;
  const u32 nature = finalPid % 25u;
  const Lead& lead = roller.lead();
  const bool sync = lead.kind == LeadKind::Synchronize;
  const bool charm = lead.kind == LeadKind::CuteCharmFemale || lead.kind == LeadKind::CuteCharmMale;
  const std::vector<int> thresholds = charm ? charmThresholds(e) : std::vector<int>{};
  while (true) {
    const u32 natureDraw = prngPrev(low);
    if ((natureDraw >> 16) % 25u == nature) {
      tries.push_back(prngPrev(natureDraw));
      if (sync) tries.push_back(prngPrev(prngPrev(natureDraw)));
    }
    if (sync && static_cast<u32>(lead.nature) == nature) tries.push_back(prngPrev(natureDraw));
    const u32 earlierLow = prngPrev(natureDraw);
    const u32 earlier = (natureDraw >> 16) << 16 | earlierLow >> 16;
    // The loop stops at an earlier pair of the nature, unless Cute Charm may
    // have wanted the other gender of it.
    const bool stops = earlier % 25u == nature &&
                       std::all_of(thresholds.begin(), thresholds.end(), [&](int t) {
                         return (static_cast<int>(earlier & 0xFFu) >= t) == (static_cast<int>(finalPid & 0xFFu) >= t);
                       });
    if (stops) break;
    low = earlierLow;
  }
  return tries;
}

// A Tanoby chamber's Unown: the states just before each PID pair back to the
// last earlier pair of the same letter, where the loop would have stopped.
// The PID pair is drawn high half first.
std::vector<u32> unownPairTries(u32 first, u32 second) {
  const int letter = unownLetter((first >> 16) << 16 | second >> 16);
  std::vector<u32> tries;
  while (true) {
    const u32 before = prngPrev(first);
    tries.push_back(before);
    const u32 earlierFirst = prngPrev(before);
    if (unownLetter((earlierFirst >> 16) << 16 | before >> 16) == letter) break;
    first = earlierFirst;
  }
  return tries;
}

}  // namespace

std::vector<u32> rowStartsOf(const Roller& roller, u32 ivState) {
  const Encounter& e = roller.encounter();
  u32 second = prngPrev(ivState);
  if (roller.method() == Method::Two) second = prngPrev(second);
  const u32 first = prngPrev(second);
  if (!e.wild) return {prngPrev(first)};
  std::vector<u32> starts;
  for (u32 start : natureDrawTries(roller, first, second))
    for (int d = 0; d <= roller.maxDrawsBeforeNature(); ++d, start = prngPrev(start)) starts.push_back(start);
  // In a chamber only the slot and level draws come before the PID.
  if (!e.unownLetters.empty())
    for (const u32 before : unownPairTries(first, second)) starts.push_back(prngPrev(prngPrev(before)));
  std::sort(starts.begin(), starts.end());
  starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  std::erase_if(starts, [&](u32 start) { return roller.roll(start).ivState != ivState; });
  return starts;
}

std::vector<u32> stationaryStartsOfPid(u32 pid) {
  std::vector<u32> starts;
  forEachChainOfPid(pid, DrawOrder::Normal, [&](const Chain& chain) {
    starts.push_back(chain[0]);
    return false;
  });
  std::sort(starts.begin(), starts.end());
  return starts;
}

bool forEachFound(const Roller& roller, const EncounterFilter& filter, const SearchRequest& request,
                  const RowSink<Found>& onFound, const SearchControl& control) {
  if (!validIvRanges(filter.ivs)) return true;
  WorkMeter meter(control, static_cast<double>(ivCombinations(filter.ivs)) * kIvPairUnits);
  return forEachIvDrawPair(
      filter.ivs, meter,
      [&](u32 ivState, u32) {
        for (const u32 start : rowStartsOf(roller, ivState)) {
          EncounterRow row = roller.roll(start);
          if (!row.valid || !passes(filter, row)) continue;
          for (const u32 initial : request.initials) {
            row.advance = frameDistance(initial, start);
            if (row.advance <= request.maxFrame && !onFound({initial, row})) return false;
          }
        }
        return true;
      },
      roller.method() == Method::Four);
}

std::vector<Found> findSorted(const Roller& roller, const EncounterFilter& filter, const SearchRequest& request,
                              const SearchControl& control) {
  std::vector<Found> found;
  forEachFound(roller, filter, request, [&](const Found& f) { found.push_back(f); }, control);
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return a.initial != b.initial ? a.initial < b.initial : a.row.advance < b.row.advance;
  });
  return found;
}

}  // namespace velmora::gen3
