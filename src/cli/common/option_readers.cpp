/*
 * Turns option text into typed values and refuses bad input by throwing UsageError with the
 * option's name in front. Many of the functions are readers taking the text and that name, the
 * form addOption calls while parsing. Rules that span several options cannot be tested then, so
 * trainerOf, placeOf and settingsOf run afterwards on the filled TrainerOptions or PlaceOptions.
 * Those structs are bound by reference when the options are added and must stay alive until
 * parsing is done.
 */
#include "cli/common/option_readers.h"

#include <algorithm>

#include "core/data/pokedex.h"
#include "core/text/strprintf.h"

namespace velmora::cli {

using data::EncounterSettings;

u32 seedOf(const std::string& text, const std::string& name) { return readSeed(text, name); }
IvRanges ivsOf(const std::string& text, const std::string& name) { return readIvRanges(text, name); }
std::optional<int> natureOf(const std::string& text, const std::string& name) { return readNature(text, name); }
Date dateOf(const std::string& text, const std::string& name) { return readDate(text, name); }

// data::gameOfId decides what is accepted, while the message lists the games by hand; a game added
// there has to be added to this text too, and to gen4GameOf's if it is not a GBA game.
data::Game gameOf(const std::string& text, const std::string& name) {
  if (const auto game = data::gameOfId(text)) return *game;
  throw UsageError(name + " must be ruby, sapphire, emerald, firered, leafgreen, diamond, pearl, platinum, "
                          "heartgold or soulsilver: " + text);
}

data::EncounterKind kindOf(const std::string& text, const std::string& name) {
  if (text == "land") return data::EncounterKind::Grass;  // the GBA tools' word for the same kind
  if (const auto kind = data::kindOfId(text)) return *kind;
  throw UsageError(name + " must be grass (or land), surf, old-rod, good-rod, super-rod, rock-smash, headbutt, "
                          "bug-contest, honey-tree or radar: " + text);
}

// A GBA game's id is recognised and then turned down, so it gets the same message as an unknown
// word.
data::Game gen4GameOf(const std::string& text, const std::string& name) {
  if (const auto game = data::gameOfId(text); game && !data::isGbaGame(*game)) return *game;
  throw UsageError(name + " must be diamond, pearl, platinum, heartgold or soulsilver: " + text);
}

// Tells three failures apart. With lastSpecies 386, the text 400 is answered with the range 1 to
// 386, the name of species 400 with a note that it is not in these games, and an unknown word with
// the nearest names.
int speciesNumberOf(const std::string& text, const std::string& name, int lastSpecies) {
  if (const auto s = data::findSpecies(text); s && s->number <= lastSpecies) return s->number;
  // A number (or nothing) is no name to suggest others for.
  const bool number = text.find_first_not_of("+-0123456789") == std::string::npos;
  if (number)
    throw UsageError(name + ": a species is a national number from 1 to " + std::to_string(lastSpecies) +
                     ", or a name: " + (text.empty() ? "(empty)" : text));
  // Looked up again without the limit: a hit here means the name is right but its number is past
  // lastSpecies, so suggesting similar names would mislead.
  if (const auto s = data::findSpecies(text))
    throw UsageError(name + ": " + std::string(s->nameEn) + " is not in these games (national numbers 1 to " +
                     std::to_string(lastSpecies) + ")");
  throw UsageError(name + ": no species " + text + "; the nearest names are " + joined(data::closestSpeciesNames(text)));
}

// The whole text must match, in upper case, so text[0] is the complete answer.
std::optional<char> genderOf(const std::string& text, const std::string& name) {
  if (text == "M" || text == "F" || text == "-") return text[0];
  throw UsageError(name + " must be M, F or -: " + text);
}

// A name's position in hiddenPowerTypeNames is the type's number, so both spellings give the same
// value. Only plain digits go on to readNumber with its range 0 to 15; signed text such as -1
// falls through to the message that lists the names.
std::optional<int> hiddenPowerTypeOf(const std::string& text, const std::string& name) {
  if (const std::size_t i = hiddenPowerTypeNames.find(text); i < hiddenPowerTypeNames.size()) return static_cast<int>(i);
  if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
    return static_cast<int>(readNumber(text, 0, 15, name));
  std::string all;
  for (std::size_t i = 0; i < hiddenPowerTypeNames.size(); ++i)
    all += (i ? ", " : "") + std::string(hiddenPowerTypeNames[i]);
  throw UsageError(name + " must be a type's Japanese name (" + all + ") or its number 0 to 15: " + text);
}

Ivs parentOf(const std::string& text, const std::string& name) {
  const StatRow row = readStatRow(text, 0, 31, name);
  Ivs ivs{};
  // The row is in typed order, while Ivs is indexed by stat slot. kDisplayOrder[k] is the slot of
  // the k-th typed value, so the fourth number, Sp. Atk, lands in slot kDisplayOrder[3].
  for (std::size_t k = 0; k < 6; ++k) ivs[static_cast<std::size_t>(kDisplayOrder[k])] = static_cast<u32>(row[k]);
  return ivs;
}

// The tests run from the parent to the egg, so each refusal names the option to change: first the
// parent itself, then Ditto, then whether it breeds, then the incense.
int eggSpeciesOf(const std::string& text, bool incense, int lastSpecies) {
  const int parent = speciesNumberOf(text, "--species", lastSpecies);
  const std::string name(data::species(parent)->nameEn);
  if (parent == data::kDitto) throw UsageError("--species: Ditto gives the other parent's egg; name that parent");
  const auto egg = data::eggSpecies(parent, incense);
  if (!egg) throw UsageError("--species: " + name + " cannot breed");
  // An incense that would make no difference to this family is refused rather than ignored.
  if (incense && !data::eggNeedsIncense(parent))
    throw UsageError("--incense: " + name + "'s family has no baby that needs an incense");
  // The parent passing its own limit says nothing about the egg, since a baby can have a higher
  // number than its parent: with lastSpecies 386, an egg numbered 446 is refused here.
  if (*egg > lastSpecies)
    throw UsageError("--incense: " + name + "'s incense baby is not in this game");
  return *egg;
}

// Each piece sets one bit, so order and repeats do not matter: 0,3,3 gives 1 | 8 | 8 = 9.
std::uint32_t naturesOf(const std::string& text, const std::string& name) {
  std::uint32_t mask = 0;
  std::size_t at = 0;
  while (true) {
    const std::size_t comma = text.find(',', at);
    // The last piece runs to the end of the text. After a trailing comma, or for an empty text, it
    // is empty and still goes to readNature.
    mask |= 1u << readNature(text.substr(at, comma == std::string::npos ? std::string::npos : comma - at), name);
    if (comma == std::string::npos) return mask;
    at = comma + 1;
  }
}

// Slots keep the order typed, which gives each its index: 16:2-4,19:3 becomes species 16 at levels
// 2 to 4, then species 19 with both levels 3. The entries are checked one by one; their number is
// left to the caller.
std::vector<Slot> readSlots(const std::string& text, const std::string& name, int lastSpecies) {
  std::vector<Slot> slots;
  std::size_t at = 0;
  while (true) {
    const std::size_t comma = text.find(',', at);
    const std::string one = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    const std::size_t colon = one.find(':');
    // This also catches the empty piece left by a trailing comma, as it has no colon.
    if (colon == std::string::npos) throw UsageError(name + " must be DEX:MIN-MAX,... : " + one);
    Slot s;
    s.species = static_cast<int>(readNumber(one.substr(0, colon), 1, lastSpecies, name));
    const std::string levels = one.substr(colon + 1);
    // A dash selects the MIN-MAX form; a single level fills both ends, so users of a Slot need no
    // separate case for it.
    if (levels.find('-') != std::string::npos) {
      const auto [lo, hi] = readSpan(levels, 1, 100, name);
      s.minLevel = static_cast<int>(lo);
      s.maxLevel = static_cast<int>(hi);
    } else {
      s.minLevel = s.maxLevel = static_cast<int>(readNumber(levels, 1, 100, name));
    }
    slots.push_back(s);
    if (comma == std::string::npos) return slots;
    at = comma + 1;
  }
}

// The IDs are optionals so that an ID of 0 that was typed can be told from one not given, which
// trainerOf and trainerFor depend on.
void addTrainerOptions(CLI::App& app, TrainerOptions& t) {
  addOption<std::optional<std::uint16_t>>(app, "--tid", t.tid, numberAs<std::uint16_t>(0, 65535), "the trainer ID", "T");
  addOption<std::optional<std::uint16_t>>(app, "--sid", t.sid, numberAs<std::uint16_t>(0, 65535), "the secret ID", "S");
}

Trainer trainerOf(const TrainerOptions& t) {
  // Exactly one ID given is an error naming the missing one. With neither given, the result is
  // 0/0, so callers for whom that matters go through trainerFor.
  if (t.tid.has_value() != t.sid.has_value()) throw UsageError(t.tid ? "--sid: needed with --tid" : "--tid: needed with --sid");
  return {t.tid.value_or(0), t.sid.value_or(0)};
}

Trainer trainerFor(const TrainerOptions& t, const std::string& option) {
  // Only the absence of both IDs is handled here; half a pair passes on to trainerOf, which names
  // the missing option.
  if (!t.tid && !t.sid) throw UsageError(option + ": needs --tid and --sid (it depends on the trainer's IDs)");
  return trainerOf(t);
}

// The options write straight into o. --location is returned so that the caller can decide whether
// it is required.
CLI::Option* addPlaceOptions(CLI::App& app, PlaceOptions& o) {
  CLI::Option* location =
      addText(app, "--location", o.location, "a place's name (English or Japanese) or number", "NAME|NUMBER");
  using Time = EncounterSettings::Time;
  // Time is kept as an optional outside o.settings, so settingsOf can tell a typed --time from the
  // default and refuse it for a game without a clock.
  addOption<std::optional<Time>>(
      app, "--time", o.time,
      [](const std::string& text, const std::string& name) {
        return oneOf<Time>(text, name, {{"morning", Time::Morning}, {"day", Time::Day}, {"night", Time::Night}});
      },
      "the time of day", "morning|day|night");
  app.add_flag("--swarm", o.swarm, "a swarm today");
  app.add_flag("--radar", o.radar, "the Poké Radar on");
  using Radio = EncounterSettings::Radio;
  // Leaving this out keeps the value already in o.settings; settingsOf takes anything but Off as a
  // sign that the option was given.
  addOption<Radio>(
      app, "--radio", o.settings.radio,
      [](const std::string& text, const std::string& name) {
        return oneOf<Radio>(text, name, {{"hoenn", Radio::Hoenn}, {"sinnoh", Radio::Sinnoh}});
      },
      "the radio's Hoenn or Sinnoh sound", "hoenn|sinnoh");
  using Slot2 = EncounterSettings::DualSlot;
  addOption<Slot2>(
      app, "--dual-slot", o.settings.dualSlot,
      [](const std::string& text, const std::string& name) {
        return oneOf<Slot2>(text, name,
                            {{"ruby", Slot2::Ruby}, {"sapphire", Slot2::Sapphire}, {"emerald", Slot2::Emerald},
                             {"firered", Slot2::FireRed}, {"leafgreen", Slot2::LeafGreen}});
      },
      "the GBA game in the second slot", "GAME");
  using Tree = EncounterSettings::Tree;
  // This reader can fill two fields. common and rare set the headbutt tree; any other word is
  // accepted for now, kept in o.honeyTree, and Common is returned only because a Tree value is
  // needed. The lambda holds o by reference, so o must not move before parsing.
  addOption<Tree>(
      app, "--tree", o.settings.tree,
      [&o](const std::string& text, const std::string& name) {
        if (text == "common" || text == "rare") return oneOf<Tree>(text, name, {{"common", Tree::Common}, {"rare", Tree::Rare}});
        o.honeyTree = text;  // a honey tree's: checked with --encounter honey-tree
        return Tree::Common;
      },
      "the headbutt tree (common by default); with --encounter honey-tree the honey tree (0-20 or a name)",
      "common|rare|TREE");
  return location;
}

// Digits alone are a place number and anything else a name. A number identifies one place and is
// returned whether or not the place has the kind; the kind only helps choose among places that
// share a name.
data::Place placeOf(data::Game game, const PlaceOptions& o, data::EncounterKind kind) {
  const std::string id(data::gameId(game));
  const bool number = !o.location.empty() && o.location.find_first_not_of("0123456789") == std::string::npos;
  if (number) {
    if (const auto place = data::findPlace(game, o.location)) return *place;
    throw UsageError("--location: " + id + " has no place number " + o.location + " (velmora-cli locations lists them)");
  }
  const std::vector<data::Place> named = data::placesNamed(game, o.location);
  if (named.empty())
    throw UsageError("--location: " + id + " has no place " + o.location + "; the nearest names are " +
                     joined(data::closestPlaceNames(game, o.location)));
  // A name that several areas share is taken when one of them has the kind.
  std::vector<data::Place> withKind;
  for (const data::Place& p : named) {
    const auto kinds = data::kindsAt(game, p.number);
    if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) withKind.push_back(p);
  }
  // Take a name shared by three areas. If one has the kind, it is returned; if two have it, the
  // message lists those two; if none has it, it lists all three. A name borne by a single place is
  // returned even without the kind, so the caller can report which kinds the place has.
  if (withKind.size() == 1 || (withKind.empty() && named.size() == 1)) return withKind.empty() ? named[0] : withKind[0];
  std::string list;
  for (const data::Place& p : withKind.empty() ? named : withKind)
    list += (list.empty() ? "" : ", ") + std::to_string(p.number) + " " + std::string(p.nameEn);
  throw UsageError("--location: " + o.location + " is several places in " + id + "; give one by number: " + list);
}

