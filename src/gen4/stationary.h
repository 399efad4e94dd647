// The stationary and gift creatures of Diamond, Pearl, Platinum, HeartGold
// and SoulSilver, and how each is made.
//
// Gifts, starters, fossils, game-corner prizes, eggs handed over by people
// and roamers are made without looking at the party: Method 1, the PID's
// low half, its high half, then the two IV halves, and no lead applies.
// The creatures met in the field (legendaries and the like) take the wild
// steps from Cute Charm on: Method J in Diamond, Pearl and Platinum, K in
// HeartGold and SoulSilver.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/data/encounters.h"

namespace velmora::gen4 {

enum class StationaryCategory { Starter, Fossil, Gift, GameCorner, Egg, Legendary, Roamer, Other };
// "starter", "fossil", "gift", "game-corner", "egg", "legendary", "roamer", "other".
std::string_view categoryId(StationaryCategory category);

struct StationaryCreature {
  StationaryCategory category;
  int species;
  int level;
  bool methodOne;  // else J or K, as the game
};

// The game's list, by category, then as the player meets them.
std::vector<StationaryCreature> stationaryCreatures(data::Game game);
// The first of the game's creatures of the species, if it has one.
std::optional<StationaryCreature> stationaryCreature(data::Game game, int species);

}  // namespace velmora::gen4
