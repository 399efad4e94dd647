// The places of each game of Generations 3 and 4 and their encounter slots,
// from the generated tables. A place is a location area of the source; its
// number is the area's number there. Slots count from 0 in the game's order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::data {

enum class Game { Ruby, Sapphire, Emerald, FireRed, LeafGreen, Diamond, Pearl, Platinum, HeartGold, SoulSilver };
inline constexpr int kGameCount = 10;
// Ruby to LeafGreen; the rest are Generation 4.
constexpr bool isGbaGame(Game game) { return game < Game::Diamond; }
// "ruby" … "soulsilver", and the way back.
std::string_view gameId(Game game);
std::optional<Game> gameOfId(std::string_view id);
// Whether the game has a clock (morning, day, night).
bool hasTimeOfDay(Game game);

// Grass includes caves.
enum class EncounterKind { Grass, Surf, OldRod, GoodRod, SuperRod, RockSmash, Headbutt, BugContest };
inline constexpr int kEncounterKindCount = 8;
// "grass", "surf", "old-rod", "good-rod", "super-rod", "rock-smash", "headbutt", "bug-contest".
std::string_view kindId(EncounterKind kind);
std::optional<EncounterKind> kindOfId(std::string_view id);
// The old, good and super rods.
constexpr bool isRod(EncounterKind kind) {
  return kind == EncounterKind::OldRod || kind == EncounterKind::GoodRod || kind == EncounterKind::SuperRod;
}

struct Place {
  int number;
  std::string_view nameEn, nameJa;
};

// The places where the game has encounters of any kind, by number.
std::vector<Place> places(Game game);
// A place of the game by its number, or by its English or Japanese name.
std::optional<Place> findPlace(Game game, std::string_view nameOrNumber);
// The places a name may mean: those whose whole name (English or Japanese)
// is the text, or whose location, the name before its area in brackets
// ("Route 2" of "Route 2 (…)"), is. By number.
std::vector<Place> placesNamed(Game game, std::string_view text);
// The names of the game's places nearest to a text that names none, those
// that begin with the text first.
std::vector<std::string> closestPlaceNames(Game game, std::string_view text, std::size_t count = 3);
// The kinds the game has at the place, in EncounterKind order.
std::vector<EncounterKind> kindsAt(Game game, int place);

// The conditions that change slots. Those no setting covers (story
// progress, the Great Marsh's and Trophy Garden's daily slots, Safari Zone
// blocks, honey trees) take the source's default values.
struct EncounterSettings {
  enum class Time { Morning = 1, Day, Night } time = Time::Day;  // games without a clock ignore it
  bool swarm = false;
  bool radar = false;
  enum class DualSlot { None = 1, Ruby, Sapphire, Emerald, FireRed, LeafGreen } dualSlot = DualSlot::None;
  enum class Radio { Off = 1, Hoenn, Sinnoh } radio = Radio::Off;
  enum class Tree { Common = 1, Rare, Secret } tree = Tree::Common;
};

struct EncounterSlot {
  int slot;  // from 0, the game's order
  int species;
  int minLevel, maxLevel;
};

struct EncounterTable {
  int rate = 0;  // the area's encounter rate, 0 where the source gives none
  std::vector<EncounterSlot> entries;  // not "slots": Qt takes that word as a macro
};

// Which settings swap slots of a table, so that a window shows only those.
struct EncounterConditions {
  bool time = false, swarm = false, radar = false, dualSlot = false, radio = false, tree = false;
  bool operator==(const EncounterConditions&) const = default;
};
EncounterConditions conditionsOf(Game game, int place, EncounterKind kind);

// The table of the kind at the place under the settings, or nothing when
// the game has no such encounters there.
std::optional<EncounterTable> encounterTable(Game game, int place, EncounterKind kind,
                                             const EncounterSettings& settings = {});

}  // namespace velmora::data
