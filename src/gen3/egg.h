// Eggs of the GBA games: the egg the day-care man holds (its PID) and the
// IVs drawn when it is picked up.
//
// Emerald, held egg at main-generator advance f: r < compatibility (r × 100
// / 0xFFFF) makes an egg; a second generator is seeded with the VBlank
// counter, f + 1 − calibration − 3 × redraws (16 bits); without Everstone
// the PID is that generator's first draw (high half) and the next main draw
// mod 0xFFFE + 1 (low half). With Everstone on the mother or Ditto a draw
// below 32767 keeps her nature: then pairs (second generator high, main draw
// low, whole) until the PID has her nature and is not 0, 17 tries at most
// (a VBlank would interleave more draws; the egg is dropped), else as
// without Everstone.
//
// Ruby, Sapphire, FireRed, LeafGreen: the held egg's draw r < compatibility,
// then the PID's low half (r mod 0xFFFE + 1); the high half is the first
// draw when it is picked up.
//
// Picked up: the IV halves and the inheritance draws (three stats, r mod 6,
// 5, 4, then three parents, r mod 2), with a draw skipped where the method
// has one. The stat list is the game's: HP, Atk, Def, Spe, SpA, SpD, and a
// bug removes after each pick the entry at the pick's number (Emerald) or
// at the chosen stat's number (the others), so a stat can be picked twice
// and HP and Def are inherited less often.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/creature.h"
#include "core/data/encounters.h"
#include "core/filter.h"
#include "core/work/search_control.h"

namespace velmora::gen3 {

// Normal, split, alternate (every game) and mixed (not Emerald).
enum class EggMethod { Normal, Split, Alternate, Mixed };
inline constexpr int kEggCalibration = 18;
inline constexpr int kLastGbaSpecies = 386;  // Deoxys: the GBA games' national Pokédex ends there

struct EggRequest {
  data::Game game = data::Game::Emerald;
  int compatibility = 70;  // 20, 50 or 70
  // Emerald: a held advance is the frame less the calibration and three
  // frames a redraw (frame − calibration − 3 × redraws), as players time it.
  std::uint32_t minHeld = 0, maxHeld = 0;
  int calibration = kEggCalibration;
  int minRedraws = 0, maxRedraws = 0;
  std::optional<int> everstone;  // the nature the mother (or Ditto) passes on
  // Ruby to LeafGreen: advances from the held seed; the pickup seed's too.
  u32 heldSeed = 0, pickupSeed = 0;  // Emerald picks up from seed 0
  std::uint32_t minPickup = 0, maxPickup = 0;
  EggMethod method = EggMethod::Normal;
  Ivs parentA{}, parentB{};  // IV-slot order, day-care order
  int species = 0;           // the egg's; 0: both genders in equal shares
  Trainer trainer;
};

// The PID the day-care man's egg gets (Emerald), or its low half (the others).
struct HeldEgg {
  std::uint32_t advance = 0;  // as EggRequest counts it
  int redraws = 0;
  u32 pid = 0;
};

struct PickedUpEgg {
  std::uint32_t advance = 0;
  u32 pidHigh = 0;  // Ruby to LeafGreen: the PID's high half
  Ivs ivs{};        // IV-slot order
  std::array<Inherited, 6> from{};
};

struct Egg {
  std::uint32_t heldAdvance = 0, pickupAdvance = 0;
  int redraws = 0;
  u32 pid = 0;
  int species = 0;  // Nidoran♂ or Volbeat for a Nidoran♀ or Illumise egg with PID bit 15
  int nature = 0;
  char gender = '-';
  bool shiny = false;
  Ivs ivs{};
  std::array<Inherited, 6> from{};
};

// The held eggs (an advance without an egg gives none), in advance order,
// Emerald's redraws inner.
bool forEachHeldEgg(const EggRequest& request, const RowSink<HeldEgg>& onEgg, const SearchControl& control = {});
// The picked-up eggs' IVs over the pickup advances.
bool forEachPickedUpEgg(const EggRequest& request, const RowSink<PickedUpEgg>& onEgg, const SearchControl& control = {});
PickedUpEgg pickedUpEgg(u32 start, data::Game game, EggMethod method, const Ivs& parentA, const Ivs& parentB);

// Every held egg with every pickup that pass the filter (the slot choices
// and the valid check aside), held advances outer. At most `keptPickups`
// passing pickups are held in memory (about 40 bytes each); beyond them each
// held egg walks the rest again, so any range streams in bounded memory.
inline constexpr std::size_t kKeptPickups = std::size_t{1} << 20;
bool forEachEgg(const EggRequest& request, const EncounterFilter& filter, const RowSink<Egg>& onEgg,
                const SearchControl& control = {}, std::size_t keptPickups = kKeptPickups);

// Emerald: the held eggs that are shiny for the trainer and pass the
// filter's nature, ability and gender, without IVs.
bool forEachShinyEgg(const EggRequest& request, const EncounterFilter& filter, const RowSink<Egg>& onEgg,
                         const SearchControl& control = {});

}  // namespace velmora::gen3
