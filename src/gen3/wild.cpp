/*
 * Turns a generator state into the creature a wild or stationary encounter gives from it, by
 * taking the game's random draws in order. wildEncounter fills an Encounter from the data layer,
 * and a Roller built on it works out its per-slot tables once, in the constructor. roll then calls
 * rollPrefix for the draws before the nature, loops until a PID fits, and leaves IVs, nature,
 * gender and shininess to completeRow. The state is handed on in Prefix::state, so one draw too
 * many or too few changes everything after it.
 */
#include "gen3/wild.h"

#include <array>
#include <span>

#include "core/advance_walk.h"
#include "core/data/pokedex.h"

namespace velmora::gen3 {
namespace {

using data::EncounterKind;

// Each bound is the cumulative percentage at which a slot ends. rollPrefix takes the first slot
// whose bound is above r mod 100, so on land 19 gives slot 0, 20 gives slot 1 and 85 gives slot 7.
// The last bound must stay 100, or the slot loop could run past the end.
constexpr std::array<int, 12> kLandBounds = {20, 40, 50, 60, 70, 80, 85, 90, 94, 98, 99, 100};
constexpr std::array<int, 5> kWaterBounds = {60, 90, 95, 99, 100};  // surfing and rock smash
constexpr std::array<int, 2> kOldRodBounds = {70, 100};
constexpr std::array<int, 3> kGoodRodBounds = {60, 80, 100};
constexpr std::array<int, 5> kSuperRodBounds = {40, 80, 95, 99, 100};

std::span<const int> bounds(EncounterKind kind) {
  switch (kind) {
    case EncounterKind::Grass: return kLandBounds;
    case EncounterKind::Surf:
    case EncounterKind::RockSmash: return kWaterBounds;
    case EncounterKind::OldRod: return kOldRodBounds;
    case EncounterKind::GoodRod: return kGoodRodBounds;
    case EncounterKind::SuperRod: return kSuperRodBounds;
    default: return {};
  }
}

using data::isRod;

}  // namespace


int slotCount(EncounterKind kind) { return static_cast<int>(bounds(kind).size()); }
bool isEmerald(data::Game game) { return game == data::Game::Emerald; }
bool isRubySapphireEmerald(data::Game game) {
  return game == data::Game::Ruby || game == data::Game::Sapphire || game == data::Game::Emerald;
}

// Outside Emerald the lead is replaced by a default one here, so later steps test lead_ without
// asking for the game again.
Roller::Roller(const Encounter& encounter, Method method, const Lead& lead, Trainer trainer)
    : encounter_(encounter), method_(method), lead_(isEmerald(encounter.game) ? lead : Lead{}), trainer_(trainer) {
  std::vector<Slot> all = encounter_.slotTable;
  // Feebas goes behind the table so that thresholds_ has an entry at slotTable.size(), the slot
  // number rollPrefix gives it. The pull lists leave it out.
  all.push_back(kFeebasSlot);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto s = data::species(all[i].species);
    thresholds_.push_back(s ? s->genderThreshold : 255);
    if (i < encounter_.slotTable.size() && s) {
      if (data::hasType(*s, "steel")) steelSlots_.push_back(static_cast<int>(i));
      if (data::hasType(*s, "electric")) electricSlots_.push_back(static_cast<int>(i));
    }
  }
  const EncounterKind kind = encounter_.kind;
  const LeadKind l = lead_.kind;
  pulls_ = (l == LeadKind::MagnetPull && kind == EncounterKind::Grass) ||
           (l == LeadKind::Static && (kind == EncounterKind::Grass || kind == EncounterKind::Surf));
  keenEyeCancels_ = l == LeadKind::KeenEye && (kind == EncounterKind::Grass || kind == EncounterKind::Surf) && lead_.level > 5;
  if (encounter_.wild) {
    const int fixed = (kind == EncounterKind::RockSmash && isRubySapphireEmerald(encounter_.game)) +
                      (isRod(kind) && encounter_.route119 != Encounter::Route119::No) + 1 /* level */ +
                      (l == LeadKind::Pressure) + encounter_.safari;
    // A Feebas bite skips the slot draw (and the pull's).
    const bool feebas = isRod(kind) && encounter_.route119 == Encounter::Route119::OnFeebasTile;
    // An active pull costs one extra draw whether it works or not: r mod 2, then either the pulled
    // slot or the ordinary one. Keen Eye's and Cute Charm's draws depend on the level and species
    // met, so they count only towards the maximum. Keep both figures in step with rollPrefix.
    prefixDraws_ = {fixed + (feebas ? 0 : 1 + pulls_),
                    fixed + 1 + pulls_ + keenEyeCancels_ + (l == LeadKind::CuteCharmFemale || l == LeadKind::CuteCharmMale)};
  }
}

