#include "gen4/search.h"

#include <algorithm>

#include "core/data/pokedex.h"
#include "gen4/chain_shiny.h"

namespace velmora::gen4 {
namespace {

constexpr bool hasThirtyOne(u32 half) {
  return (half & 31u) == 31u || (half >> 5 & 31u) == 31u || (half >> 10 & 31u) == 31u;
}

// The states just before each draw at which a try (Synchronize, nature, PID,
// IVs) whose first IV draw is ivState can begin.
void tryStarts(const Roller& roller, u32 ivState, std::vector<u32>& out) {
  const Lead& lead = roller.lead();
  const u32 last = prngPrev(ivState);  // the PID's high half, or Cute Charm's nature
  if (lead.kind == LeadKind::CuteCharmFemale || lead.kind == LeadKind::CuteCharmMale) out.push_back(prngPrev(last));
  // The loop's last pair (low, high) sets the nature; each pair before it
  // that does not match the nature may be one more rejected try.
  u32 low = prngPrev(last);
  const u32 nature = ((last >> 16) << 16 | low >> 16) % 25u;
  const bool sync = lead.kind == LeadKind::Synchronize;
  while (true) {
    const u32 natureDraw = prngPrev(low);
    if (roller.bounded(natureDraw >> 16, 25) == nature) {
      out.push_back(prngPrev(natureDraw));
      if (sync) out.push_back(prngPrev(prngPrev(natureDraw)));  // after a failed Synchronize
    }
    if (sync && static_cast<u32>(lead.nature) == nature) out.push_back(prngPrev(natureDraw));
    const u32 earlierLow = prngPrev(natureDraw);
    if ((((natureDraw >> 16) << 16) | earlierLow >> 16) % 25u == nature) return;  // the loop would stop there
    low = earlierLow;
  }
}

}  // namespace

// A shiny patch's rows: the last chain-shiny PID ends just before the IVs;
// a lead that fired may have drawn PIDs before it that did not fit, back to
// the lead's own draw.
std::vector<u32> shinyPatchStarts(const Roller& roller, u32 ivState) {
  constexpr int kMaxTries = 400;  // a Synchronize nature takes 25 tries on average
  u32 pidStart = ivState;
  for (int k = 0; k < kChainShinyDraws + 1; ++k) pidStart = prngPrev(pidStart);
  std::vector<u32> starts = {pidStart, prngPrev(pidStart)};
  const Lead& lead = roller.lead();
  const auto s = data::species(roller.encounter().slotTable.at(0).species);
  const int threshold = s ? s->genderThreshold : 127;
  const bool cuteCharm = (lead.kind == LeadKind::CuteCharmFemale || lead.kind == LeadKind::CuteCharmMale) &&
                         threshold != 0 && threshold < 254;
  if (cuteCharm || lead.kind == LeadKind::Synchronize) {
    const char wanted = lead.kind == LeadKind::CuteCharmFemale ? 'M' : 'F';
    const auto fits = [&](u32 pid) {
      return cuteCharm ? genderLetter(threshold, pid) == wanted : pid % 25u == static_cast<u32>(lead.nature);
    };
    u32 block = pidStart;
    for (int k = 0; k < kMaxTries; ++k) {
      u32 earlier = block;
      for (int d = 0; d < kChainShinyDraws; ++d) earlier = prngPrev(earlier);
      if (fits(chainShinyPidAfter(earlier, roller.trainer()))) break;  // the loop would have stopped there
      starts.push_back(prngPrev(earlier));
      block = earlier;
    }
  }
  std::erase_if(starts, [&](u32 start) { return roller.roll(start).ivState != ivState; });
  return starts;
}

std::vector<u32> rowStartsOf(const Roller& roller, u32 ivState) {
  if (!roller.encounter().wild && roller.encounter().special == Encounter::Special::RadarShiny)
    return shinyPatchStarts(roller, ivState);
  if (!roller.encounter().wild && roller.encounter().methodOne) {
    // The PID's two halves just before the IVs.
    return {prngPrev(prngPrev(prngPrev(ivState)))};
  }
  std::vector<u32> firstTries;
  tryStarts(roller, ivState, firstTries);
  if (roller.encounter().wild && roller.encounter().kind == data::EncounterKind::BugContest) {
    // Up to three earlier tries, each ending with IVs that have no 31 just
    // before the next one.
    std::size_t from = 0;
    for (int depth = 1; depth < 4; ++depth) {
      const std::size_t to = firstTries.size();
      for (std::size_t i = from; i < to; ++i) {
        const u32 half2 = firstTries[i], half1 = prngPrev(half2);
        if (!hasThirtyOne(ivHalf(half1)) && !hasThirtyOne(ivHalf(half2))) tryStarts(roller, half1, firstTries);
      }
      from = to;
    }
  }
  // Before the first try: Cute Charm's draw and the steps of the slot.
  const int before = roller.maxDrawsBeforeCuteCharm() + 1;
  std::vector<u32> starts;
  for (u32 start : firstTries) {
    for (int d = 0; d <= before; ++d, start = prngPrev(start)) starts.push_back(start);
  }
  std::sort(starts.begin(), starts.end());
  starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  std::erase_if(starts, [&](u32 start) { return roller.roll(start).ivState != ivState; });
  return starts;
}

bool forEachFound(const Roller& roller, const EncounterFilter& filter,
                          const InitialSeedRequest& request, const RowSink<Found>& onFound,
                          const SearchControl& control) {
  if (request.minAdvance > request.maxAdvance || !validIvRanges(filter.ivs)) return true;
  if (walkForwardIsCheaper(filter.ivs, request, 1.0, roller.encounter().wild ? 200 : 120,
                           roller.encounter().wild ? 300 : 40)) {
    // Few seeds and advances against the IV combinations: walk them all.
    return searchClockSeeds<Found>(
        request,
        [&](u32 seed, const RowSink<Found>& sink) {
          return forEachRow(roller, seed, request.minAdvance, request.maxAdvance, [&](const EncounterRow& row) {
            return !row.valid || !passes(filter, row) || sink({seed, row});
          });
        },
        onFound, control);
  }
  // Progress counts the combinations of IVs; the walks back over the
  // advances count on a meter of their own, which only watches for 中止.
  return searchIvDrawPairs<Found>(
      filter.ivs, kIvPairUnits, false,
      [&](u32 ivState, u32, WorkMeter&, WorkMeter& walks, const RowSink<Found>& sink) {
        for (const u32 start : rowStartsOf(roller, ivState)) {
          EncounterRow row = roller.roll(start);
          if (!row.valid || !passes(filter, row)) continue;
          const bool more = forEachSeedBefore(start, request, walks, [&](u32 seed, std::uint32_t advance) {
            row.advance = advance;
            return sink({seed, row});
          });
          if (!more) return false;
        }
        return true;
      },
      onFound, control);
}

}  // namespace velmora::gen4
