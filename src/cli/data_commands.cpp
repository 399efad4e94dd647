/*
 * Puts three lookup subcommands on a Program: species data, the encounter slots of a place, and
 * the places of a game. Each add function makes a shared holder for the option values, ties the
 * options to it and gives setRun a lambda that keeps the holder alive. Parsing fills the holder,
 * and the lambda then asks the data layer and prints CSV. Text that names nothing known ends in a
 * UsageError, thrown before the CSV header goes out.
 */
#include "cli/data_commands.h"

#include "cli/arguments.h"
#include "data/encounters.h"
#include "data/pokedex.h"

namespace velmora::cli {
namespace {

using data::EncounterSettings;

// A CSV field: quoted when it holds a comma or a quote.
std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"") == std::string_view::npos) return std::string(text);
  // Inside a quoted field each quote is doubled, so a"b,c comes out as "a""b,c".
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

// The separator goes in front of every name after the first, so an empty list gives an empty
// string and there is no trailing comma. The texts it builds end the "nearest names" messages.
std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) {
    if (!out.empty()) out += ", ";
    out += n;
  }
  return out;
}

// The kinds of encounter the game has at the place, space-separated.
std::string kindsText(data::Game game, int place) {
  std::string out;
  for (const auto k : data::kindsAt(game, place)) {
    // A space, not a comma, parts the ids: addLocations writes this text as one CSV field without
    // passing it through csvField.
    if (!out.empty()) out += ' ';
    out += data::kindId(k);
  }
  return out;
}

// Finds the value whose id equals the text exactly, letter case included. The ids passed over are
// gathered into the error message, which is complete only when none matched: "noon" for --time
// gives "--time must be morning|day|night: noon". Callers spell out T because it can't be deduced
// from the nested braces.
template <class T>
T oneOf(const std::string& text, const std::string& name, std::initializer_list<std::pair<const char*, T>> choices) {
  std::string all;
  for (const auto& [id, value] : choices) {
    if (text == id) return value;
    if (!all.empty()) all += '|';
    all += id;
  }
  throw UsageError(name + " must be " + all + ": " + text);
}

// The ids in the message are written out by hand, so a game added to the data layer needs its id
// added here too.
data::Game gameOf(const std::string& text, const std::string& name) {
  if (const auto game = data::gameOfId(text)) return *game;
  throw UsageError(name + " must be ruby, sapphire, emerald, firered, leafgreen, diamond, pearl, platinum, "
                          "heartgold or soulsilver: " + text);
}

void addSpecies(Program& p) {
  // Shared because addSpecies returns before the command runs: the lambda's copy of the pointer
  // keeps the string alive until then.
  auto name = std::make_shared<std::string>();
  CLI::App& app = p.add("species", "A species' names, base stats, gender threshold and types",
                        "velmora-cli species N|NAME\n"
                        "  The species of a national number (1-493) or a Japanese or English name, as of\n"
                        "  Generation 4. Prints number,name_ja,name_en,hp,atk,def,spa,spd,spe,gender_threshold,"
                        "type1,type2.");
  addText(app, "SPECIES", *name, "a number 1-493, or a name", "N|NAME")->required();
  p.setRun("species", [name, &io = p.io()] {
    const auto s = data::findSpecies(*name);
    if (!s) throw UsageError("SPECIES: no species " + *name + "; the nearest names are " + joined(data::closestSpeciesNames(*name)));
    io.out << "number,name_ja,name_en,hp,atk,def,spa,spd,spe,gender_threshold,type1,type2\n"
           << s->number << ',' << s->nameJa << ',' << s->nameEn;
    // The values go out in the order base holds them, which has to be the header's: hp, atk, def,
    // spa, spd, spe.
    for (const int b : s->base) io.out << ',' << b;
    io.out << ',' << s->genderThreshold << ',' << s->type1 << ',' << s->type2 << '\n';
    return 0;
  });
}

