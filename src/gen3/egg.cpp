#include "gen3/egg.h"

#include <algorithm>
#include <vector>

#include "core/advance_walk.h"
#include "core/data/pokedex.h"
#include "core/traits.h"
#include "core/work/parallel_search.h"

namespace velmora::gen3 {
namespace {

constexpr int kNidoranFemale = 29, kNidoranMale = 32, kIllumise = 314, kVolbeat = 313;
constexpr int kEvenThreshold = 127;
constexpr int kEverstoneTries = 17;
constexpr u32 kKeepNatureBelow = 32767;  // the game's Random() >= USHRT_MAX / 2: no inheritance

// The generator as the game draws from it: each draw the new state's high half.
struct Draws {
  u32 state;
  u32 next() {
    state = prngNext(state);
    return state >> 16;
  }
};

bool makesEgg(u32 r, int compatibility) { return static_cast<int>(r * 100u / 0xFFFFu) < compatibility; }

// Emerald's held egg at the main generator's state `main` (before the
// compatibility draw), the VBlank generator seeded with `vblank`.
std::optional<u32> emeraldHeldPid(u32 main, u32 vblank, int compatibility, std::optional<int> everstone) {
  Draws m{main}, v{vblank & 0xFFFFu};
  if (!makesEgg(m.next(), compatibility)) return std::nullopt;
  if (everstone && m.next() < kKeepNatureBelow) {
    for (int k = 0; k < kEverstoneTries; ++k) {
      const u32 high = v.next();
      const u32 pid = high << 16 | m.next();
      if (pid % 25u == static_cast<u32>(*everstone) && pid != 0) return pid;
    }
    return std::nullopt;
  }
  const u32 high = v.next();
  return high << 16 | (m.next() % 0xFFFEu + 1u);
}

// The draws skipped before the first IV half, between the halves, and
// before the inheritance.
struct Skips {
  int beforeIvs, betweenIvs, beforeInheritance;
};
Skips skipsOf(bool emerald, EggMethod method) {
  switch (method) {
    case EggMethod::Normal: return {emerald ? 0 : 1, 0, 1};
    case EggMethod::Split: return {0, 1, 1};
    case EggMethod::Alternate: return {emerald ? 0 : 1, 0, 2};
    case EggMethod::Mixed: return {0, 0, 2};
  }
  return {0, 0, 1};
}

int thresholdOf(int species) {
  if (species == 0) return kEvenThreshold;
  const auto s = data::species(species);
  return s ? s->genderThreshold : kEvenThreshold;
}

std::uint64_t count(std::uint32_t first, std::uint32_t last) {
  return first > last ? 0 : static_cast<std::uint64_t>(last - first) + 1;
}

// The egg of a PID and the pickup's IVs, for the filter.
Egg eggOf(const EggRequest& r, const HeldEgg& held, const PickedUpEgg* picked) {
  Egg egg;
  egg.heldAdvance = held.advance;
  egg.redraws = held.redraws;
  egg.pid = held.pid;
  if (picked) {
    egg.pickupAdvance = picked->advance;
    if (r.game != data::Game::Emerald) egg.pid = picked->pidHigh << 16 | held.pid;
    egg.ivs = picked->ivs;
    egg.from = picked->from;
  }
  egg.species = r.species;
  if (egg.pid & 0x8000u) {
    if (r.species == kNidoranFemale) egg.species = kNidoranMale;
    if (r.species == kIllumise) egg.species = kVolbeat;
  }
  egg.nature = static_cast<int>(egg.pid % 25u);
  egg.gender = genderLetter(thresholdOf(egg.species), egg.pid);
  egg.shiny = isShiny(r.trainer, egg.pid);
  return egg;
}

bool passesPid(const EncounterFilter& f, const Egg& egg) {
  return (!f.shinyOnly || egg.shiny) && (f.natures >> egg.nature & 1u) && (!f.gender || *f.gender == egg.gender) &&
         (!f.ability || static_cast<u32>(*f.ability) == abilitySlot(egg.pid));
}


}  // namespace

PickedUpEgg pickedUpEgg(u32 start, data::Game game, EggMethod method, const Ivs& parentA, const Ivs& parentB) {
  const bool emerald = game == data::Game::Emerald;
  const Skips skips = skipsOf(emerald, method);
  Draws d{start};
  PickedUpEgg egg;
  if (!emerald) egg.pidHigh = d.next();
  for (int k = 0; k < skips.beforeIvs; ++k) d.next();
  const u32 half1 = d.next();
  for (int k = 0; k < skips.betweenIvs; ++k) d.next();
  const u32 half2 = d.next();
  for (int k = 0; k < skips.beforeInheritance; ++k) d.next();
  egg.ivs = unpackIvs(ivWordFromPair(half1, half2));
  egg.from.fill(Inherited::Random);
  // The game's list, HP, Atk, Def, Spe, SpA, SpD (the IV slots), and its
  // removal: the entry at `at` is marked, the rest moved up, the last
  // entries left as they were.
  std::array<int, 6> list = {kHp, kAttack, kDefense, kSpeed, kSpAttack, kSpDefense};
  std::array<int, 3> stats{};
  for (int i = 0; i < 3; ++i) {
    stats[static_cast<std::size_t>(i)] = list[d.next() % static_cast<u32>(6 - i)];
    const int at = emerald ? i : stats[static_cast<std::size_t>(i)];
    list[static_cast<std::size_t>(at)] = -1;
    std::array<int, 6> moved = list;
    std::size_t j = 0;
    for (const int entry : moved)
      if (entry >= 0) list[j++] = entry;
  }
  for (const int stat : stats) {
    const auto i = static_cast<std::size_t>(stat);
    const bool second = (d.next() % 2u) != 0;
    egg.ivs[i] = (second ? parentB : parentA)[i];
    egg.from[i] = second ? Inherited::B : Inherited::A;
  }
  return egg;
}

namespace {

// The held eggs of the held advances numbered in the slice (minHeld + i),
// Emerald's redraws inner; each advance's redraws are units on the meter.
bool walkHeldEggs(const EggRequest& r, Slice slice, WorkMeter& meter, const RowSink<HeldEgg>& onEgg) {
  const std::uint64_t end = std::min(slice.end, count(r.minHeld, r.maxHeld));
  if (slice.begin >= end) return true;
  const auto first = static_cast<std::uint32_t>(r.minHeld + slice.begin);
  const auto last = static_cast<std::uint32_t>(r.minHeld + (end - 1));
  if (r.game == data::Game::Emerald) {
    if (r.minRedraws > r.maxRedraws) return true;
    for (std::uint32_t h = first;; ++h) {
      // Redraws move the main generator three frames a time; the VBlank
      // seed, held advance + 1, stays.
      const u32 frame = h + static_cast<u32>(r.calibration) + 3u * static_cast<u32>(r.minRedraws);
      u32 main = jumpAhead(0, frame);
      for (int redraws = r.minRedraws; redraws <= r.maxRedraws; ++redraws, main = jumpAhead(main, 3)) {
        if (const auto pid = emeraldHeldPid(main, h + 1u, r.compatibility, r.everstone))
          if (!onEgg({h, redraws, *pid})) return false;
      }
      if (h == last) break;
      if (!meter.add(static_cast<std::uint64_t>(r.maxRedraws - r.minRedraws + 1))) return false;
    }
  } else {
    u32 state = jumpAhead(r.heldSeed, first);
    for (std::uint32_t h = first;; ++h, state = prngNext(state)) {
      Draws d{state};
      if (makesEgg(d.next(), r.compatibility))
        if (!onEgg({h, 0, d.next() % 0xFFFEu + 1u})) return false;
      if (h == last) break;
      if (!meter.add(1)) return false;
    }
  }
  meter.finish();
  return true;
}

// The held eggs spread over the control's threads, each a slice of the held
// advances: rowsOfHeld(held, sink, control) hands on a held egg's rows (on
// the slice's own control). The rows reach the sink in the one-thread order.
template <class Row, class RowsOfHeld>
bool searchHeldEggs(const EggRequest& r, RowsOfHeld&& rowsOfHeld, const RowSink<Row>& sink, const SearchControl& control) {
  const double redraws = r.game == data::Game::Emerald ? std::max(0, r.maxRedraws - r.minRedraws + 1) : 1;
  const SliceSearch<Row> part = [&](Slice slice, const RowSink<Row>& own, const SearchControl& ownControl) {
    WorkMeter meter(ownControl, static_cast<double>(slice.size()) * redraws);
    return walkHeldEggs(r, slice, meter, [&](const HeldEgg& held) { return rowsOfHeld(held, own, ownControl); });
  };
  return searchInSlices<Row>(count(r.minHeld, r.maxHeld), part, sink, control);
}

}  // namespace

bool forEachHeldEgg(const EggRequest& r, const RowSink<HeldEgg>& onEgg, const SearchControl& control) {
  return searchHeldEggs<HeldEgg>(
      r, [](const HeldEgg& held, const RowSink<HeldEgg>& sink, const SearchControl&) { return sink(held); }, onEgg,
      control);
}

bool forEachPickedUpEgg(const EggRequest& r, const RowSink<PickedUpEgg>& onEgg, const SearchControl& control) {
  const u32 seed = r.game == data::Game::Emerald ? 0u : r.pickupSeed;
  return forEachAdvance<PickedUpEgg>(
      seed, r.minPickup, r.maxPickup, [&r](u32 state) { return pickedUpEgg(state, r.game, r.method, r.parentA, r.parentB); },
      onEgg, control);
}

namespace {

// One stage of a search: its cancel and threads, and its progress as the
// share [from, from + width) of the whole.
SearchControl stageOf(const SearchControl& control, double from, double width) {
  SearchControl stage{control.cancel, {}, control.threads};
  if (control.progress)
    stage.progress = [progress = control.progress, from, width](double share) { progress(from + share * width); };
  return stage;
}

}  // namespace

bool forEachEgg(const EggRequest& r, const EncounterFilter& filter, const RowSink<Egg>& onEgg,
                const SearchControl& control, std::size_t keptPickups) {
  // The pickups that pass are few beside the held eggs: kept, then paired
  // with each held egg as it comes. When more pass than are kept, each held
  // egg walks the pickups after the kept ones again: the memory stays
  // bounded and the rows keep their order (held egg, then pickup).
  const double pickups = r.minPickup > r.maxPickup ? 0 : static_cast<double>(count(r.minPickup, r.maxPickup));
  const double helds = static_cast<double>(count(r.minHeld, r.maxHeld)) *
                       (r.game == data::Game::Emerald ? std::max(0, r.maxRedraws - r.minRedraws + 1) : 1);
  const double pickupShare = pickups + helds > 0 ? pickups / (pickups + helds) : 0;
  std::vector<PickedUpEgg> kept;
  bool full = false;
  if (!forEachPickedUpEgg(r, [&](const PickedUpEgg& p) {
        if (!ivsPass(filter, p.ivs)) return true;
        if (kept.size() == keptPickups) {
          full = true;
          return false;
        }
        kept.push_back(p);
        return true;
      }, stageOf(control, 0, pickupShare)) && !full)
    return false;
  if (kept.empty()) {
    if (control.progress) control.progress(1.0);
    return true;
  }
  const bool emerald = r.game == data::Game::Emerald;
  EggRequest rest = r;
  rest.minPickup = kept.back().advance + 1;  // below maxPickup when full
  return searchHeldEggs<Egg>(
      r,
      [&](const HeldEgg& held, const RowSink<Egg>& sink, const SearchControl& slice) {
        // Emerald's PID is whole when held: its filters cut before the pairing.
        if (emerald && !passesPid(filter, eggOf(r, held, nullptr))) return true;
        const auto pair = [&](const PickedUpEgg& p) {
          const Egg egg = eggOf(r, held, &p);
          return !passesPid(filter, egg) || sink(egg);
        };
        for (const PickedUpEgg& p : kept)
          if (!pair(p)) return false;
        if (!full) return true;
        return forEachPickedUpEgg(rest, [&](const PickedUpEgg& p) { return !ivsPass(filter, p.ivs) || pair(p); },
                                  {slice.cancel, {}});
      },
      onEgg, stageOf(control, pickupShare, 1 - pickupShare));
}

bool forEachShinyEgg(const EggRequest& r, const EncounterFilter& filter, const RowSink<Egg>& onEgg,
                         const SearchControl& control) {
  EncounterFilter shiny = filter;
  shiny.shinyOnly = true;
  return searchHeldEggs<Egg>(
      r,
      [&](const HeldEgg& held, const RowSink<Egg>& sink, const SearchControl&) {
        const Egg egg = eggOf(r, held, nullptr);
        return !passesPid(shiny, egg) || sink(egg);
      },
      onEgg, control);
}

}  // namespace velmora::gen3
