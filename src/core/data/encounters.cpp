/*
 * Answers questions about encounters by searching constant tables. A lookup narrows the records to
 * one game, then scans that run for the place and kind; the record found points at a block of rows
 * with packed conditions. Callers name a place by its area number while the records hold an index
 * into kPlaces, so placeIndex translates between the two. Typed names pass through tableForm
 * before they are compared. encounterTable picks a row for each slot from the settings, and
 * conditionsOf tells which settings matter there.
 */
#include "core/data/encounters.h"

#include <algorithm>
#include <charconv>

#include "core/data/pokedata_tables.h"
#include "core/data/pokedex.h"

namespace velmora::data {
namespace {

using tables::EncounterTableRecord;

// The order must follow the values of Game: gameId indexes by the enum and gameOfId casts the
// index back.
constexpr std::string_view kGameIds[kGameCount] = {"ruby",    "sapphire", "emerald",  "firered",   "leafgreen",
                                                   "diamond", "pearl",    "platinum", "heartgold", "soulsilver"};
// Indexed by EncounterKind in the same way, so the order must follow that enum.
constexpr std::string_view kKindIds[kEncounterKindCount] = {"grass",    "surf",       "old-rod",  "good-rod",
                                                            "super-rod", "rock-smash", "headbutt", "bug-contest"};

// The fields of EncounterRow::when: (shift, width), in the generator's order.
struct Field {
  int shift, bits;
};
// A field of 0 means the row does not depend on that condition; any other value must equal the one
// in force.
constexpr Field kTime{0, 2}, kSwarm{2, 2}, kRadar{4, 2}, kDualSlot{6, 3}, kRadio{9, 2}, kTree{11, 2};

// The shift binds tighter than the mask. For when = 9 (binary 1001), kTime gives 1 and kSwarm
// gives 2.
int fieldOf(unsigned when, Field f) { return static_cast<int>(when >> f.shift & ((1u << f.bits) - 1)); }

// The tables of one game, a contiguous run of the sorted records.
std::pair<const EncounterTableRecord*, const EncounterTableRecord*> tablesOf(Game game) {
  const EncounterTableRecord* all = tables::kEncounterTables;
  const EncounterTableRecord* end = all + tables::kEncounterTableCount;
  const auto g = static_cast<std::uint8_t>(game);
  // Both searches need the records sorted by game. A game without records gives two equal
  // pointers, an empty run.
  const auto first = std::lower_bound(all, end, g, [](const EncounterTableRecord& r, std::uint8_t v) { return r.game < v; });
  const auto last = std::upper_bound(first, end, g, [](std::uint8_t v, const EncounterTableRecord& r) { return v < r.game; });
  return {first, last};
}

// The record of the game's table of that kind at the place, or null.
const EncounterTableRecord* tableOf(Game game, int place, EncounterKind kind);

Place placeAt(int index) {
  const tables::PlaceRecord& r = tables::kPlaces[index];
  return {r.area, r.nameEn, r.nameJa};
}

// The index into kPlaces of an area number, or -1.
int placeIndex(int area) {
  const tables::PlaceRecord* all = tables::kPlaces;
  // The binary search needs kPlaces sorted by area; it stops at the first area not below the
  // wanted one, so equality is still to be tested.
  const auto it = std::lower_bound(all, all + tables::kPlaceCount, area,
                                   [](const tables::PlaceRecord& r, int a) { return r.area < a; });
  return it != all + tables::kPlaceCount && it->area == area ? static_cast<int>(it - all) : -1;
}

const EncounterTableRecord* tableOf(Game game, int place, EncounterKind kind) {
  const int index = placeIndex(place);
  const auto [first, last] = tablesOf(game);
  const EncounterTableRecord* t = std::find_if(first, last, [&](const EncounterTableRecord& r) {
    return r.place == index && r.kind == static_cast<std::uint8_t>(kind);
  });
  return t == last ? nullptr : t;
}

}  // namespace

std::string_view gameId(Game game) { return kGameIds[static_cast<int>(game)]; }

std::optional<Game> gameOfId(std::string_view id) {
  for (int g = 0; g < kGameCount; ++g)
    if (kGameIds[g] == id) return static_cast<Game>(g);
  return std::nullopt;
}

bool hasTimeOfDay(Game game) { return !isGbaGame(game); }

std::string_view kindId(EncounterKind kind) { return kKindIds[static_cast<int>(kind)]; }

std::optional<EncounterKind> kindOfId(std::string_view id) {
  for (int k = 0; k < kEncounterKindCount; ++k)
    if (kKindIds[k] == id) return static_cast<EncounterKind>(k);
  return std::nullopt;
}

std::vector<Place> places(Game game) {
  std::vector<Place> out;
  const auto [first, last] = tablesOf(game);
  // Only neighbours are compared, so a place is listed once as long as its records lie together
  // within the game.
  for (const EncounterTableRecord* t = first; t != last; ++t)
    if (out.empty() || out.back().number != tables::kPlaces[t->place].area) out.push_back(placeAt(t->place));
  return out;
}

namespace {

// A typed name in the form of the tables: full-width digits made half-width,
// routes written 101番道路 (the games write １０１ばんどうろ).
std::string tableForm(std::string_view typed) {
  std::string out;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    // U+FF10..U+FF19 are EF BC 90..99 in UTF-8.
    if (i + 2 < typed.size() && static_cast<unsigned char>(typed[i]) == 0xEF &&
        static_cast<unsigned char>(typed[i + 1]) == 0xBC && static_cast<unsigned char>(typed[i + 2]) >= 0x90 &&
        static_cast<unsigned char>(typed[i + 2]) <= 0x99) {
      out += static_cast<char>('0' + (static_cast<unsigned char>(typed[i + 2]) - 0x90));
      // With the loop's own increment this passes all three bytes of the digit.
      i += 2;
    } else {
      out += typed[i];
    }
  }
  // The replacements do not contain the kana they replace, so the inner loop ends.
  for (const auto& [kana, kanji] : {std::pair<std::string_view, std::string_view>{"ばんどうろ", "番道路"},
                                    {"ばんすいどう", "番水道"}})
    for (std::size_t at; (at = out.find(kana)) != std::string::npos;) out.replace(at, kana.size(), kanji);
  return out;
}

}  // namespace

