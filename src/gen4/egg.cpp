/*
 * Computes eggs in two independent stages. A held egg comes from one Mersenne Twister output,
 * which fixes its PID and with it species, nature, gender and shininess; a picked-up egg comes
 * from eight draws of the other generator, which fix its IVs and which parent passed them on. Each
 * stage has a function for a single egg, a streaming walk over advances with a filter, and a
 * collecting version. forEachShinyEgg applies the held stage to the many seeds of a clock minute.
 */
#include "gen4/egg.h"

#include <algorithm>

#include "core/advance_walk.h"
#include "core/data/pokedex.h"
#include "core/mt19937.h"
#include "gen4/seed_times.h"

namespace velmora::gen4 {
namespace {

constexpr int kNidoranFemale = 29, kNidoranMale = 32, kIllumise = 314, kVolbeat = 313;
constexpr int kEvenThreshold = 127;

int thresholdOf(int species) {
  // No species and a species the data lacks both count as evenly split, with 127 as the threshold.
  if (species == 0) return kEvenThreshold;
  const auto s = data::species(species);
  return s ? s->genderThreshold : kEvenThreshold;
}

}  // namespace

HeldEgg heldEggOfOutput(u32 output, const HeldEggRequest& r) {
  HeldEgg egg;
  egg.pid = output;
  if (r.masuda) {
    // Stops at the first shiny PID, so one that is shiny at once takes no reroll. If none turns up
    // within the limit, the last PID tried is kept.
    while (egg.rerolls < kMasudaRerolls && !isShiny(r.trainer, egg.pid)) {
      egg.pid = pidReroll(egg.pid);
      ++egg.rerolls;
    }
  }
  egg.nature = static_cast<int>(egg.pid % 25u);
  egg.species = r.species;
  // Bit 15 of the final PID decides between the paired species, so this has to follow the rerolls
  // and come before the gender, which uses the threshold of the species chosen.
  if (egg.pid & 0x8000u) {
    if (r.species == kNidoranFemale) egg.species = kNidoranMale;
    if (r.species == kIllumise) egg.species = kVolbeat;
  }
  egg.gender = genderLetter(thresholdOf(egg.species), egg.pid);
  egg.shiny = isShiny(r.trainer, egg.pid);
  return egg;
}

bool forEachHeldEgg(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance, const HeldEggRequest& request,
                    const HeldEggFilter& filter, const RowSink<HeldEgg>& onEgg, const SearchControl& control) {
  if (minAdvance > maxAdvance) return true;
  WorkMeter meter(control, static_cast<double>(maxAdvance) + 1);
  Mt19937 mt(seed);
  // Advance 0 is the generator's first output. Those before minAdvance are still generated,
  // because the walk reaches an advance by stepping through the earlier ones.
  for (std::uint32_t advance = 0;; ++advance) {
    const u32 output = mt.next();
    if (advance >= minAdvance) {
      HeldEgg egg = heldEggOfOutput(output, request);
      egg.advance = advance;
      if (passes(filter, egg) && !onEgg(egg)) return false;
    }
    // Tested here and not in the loop header, since `advance <= maxAdvance` would hold forever for
    // the largest 32-bit value.
    if (advance == maxAdvance) break;
    if (!meter.add(1)) return false;
  }
  meter.finish();
  return true;
}

std::vector<HeldEgg> heldEggs(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance,
                              const HeldEggRequest& request) {
  std::vector<HeldEgg> eggs;
  forEachHeldEgg(seed, minAdvance, maxAdvance, request, {}, [&](const HeldEgg& e) { eggs.push_back(e); });
  return eggs;
}

namespace {

// HeartGold/SoulSilver's three different stats for each (mod 6, mod 5, mod 4)
// of the picks: each indexes the stats not picked yet. A table, since the
// picks are random and a loop over them mispredicts.
constexpr std::array<std::array<int, 3>, 120> kDistinctPicks = [] {
  std::array<std::array<int, 3>, 120> table{};
  for (int p0 = 0; p0 < 6; ++p0)
    for (int p1 = 0; p1 < 5; ++p1)
      for (int p2 = 0; p2 < 4; ++p2) {
        std::array<int, 6> left = {kHp, kAttack, kDefense, kSpeed, kSpAttack, kSpDefense};
        int size = 6;
        // The index reads the picks as mixed-radix digits, covering 6 × 5 × 4 = 120 entries. Picks
        // 2, 2, 1 fall on (2 × 5 + 2) × 4 + 1 = 49 and give Defense, Speed, Attack.
        std::array<int, 3>& picked = table[static_cast<std::size_t>((p0 * 5 + p1) * 4 + p2)];
        const int picks[3] = {p0, p1, p2};
        for (int k = 0; k < 3; ++k) {
          picked[static_cast<std::size_t>(k)] = left[static_cast<std::size_t>(picks[k])];
          // Closes the gap left by the picked stat, so the next pick indexes a shorter list and
          // cannot repeat it.
          for (int i = picks[k]; i + 1 < size; ++i) left[static_cast<std::size_t>(i)] = left[static_cast<std::size_t>(i + 1)];
          --size;
        }
      }
  return table;
}();

}  // namespace

PickedUpEgg pickedUpEgg(u32 start, Method method, const Ivs& parentA, const Ivs& parentB) {
  u32 s = start;
  const auto draw = [&s] {
    s = prngNext(s);
    return s >> 16;
  };
  PickedUpEgg egg;
  egg.firstState = prngNext(start);
  // The two IV halves come first, then three stat picks, then three parent picks; changing this
  // order changes the egg.
  const u32 half1 = draw(), half2 = draw();
  egg.ivs = unpackIvs(ivWordFromPair(half1, half2));
  egg.from.fill(Inherited::Random);
  // IV slots are the game's stat order: HP, Atk, Def, Spe, SpA, SpD.
  std::array<int, 3> stats{};
  if (method == Method::K) {
    const u32 p0 = draw() % 6u, p1 = draw() % 5u, p2 = draw() % 4u;  // constant divisors: multiplications
    stats = kDistinctPicks[(p0 * 5u + p1) * 4u + p2];
  } else {
    constexpr std::array<int, 6> all = {kHp, kAttack, kDefense, kSpeed, kSpAttack, kSpDefense};
    constexpr std::array<int, 5> withoutHp = {kAttack, kDefense, kSpeed, kSpAttack, kSpDefense};
    constexpr std::array<int, 4> withoutHpDef = {kAttack, kSpeed, kSpAttack, kSpDefense};
    // The shorter lists are fixed and do not depend on earlier picks, so a stat can come up more
    // than once: remainders 1, 0, 0 give Attack three times, and fewer than three stats are
    // inherited.
    stats[0] = all[draw() % 6u];
    stats[1] = withoutHp[draw() % 5u];
    stats[2] = withoutHpDef[draw() % 4u];
  }
  const Ivs* parents[2] = {&parentA, &parentB};  // indexed, not branched on: the draws are random
  for (const int stat : stats) {
    const auto i = static_cast<std::size_t>(stat);
    const u32 second = draw() % 2u;
    // When a stat is repeated, the later parent draw replaces the earlier one. Each pass takes its
    // draw even so.
    egg.ivs[i] = (*parents[second])[i];
    // The draw is turned into the character 'A' or 'B', so the enumerators of Inherited have to
    // keep those character values.
    egg.from[i] = static_cast<Inherited>('A' + static_cast<char>(second));
  }
  return egg;
}

bool forEachPickedUpEgg(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance, Method method,
                        const Ivs& parentA, const Ivs& parentB, const PickedUpEggFilter& filter,
                        const RowSink<PickedUpEgg>& onEgg, const SearchControl& control) {
  // An egg that fails the filter returns true, meaning carry on; only onEgg's own false ends the
  // walk.
  return forEachAdvance<PickedUpEgg>(
      seed, minAdvance, maxAdvance, [&](u32 start) { return pickedUpEgg(start, method, parentA, parentB); },
      [&](const PickedUpEgg& e) { return !passes(filter, e) || onEgg(e); }, control);
}

std::vector<PickedUpEgg> pickedUpEggs(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance, Method method,
                                      const Ivs& parentA, const Ivs& parentB) {
  std::vector<PickedUpEgg> eggs;
  forEachPickedUpEgg(seed, minAdvance, maxAdvance, method, parentA, parentB, {},
                     [&](const PickedUpEgg& e) { eggs.push_back(e); });
  return eggs;
}

bool passes(const HeldEggFilter& f, const HeldEgg& egg) {
  // Bit n of the mask admits nature n, so nature 3 needs 0x8 set. An unset gender or ability
  // accepts either.
  return (!f.shinyOnly || egg.shiny) && (f.natures >> egg.nature & 1u) && (!f.gender || *f.gender == egg.gender) &&
         (!f.ability || static_cast<u32>(*f.ability) == abilitySlot(egg.pid));
}

bool passes(const PickedUpEggFilter& f, const PickedUpEgg& egg) { return ivsFit(f.ivs, egg.ivs, f.hiddenPowerType); }

bool forEachShinyEgg(const ShinyEggRequest& r, const HeldEggFilter& filter, const RowSink<ShinyEgg>& onEgg,
                     const SearchControl& control) {
  if (r.minAdvance > r.maxAdvance) return true;
  // Weight of one seed in the progress count: 6400 advances count as 100, and anything up to 64 as
  // 1. The same figure goes to searchMinute and, with its fraction cut off, to the meter.
  const double perSeed = std::max(1.0, static_cast<double>(r.maxAdvance) / 64.0);
  HeldEggFilter shiny = filter;
  // Forced on a copy, so the caller's other conditions still apply and a filter without shinyOnly
  // yields shiny eggs only.
  shiny.shinyOnly = true;
  return searchMinute<ShinyEgg, std::vector<u32>>(
      r.when.minute, r.when.minDelay, r.when.maxDelay, perSeed,
      [&](const ClockTime& t, std::int64_t first, const std::vector<u32>& seeds, std::vector<u32>& outputs,
          WorkMeter& meter, const RowSink<ShinyEgg>& sink) {
        return forEachMtOutput(
            seeds, r.minAdvance, r.maxAdvance, outputs,
            [&](std::size_t k, std::uint32_t advance, u32 output) {
              HeldEgg egg = heldEggOfOutput(output, r.egg);
              if (!passes(shiny, egg)) return true;
              egg.advance = advance;
              // k is the seed's place in the batch, so first + k identifies it in the row together
              // with the clock time.
              return sink({t, first + static_cast<std::int64_t>(k), seeds[k], egg});
            },
            [&](std::size_t) { return meter.add(static_cast<std::uint64_t>(perSeed)); });
      },
      onEgg, control);
}

}  // namespace velmora::gen4
