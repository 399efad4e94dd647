// The species and encounter tables against published facts: slot tables of
// the games, base stats and types as of Generation 4, and the conditions
// that swap slots.
#include <gtest/gtest.h>

#include <cctype>

#include "core/data/encounters.h"
#include "core/data/held_items.h"
#include "core/data/pokedex.h"

namespace velmora::data {
namespace {

using Time = EncounterSettings::Time;

// The parts of an encounter slot these tests compare; the slot's number is its position in the
// vector.
struct Expected {
  int species, minLevel, maxLevel;
};

// An unknown place is a mistake in the test and is reported as a failure. A known place without a
// table for this kind just gives an empty vector, which the Headbutt check on Route 101 relies on.
std::vector<Expected> slotsOf(Game game, std::string_view place, EncounterKind kind, const EncounterSettings& s = {}) {
  const auto p = findPlace(game, place);
  if (!p) {
    ADD_FAILURE() << "no place " << place;
    return {};
  }
  const auto table = encounterTable(game, p->number, kind, s);
  if (!table) return {};
  std::vector<Expected> out;
  for (const EncounterSlot& e : table->entries) {
    // The size before the push is the position this entry is about to take, so a gap, a repeat or
    // a wrong order in the table fails here.
    EXPECT_EQ(e.slot, static_cast<int>(out.size())) << place;  // every slot, in the game's order
    out.push_back({e.species, e.minLevel, e.maxLevel});
  }
  return out;
}

// Comparing two vectors of Expected needs this operator; it is found through the namespace of the
// type.
bool operator==(const Expected& a, const Expected& b) {
  return a.species == b.species && a.minLevel == b.minLevel && a.maxLevel == b.maxLevel;
}
// GoogleTest calls this for its failure messages, so a wrong slot reads as "125 L39-39" and not as
// raw bytes.
void PrintTo(const Expected& e, std::ostream* os) { *os << e.species << " L" << e.minLevel << "-" << e.maxLevel; }

TEST(EncounterTables, PublishedSlotTables) {
  // Shorthand for a slot with one fixed level, where the lowest and highest level are equal.
  const auto at = [](int species, int level) { return Expected{species, level, level}; };
  EXPECT_EQ(slotsOf(Game::Platinum, "Route 222", EncounterKind::Grass),
            (std::vector<Expected>{at(125, 39), at(419, 40), at(125, 41), at(441, 38), at(278, 38), at(81, 39),
                                   at(404, 38), at(404, 40), at(279, 40), at(82, 41), at(279, 40), at(82, 41)}));
  // Surfing has five slots where grass has twelve, and here each covers a span of levels.
  EXPECT_EQ(slotsOf(Game::Platinum, "Route 222", EncounterKind::Surf),
            (std::vector<Expected>{{72, 30, 40}, {278, 30, 40}, {73, 30, 50}, {73, 30, 50}, {279, 30, 50}}));
  EXPECT_EQ(slotsOf(Game::HeartGold, "Route 6", EncounterKind::Grass),
            (std::vector<Expected>{at(16, 13), at(69, 13), at(16, 13), at(69, 13), at(16, 14), at(16, 14), at(81, 15),
                                   at(81, 15), at(63, 12), at(63, 14), at(63, 12), at(63, 14)}));
  EXPECT_EQ(slotsOf(Game::HeartGold, "Route 6", EncounterKind::Surf),
            (std::vector<Expected>{at(54, 10), at(54, 5), at(55, 10), at(55, 10), at(55, 10)}));
  EXPECT_EQ(slotsOf(Game::Emerald, "Route 101", EncounterKind::Grass).size(), 12u);
  EXPECT_TRUE(slotsOf(Game::Emerald, "Route 101", EncounterKind::Headbutt).empty());  // no such kind there
}

TEST(EncounterTables, ConditionsSwapOnlyTheirSlots) {
  // Platinum Route 201: the radar replaces slots 4, 5, 10 and 11, a swarm
  // slots 0 and 1, night slot 2; Diamond's FireRed cartridge slots 8 and 9.
  const auto plain = slotsOf(Game::Platinum, "Route 201", EncounterKind::Grass);
  // The comparison below indexes plain by the positions of the other table, so its length has to
  // be certain before going on.
  ASSERT_EQ(plain.size(), 12u);
  // Returns the positions where a table differs from the one with default settings. Species and
  // levels both count, so the lists below also prove that no other slot moved.
  const auto changed = [&](const std::vector<Expected>& other) {
    std::vector<int> slots;
    for (std::size_t k = 0; k < other.size(); ++k)
      if (!(other[k] == plain[k])) slots.push_back(static_cast<int>(k));
    return slots;
  };
  EncounterSettings radar, swarm, night;
  radar.radar = true;
  swarm.swarm = true;
  night.time = Time::Night;
  EXPECT_EQ(changed(slotsOf(Game::Platinum, "Route 201", EncounterKind::Grass, radar)), (std::vector<int>{4, 5, 10, 11}));
  EXPECT_EQ(changed(slotsOf(Game::Platinum, "Route 201", EncounterKind::Grass, swarm)), (std::vector<int>{0, 1}));
  EXPECT_EQ(slotsOf(Game::Platinum, "Route 201", EncounterKind::Grass, swarm)[0].species, 84);  // Doduo
  EXPECT_EQ(changed(slotsOf(Game::Platinum, "Route 201", EncounterKind::Grass, night)), (std::vector<int>{2}));
  EncounterSettings fireRed;
  fireRed.dualSlot = EncounterSettings::DualSlot::FireRed;
  // A different game has a different default table, so the slots are checked by species and not
  // against plain.
  const auto diamond = slotsOf(Game::Diamond, "Route 201", EncounterKind::Grass, fireRed);
  EXPECT_EQ(diamond[8].species, 58);  // Growlithe
  EXPECT_EQ(diamond[9].species, 58);

  // HeartGold: the Hoenn sound on the radio, the rare headbutt trees, the contest.
  EncounterSettings hoenn, rare;
  hoenn.radio = EncounterSettings::Radio::Hoenn;
  rare.tree = EncounterSettings::Tree::Rare;
  EXPECT_EQ(slotsOf(Game::HeartGold, "Route 6", EncounterKind::Grass, hoenn)[2].species, 293);  // Whismur
  // The same slot is read with and without the setting; the test requires that the species change,
  // not which ones they are.
  EXPECT_NE(slotsOf(Game::HeartGold, "Route 1", EncounterKind::Headbutt, rare)[1].species,
            slotsOf(Game::HeartGold, "Route 1", EncounterKind::Headbutt)[1].species);
  EXPECT_EQ(slotsOf(Game::HeartGold, "National Park", EncounterKind::BugContest).size(), 10u);

  // Which settings matter where.
  const auto conditions = [](Game g, std::string_view place, EncounterKind k) {
    // The place is looked up by name first, since conditionsOf wants its number. The result is
    // used without a check, so the names passed in must exist in that game.
    return conditionsOf(g, findPlace(g, place)->number, k);
  };
  EncounterConditions route201;
  // Sets four flags and leaves the others at their defaults. Comparing the whole struct therefore
  // also shows that radio and tree do not matter on this route.
  route201.time = route201.swarm = route201.radar = route201.dualSlot = true;
  EXPECT_EQ(conditions(Game::Platinum, "Route 201", EncounterKind::Grass), route201);
  EXPECT_EQ(conditions(Game::Platinum, "Route 222", EncounterKind::Surf), EncounterConditions{});
  EXPECT_TRUE(conditions(Game::HeartGold, "Route 6", EncounterKind::Grass).radio);
  EXPECT_TRUE(conditions(Game::HeartGold, "Route 1", EncounterKind::Headbutt).tree);
}

// A place can be looked up by its Japanese name, its English name or its number written as text.
// The number is taken from the first result, so the test does not depend on how places are
// numbered.
TEST(EncounterTables, PlacesNamesAndKinds) {
  const auto route = findPlace(Game::Platinum, "222番道路");
  ASSERT_TRUE(route);
  EXPECT_EQ(route->nameEn, "Route 222");
  EXPECT_EQ(findPlace(Game::Platinum, std::to_string(route->number))->nameEn, "Route 222");
  EXPECT_EQ(kindsAt(Game::Platinum, route->number),
            (std::vector<EncounterKind>{EncounterKind::Grass, EncounterKind::Surf, EncounterKind::OldRod,
                                        EncounterKind::GoodRod, EncounterKind::SuperRod}));
  EXPECT_FALSE(findPlace(Game::Ruby, "Route 222"));  // not in that game
  // The misspelt name is one letter short of the real one, and the nearest name has to come first
  // in the list.
  EXPECT_EQ(closestPlaceNames(Game::Platinum, "Rute 222")[0], "Route 222");
  for (int g = 0; g < kGameCount; ++g) {
    EXPECT_GT(places(static_cast<Game>(g)).size(), 50u) << g;
    // Turning a game into its id and back must return the same game, which fails if two games
    // share an id.
    EXPECT_EQ(gameOfId(gameId(static_cast<Game>(g))), static_cast<Game>(g));
  }
}

// Every place of the ten games has a Japanese name in the games' kana with
// half-width digits, its area after a space; either digit form finds it.
TEST(EncounterTables, EveryPlaceHasAJapaneseName) {
  // Two lowercase Latin letters in a row are taken as a sign of an untranslated word. Names such
  // as "テンガンざん B1F" pass, because a floor has capitals and digits. The cast is needed because
  // bytes of UTF-8 text can be negative as char, which islower does not allow.
  const auto hasLatinWord = [](std::string_view name) {
    for (std::size_t i = 0; i + 1 < name.size(); ++i)
      if (std::islower(static_cast<unsigned char>(name[i])) && std::islower(static_cast<unsigned char>(name[i + 1])))
        return true;
    return false;
  };
  for (int g = 0; g < kGameCount; ++g)
    for (const Place& p : places(static_cast<Game>(g))) {
      EXPECT_FALSE(p.nameJa.empty()) << p.nameEn;
      EXPECT_FALSE(hasLatinWord(p.nameJa)) << p.nameEn << ": " << p.nameJa;
      EXPECT_EQ(p.nameJa.find("\uFF11"), std::string_view::npos) << p.nameJa;  // no full-width digits
    }
  struct Case {
    Game game;
    const char* typed;
    const char* en;
    const char* ja;
  };
  // The typed forms vary the digits, the script and the language. Full-width １０１ and the spelling
  // ばんどうろ must both lead to 101番道路, and the English name with a floor in brackets to the Japanese
  // one with the floor after a space.
  const Case cases[] = {
      {Game::Emerald, "１０１番道路", "Route 101", "101番道路"},
      {Game::Emerald, "101ばんどうろ", "Route 101", "101番道路"},
      {Game::Emerald, "105番水道", "Route 105", "105番水道"},
      {Game::Platinum, "Mt. Coronet (2F)", "Mt. Coronet (2F)", "テンガンざん 2F"},
      {Game::Platinum, "テンガンざん B1F", "Mt. Coronet (B1F)", "テンガンざん B1F"},
      {Game::Platinum, "226番水道", "Sea Route 226", "226番水道"},
      {Game::Ruby, "Mirage Island", "Mirage Island", "まぼろしじま"},
      {Game::HeartGold, "Cianwood City", "Cianwood City", "タンバシティ"},
      {Game::FireRed, "Route 2 (south, towards Viridian City)", "Route 2 (south, towards Viridian City)",
       "2番道路 みなみ トキワシティがわ"},
  };
  for (const Case& c : cases) {
    const auto p = findPlace(c.game, c.typed);
    // Fatal, because the next lines read through the result.
    ASSERT_TRUE(p) << c.typed;
    EXPECT_EQ(p->nameEn, c.en);
    EXPECT_EQ(p->nameJa, c.ja);
  }
  // A name without its area stands for a group of places. Both languages must find equally many,
  // or an area would lack its counterpart.
  EXPECT_EQ(placesNamed(Game::Platinum, "テンガンざん").size(), placesNamed(Game::Platinum, "Mt. Coronet").size());
}

TEST(Species, Generation4StatsTypesGenderAndNames) {
  struct Case {
    int number;
    const char* ja;
    const char* en;
    // In the order HP, Attack, Defense, Special Attack, Special Defense, Speed: Pikachu's last
    // value, 90, is its Speed.
    std::array<int, 6> base;
    // Compared with the low byte of the PID: a byte below the threshold means female. With 31, the
    // bytes 0 to 30 do, about one in eight. 0 makes the species male throughout, while 254 stands
    // for female and 255 for no gender.
    int gender;
    const char* type1;
    const char* type2;
  } const cases[] = {
      {1, "フシギダネ", "Bulbasaur", {45, 49, 49, 65, 65, 45}, 31, "grass", "poison"},
      {12, "バタフリー", "Butterfree", {60, 45, 50, 80, 80, 70}, 127, "bug", "flying"},   // Sp. Atk 90 from Gen 6
      {25, "ピカチュウ", "Pikachu", {35, 55, 30, 50, 40, 90}, 127, "electric", ""},        // Def 40, Sp. Def 50 from Gen 6
      {35, "ピッピ", "Clefairy", {70, 45, 48, 60, 65, 35}, 191, "normal", ""},            // Fairy from Gen 6
      {36, "ピクシー", "Clefable", {95, 70, 73, 85, 90, 60}, 191, "normal", ""},          // Sp. Atk 95 from Gen 6
      {81, "コイル", "Magnemite", {25, 35, 70, 95, 55, 45}, 255, "electric", "steel"},
      {113, "ラッキー", "Chansey", {250, 5, 5, 35, 105, 50}, 254, "normal", ""},
      {128, "ケンタロス", "Tauros", {75, 100, 95, 40, 70, 110}, 0, "normal", ""},
      {29, "ニドラン♀", "Nidoran♀", {55, 47, 52, 40, 40, 41}, 254, "poison", ""},
      {493, "アルセウス", "Arceus", {120, 120, 120, 120, 120, 120}, 255, "normal", ""},
  };
  for (const Case& c : cases) {
    const auto s = species(c.number);
    ASSERT_TRUE(s) << c.number;
    EXPECT_EQ(s->nameJa, c.ja);
    EXPECT_EQ(s->nameEn, c.en);
    EXPECT_EQ(s->base, c.base) << c.en;
    EXPECT_EQ(s->genderThreshold, c.gender) << c.en;
    EXPECT_EQ(s->type1, c.type1) << c.en;
    EXPECT_EQ(s->type2, c.type2) << c.en;
  }
  EXPECT_EQ(species(94)->abilitiesEn[0], "Levitate");  // Cursed Body from Gen 7
  EXPECT_EQ(species(35)->abilitiesEn[1], "Magic Guard");
  // Numbers run from 1 to 493; both neighbours of that range must give an empty result.
  EXPECT_FALSE(species(0));
  EXPECT_FALSE(species(494));
}

// The English name is matched without regard to case, but a misspelling is not accepted as a
// match. It is left to closestSpeciesNames, which puts the nearest name first.
TEST(Species, FoundByEitherNameOrNumberAndTheNearestNamesOtherwise) {
  EXPECT_EQ(findSpecies("ピカチュウ")->number, 25);
  EXPECT_EQ(findSpecies("pikachu")->number, 25);
  EXPECT_EQ(findSpecies("25")->nameEn, "Pikachu");
  EXPECT_FALSE(findSpecies("Pikachuu"));
  EXPECT_EQ(closestSpeciesNames("Pikachuu")[0], "Pikachu");
  EXPECT_EQ(closestSpeciesNames("ピカチユウ")[0], "ピカチュウ");
  EXPECT_EQ(editDistance("ピカチュウ", "ピカチユウ"), 1u);  // characters, not bytes
}

// Where the source disagrees with the games' own species data: Electabuzz
// and Magmar hold their evolution item in the rare slot alone, in every game.
TEST(HeldItems, CorrectedAgainstTheGames) {
  for (const Game game : {Game::Diamond, Game::Pearl, Game::Platinum, Game::HeartGold, Game::SoulSilver})
    for (const auto& [species, name] : {std::pair(125, "Electirizer"), std::pair(126, "Magmarizer")}) {
      // The fields hold item numbers, with 0 for no item, so the rare one goes through item()
      // before its name is compared.
      const HeldItems items = heldItems(game, species);
      EXPECT_EQ(items.common, 0) << species;
      EXPECT_EQ(item(items.rare).nameEn, name) << species;
    }
}

}  // namespace
}  // namespace velmora::data