std::optional<Place> findPlace(Game game, std::string_view typed) {
  const std::string form = tableForm(typed);
  const std::string_view text = form;
  int number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number: "101" is looked up by area number, while "101番道路" stops at
  // the first kanji and is compared as a name. A number too large for int is also treated as a
  // name.
  const bool byNumber = !text.empty() && ec == std::errc() && end == text.data() + text.size();
  for (const Place& p : places(game))
    if (byNumber ? p.number == number : p.nameEn == text || p.nameJa == text) return p;
  return std::nullopt;
}

namespace {

// "Route 2" of "Route 2 (south, towards Viridian City)": the location before its area.
std::string_view locationPart(std::string_view name) { return name.substr(0, name.find(" (")); }

// The Japanese name begins with the location and a space before its area
// ("テンガンざん 2F").
bool isAreaOf(std::string_view nameJa, std::string_view location) {
  // The size test comes first because it guards the index. The space keeps a location from
  // matching a longer word that begins with it; a name equal to the location is left to the
  // caller's own comparison.
  return nameJa.size() > location.size() && nameJa.starts_with(location) && nameJa[location.size()] == ' ';
}

}  // namespace

std::vector<Place> placesNamed(Game game, std::string_view typed) {
  const std::string text = tableForm(typed);
  std::vector<Place> out;
  for (const Place& p : places(game))
    if (p.nameEn == text || p.nameJa == text || locationPart(p.nameEn) == text || isAreaOf(p.nameJa, text))
      out.push_back(p);
  return out;
}

std::vector<std::string> closestPlaceNames(Game game, std::string_view typed, std::size_t count) {
  const std::string form = tableForm(typed);
  const std::string_view text = form;
  // (does not begin with the text, distance): names that begin with it first.
  std::vector<std::pair<std::pair<bool, std::size_t>, std::string>> scored;
  // false sorts before true, so a name beginning with the text comes ahead of a closer one that
  // does not.
  const auto score = [&](std::string_view name) { return std::pair(!name.starts_with(text), editDistance(text, name)); };
  for (const Place& p : places(game)) {
    scored.push_back({score(p.nameEn), std::string(p.nameEn)});
    if (p.nameJa != p.nameEn) scored.push_back({score(p.nameJa), std::string(p.nameJa)});
  }
  // A stable sort keeps names of equal score in the order of the game's places.
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> names;
  // Places can share a name, so repeats are dropped here, and fewer than count names may come
  // back.
  for (std::size_t k = 0; k < scored.size() && names.size() < count; ++k)
    if (std::find(names.begin(), names.end(), scored[k].second) == names.end()) names.push_back(scored[k].second);
  return names;
}

