// Wild and stationary encounters of Diamond, Pearl, Platinum (Method J) and
// HeartGold, SoulSilver (Method K): the draws of one encounter from a state,
// and the rows of a seed over a range of advances.
//
// Draws of one wild encounter, in order; a step that does not apply takes
// no draw:
//   check (rods; HeartGold/SoulSilver rock smash too), Feebas tile (Diamond,
//   Pearl, Platinum rods), Magnet Pull/Static, slot, level (not on grass),
//   Pressure, Cute Charm, Synchronize, nature, PID pairs until PID mod 25 is
//   the nature, two IV halves (the Bug-Catching Contest repeats from
//   Synchronize until some IV is 31), held item.
// A stationary encounter takes the steps from Cute Charm to the IVs; one
// made by Method 1 only the PID's halves and the IVs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/creature.h"
#include "core/filter.h"
#include "core/data/encounters.h"
#include "core/data/held_items.h"
#include "gen4/lead.h"
#include "core/prng.h"
#include "core/traits.h"
#include "core/work/search_control.h"

namespace velmora::gen4 {

// J bounds a draw to m values by division, r / (0xFFFF / m + 1), wherever m
// is a constant; K by r mod m everywhere. Both take the level range and
// the Magnet Pull/Static list by r mod m.
enum class Method { J, K };
Method methodOf(data::Game game);
// How many slots a table of the kind has under the method (0: none).
int slotCount(Method method, data::EncounterKind kind);
// Whether the kind has a check that can fail (rods; rock smash under K).
bool hasCheck(Method method, data::EncounterKind kind);

struct Encounter {
  Method method = Method::J;
  data::Game game = data::Game::Diamond;  // whose held items the wild creatures have
  bool wild = true;  // false: a stationary creature, slots[0] (its level fixed)
  // A stationary creature made by Method 1 (PID low half, high half, the IV
  // halves; no lead applies) rather than by `method`.
  bool methodOne = false;
  // A stationary encounter's own steps, Diamond, Pearl and Platinum: a honey
  // tree's battle draws its level (5 + div(11)) and Pressure's draw before
  // the steps from Cute Charm on; a Poké Radar chain patch takes those steps
  // alone; its shiny patch the chain-shiny PID (again for Cute Charm or
  // Synchronize until the gender or nature fits) instead of the nature and
  // PID. All three draw the held item after the IVs.
  enum class Special { None, HoneyTree, RadarChain, RadarShiny } special = Special::None;
  // The Manaphy egg as it hatches for the trainer who received it: a PID
  // shiny for them is re-rolled (pid × 0x6C078965 + 1) until it is not.
  bool hatchedManaphy = false;
  data::EncounterKind kind = data::EncounterKind::Grass;
  std::vector<Slot> slotTable;  // in the game's slot order (not "slots": a Qt macro)
  int rate = 0;                // the check's rate: rods, rock smash
  int rodBonus = 0;            // HeartGold/SoulSilver: added to a rod's rate (friendship)
  std::optional<Slot> feebas;  // Diamond/Pearl/Platinum rods on a Feebas tile; shown as slot slots.size()
};

// Elm's (or Irwin's) call of a state: 'E', 'K' or 'P'.
constexpr char callLetter(u32 state) { return "EKP"[(state >> 16) % 3u]; }

// What a row's first draw tells a player of the game: Elm's call letter
// under K, Chatot's band code (L, ML, M, MH, H) under J.
std::string_view callCode(Method method, u32 firstState);

// Platinum's Suction Cups: the disassembly of Platinum's fishing routine
// doubles the bite rate as HeartGold/SoulSilver's does, but no published row
// or catch shows it, and every published table of Platinum's rods has the
// plain rate; it stays off until a catch in the game settles it.
inline constexpr bool kPlatinumSuctionCupsDoublesBite = false;

// An encounter made ready for many rows: slot bounds, the Magnet Pull and
// Static lists, gender thresholds and the check's rate worked out once.
class Roller {
 public:
  Roller(const Encounter& encounter, const Lead& lead, Trainer trainer);
  // The encounter whose first draw is the state after `start`.
  EncounterRow roll(u32 start) const;
  const Encounter& encounter() const { return encounter_; }
  const Lead& lead() const { return lead_; }
  const Trainer& trainer() const { return trainer_; }
  // The most draws the steps before Cute Charm can take.
  int maxDrawsBeforeCuteCharm() const;
  // A draw bounded to m values as the method bounds a constant range.
  u32 bounded(u32 r, u32 m) const;

 private:
  struct SlotInfo {
    int threshold = 255;
    bool steel = false, electric = false;
    int pressureSlot = 0;  // grass: the slot Pressure makes it
    data::HeldItems items;
  };
  struct Draws;
  // The steps of roll, in their order.
  int rollWildSlot(Draws& draw, EncounterRow& row) const;
  int rollFixedCreature(Draws& draw, EncounterRow& row) const;
  EncounterRow rollMethodOne(Draws& draw, EncounterRow& row) const;
  void rollPidAndIvs(Draws& draw, EncounterRow& row, int threshold) const;
  int slotOfDraw(u32 r) const;
  EncounterRow rollShinyPatch(EncounterRow row, u32 state, int threshold) const;
  int heldItem(u32 draw, int slot) const;

  Encounter encounter_;
  Lead lead_;
  Trainer trainer_;
  std::vector<SlotInfo> info_;  // per slot, Feebas last
  std::vector<int> steelSlots_, electricSlots_;
  int checkRate_ = -1;  // -1: no check
};

// Advances minAdvance to maxAdvance (inclusive) of the seed: advance n's
// first draw is the (n+1)-th state after the seed. Streamed; false when the
// sink stopped it or it was cancelled.
bool forEachRow(const Roller& roller, u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance,
                const RowSink<EncounterRow>& onRow, const SearchControl& control = {});
// The rows that pass the filter, taken as the search takes it.
bool forEachRow(const Roller& roller, u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance,
                const EncounterFilter& filter, const RowSink<EncounterRow>& onRow, const SearchControl& control = {});
std::vector<EncounterRow> encounterRows(const Roller& roller, u32 seed, std::uint32_t minAdvance,
                                        std::uint32_t maxAdvance);

}  // namespace velmora::gen4
