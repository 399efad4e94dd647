#include "gen3/search.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>

#include "core/data/pokedex.h"
#include "core/iv_draws.h"
#include "core/patterns.h"
#include "core/work/lowest_rows.h"
#include "core/work/parallel_search.h"

namespace velmora::gen3 {
namespace {

// The gender thresholds of the table's species of both genders.
std::vector<int> charmThresholds(const Roller& roller) {
  std::vector<int> out;
  const LeadKind k = roller.lead().kind;
  if (k != LeadKind::CuteCharmFemale && k != LeadKind::CuteCharmMale) return out;
  for (const Slot& s : roller.encounter().slotTable)
    if (const auto sp = data::species(s.species); sp && sp->genderThreshold != 0 && sp->genderThreshold < 254)
      out.push_back(sp->genderThreshold);
  return out;
}

// The thresholds a row of the table may have (Feebas's too where it bites).
std::vector<int> tableThresholds(const Encounter& e) {
  std::vector<int> out;
  std::vector<Slot> slots = e.slotTable;
  if (e.route119 == Encounter::Route119::OnFeebasTile) slots.push_back(kFeebasSlot);
  for (const Slot& s : slots) {
    const auto sp = data::species(s.species);
    out.push_back(sp ? sp->genderThreshold : 255);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// The states just before a nature (or Synchronize) draw from which the PID
// loop ends at the pair (low, high), into `tries`. Without Cute Charm each
// is exact: a row whose earlier draws end at one of them has this PID. With
// Cute Charm the gender may have let the loop go past an earlier pair of the
// nature, or stop at one, so the row must be rolled to be sure.
void natureDrawTries(const Roller& roller, const std::vector<int>& charm, u32 low, u32 high, std::vector<u32>& tries) {
  tries.clear();
  const u32 finalPid = (high >> 16) << 16 | low >> 16;
  const u32 nature = finalPid % 25u;
  const Lead& lead = roller.lead();
  const bool sync = lead.kind == LeadKind::Synchronize;
  const bool syncNature = sync && static_cast<u32>(lead.nature) == nature;
  // Two draws back in one step: the next pair's low half does not wait for this pair's nature draw.
  constexpr u32 kBackTwo = kInverseMultiplier * kInverseMultiplier;
  constexpr u32 kBackTwoAdd = kInverseIncrement * (kInverseMultiplier + 1u);
  while (true) {
    const u32 natureDraw = prngPrev(low);
    const u32 earlierLow = low * kBackTwo + kBackTwoAdd;
    if (!sync) {
      if ((natureDraw >> 16) % 25u == nature) tries.push_back(prngPrev(natureDraw));
    } else {
      // Synchronize missed (an odd draw), then the nature was drawn …
      const u32 syncDraw = prngPrev(natureDraw);
      if ((natureDraw >> 16) % 25u == nature && (syncDraw >> 16) % 2u == 1) tries.push_back(prngPrev(syncDraw));
      // … or it took (an even draw) the lead's nature.
      if (syncNature && (natureDraw >> 16) % 2u == 0) tries.push_back(prngPrev(natureDraw));
    }
    const u32 earlier = (natureDraw >> 16) << 16 | earlierLow >> 16;
    // The loop stops at an earlier pair of the nature, unless Cute Charm may
    // have wanted the other gender of it.
    const bool stops = earlier % 25u == nature &&
                       std::all_of(charm.begin(), charm.end(), [&](int t) {
                         return (static_cast<int>(earlier & 0xFFu) >= t) == (static_cast<int>(finalPid & 0xFFu) >= t);
                       });
    if (stops) break;
    low = earlierLow;
  }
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

// From an IV draw back to the starts of the rows that reach it, with
// scratch space kept between calls.
class Backtrack {
 public:
  explicit Backtrack(const Roller& roller) : roller_(roller), charm_(charmThresholds(roller)) {}

  // Calls onRow(start, row) for every start whose row's first IV draw is ivState.
  template <class OnRow>
  bool rows(u32 ivState, OnRow&& onRow) {
    const Encounter& e = roller_.encounter();
    u32 second = prngPrev(ivState);
    if (roller_.method() == Method::Two) second = prngPrev(second);
    const u32 first = prngPrev(second);
    if (!e.wild) return onRow(prngPrev(first), roller_.roll(prngPrev(first)));
    if (!e.unownLetters.empty()) return chamberRows(ivState, first, second, onRow);
    natureDrawTries(roller_, charm_, first, second, tries_);
    const u32 pid = pidFromPair(first, second);
    const auto [fewest, most] = roller_.prefixDraws();
    for (const u32 natureStart : tries_) {
      u32 start = natureStart;
      for (int d = 0; d < fewest; ++d) start = prngPrev(start);
      for (int d = fewest; d <= most; ++d, start = prngPrev(start)) {
        const Roller::Prefix prefix = roller_.rollPrefix(start);
        if (prefix.state != natureStart) continue;
        if (charm_.empty()) {
          if (!onRow(start, roller_.completeRow(prefix, pid, ivState))) return false;
        } else if (const EncounterRow row = roller_.roll(start); row.ivState == ivState && !onRow(start, row)) {
          return false;
        }
      }
    }
    return true;
  }

 private:
  template <class OnRow>
  bool chamberRows(u32 ivState, u32 first, u32 second, OnRow& onRow) {
    natureDrawTries(roller_, charm_, first, second, tries_);
    starts_.clear();
    for (u32 start : tries_)
      for (int d = 0; d <= roller_.prefixDraws().second; ++d, start = prngPrev(start)) starts_.push_back(start);
    // In a chamber only the slot and level draws come before the PID.
    for (const u32 before : unownPairTries(first, second)) starts_.push_back(prngPrev(prngPrev(before)));
    std::sort(starts_.begin(), starts_.end());
    starts_.erase(std::unique(starts_.begin(), starts_.end()), starts_.end());
    for (const u32 start : starts_) {
      const EncounterRow row = roller_.roll(start);
      if (row.ivState == ivState && !onRow(start, row)) return false;
    }
    return true;
  }

  const Roller& roller_;
  std::vector<int> charm_;
  std::vector<u32> tries_, starts_;
};

// Nanoseconds of one step of each path, measured on a Release build.
constexpr double kWildRollCost = 45, kStationaryRollCost = 12;
constexpr double kIvPairCost = 7, kWildReadBackCost = 250, kFrameCost = 40;

// Each path hands on (initial, start, row) with row.advance the frame.
template <class OnHit>
bool fromIvs(const Roller& roller, const EncounterFilter& filter, const SearchRequest& request, OnHit&& onHit,
             const SearchControl& control, Slice slice = kWholeRange) {
  if (!validIvRanges(filter.ivs)) return true;
  const Encounter& e = roller.encounter();
  const std::vector<int> thresholds = tableThresholds(e);
  // A chamber's PID pair is drawn the other way round: its cut waits for the row.
  const bool cutsEarly = e.unownLetters.empty();
  const bool twoBefore = roller.method() == Method::Two;
  std::vector<u32> fromZero;
  for (const u32 initial : request.initials) fromZero.push_back(frameDistance(0, initial));
  Backtrack back(roller);
  WorkMeter meter(control, static_cast<double>(std::min(slice.size(), ivCombinations(filter.ivs))) * kIvPairUnits);
  return forEachIvDrawPairAnyOrder(
      filter.ivs, meter,
      [&](u32 s3, u32 s4) {
        if (cutsEarly) {
          const u32 second = twoBefore ? prngPrev(prngPrev(s3)) : prngPrev(s3);
          const u32 pid = pidFromPair(prngPrev(second), second);
          if (!(filter.natures >> (pid % 25u) & 1u)) return true;
          if (!mayPass(filter, roller.trainer(), pid, unpackIvs(ivWordFromPair(ivHalf(s3), ivHalf(s4))), thresholds))
            return true;
        }
        return back.rows(s3, [&](u32 start, EncounterRow row) {
          if (!row.valid || !passes(filter, row)) return true;
          const u32 toStart = frameDistance(0, start);
          for (std::size_t i = 0; i < fromZero.size(); ++i) {
            row.advance = toStart - fromZero[i];
            if (row.advance <= request.maxFrame && !onHit(request.initials[i], start, row)) return false;
          }
          return true;
        });
      },
      roller.method() == Method::Four, slice);
}

// What a forward walk does after a hit.
enum class Walk { Go, NextSeed, Stop };

// Forward, over a slice of (initial seed, frame) numbered seed by seed:
// onHit(initial, start, row) for each row that passes, frames ascending
// within a seed, says whether to go on, skip the rest of this seed's
// frames or stop.
template <class OnHit>
bool walkForward(const Roller& roller, const EncounterFilter& filter, const SearchRequest& request, Slice slice,
                 OnHit&& onHit, const SearchControl& control) {
  const std::uint64_t frames = std::uint64_t{request.maxFrame} + 1;
  for (std::uint64_t i = slice.begin; i < slice.end;) {
    const u32 initial = request.initials[i / frames];
    const auto first = static_cast<std::uint32_t>(i % frames);
    const std::uint64_t pieceEnd = std::min(slice.end, (i / frames + 1) * frames);
    const auto last = static_cast<std::uint32_t>((pieceEnd - 1) % frames);
    Walk next = Walk::Go;
    u32 start = jumpAhead(initial, first);
    std::uint32_t at = first;
    const bool whole = forEachRow(roller, initial, first, last, [&](const EncounterRow& row) {
      // The walk's start for this frame, kept in step with it.
      for (; at < row.advance; ++at) start = prngNext(start);
      if (!row.valid || !passes(filter, row)) return true;
      next = onHit(initial, start, row);
      return next == Walk::Go;
    }, control);
    if (!whole && next != Walk::NextSeed) return false;
    i = pieceEnd;
  }
  return true;
}

template <class OnHit>
bool forward(const Roller& roller, const EncounterFilter& filter, const SearchRequest& request, OnHit&& onHit,
             const SearchControl& control) {
  const Slice whole{0, request.initials.size() * (std::uint64_t{request.maxFrame} + 1)};
  return walkForward(roller, filter, request, whole, [&](u32 initial, u32 start, const EncounterRow& row) {
    return onHit(initial, start, row) ? Walk::Go : Walk::Stop;
  }, control);
}

template <class OnHit>
bool eitherPath(const Roller& roller, const EncounterFilter& filter, const SearchRequest& request, SearchPath path,
                OnHit&& onHit, const SearchControl& control) {
  return path == SearchPath::Forward ? forward(roller, filter, request, onHit, control)
                                     : fromIvs(roller, filter, request, onHit, control);
}

}  // namespace

std::vector<u32> rowStartsOf(const Roller& roller, u32 ivState) {
  std::vector<u32> starts;
  Backtrack(roller).rows(ivState, [&](u32 start, const EncounterRow&) {
    starts.push_back(start);
    return true;
  });
  std::sort(starts.begin(), starts.end());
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

SearchPlan planSearch(const Roller& roller, const EncounterFilter& filter, const SearchRequest& request) {
  const bool wild = roller.encounter().wild;
  const double initials = static_cast<double>(request.initials.size());
  const double forwardCost =
      (static_cast<double>(request.maxFrame) + 1) * initials * (wild ? kWildRollCost : kStationaryRollCost);
  // About four chains per combination of IV halves; the PID cuts them first.
  const double pairs = static_cast<double>(ivCombinations(filter.ivs)) * 4;
  const double survivors = pairs * pidShare(filter);
  const double frameShare = std::min(1.0, (static_cast<double>(request.maxFrame) + 1) / 4294967296.0);
  const double fromIvsCost = pairs * kIvPairCost + survivors * (wild ? kWildReadBackCost : kStationaryRollCost) +
                             survivors * initials * kFrameCost + survivors * initials * frameShare * kFrameCost;
  return {forwardCost <= fromIvsCost ? SearchPath::Forward : SearchPath::FromIvs, forwardCost, fromIvsCost};
}

bool forEachFound(const Roller& roller, const EncounterFilter& filter, const SearchRequest& request,
                  const RowSink<Found>& onFound, const SearchControl& control) {
  const SearchPath path = request.path.value_or(planSearch(roller, filter, request).path);
  return eitherPath(roller, filter, request, path,
                    [&](u32 initial, u32, const EncounterRow& row) { return onFound({initial, row}); }, control);
}

namespace {

// A hit is kept small (the rows kept are made again from it), so a million
// of them take a few tens of megabytes.
struct Hit {
  std::uint32_t frame, initial, start, pid, ivState;
};
// Hits in the order the search keeps them: by frame, then initial seed.
constexpr std::uint64_t keyOf(std::uint32_t frame, u32 initial) { return std::uint64_t{frame} << 32 | initial; }

// The lowest hits of a search on any number of threads. Each thread hands
// its hits over in batches; once the limit is full, the key of the highest
// kept (the bound) turns a thread's later hits away before they are batched.
// The rows kept do not depend on the order the hits come in.
class KeptHits {
 public:
  // Small batches for a small limit, so that its bound comes soon.
  explicit KeptHits(std::size_t limit) : batch_(std::clamp<std::size_t>(limit / 4, 64, 4096)), lowest_(limit, lower) {
    if (limit == 0) bound_ = 0;
  }
  std::size_t batchSize() const { return batch_; }
  bool below(std::uint64_t key) const { return key < bound_.load(std::memory_order_relaxed); }
  // Hits a thread turned away, counted by it and told once (a counter
  // shared by every hit would pass its cache line from core to core).
  void turnedAway(std::uint64_t hits) { turnedAway_.fetch_add(hits, std::memory_order_relaxed); }
  void cameTooLate() { moreFound_.store(true, std::memory_order_relaxed); }
  void take(std::vector<Hit>& batch) {
    if (batch.empty()) return;
    std::lock_guard lock(mutex_);
    for (const Hit& h : batch) lowest_.offer(h);
    if (lowest_.bound()) bound_.store(keyOf(lowest_.bound()->frame, lowest_.bound()->initial), std::memory_order_relaxed);
    batch.clear();
  }
  std::uint64_t found() const { return lowest_.offered() + turnedAway_.load(); }
  bool moreFound() const { return moreFound_.load(); }
  // The kept hits, in no set order.
  auto take() { return lowest_.take(); }

  static bool lower(const Hit& a, const Hit& b) { return keyOf(a.frame, a.initial) < keyOf(b.frame, b.initial); }

 private:
  std::size_t batch_;
  std::mutex mutex_;
  LowestRows<Hit, bool (*)(const Hit&, const Hit&)> lowest_;
  alignas(64) std::atomic<std::uint64_t> bound_{~std::uint64_t{0}};
  alignas(64) std::atomic<std::uint64_t> turnedAway_{0};
  std::atomic<bool> moreFound_{false};
};

// Forward: frames come in ascending order within a seed, so once a hit is
// at the bound the rest of that seed's frames in the slice can keep nothing.
bool forwardHits(const Roller& roller, const EncounterFilter& filter, const SearchRequest& request, Slice slice,
                 KeptHits& kept, const RowSink<Hit>& sink, const SearchControl& control) {
  return walkForward(roller, filter, request, slice, [&](u32 initial, u32 start, const EncounterRow& row) {
    if (!kept.below(keyOf(row.advance, initial))) {
      kept.cameTooLate();
      return Walk::NextSeed;
    }
    return sink({row.advance, initial, start, row.pid, row.ivState}) ? Walk::Go : Walk::Stop;
  }, control);
}

// From the IVs, over a slice of the IV combinations.
bool hitsFromIvs(const Roller& roller, const EncounterFilter& filter, const SearchRequest& request, Slice slice,
                 KeptHits& kept, const RowSink<Hit>& sink, const SearchControl& control) {
  std::uint64_t away = 0;
  const bool whole = fromIvs(
      roller, filter, request,
      [&](u32 initial, u32 start, const EncounterRow& row) {
        if (!kept.below(keyOf(row.advance, initial))) {
          ++away;
          return true;
        }
        return sink({row.advance, initial, start, row.pid, row.ivState});
      },
      control, slice);
  kept.turnedAway(away);
  return whole;
}

}  // namespace

SearchSummary searchFrames(const Roller& roller, const EncounterFilter& filter, const SearchRequest& request,
                           const RowSink<Found>& onRow, const SearchControl& control) {
  KeptHits kept(request.limit);
  SearchSummary result;
  const bool forwards = planSearch(roller, filter, request).path == SearchPath::Forward;
  // Every thread keeps its hits in the one keeper, a batch at a time.
  const SliceSearch<Hit> part = [&](Slice slice, const RowSink<Hit>&, const SearchControl& own) {
    std::vector<Hit> batch;
    batch.reserve(kept.batchSize());
    const RowSink<Hit> keep = [&](const Hit& h) {
      batch.push_back(h);
      if (batch.size() == kept.batchSize()) kept.take(batch);
      return true;
    };
    const bool whole = forwards ? forwardHits(roller, filter, request, slice, kept, keep, own)
                                : hitsFromIvs(roller, filter, request, slice, kept, keep, own);
    kept.take(batch);
    return whole;
  };
  const std::uint64_t frames = std::uint64_t{request.maxFrame} + 1;
  const std::uint64_t total = forwards ? request.initials.size() * frames : ivCombinations(filter.ivs);
  // Forwards, the lowest frames come first and the rest of a seed's walk
  // stops once they are kept: slices of about a million frames, in order.
  const std::uint64_t slices = forwards ? std::min<std::uint64_t>(total >> 20, 1 << 16) : 0;
  result.complete = !forwards && !validIvRanges(filter.ivs)
                        ? true
                        : searchInSlices<Hit>(total, part, [](const Hit&) {}, control, slices);
  result.moreFound = kept.moreFound();
  result.found = kept.found();
  auto hits = kept.take();
  if (request.initials.size() == 1) {
    // One initial seed: by frame alone, eleven bits a pass.
    decltype(hits) other(hits.size());
    std::array<std::uint32_t, 2049> count;
    for (const int shift : {0, 11, 22}) {
      count.fill(0);
      for (const Hit& h : hits) ++count[((h.frame >> shift) & 0x7FFu) + 1];
      for (std::size_t b = 1; b < count.size(); ++b) count[b] += count[b - 1];
      for (const Hit& h : hits) other[count[(h.frame >> shift) & 0x7FFu]++] = h;
      hits.swap(other);
    }
  } else {
    std::sort(hits.begin(), hits.end(), KeptHits::lower);
  }
  // The rows are made again from the hits, on the threads too; the search's
  // 中止 has ended already, and what it found is shown.
  const SliceSearch<Found> rowsOfHits = [&](Slice slice, const RowSink<Found>& sink, const SearchControl&) {
    for (std::uint64_t i = slice.begin; i < slice.end; ++i) {
      const Hit& h = hits[i];
      Found f{h.initial, roller.completeRow(roller.rollPrefix(h.start), h.pid, h.ivState)};
      f.row.advance = h.frame;
      if (!sink(f)) return false;
    }
    return true;
  };
  SearchControl emitting;
  emitting.threads = control.threads;
  if (searchInSlices<Found>(hits.size(), rowsOfHits, onRow, emitting)) result.kept = hits.size();
  return result;
}

}  // namespace velmora::gen3
