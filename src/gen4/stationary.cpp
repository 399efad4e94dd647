#include "gen4/stationary.h"

#include <array>

namespace velmora::gen4 {
namespace {

using data::Game;
using Category = StationaryCategory;

constexpr unsigned bit(Game g) { return 1u << static_cast<int>(g); }
constexpr unsigned kD = bit(Game::Diamond), kP = bit(Game::Pearl), kPt = bit(Game::Platinum);
constexpr unsigned kHG = bit(Game::HeartGold), kSS = bit(Game::SoulSilver);
constexpr unsigned kDP = kD | kP, kDPPt = kDP | kPt, kHGSS = kHG | kSS, kAll = kDPPt | kHGSS;

struct Entry {
  unsigned games;
  Category category;
  int species, level;
  bool methodOne;
};

constexpr bool M1 = true, LCG = false;

// Levels and methods as the games have them: gifts and the like are made
// by the game's plain creature maker (Method 1), the rest in battle.
constexpr Entry kEntries[] = {
    // Starters
    {kDPPt, Category::Starter, 387, 5, M1},  // Turtwig
    {kDPPt, Category::Starter, 390, 5, M1},  // Chimchar
    {kDPPt, Category::Starter, 393, 5, M1},  // Piplup
    {kHGSS, Category::Starter, 152, 5, M1},  // Chikorita
    {kHGSS, Category::Starter, 155, 5, M1},  // Cyndaquil
    {kHGSS, Category::Starter, 158, 5, M1},  // Totodile
    {kHGSS, Category::Starter, 1, 5, M1},    // Bulbasaur (Professor Oak)
    {kHGSS, Category::Starter, 4, 5, M1},    // Charmander
    {kHGSS, Category::Starter, 7, 5, M1},    // Squirtle
    {kHGSS, Category::Starter, 252, 5, M1},  // Treecko (Steven)
    {kHGSS, Category::Starter, 255, 5, M1},  // Torchic
    {kHGSS, Category::Starter, 258, 5, M1},  // Mudkip
    // Fossils
    {kAll, Category::Fossil, 138, 20, M1},         // Omanyte
    {kAll, Category::Fossil, 140, 20, M1},         // Kabuto
    {kAll, Category::Fossil, 142, 20, M1},         // Aerodactyl
    {kAll, Category::Fossil, 345, 20, M1},         // Lileep
    {kAll, Category::Fossil, 347, 20, M1},         // Anorith
    {kD | kPt | kHGSS, Category::Fossil, 408, 20, M1},  // Cranidos
    {kP | kPt | kHGSS, Category::Fossil, 410, 20, M1},  // Shieldon
    // Gifts
    {kDP, Category::Gift, 133, 5, M1},      // Eevee (Bebe)
    {kPt, Category::Gift, 133, 20, M1},     // Eevee (Bebe)
    {kPt, Category::Gift, 137, 25, M1},     // Porygon (Veilstone City)
    {kHGSS, Category::Gift, 133, 5, M1},    // Eevee (Bill)
    {kHGSS, Category::Gift, 72, 15, M1},    // Tentacool
    {kHGSS, Category::Gift, 147, 15, M1},   // Dratini (Dragon's Den)
    {kHGSS, Category::Gift, 236, 10, M1},   // Tyrogue (Mt. Mortar)
    {kHGSS, Category::Gift, 483, 1, M1},    // Dialga (Sinjoh Ruins)
    {kHGSS, Category::Gift, 484, 1, M1},    // Palkia
    {kHGSS, Category::Gift, 487, 1, M1},    // Giratina
    // Game-corner prizes
    {kHGSS, Category::GameCorner, 122, 15, M1},  // Mr. Mime (Celadon City)
    {kHGSS, Category::GameCorner, 133, 15, M1},  // Eevee
    {kHGSS, Category::GameCorner, 137, 15, M1},  // Porygon
    {kHGSS, Category::GameCorner, 63, 15, M1},   // Abra (Goldenrod City)
    {kHG, Category::GameCorner, 23, 15, M1},     // Ekans
    {kSS, Category::GameCorner, 27, 15, M1},     // Sandshrew
    {kHGSS, Category::GameCorner, 147, 15, M1},  // Dratini
    // Eggs handed over: PID and IVs when received
    {kPt, Category::Egg, 175, 1, M1},    // Togepi (Cynthia)
    {kDP, Category::Egg, 440, 1, M1},    // Happiny
    {kDPPt, Category::Egg, 447, 1, M1},  // Riolu (Riley)
    {kAll, Category::Egg, 490, 1, M1},   // Manaphy (Pokémon Ranger)
    {kHGSS, Category::Egg, 175, 1, M1},  // Togepi (Mr. Pokémon)
    {kHGSS, Category::Egg, 179, 1, M1},  // Mareep (Primo)
    {kHGSS, Category::Egg, 194, 1, M1},  // Wooper
    {kHGSS, Category::Egg, 218, 1, M1},  // Slugma
    // Legendaries met in the field
    {kD, Category::Legendary, 483, 47, LCG},    // Dialga (Spear Pillar)
    {kP, Category::Legendary, 484, 47, LCG},    // Palkia
    {kPt, Category::Legendary, 483, 70, LCG},   // Dialga (Spear Pillar, after the Elite Four)
    {kPt, Category::Legendary, 484, 70, LCG},   // Palkia
    {kDP, Category::Legendary, 487, 70, LCG},   // Giratina (Turnback Cave)
    {kPt, Category::Legendary, 487, 47, LCG},   // Giratina (Distortion World)
    {kDPPt, Category::Legendary, 480, 50, LCG}, // Uxie
    {kDPPt, Category::Legendary, 482, 50, LCG}, // Azelf
    {kDP, Category::Legendary, 485, 70, LCG},   // Heatran
    {kPt, Category::Legendary, 485, 50, LCG},   // Heatran
    {kDP, Category::Legendary, 486, 70, LCG},   // Regigigas
    {kPt, Category::Legendary, 486, 1, LCG},    // Regigigas
    {kPt, Category::Legendary, 377, 30, LCG},   // Regirock
    {kPt, Category::Legendary, 378, 30, LCG},   // Regice
    {kPt, Category::Legendary, 379, 30, LCG},   // Registeel
    {kDPPt, Category::Legendary, 491, 40, LCG}, // Darkrai (Newmoon Island)
    {kDPPt, Category::Legendary, 492, 30, LCG}, // Shaymin (Flower Paradise)
    {kDPPt, Category::Legendary, 493, 80, LCG}, // Arceus (Hall of Origin)
    {kHG, Category::Legendary, 249, 70, LCG},   // Lugia
    {kSS, Category::Legendary, 249, 45, LCG},
    {kHG, Category::Legendary, 250, 45, LCG},   // Ho-Oh
    {kSS, Category::Legendary, 250, 70, LCG},
    {kHGSS, Category::Legendary, 245, 40, LCG}, // Suicune
    {kHGSS, Category::Legendary, 144, 50, LCG}, // Articuno
    {kHGSS, Category::Legendary, 145, 50, LCG}, // Zapdos
    {kHGSS, Category::Legendary, 146, 50, LCG}, // Moltres
    {kHGSS, Category::Legendary, 150, 70, LCG}, // Mewtwo
    {kHG, Category::Legendary, 383, 50, LCG},   // Groudon (Embedded Tower)
    {kSS, Category::Legendary, 382, 50, LCG},   // Kyogre
    {kHGSS, Category::Legendary, 384, 50, LCG}, // Rayquaza
    {kHG, Category::Legendary, 381, 40, LCG},   // Latios (Pewter City, Enigma Stone)
    {kSS, Category::Legendary, 380, 40, LCG},   // Latias
    // Roamers: made when set free, never again while they roam
    {kDPPt, Category::Roamer, 481, 50, M1},  // Mesprit
    {kDPPt, Category::Roamer, 488, 50, M1},  // Cresselia
    {kPt, Category::Roamer, 144, 60, M1},    // Articuno
    {kPt, Category::Roamer, 145, 60, M1},    // Zapdos
    {kPt, Category::Roamer, 146, 60, M1},    // Moltres
    {kHGSS, Category::Roamer, 243, 40, M1},  // Raikou
    {kHGSS, Category::Roamer, 244, 40, M1},  // Entei
    {kHG, Category::Roamer, 380, 35, M1},    // Latias
    {kSS, Category::Roamer, 381, 35, M1},    // Latios
    // Others met in the field
    {kDP, Category::Other, 425, 22, LCG},    // Drifloon (Valley Windworks)
    {kPt, Category::Other, 425, 15, LCG},
    {kDP, Category::Other, 479, 15, LCG},    // Rotom (Old Chateau)
    {kPt, Category::Other, 479, 20, LCG},
    {kDPPt, Category::Other, 442, 25, LCG},  // Spiritomb (Hallowed Tower)
    {kHGSS, Category::Other, 131, 20, LCG},  // Lapras (Union Cave)
    {kHGSS, Category::Other, 101, 23, LCG},  // Electrode (Team Rocket's hideout)
    {kHGSS, Category::Other, 143, 50, LCG},  // Snorlax
    {kHGSS, Category::Other, 185, 20, LCG},  // Sudowoodo
};

}  // namespace

std::string_view categoryId(StationaryCategory category) {
  static constexpr std::array<std::string_view, 8> kIds = {"starter", "fossil",    "gift",   "game-corner",
                                                           "egg",     "legendary", "roamer", "other"};
  return kIds[static_cast<std::size_t>(category)];
}

std::vector<StationaryCreature> stationaryCreatures(data::Game game) {
  std::vector<StationaryCreature> out;
  for (const Entry& e : kEntries)
    if (e.games & bit(game)) out.push_back({e.category, e.species, e.level, e.methodOne});
  return out;
}

std::optional<StationaryCreature> stationaryCreature(data::Game game, int species) {
  for (const Entry& e : kEntries)
    if ((e.games & bit(game)) && e.species == species) return StationaryCreature{e.category, e.species, e.level, e.methodOne};
  return std::nullopt;
}

}  // namespace velmora::gen4
