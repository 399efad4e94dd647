// Eggs of Diamond, Pearl, Platinum, HeartGold and SoulSilver.
//
// The held egg's PID is an output of the Mersenne Twister seeded with the
// initial seed (advance 0: the first output). With parents of two languages
// (the Masuda method) a PID that is not shiny is re-rolled (pidReroll, pid·0x6C078965 + 1),
// at most four times; the fourth is kept unchecked. Nidoran♀ and Illumise
// eggs hatch Nidoran♂ and Volbeat when PID bit 15 is set.
//
// The IVs come from the generator when the egg is picked up: two IV halves,
// three stat picks (mod 6, 5, 4 over HP, Atk, Def, Spe, SpA, SpD) and three
// parent picks (mod 2, 0 the first parent). HeartGold/SoulSilver pick three
// different stats; Diamond/Pearl/Platinum index their second pick in the
// list without HP and their third in the list without HP and Def, whatever
// was picked before, so a stat can be picked twice.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/calendar.h"
#include "core/filter.h"
#include "core/iv_draws.h"
#include "gen4/encounter.h"
#include "core/traits.h"
#include "core/work/search_control.h"

namespace velmora::gen4 {

inline constexpr int kMasudaRerolls = 4;

struct HeldEgg {
  std::uint32_t advance = 0;
  u32 pid = 0;
  int rerolls = 0;  // Masuda re-rolls used
  int nature = 0;
  char gender = '-';
  int species = 0;  // 0 when no species was given
  bool shiny = false;
};

struct HeldEggRequest {
  bool masuda = false;
  Trainer trainer;
  int species = 0;  // 0: a species of both genders in equal shares
};

// Which held eggs a player wants (all by default).
struct HeldEggFilter {
  bool shinyOnly = false;
  std::uint32_t natures = kAllNatures;  // bit n: nature n
  std::optional<char> gender;           // 'M', 'F' or '-'
  std::optional<int> ability;           // 0 or 1
};
bool passes(const HeldEggFilter& filter, const HeldEgg& egg);

// The egg of one Mersenne Twister output.
HeldEgg heldEggOfOutput(u32 output, const HeldEggRequest& request);
// The held eggs of the advances that pass the filter, advances ascending.
bool forEachHeldEgg(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance, const HeldEggRequest& request,
                    const HeldEggFilter& filter, const RowSink<HeldEgg>& onEgg, const SearchControl& control = {});
// Every held egg of the advances.
std::vector<HeldEgg> heldEggs(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance,
                              const HeldEggRequest& request);

using velmora::Inherited;

struct PickedUpEgg {
  std::uint32_t advance = 0;
  u32 firstState = 0;  // the first IV half's state: the call letter and Chatot band
  Ivs ivs{};           // IV-slot order
  std::array<Inherited, 6> from{};  // IV-slot order
};

// Which picked-up eggs a player wants: IVs in ranges (window order), a
// hidden power type (0 かくとう to 15 あく).
struct PickedUpEggFilter {
  IvRanges ivs;
  std::optional<int> hiddenPowerType;
};
bool passes(const PickedUpEggFilter& filter, const PickedUpEgg& egg);

// Parents' IVs in IV-slot order.
PickedUpEgg pickedUpEgg(u32 start, Method method, const Ivs& parentA, const Ivs& parentB);
// The picked-up eggs of the advances that pass the filter, advances ascending.
bool forEachPickedUpEgg(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance, Method method,
                        const Ivs& parentA, const Ivs& parentB, const PickedUpEggFilter& filter,
                        const RowSink<PickedUpEgg>& onEgg, const SearchControl& control = {});
// Every picked-up egg of the advances.
std::vector<PickedUpEgg> pickedUpEggs(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance, Method method,
                                      const Ivs& parentA, const Ivs& parentB);

// The seeds searched: every second 0-59 of the minute, every delay.
struct EggMinute {
  ClockTime minute;
  std::int64_t minDelay = 0, maxDelay = 0;
};

struct ShinyEggRequest {
  EggMinute when;
  std::uint32_t minAdvance = 0, maxAdvance = 20;
  HeldEggRequest egg;
};

struct ShinyEgg {
  ClockTime time;
  std::int64_t delay;
  u32 seed;
  HeldEgg egg;
};

// The shiny held eggs that pass the filter (shiny or not, it asks for
// shiny ones): seconds outer, delays inner, advances innermost, all ascending.
bool forEachShinyEgg(const ShinyEggRequest& request, const HeldEggFilter& filter, const RowSink<ShinyEgg>& onEgg,
                     const SearchControl& control = {});

}  // namespace velmora::gen4
