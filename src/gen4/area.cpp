/*
 * Builds the Encounter descriptions for generation 4; nothing is drawn here. wildEncounter copies
 * a place's slot table, while stationaryEncounter makes a table of one slot, which
 * honeyTreeEncounter and radarEncounter reuse before marking the result as special. radarLevels
 * goes through the grass tables under each combination of settings to find the levels a chain can
 * have.
 */
#include "gen4/area.h"

#include "gen4/stationary.h"

#include <algorithm>

namespace velmora::gen4 {

bool hasFeebasTiles(data::Game game, int place) {
  if (methodOf(game) != Method::J) return false;
  const auto p = data::findPlace(game, std::to_string(place));
  return p && p->nameEn.find("Coronet") != std::string_view::npos && p->nameEn.find("(B1F)") != std::string_view::npos;
}

std::optional<Encounter> wildEncounter(data::Game game, int place, data::EncounterKind kind,
                                       const data::EncounterSettings& settings, bool feebasTile) {
  const auto table = data::encounterTable(game, place, kind, settings);
  const Method method = methodOf(game);
  // The expected size depends on the method as well as the kind, so the method must be known
  // before the table is accepted.
  if (!table || static_cast<int>(table->entries.size()) != slotCount(method, kind)) return std::nullopt;
  Encounter e;
  e.method = method;
  e.game = game;
  e.kind = kind;
  e.rate = table->rate;
  // Diamond, Pearl and Platinum bite at 25, 50 and 75 (old, good, super rod)
  // whatever the area: the data set's per-area figures (Route 222: 45/70/95)
  // are not the bite's threshold. Both the games' encounter data as one
  // public tool reads it and a save-file legality checker use 25/50/75.
  if (method == Method::J && data::isRod(kind))
    e.rate = kind == data::EncounterKind::OldRod ? 25 : kind == data::EncounterKind::GoodRod ? 50 : 75;
  for (const data::EncounterSlot& s : table->entries) e.slotTable.push_back({s.species, s.minLevel, s.maxLevel});
  // The request for a Feebas tile is dropped without an error unless the kind is a rod and the
  // place has such tiles. The slot table itself stays unchanged.
  if (feebasTile && data::isRod(kind) && hasFeebasTiles(game, place)) e.feebas = kFeebasSlot;
  return e;
}

Encounter stationaryEncounter(data::Game game, int species, int level, std::optional<bool> methodOne) {
  const auto listed = stationaryCreature(game, species);
  // Level 0 stands for "not given". A species missing from the list then keeps level 0.
  if (level == 0 && listed) level = listed->level;
  Encounter e;
  e.method = methodOf(game);
  e.game = game;
  e.wild = false;
  // A given value wins even when it is false; only an empty optional falls back to the list, and
  // an unlisted species gets false.
  e.methodOne = methodOne.value_or(listed && listed->methodOne);
  e.slotTable = {{species, level, level}};
  return e;
}

Encounter honeyTreeEncounter(data::Game game, int species) {
  // Being nonzero, 5 cannot be replaced by a level from the stationary list, and the explicit
  // false likewise overrides the list's method.
  Encounter e = stationaryEncounter(game, species, 5, false);
  e.special = Encounter::Special::HoneyTree;
  return e;
}

Encounter radarEncounter(data::Game game, int species, int level, bool shinyPatch) {
  Encounter e = stationaryEncounter(game, species, level, false);
  e.special = shinyPatch ? Encounter::Special::RadarShiny : Encounter::Special::RadarChain;
  return e;
}

std::optional<std::pair<int, int>> radarLevels(data::Game game, int place, int species) {
  using Settings = data::EncounterSettings;
  std::optional<std::pair<int, int>> levels;
  Settings s;
  s.radar = true;
  for (const auto time : {Settings::Time::Morning, Settings::Time::Day, Settings::Time::Night})
    for (const bool swarm : {false, true})
      for (const auto dual : {Settings::DualSlot::None, Settings::DualSlot::Ruby, Settings::DualSlot::Sapphire,
                              Settings::DualSlot::Emerald, Settings::DualSlot::FireRed, Settings::DualSlot::LeafGreen}) {
        s.time = time;
        s.swarm = swarm;
        s.dualSlot = dual;
        const auto table = data::encounterTable(game, place, data::EncounterKind::Grass, s);
        // One missing table ends the search with nothing, whatever earlier settings found.
        if (!table) return std::nullopt;
        for (const data::EncounterSlot& e : table->entries) {
          if (e.species != species) continue;
          // The first match seeds both ends; later ones widen them. The result is a span, so slots
          // at 10-12 and 20 give 10 to 20 even though 15 occurs in neither.
          if (!levels) levels = std::pair(e.minLevel, e.maxLevel);
          levels->first = std::min(levels->first, e.minLevel);
          levels->second = std::max(levels->second, e.maxLevel);
        }
      }
  return levels;
}

}  // namespace velmora::gen4
