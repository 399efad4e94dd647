// Encounters made from the data layer's tables: a place's wild table for a
// game, or one stationary species.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "core/data/encounters.h"
#include "gen4/encounter.h"

namespace velmora::gen4 {

inline constexpr int kFeebas = 349;
inline constexpr Slot kFeebasSlot{kFeebas, 10, 20};

// The hours of a band of the day as all five games pick a wild table by
// the clock: morning 4:00-9:59, day 10:00-19:59, night 20:00-3:59; a bit
// per hour (bit h: hour h), as InitialSeedRequest::hours takes them.
constexpr std::uint32_t hoursOf(data::EncounterSettings::Time time) {
  using Time = data::EncounterSettings::Time;
  constexpr std::uint32_t morning = 0x3F0u, day = 0xFFC00u;
  return time == Time::Morning ? morning : time == Time::Day ? day : 0xFFFFFFu & ~(morning | day);
}

// Diamond, Pearl and Platinum have Feebas tiles on Mt. Coronet B1F's water.
bool hasFeebasTiles(data::Game game, int place);

// The game's table of the kind at the place, or nothing when it has none or
// when its slots do not fill the method's table. feebasTile: fishing on a
// Feebas tile (only where hasFeebasTiles).
std::optional<Encounter> wildEncounter(data::Game game, int place, data::EncounterKind kind,
                                       const data::EncounterSettings& settings = {}, bool feebasTile = false);

// A stationary creature of the game, with the level and method of the
// game's list (J or K for a species not on it) unless they are given.
Encounter stationaryEncounter(data::Game game, int species, int level = 0, std::optional<bool> methodOne = {});

// A honey tree's battle (Diamond, Pearl, Platinum): the species slathered,
// its level drawn (5-15).
Encounter honeyTreeEncounter(data::Game game, int species);
// A Poké Radar patch (Diamond, Pearl, Platinum): the chain's species and
// level; a shiny patch's PID is chain-shiny.
Encounter radarEncounter(data::Game game, int species, int level, bool shinyPatch);
// The levels at which the species appears in the place's grass with the
// Poké Radar on (at any time, swarm or dual-slot cartridge), or nothing when
// it never does there: only such a creature starts a chain.
std::optional<std::pair<int, int>> radarLevels(data::Game game, int place, int species);

}  // namespace velmora::gen4