// All the refusals come before the copy is made, so a result is returned only when the options
// tested here fit the game.
EncounterSettings settingsOf(data::Game game, const PlaceOptions& o) {
  using data::Game;
  const std::string id(data::gameId(game));
  const bool dppt = game == Game::Diamond || game == Game::Pearl || game == Game::Platinum;
  const bool hgss = game == Game::HeartGold || game == Game::SoulSilver;
  // Presence is what counts: --time day is refused too when the game has no clock, even though it
  // might change nothing.
  if (o.time && !data::hasTimeOfDay(game)) throw UsageError("--time: " + id + " has no clock");
  // An option the game does not have is refused, not ignored.
  if (o.radar && !dppt) throw UsageError("--radar: only Diamond, Pearl and Platinum have the Poké Radar, not " + id);
  if (o.swarm && data::isGbaGame(game)) throw UsageError("--swarm: the GBA games have no swarms");
  if (o.settings.radio != EncounterSettings::Radio::Off && !hgss)
    throw UsageError("--radio: only HeartGold and SoulSilver have the radio's sounds, not " + id);
  if (o.settings.dualSlot != EncounterSettings::DualSlot::None && !dppt)
    throw UsageError("--dual-slot: only Diamond, Pearl and Platinum read the GBA slot, not " + id);
  // Radio, dual slot and tree were parsed into o.settings and come along with the copy. Time,
  // swarm and radar are held beside it and have to be carried over; swarm and radar overwrite
  // whatever o.settings had for them.
  EncounterSettings s = o.settings;
  if (o.time) s.time = *o.time;
  s.swarm = o.swarm;
  s.radar = o.radar;
  return s;
}

// Gives an empty string when the place has no kinds. The order is that of data::kindsAt, and the
// text serves both as a CSV column and inside a refusal.
std::string kindsText(data::Game game, int place) {
  std::string out;
  for (const auto k : data::kindsAt(game, place)) {
    if (!out.empty()) out += ' ';
    out += data::kindId(k);
  }
  return out;
}

// Pads with zeros, so 0x1A prints as 0000001A and seeds line up in a column.
std::string hex8(u32 v) { return strprintf("%08X", v); }

// Picks each value by its stat constant rather than by a running index, so the columns keep the
// displayed order whatever the slot order of Ivs.
std::string ivColumns(const Ivs& ivs) {
  return strprintf("%u,%u,%u,%u,%u,%u", ivs[kHp], ivs[kAttack], ivs[kDefense], ivs[kSpAttack], ivs[kSpDefense],
                   ivs[kSpeed]);
}

// The separator is added only once out has text, so an empty list gives an empty string and a
// single name stands alone.
std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) {
    if (!out.empty()) out += ", ";
    out += n;
  }
  return out;
}

}  // namespace velmora::cli
