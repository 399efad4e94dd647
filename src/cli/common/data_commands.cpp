/*
 * Registers subcommands that print species, encounter tables and places as CSV. Each registration
 * declares its options and hands the program a callback, which does the lookup and printing once
 * the command line has been parsed. The parsed values live in storage owned by a shared_ptr that
 * the callback captures by value, so they outlive the registering function. In the species and
 * encounters callbacks, the lookups that can throw UsageError come before the header row, so
 * refused input prints no partial table.
 */
#include "cli/common/data_commands.h"

#include "cli/common/arguments.h"
#include "cli/common/option_readers.h"
#include "core/data/encounters.h"
#include "core/data/pokedex.h"

namespace velmora::cli {
namespace {

using data::EncounterSettings;

void addSpecies(Program& p) {
  auto name = std::make_shared<std::string>();
  CLI::App& app = p.add("species", "A species' names, base stats, gender threshold and types",
                        "  The species of a national number (1-493) or a Japanese or English name, as of\n"
                        "  Generation 4. Prints number,name_ja,name_en,hp,atk,def,spa,spd,spe,gender_threshold,type1,type2.");
  addText(app, "SPECIES", *name, "a number 1-493, or a name", "N|NAME")->required();
  p.setRun("species", [name, &io = p.io()] {
    // speciesNumberOf throws unless the text resolves to a species, so the number passed on is a
    // known one and the result is dereferenced below without a test.
    const auto s = data::species(speciesNumberOf(*name, "SPECIES"));
    io.out << "number,name_ja,name_en,hp,atk,def,spa,spd,spe,gender_threshold,type1,type2\n"
           << s->number << ',' << s->nameJa << ',' << s->nameEn;
    // The values go out in stored order, so s->base has to keep the order hp,atk,def,spa,spd,spe
    // that the header promises.
    for (const int b : s->base) io.out << ',' << b;
    io.out << ',' << s->genderThreshold << ',' << s->type1 << ',' << s->type2 << '\n';
    return 0;
  });
}

void addEncounters(Program& p) {
  // game and kind belong to required options, so their initial values only keep the fields defined
  // until parsing replaces them.
  struct Args {
    data::Game game = data::Game::Diamond;
    PlaceOptions place;
    data::EncounterKind kind = data::EncounterKind::Grass;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("encounters", "The encounter slots of a place",
                        "  The slots of the place in the game's order (from 0) with their species and levels.\n"
                        "  KIND: grass (or land; and caves), surf, old-rod, good-rod, super-rod, rock-smash, headbutt,\n"
                        "  bug-contest. --time is day by default in the games with a clock.\n"
                        "  Prints slot,species,name_ja,min_level,max_level.");
  addOption<data::Game>(app, "--game", a->game, gameOf, "the game", "GAME")->required();
  addPlaceOptions(app, a->place)->required();
  addOption<data::EncounterKind>(app, "--encounter", a->kind, kindOf, "the kind of encounter", "KIND")->required();
  p.setRun("encounters", [a, &io = p.io()] {
    const std::string game(data::gameId(a->game));
    // The kind is needed here because a name shared by several areas is settled by which of them
    // has that kind.
    const data::Place place = placeOf(a->game, a->place, a->kind);
    const EncounterSettings s = settingsOf(a->game, a->place);
    const auto table = data::encounterTable(a->game, place.number, a->kind, s);
    // placeOf does not guarantee the kind: a place given by number, or the sole bearer of a name,
    // comes back without it. That case ends here, with the kinds the place does have.
    if (!table) {
      std::string message = "--encounter: ";
      message.append(place.nameEn).append(" has no ").append(data::kindId(a->kind)).append(" in ").append(game);
      throw UsageError(message.append("; it has ").append(kindsText(a->game, place.number)));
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
                        "  Every place of the game with encounters, with the kinds it has.\n"
                        "  Prints number,name_en,name_ja,kinds.");
  addOption<data::Game>(app, "--game", *game, gameOf, "the game", "GAME")->required();
  p.setRun("locations", [game, &io = p.io()] {
    io.out << "number,name_en,name_ja,kinds\n";
    for (const data::Place& place : data::places(*game)) {
      // kindsText separates the kinds with spaces, so they stay within one CSV column.
      io.out << place.number << ',' << csvField(place.nameEn) << ',' << csvField(place.nameJa) << ','
             << kindsText(*game, place.number) << '\n';
      // Ends the listing once io no longer writes, instead of formatting the remaining places; the
      // run still returns 0.
      if (!io.writing()) break;
    }
    return 0;
  });
}

}  // namespace

void addDataCommands(Program& p) {
  addSpecies(p);
  addEncounters(p);
  addLocations(p);
}

}  // namespace velmora::cli
