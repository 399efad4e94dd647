// Wild and stationary creatures of Ruby, Sapphire, Emerald, FireRed and
// LeafGreen. Methods 1, 2 and 4 (wild: H-1, H-2, H-4) differ only in where
// a VBlank adds a draw: none, between the PID and the first IV half, or
// between the two IV halves.
//
// Draws of one wild encounter, in order; a step that does not apply takes none:
//   rock smash's check (Ruby, Sapphire, Emerald: r mod 2880 below 16 × the
//   area's rate), Route 119's Feebas draw (r mod 100 on every cast there;
//   below 50 on a Feebas tile gives Feebas), Emerald's Magnet Pull (land) or
//   Static (land, surfing) (r mod 2, then r mod the matching slots), slot
//   (r mod 100), level (r mod the range, then Emerald's Pressure r mod 2),
//   Emerald's Keen Eye/Intimidate (r mod 2 may cancel), Emerald's Cute Charm
//   (r mod 3), the Safari Zone's draw (r mod 100), Emerald's Synchronize
//   (r mod 2), nature (r mod 25), PID pairs low half first until the nature
//   (and Cute Charm's gender) fits, the IV halves. Leads change nothing
//   outside Emerald. Unown in FireRed/LeafGreen's Tanoby chambers takes no
//   nature draw: PID pairs high half first until the slot's letter shows.
#pragma once

#include <optional>
#include <vector>

#include "core/creature.h"
#include "core/data/encounters.h"
#include "core/filter.h"
#include "core/lead.h"
#include "core/work/search_control.h"
#include "gen3/unown.h"

namespace velmora::gen3 {

enum class Method { One = 1, Two = 2, Four = 4 };

using velmora::LeadKind;
struct Lead {
  LeadKind kind = LeadKind::None;
  int nature = 0;  // Synchronize's
  int level = 0;   // Keen Eye's (and Intimidate's) lead level
};

inline constexpr Slot kFeebasSlot{349, 20, 25};

struct Encounter {
  data::Game game = data::Game::Emerald;
  bool wild = true;                 // false: a stationary creature, slotTable[0]
  data::EncounterKind kind = data::EncounterKind::Grass;  // Grass: land (caves, Sweet Scent)
  std::vector<Slot> slotTable;
  int rockRate = 0;                 // the area's rock-smash rate
  bool safari = false;
  enum class Route119 { No, OffFeebasTile, OnFeebasTile } route119 = Route119::No;
  std::vector<int> unownLetters;    // per slot, in a Tanoby chamber (FireRed, LeafGreen)
};

// How many slots the kind's table has (old rod 2, good rod 3, super rod 5, …).
int slotCount(data::EncounterKind kind);
bool isEmerald(data::Game game);
bool isRubySapphireEmerald(data::Game game);

// The rows are the common creature rows: item and call unused, `valid` false for a
// frame without a creature (a rock smash that finds none, Keen Eye's cancel).
class Roller {
 public:
  Roller(const Encounter& encounter, Method method, const Lead& lead, Trainer trainer);
  EncounterRow roll(u32 start) const;
  // What the draws before the nature (or Synchronize's) draw decide: the
  // row without its PID and IVs, and the state after them.
  struct Prefix {
    EncounterRow row;
    u32 state = 0;
    int threshold = 255;   // the species' gender threshold
    bool charmed = false;  // Cute Charm wants the other gender
    int unownLetter = -1;  // a Tanoby chamber's slot: no nature draw
  };
  Prefix rollPrefix(u32 start) const;
  // The row of a prefix whose PID loop ended at `pid`, with the first IV
  // draw at ivState.
  EncounterRow completeRow(const Prefix& prefix, u32 pid, u32 ivState) const;
  // The fewest and the most draws rollPrefix takes.
  std::pair<int, int> prefixDraws() const { return prefixDraws_; }
  const Encounter& encounter() const { return encounter_; }
  Method method() const { return method_; }
  const Lead& lead() const { return lead_; }
  const Trainer& trainer() const { return trainer_; }

 private:
  Encounter encounter_;
  Method method_;
  Lead lead_;
  Trainer trainer_;
  std::vector<int> thresholds_;  // per slot, Feebas last
  std::vector<int> steelSlots_, electricSlots_;
  bool pulls_ = false, keenEyeCancels_ = false;
  std::pair<int, int> prefixDraws_{0, 0};
};

bool forEachRow(const Roller& roller, u32 seed, std::uint32_t minFrame, std::uint32_t maxFrame,
                const RowSink<EncounterRow>& onRow, const SearchControl& control = {});
// The rows that pass the filter, taken as the search takes it.
bool forEachRow(const Roller& roller, u32 seed, std::uint32_t minFrame, std::uint32_t maxFrame,
                const EncounterFilter& filter, const RowSink<EncounterRow>& onRow, const SearchControl& control = {});
std::vector<EncounterRow> encounterRows(const Roller& roller, u32 seed, std::uint32_t minFrame, std::uint32_t maxFrame);

// A place's table from the data layer, or nothing.
std::optional<Encounter> wildEncounter(data::Game game, int place, data::EncounterKind kind);
// Whether the place is Route 119 (its rods draw for Feebas), or a Safari Zone area.
bool isRoute119(data::Game game, int place);
bool isSafariZone(data::Game game, int place);

}  // namespace velmora::gen3
