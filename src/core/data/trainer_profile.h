// A trainer profile: the game and the IDs a player's tools share, and the
// settings of that save that change encounter slots.
#pragma once

#include <cstdint>
#include <string>

#include "core/data/encounters.h"

namespace velmora::data {

struct TrainerProfile {
  std::string name;
  Game game = Game::Diamond;
  std::uint16_t tid = 0, sid = 0;
  EncounterSettings::DualSlot dualSlot = EncounterSettings::DualSlot::None;
  EncounterSettings::Radio radio = EncounterSettings::Radio::Off;
  bool operator==(const TrainerProfile&) const = default;
};

}  // namespace velmora::data