void addEncounters(Program& p) {
  struct Args {
    // Game and kind are only starting values, since --game and --encounter are both required.
    data::Game game = data::Game::Diamond;
    std::string location;
    data::EncounterKind kind = data::EncounterKind::Grass;
    // Kept apart from settings and optional, so that the run can tell a typed --time day from no
    // --time at all.
    std::optional<EncounterSettings::Time> time;
    bool swarm = false, radar = false;
    EncounterSettings settings;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("encounters", "The encounter slots of a place",
                        "velmora-cli encounters --game GAME --location NAME|NUMBER --encounter KIND\n"
                        "                       [--time morning|day|night] [--swarm] [--radar] [--radio hoenn|sinnoh]\n"
                        "                       [--dual-slot ruby|sapphire|emerald|firered|leafgreen] "
                        "[--tree common|rare]\n"
                        "  The slots of the place in the game's order (from 0) with their species and levels.\n"
                        "  KIND: grass (and caves), surf, old-rod, good-rod, super-rod, rock-smash, headbutt,\n"
                        "  bug-contest. --time is day by default in the games with a clock.\n"
                        "  Prints slot,species,name_ja,min_level,max_level.");
  addOption<data::Game>(app, "--game", a->game, gameOf, "the game", "GAME")->required();
  addText(app, "--location", a->location, "a place's name (English or Japanese) or number", "NAME|NUMBER")->required();
  addOption<data::EncounterKind>(
      app, "--encounter", a->kind,
      [](const std::string& text, const std::string& name) {
        if (const auto kind = data::kindOfId(text)) return *kind;
        throw UsageError(name + " must be grass, surf, old-rod, good-rod, super-rod, rock-smash, headbutt or "
                                "bug-contest: " + text);
      },
      "the kind of encounter", "KIND")
      ->required();
  using Time = EncounterSettings::Time;
  addOption<std::optional<Time>>(
      app, "--time", a->time,
      [](const std::string& text, const std::string& name) {
        return oneOf<Time>(text, name, {{"morning", Time::Morning}, {"day", Time::Day}, {"night", Time::Night}});
      },
      "the time of day", "morning|day|night");
  app.add_flag("--swarm", a->swarm, "a swarm today");
  app.add_flag("--radar", a->radar, "the Poké Radar on");
  using Radio = EncounterSettings::Radio;
  addOption<Radio>(
      app, "--radio", a->settings.radio,
      [](const std::string& text, const std::string& name) {
        return oneOf<Radio>(text, name, {{"hoenn", Radio::Hoenn}, {"sinnoh", Radio::Sinnoh}});
      },
      "the radio's Hoenn or Sinnoh sound", "hoenn|sinnoh");
  using Slot2 = EncounterSettings::DualSlot;
  addOption<Slot2>(
      app, "--dual-slot", a->settings.dualSlot,
      [](const std::string& text, const std::string& name) {
        return oneOf<Slot2>(text, name,
                            {{"ruby", Slot2::Ruby}, {"sapphire", Slot2::Sapphire}, {"emerald", Slot2::Emerald},
                             {"firered", Slot2::FireRed}, {"leafgreen", Slot2::LeafGreen}});
      },
      "the GBA game in the second slot", "GAME");
  using Tree = EncounterSettings::Tree;
  addOption<Tree>(
      app, "--tree", a->settings.tree,
      [](const std::string& text, const std::string& name) {
        return oneOf<Tree>(text, name, {{"common", Tree::Common}, {"rare", Tree::Rare}});
      },
      "the headbutt tree (common by default)", "common|rare");
  // The place is looked up first, then --time is checked against the game, then the table is
  // fetched, so the first of these to fail is the one reported.
  p.setRun("encounters", [a, &io = p.io()] {
    const std::string game(data::gameId(a->game));
    const auto place = data::findPlace(a->game, a->location);
    if (!place)
      throw UsageError("--location: " + game + " has no place " + a->location + "; the nearest names are " +
                       joined(data::closestPlaceNames(a->game, a->location)));
    // Only a typed --time is refused in a game without a clock; leaving it out is fine in every
    // game.
    if (a->time && !data::hasTimeOfDay(a->game)) throw UsageError("--time: " + game + " has no clock");
    // A copy takes the last few values, so the parsed options stay as they were. Without --time
    // the copy keeps the default time of EncounterSettings.
    EncounterSettings s = a->settings;
    if (a->time) s.time = *a->time;
    s.swarm = a->swarm;
    s.radar = a->radar;
    // The place's own number goes in, not the typed text, so a name and a number for the same
    // place reach the same table.
    const auto table = data::encounterTable(a->game, place->number, a->kind, s);
    // No table means the place lacks this kind of encounter. The message then lists the kinds it
    // does have, from kindsText, so the user can pick another.
    if (!table) {
      std::string message = "--encounter: ";
      message.append(place->nameEn).append(" has no ").append(data::kindId(a->kind)).append(" in ").append(game);
      throw UsageError(message.append("; it has ").append(kindsText(a->game, place->number)));
    }
    io.out << "slot,species,name_ja,min_level,max_level\n";
    for (const data::EncounterSlot& e : table->entries)
      io.out << e.slot << ',' << e.species << ',' << data::species(e.species)->nameJa << ',' << e.minLevel << ','
             << e.maxLevel << '\n';
    return 0;
  });
}

void addLocations(Program& p) {
  auto game = std::make_shared<data::Game>(data::Game::Diamond);
  CLI::App& app = p.add("locations", "The places of a game and their kinds of encounter",
                        "velmora-cli locations --game GAME\n"
                        "  Every place of the game with encounters, with the kinds it has.\n"
                        "  Prints number,name_en,name_ja,kinds.");
  addOption<data::Game>(app, "--game", *game, gameOf, "the game", "GAME")->required();
  p.setRun("locations", [game, &io = p.io()] {
    io.out << "number,name_en,name_ja,kinds\n";
    for (const data::Place& place : data::places(*game)) {
      // Place names go through csvField because a comma in a name would otherwise shift the
      // columns after it.
      io.out << place.number << ',' << csvField(place.nameEn) << ',' << csvField(place.nameJa) << ','
             << kindsText(*game, place.number) << '\n';
      // Asked after each row, so a long list stops soon after io reports that it is no longer
      // writing. The command still returns 0.
      if (!io.writing()) break;
    }
    return 0;
  });
}

}  // namespace

// The one function here that other files can call. The options point into holders owned by the run
// lambdas stored in p, so nothing has to be kept by the caller.
void addDataCommands(Program& p) {
  addSpecies(p);
  addEncounters(p);
  addLocations(p);
}

}  // namespace velmora::cli