Roller::Prefix Roller::rollPrefix(u32 start) const {
  Prefix p;
  u32& s = p.state;
  s = start;
  const auto draw = [&s] {
    s = prngNext(s);
    return s >> 16;
  };
  EncounterRow& row = p.row;
  row.firstState = prngNext(start);
  const EncounterKind kind = encounter_.kind;
  const LeadKind lead = lead_.kind;
  int slot = 0;
  const Slot* chosen = &encounter_.slotTable.at(0);
  if (encounter_.wild) {
    // A failed check only clears `valid`; the remaining draws still follow. With a rate of 20,
    // values below 320 out of 2880 pass.
    if (kind == EncounterKind::RockSmash && isRubySapphireEmerald(encounter_.game))
      row.valid = draw() % 2880u < static_cast<u32>(encounter_.rockRate) * 16u;
    bool feebas = false;
    if (isRod(kind) && encounter_.route119 != Encounter::Route119::No) {
      // The draw stands left of && so that it is taken off the tile too; swapping the operands
      // would shift the later draws there.
      feebas = draw() % 100u < 50u && encounter_.route119 == Encounter::Route119::OnFeebasTile;
    }
    if (feebas) {
      slot = static_cast<int>(encounter_.slotTable.size());
      chosen = &kFeebasSlot;
    } else {
      const std::vector<int>& list = lead == LeadKind::MagnetPull ? steelSlots_ : electricSlots_;
      // The r mod 2 draw is spent even when the list cannot be used. If no slot or every slot has
      // the type, the ordinary slot draw follows.
      if (pulls_ && draw() % 2u == 0 && !list.empty() && list.size() < encounter_.slotTable.size()) {
        slot = list[draw() % static_cast<u32>(list.size())];
      } else {
        const std::span<const int> b = bounds(kind);
        const int value = static_cast<int>(draw() % 100u);
        while (value >= b[static_cast<std::size_t>(slot)]) ++slot;
      }
      chosen = &encounter_.slotTable[static_cast<std::size_t>(slot)];
    }
    // The range is at least 1, so the modulo never divides by zero. Feebas at 20 to 25 has a range
    // of 6.
    const u32 range = static_cast<u32>(std::max(0, chosen->maxLevel - chosen->minLevel) + 1);
    u32 level = draw() % range;
    if (lead == LeadKind::Pressure) {
      // An even draw gives the top level, an odd one lowers the drawn level by one but not below
      // the minimum: in a range of 6, offset 3 becomes 5 or 2.
      if (draw() % 2u == 0)
        level = range - 1;
      else if (level != 0)
        --level;
    }
    row.level = chosen->minLevel + static_cast<int>(level);
    // The level test comes before the draw because a creature above the limit takes none. A level
    // 30 lead can cancel levels up to 25.
    if (keenEyeCancels_ && row.level <= lead_.level - 5 && draw() % 2u == 0) row.valid = false;
    row.slot = slot;
  } else {
    row.level = chosen->minLevel;
  }
  row.species = chosen->species;
  p.threshold = thresholds_[static_cast<std::size_t>(encounter_.wild ? slot : 0)];
  // A threshold of 0, 254 or 255 leaves one outcome for gender, so line order matters below:
  // bothGenders is tested before Cute Charm's draw, which is then not taken.
  const bool bothGenders = p.threshold != 0 && p.threshold < 254;
  p.unownLetter = -1;
  if (encounter_.wild && chosen->species == kUnown && static_cast<std::size_t>(slot) < encounter_.unownLetters.size()) {
    p.unownLetter = encounter_.unownLetters[static_cast<std::size_t>(slot)];
  } else if (encounter_.wild) {
    p.charmed = (lead == LeadKind::CuteCharmFemale || lead == LeadKind::CuteCharmMale) && bothGenders && draw() % 3u != 0;
    // The value is unused, but the state has to move past this draw.
    if (encounter_.safari) draw();
  }
  return p;
}