std::vector<EncounterKind> kindsAt(Game game, int place) {
  std::vector<EncounterKind> out;
  const int index = placeIndex(place);
  const auto [first, last] = tablesOf(game);
  for (const EncounterTableRecord* t = first; t != last; ++t)
    if (t->place == index) out.push_back(static_cast<EncounterKind>(t->kind));
  return out;
}

EncounterConditions conditionsOf(Game game, int place, EncounterKind kind) {
  EncounterConditions c;
  const EncounterTableRecord* t = tableOf(game, place, kind);
  if (!t) return c;
  // One row naming a condition is enough to set its flag, even a row that requires the condition
  // to be absent (swarm or radar value 2).
  for (std::uint32_t k = t->firstRow; k < t->firstRow + t->rowCount; ++k) {
    const unsigned when = tables::kEncounterRows[k].when;
    c.time = c.time || fieldOf(when, kTime) != 0;
    c.swarm = c.swarm || fieldOf(when, kSwarm) != 0;
    c.radar = c.radar || fieldOf(when, kRadar) != 0;
    c.dualSlot = c.dualSlot || fieldOf(when, kDualSlot) != 0;
    c.radio = c.radio || fieldOf(when, kRadio) != 0;
    c.tree = c.tree || fieldOf(when, kTree) != 0;
  }
  return c;
}

std::optional<EncounterTable> encounterTable(Game game, int place, EncounterKind kind,
                                             const EncounterSettings& s) {
  const EncounterTableRecord* t = tableOf(game, place, kind);
  if (!t) return std::nullopt;
  // The values stand in the same order as fields below, since one index reads both. Swarm and
  // radar are 1 when on and 2 when off, not 0, because 0 in a row means no condition. Games
  // without a time of day are held at Day, whatever the settings say.
  const int wanted[] = {hasTimeOfDay(game) ? static_cast<int>(s.time) : static_cast<int>(EncounterSettings::Time::Day),
                        s.swarm ? 1 : 2,
                        s.radar ? 1 : 2,
                        static_cast<int>(s.dualSlot),
                        static_cast<int>(s.radio),
                        static_cast<int>(s.tree)};
  const Field fields[] = {kTime, kSwarm, kRadar, kDualSlot, kRadio, kTree};
  EncounterTable table;
  table.rate = t->rate;
  // Each slot takes the row whose conditions all hold and that names the
  // most of them: a swarm or radar row replaces the slot's plain one.
  for (int slot = 0; slot < t->slots; ++slot) {
    const tables::EncounterRow* best = nullptr;
    // Starting at -1 lets a row without conditions, which counts 0, be chosen.
    int bestConditions = -1;
    for (std::uint32_t k = t->firstRow; k < t->firstRow + t->rowCount; ++k) {
      const tables::EncounterRow& row = tables::kEncounterRows[k];
      if (row.slot != slot) continue;
      int conditions = 0;
      bool holds = true;
      for (std::size_t f = 0; f < std::size(fields); ++f) {
        const int v = fieldOf(row.when, fields[f]);
        if (v == 0) continue;
        ++conditions;
        holds = holds && v == wanted[f];
      }
      // With a plain row (when = 0) and a swarm row (when = 4, swarm value 1), a swarm makes both
      // hold and 1 condition beats 0; without one, 1 differs from the wanted 2 and the plain row
      // stays. On a tie the earlier row is kept.
      if (holds && conditions > bestConditions) {
        best = &row;
        bestConditions = conditions;
      }
    }
    // A slot with no row that holds is left out, so entries can be shorter than the slot count;
    // use the slot number stored in the entry, not its position.
    if (best) table.entries.push_back({slot, best->species, best->minLevel, best->maxLevel});
  }
  return table;
}

}  // namespace velmora::data
