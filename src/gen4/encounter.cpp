#include "gen4/encounter.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/advance_walk.h"
#include "core/data/pokedex.h"
#include "gen4/chain_shiny.h"
#include "gen4/chatot.h"

namespace velmora::gen4 {
namespace {

using data::EncounterKind;

// Slot i is the first whose bound exceeds the draw bounded to 100.
constexpr std::array<int, 12> kGrassBounds = {20, 40, 50, 60, 70, 80, 85, 90, 94, 98, 99, 100};
constexpr std::array<int, 5> kSurfBounds = {60, 90, 95, 99, 100};
constexpr std::array<int, 5> kOldRodBoundsJ = {60, 90, 95, 99, 100};
constexpr std::array<int, 5> kRodBoundsJ = {40, 80, 95, 99, 100};
constexpr std::array<int, 5> kRodBoundsK = {40, 70, 85, 95, 100};
constexpr std::array<int, 2> kRockSmashBounds = {80, 100};
constexpr std::array<int, 6> kHeadbuttBounds = {50, 65, 80, 90, 95, 100};
// The Bug-Catching Contest counts the other way: slot i is the first whose
// floor the draw reaches.
constexpr std::array<int, 10> kBugContestFloors = {80, 60, 50, 40, 30, 20, 15, 10, 5, 0};

using data::isRod;

std::span<const int> slotBounds(Method method, EncounterKind kind) {
  switch (kind) {
    case EncounterKind::Grass: return kGrassBounds;
    case EncounterKind::Surf: return kSurfBounds;
    case EncounterKind::OldRod: return method == Method::J ? std::span<const int>(kOldRodBoundsJ) : kRodBoundsK;
    case EncounterKind::GoodRod:
    case EncounterKind::SuperRod: return method == Method::J ? std::span<const int>(kRodBoundsJ) : kRodBoundsK;
    case EncounterKind::RockSmash: return kRockSmashBounds;
    case EncounterKind::Headbutt: return kHeadbuttBounds;
    case EncounterKind::BugContest: return kBugContestFloors;
  }
  return {};
}

constexpr u32 kMaxPidTries = 0xFFFFFFFFu;  // the loop ends long before: a pair matches one time in 25

}  // namespace

Method methodOf(data::Game game) {
  return game == data::Game::HeartGold || game == data::Game::SoulSilver ? Method::K : Method::J;
}

std::string_view callCode(Method method, u32 firstState) {
  if (method == Method::K) return std::string_view("EKP").substr((firstState >> 16) % 3u, 1);
  return chatotBandCode(chatotBand(chatotPitch(firstState)));
}

int slotCount(Method method, EncounterKind kind) {
  const bool heartGoldOnly =
      kind == EncounterKind::RockSmash || kind == EncounterKind::Headbutt || kind == EncounterKind::BugContest;
  return method == Method::J && heartGoldOnly ? 0 : static_cast<int>(slotBounds(method, kind).size());
}

bool hasCheck(Method method, EncounterKind kind) {
  return isRod(kind) || (method == Method::K && kind == EncounterKind::RockSmash);
}

Roller::Roller(const Encounter& encounter, const Lead& lead, Trainer trainer)
    : encounter_(encounter), lead_(lead), trainer_(trainer) {
  std::vector<Slot> all = encounter_.slotTable;
  if (encounter_.feebas) all.push_back(*encounter_.feebas);
  for (std::size_t i = 0; i < all.size(); ++i) {
    SlotInfo info;
    if (const auto s = data::species(all[i].species)) {
      info.threshold = s->genderThreshold;
      info.steel = data::hasType(*s, "steel");
      info.electric = data::hasType(*s, "electric");
    }
    info.items = data::heldItems(encounter_.game, all[i].species);
    // Pressure on grass: the first slot of the same species with the highest level.
    info.pressureSlot = static_cast<int>(i);
    int best = -1;
    for (std::size_t j = 0; j < encounter_.slotTable.size(); ++j)
      if (encounter_.slotTable[j].species == all[i].species &&
          (best < 0 || encounter_.slotTable[j].maxLevel > encounter_.slotTable[static_cast<std::size_t>(best)].maxLevel))
        best = static_cast<int>(j);
    if (best >= 0) info.pressureSlot = best;
    info_.push_back(info);
    if (i < encounter_.slotTable.size()) {
      if (info.steel) steelSlots_.push_back(static_cast<int>(i));
      if (info.electric) electricSlots_.push_back(static_cast<int>(i));
    }
  }
  const EncounterKind kind = encounter_.kind;
  if (encounter_.wild && isRod(kind)) {  // rods: the bite
    checkRate_ = encounter_.rate;
    if (encounter_.method == Method::K) {
      checkRate_ += encounter_.rodBonus;
      if (lead_.kind == LeadKind::SuctionCups) checkRate_ *= 2;
    } else if (kPlatinumSuctionCupsDoublesBite && lead_.kind == LeadKind::SuctionCups) {
      checkRate_ *= 2;
    }
  } else if (encounter_.wild && kind == EncounterKind::RockSmash && encounter_.method == Method::K) {
    checkRate_ = encounter_.rate * (lead_.kind == LeadKind::ArenaTrap ? 2 : 1);
  }
}

int Roller::maxDrawsBeforeCuteCharm() const {
  if (!encounter_.wild && encounter_.methodOne) return 0;
  if (!encounter_.wild && encounter_.special == Encounter::Special::HoneyTree) return 2;  // level, Pressure
  // check, Feebas, two of (Magnet Pull, slot, Feebas's thrown draws), level, Pressure
  return encounter_.wild ? 6 : 0;
}

u32 Roller::bounded(u32 r, u32 m) const {
  return encounter_.method == Method::J ? r / (0xFFFFu / m + 1u) : r % m;
}

int Roller::slotOfDraw(u32 r) const {
  const std::span<const int> bounds = slotBounds(encounter_.method, encounter_.kind);
  const int value = static_cast<int>(bounded(r, 100));
  int slot = 0;
  if (encounter_.kind == EncounterKind::BugContest) {
    while (value < bounds[static_cast<std::size_t>(slot)]) ++slot;
  } else {
    while (value >= bounds[static_cast<std::size_t>(slot)]) ++slot;
  }
  return std::min(slot, static_cast<int>(encounter_.slotTable.size()) - 1);
}

// The draws of one row, each the high half of the next state.
struct Roller::Draws {
  u32 state;
  u32 operator()() {
    state = prngNext(state);
    return state >> 16;
  }
};

EncounterRow Roller::roll(u32 start) const {
  Draws draw{start};
  EncounterRow row;
  row.firstState = prngNext(start);
  const int slot = encounter_.wild ? rollWildSlot(draw, row) : rollFixedCreature(draw, row);
  if (!encounter_.wild && encounter_.methodOne) return rollMethodOne(draw, row);
  const int threshold = info_[static_cast<std::size_t>(slot)].threshold;
  if (!encounter_.wild && encounter_.special == Encounter::Special::RadarShiny) return rollShinyPatch(row, draw.state, threshold);
  rollPidAndIvs(draw, row, threshold);
  if (encounter_.wild || encounter_.special != Encounter::Special::None) {
    // Drawn for every species; one with the same item in both slots always holds it.
    row.item = heldItem(draw(), slot);
  }
  row.nature = static_cast<int>(row.pid % 25u);
  row.gender = genderLetter(threshold, row.pid);
  row.shiny = isShiny(trainer_, row.pid);
  return row;
}

// The check, Feebas, the slot (with Magnet Pull or Static), the level and
// Pressure's.
int Roller::rollWildSlot(Draws& draw, EncounterRow& row) const {
  const EncounterKind kind = encounter_.kind;
  const LeadKind lead = lead_.kind;
  int slot = 0;
  if (checkRate_ >= 0) row.valid = static_cast<int>(bounded(draw(), 100)) < checkRate_;
  bool feebas = false;
  if (encounter_.feebas && isRod(kind) && encounter_.method == Method::J && bounded(draw(), 2) != 0) {
    // The draws of the slot (and of Magnet Pull or Static) are still spent.
    feebas = true;
    slot = static_cast<int>(encounter_.slotTable.size());
    draw();
    if (lead == LeadKind::MagnetPull || lead == LeadKind::Static) draw();
  }
  if (!feebas) {
    const std::vector<int>* list = lead == LeadKind::MagnetPull ? &steelSlots_
                                   : lead == LeadKind::Static   ? &electricSlots_
                                                                : nullptr;
    // A list of every slot or of none changes nothing, but its draw is spent.
    if (list && bounded(draw(), 2) == 0 && !list->empty() && list->size() < encounter_.slotTable.size())
      slot = (*list)[draw() % static_cast<u32>(list->size())];
    else
      slot = slotOfDraw(draw());
  }
  const Slot& chosen = feebas ? *encounter_.feebas : encounter_.slotTable[static_cast<std::size_t>(slot)];
  if (kind == EncounterKind::Grass) {
    row.level = chosen.minLevel;
  } else {
    const u32 range = static_cast<u32>(std::max(0, chosen.maxLevel - chosen.minLevel) + 1);
    row.level = chosen.minLevel + static_cast<int>(draw() % range);
  }
  if (lead == LeadKind::Pressure && bounded(draw(), 2) != 0) {
    if (kind == EncounterKind::Grass && !feebas) {
      // The level of the species' highest slot; the slot shown stays the one drawn.
      row.level = encounter_.slotTable[static_cast<std::size_t>(info_[static_cast<std::size_t>(slot)].pressureSlot)].maxLevel;
    } else {
      row.level = chosen.maxLevel;
    }
  }
  row.slot = slot;
  row.species = chosen.species;
  return slot;
}

// A creature of its own species and level; a honey tree's level is drawn.
int Roller::rollFixedCreature(Draws& draw, EncounterRow& row) const {
  row.species = encounter_.slotTable.at(0).species;
  row.level = encounter_.slotTable[0].minLevel;
  if (encounter_.special == Encounter::Special::HoneyTree) {
    row.level = 5 + static_cast<int>(bounded(draw(), 11));
    if (lead_.kind == LeadKind::Pressure && bounded(draw(), 2) != 0) row.level = 15;
  }
  return 0;
}

// Method 1: the PID's halves low first, then the IVs; no lead counts.
EncounterRow Roller::rollMethodOne(Draws& draw, EncounterRow& row) const {
  const u32 low = draw(), high = draw();
  row.pid = high << 16 | low;
  if (encounter_.hatchedManaphy)
    while (isShiny(trainer_, row.pid)) row.pid = pidReroll(row.pid);
  row.ivState = prngNext(draw.state);
  const u32 half1 = draw(), half2 = draw();
  row.ivs = unpackIvs(ivWordFromPair(half1, half2));
  row.nature = static_cast<int>(row.pid % 25u);
  row.gender = genderLetter(info_[0].threshold, row.pid);
  row.shiny = isShiny(trainer_, row.pid);
  return row;
}

// Methods J and K: Cute Charm's or Synchronize's draw, the nature, PID
// pairs until the nature fits, the IVs; the bug contest again for an IV of 31.
void Roller::rollPidAndIvs(Draws& draw, EncounterRow& row, int threshold) const {
  const LeadKind lead = lead_.kind;
  const bool oneGender = threshold == 0 || threshold >= 254;
  const bool cuteCharmLead = lead == LeadKind::CuteCharmFemale || lead == LeadKind::CuteCharmMale;
  const bool cuteCharm = cuteCharmLead && !oneGender && bounded(draw(), 3) != 0;
  // A female lead wants a male: the lowest gender value above the threshold
  // that keeps the nature; a male lead wants a female: 0 plus the nature.
  const u32 buffer = lead == LeadKind::CuteCharmFemale ? 25u * (static_cast<u32>(threshold) / 25u + 1u) : 0u;

  // The contest re-rolls up to four times for an IV of 31, but not when
  // Cute Charm takes effect: that branch makes the creature once and returns.
  const int tries = encounter_.wild && encounter_.kind == EncounterKind::BugContest && !cuteCharm ? 4 : 1;
  for (int t = 0; t < tries; ++t) {
    u32 nature;
    if (cuteCharm) {
      nature = bounded(draw(), 25);
      row.pid = buffer + nature;
    } else {
      if (lead == LeadKind::Synchronize && bounded(draw(), 2) == 0)
        nature = static_cast<u32>(lead_.nature);
      else
        nature = bounded(draw(), 25);
      for (u32 k = 0; k < kMaxPidTries; ++k) {
        const u32 low = draw();
        const u32 high = draw();
        row.pid = high << 16 | low;
        if (row.pid % 25u == nature) break;
      }
    }
    row.ivState = prngNext(draw.state);
    const u32 half1 = draw(), half2 = draw();
    row.ivs = unpackIvs(ivWordFromPair(half1, half2));
    // The contest keeps a creature with some IV of 31, or the fourth.
    if (std::find(row.ivs.begin(), row.ivs.end(), 31u) != row.ivs.end()) break;
  }
}

// The item of a draw: none, the common or the rare one (Compound Eyes
// 20/80 for 45/95); an item in both slots always.
int Roller::heldItem(u32 draw, int slot) const {
  const int r = static_cast<int>(draw % 100u);
  const data::HeldItems& items = info_[static_cast<std::size_t>(slot)].items;
  const bool compoundEyes = lead_.kind == LeadKind::CompoundEyes;
  return items.always()                 ? items.common
         : r < (compoundEyes ? 20 : 45) ? 0
         : r < (compoundEyes ? 80 : 95) ? items.common
                                        : items.rare;
}

// A shiny patch: Cute Charm (a species of both genders) or Synchronize may
// fire, and then chain-shiny PIDs are drawn until the gender or the nature
// fits; else one. No nature draw.
EncounterRow Roller::rollShinyPatch(EncounterRow row, u32 s, int threshold) const {
  const auto draw = [&s] {
    s = prngNext(s);
    return s >> 16;
  };
  const LeadKind lead = lead_.kind;
  const bool bothGenders = threshold != 0 && threshold < 254;
  const bool cuteCharmLead = lead == LeadKind::CuteCharmFemale || lead == LeadKind::CuteCharmMale;
  std::optional<char> gender;
  std::optional<u32> nature;
  if (cuteCharmLead && bothGenders) {
    if (bounded(draw(), 3) != 0) gender = lead == LeadKind::CuteCharmFemale ? 'M' : 'F';
  } else if (lead == LeadKind::Synchronize) {
    if (bounded(draw(), 2) == 0) nature = static_cast<u32>(lead_.nature);
  }
  while (true) {
    row.pid = chainShinyPid(draw, trainer_);
    if ((!gender || genderLetter(threshold, row.pid) == *gender) && (!nature || row.pid % 25u == *nature)) break;
  }
  row.ivState = prngNext(s);
  const u32 half1 = draw(), half2 = draw();
  row.ivs = unpackIvs(ivWordFromPair(half1, half2));
  row.item = heldItem(draw(), 0);
  row.nature = static_cast<int>(row.pid % 25u);
  row.gender = genderLetter(threshold, row.pid);
  row.shiny = isShiny(trainer_, row.pid);
  return row;
}

bool forEachRow(const Roller& roller, u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance,
                const RowSink<EncounterRow>& onRow, const SearchControl& control) {
  return forEachAdvance<EncounterRow>(seed, minAdvance, maxAdvance, [&](u32 start) { return roller.roll(start); }, onRow, control);
}

bool forEachRow(const Roller& roller, u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance,
                const EncounterFilter& filter, const RowSink<EncounterRow>& onRow, const SearchControl& control) {
  return forEachRow(roller, seed, minAdvance, maxAdvance, keepPassing(filter, onRow), control);
}

std::vector<EncounterRow> encounterRows(const Roller& roller, u32 seed, std::uint32_t minAdvance,
                                        std::uint32_t maxAdvance) {
  std::vector<EncounterRow> rows;
  forEachRow(roller, seed, minAdvance, maxAdvance, [&rows](const EncounterRow& r) { rows.push_back(r); });
  return rows;
}

}  // namespace velmora::gen4