EncounterRow Roller::roll(u32 start) const {
  Prefix p = rollPrefix(start);
  u32& s = p.state;
  const auto draw = [&s] {
    s = prngNext(s);
    return s >> 16;
  };
  EncounterRow& row = p.row;
  const LeadKind lead = lead_.kind;
  if (p.unownLetter >= 0) {
    // A Tanoby chamber: no nature draw, the high half first, until the slot's letter shows.
    do {
      // Declarators are evaluated left to right, so the order of the names is the order of the
      // draws; the loop for other creatures has them the other way round.
      const u32 high = draw(), low = draw();
      row.pid = high << 16 | low;
    } while (unownLetter(row.pid) != p.unownLetter);
  } else {
    u32 nature = 0;
    if (encounter_.wild) {
      // An even draw takes the lead's nature with no further draw; an odd one is followed by the
      // usual nature draw, so the PID pairs start one state later.
      if (lead == LeadKind::Synchronize && draw() % 2u == 0)
        nature = static_cast<u32>(lead_.nature);
      else
        nature = draw() % 25u;
    }
    // A female lead wants a male; a male lead a female.
    const auto fits = [&](u32 pid) {
      if (!p.charmed) return true;
      const bool male = static_cast<int>(pid & 0xFFu) >= p.threshold;
      return male == (lead == LeadKind::CuteCharmFemale);
    };
    // A stationary creature keeps its first pair, since the condition can only repeat for a wild
    // one.
    do {
      const u32 low = draw(), high = draw();
      row.pid = high << 16 | low;
    } while (encounter_.wild && !(row.pid % 25u == nature && fits(row.pid)));
  }
  if (method_ == Method::Two) draw();
  return completeRow(p, row.pid, prngNext(s));
}

EncounterRow Roller::completeRow(const Prefix& prefix, u32 pid, u32 ivState) const {
  EncounterRow row = prefix.row;
  row.pid = pid;
  row.ivState = ivState;
  // ivState is already the state of the first IV draw, so the second half is one step on, or two
  // for Method Four.
  const u32 second = method_ == Method::Four ? prngNext(prngNext(ivState)) : prngNext(ivState);
  row.ivs = unpackIvs(ivWordFromPair(ivState >> 16, second >> 16));
  row.nature = static_cast<int>(pid % 25u);
  row.gender = genderLetter(prefix.threshold, pid);
  row.shiny = isShiny(trainer_, pid);
  return row;
}

bool forEachRow(const Roller& roller, u32 seed, std::uint32_t minFrame, std::uint32_t maxFrame,
                const RowSink<EncounterRow>& onRow, const SearchControl& control) {
  return forEachAdvance<EncounterRow>(seed, minFrame, maxFrame, [&](u32 start) { return roller.roll(start); }, onRow, control);
}

bool forEachRow(const Roller& roller, u32 seed, std::uint32_t minFrame, std::uint32_t maxFrame,
                const EncounterFilter& filter, const RowSink<EncounterRow>& onRow, const SearchControl& control) {
  return forEachRow(roller, seed, minFrame, maxFrame, keepPassing(filter, onRow), control);
}

std::vector<EncounterRow> encounterRows(const Roller& roller, u32 seed, std::uint32_t minFrame, std::uint32_t maxFrame) {
  std::vector<EncounterRow> out;
  forEachRow(roller, seed, minFrame, maxFrame, [&](const EncounterRow& r) { out.push_back(r); });
  return out;
}

bool isRoute119(data::Game game, int place) {
  const auto p = data::findPlace(game, std::to_string(place));
  return p && p->nameEn.starts_with("Route 119");
}

bool isSafariZone(data::Game game, int place) {
  const auto p = data::findPlace(game, std::to_string(place));
  return p && p->nameEn.find("Safari Zone") != std::string_view::npos;
}

std::optional<Encounter> wildEncounter(data::Game game, int place, data::EncounterKind kind) {
  const auto table = data::encounterTable(game, place, kind);
  // rollPrefix indexes slotTable with a slot found in the bounds, so the two sizes have to agree:
  // land needs exactly 12 entries.
  if (!table || static_cast<int>(table->entries.size()) != slotCount(kind)) return std::nullopt;
  Encounter e;
  e.game = game;
  e.kind = kind;
  e.rockRate = table->rate;
  e.safari = isRubySapphireEmerald(game) && isSafariZone(game, place);
  for (const data::EncounterSlot& s : table->entries) e.slotTable.push_back({s.species, s.minLevel, s.maxLevel});
  // This never sets OnFeebasTile; a caller who wants Feebas bites has to set it on the result.
  if (isRod(kind) && isRubySapphireEmerald(game) && isRoute119(game, place)) e.route119 = Encounter::Route119::OffFeebasTile;
  if (kind == EncounterKind::Grass && !isRubySapphireEmerald(game))
    if (const auto p = data::findPlace(game, std::to_string(place)))
      if (const auto letters = tanobyChamberLetters(p->nameEn)) e.unownLetters.assign(letters->begin(), letters->end());
  return e;
}

}  // namespace velmora::gen3
