/*
 * Adds two subcommands that search the eggs of the GBA games: egg3 pairs held eggs with pickups,
 * and egg3-shiny lists Emerald's shiny held eggs. Both fill an EggOptions through addHeldOptions,
 * test it against the game with eggRules and turn it into a request with heldRequestOf; egg3 then
 * adds the pickup, the method and the parents. The gen3 search hands each egg to a row printer
 * that writes CSV, while a progress line controls the threads. The option checks all come before
 * the header, so bad usage leaves no partial CSV.
 */
#include "cli/gen3/egg3_commands.h"

#include <memory>

#include "cli/common/csv_out.h"
#include "cli/common/option_rules.h"
#include "cli/gen3/initial_seed_option.h"
#include "cli/common/option_readers.h"
#include "core/traits.h"
#include "gen3/egg.h"

namespace velmora::cli {
namespace {

using data::Game;
using Span = std::pair<std::int64_t, std::int64_t>;

// gameOfId also knows games that aren't for the GBA, so a word like diamond is found and then
// refused with the same message as an unknown one.
Game gbaGameOf(const std::string& text, const std::string& name) {
  if (const auto game = data::gameOfId(text); game && data::isGbaGame(*game)) return *game;
  throw UsageError(name + " must be ruby, sapphire, emerald, firered or leafgreen: " + text);
}

// What egg3 and egg3-shiny share: the held egg, the species, the trainer
// and the filters.
struct EggOptions {
  Game game = Game::Emerald;
  Span held{0, 0};
  // Optional, so that heldRequestOf can tell a missing value from a typed one and put in the
  // default itself.
  std::optional<std::int64_t> calibration, compatibility;
  std::optional<Span> redraws;
  std::optional<int> everstone;
  std::optional<u32> heldSeed;
  std::string species;
  bool incense = false;
  TrainerOptions trainer;
  EncounterFilter filter;
};

// Binds the options to the fields of o, which therefore has to live until the command has run;
// both callers pass an object that their run lambda shares. gba is true for egg3 and false for
// egg3-shiny, which leaves out --held-seed because it is for Emerald alone.
void addHeldOptions(CLI::App& app, EggOptions& o, bool gba) {
  addOption<Game>(app, "--game", o.game, gbaGameOf, "the game", "GAME")->required();
  addOption<Span>(app, "--held-advances", o.held, spanIn(0, 0xFFFFFFFFLL),
                  "the held egg's advances (Emerald: frame - calibration - 3 x redraws)", "A-B")
      ->required();
  addOption<std::optional<std::int64_t>>(
      app, "--calibration", o.calibration,
      [](const std::string& t, const std::string& n) { return std::optional<std::int64_t>(readNumber(t, 0, 65535, n)); },
      "Emerald: the VBlank calibration (18)", "N");
  addOption<std::optional<Span>>(
      app, "--redraws", o.redraws,
      [](const std::string& t, const std::string& n) { return std::optional<Span>(readSpan(t, 0, 1000, n)); },
      "Emerald: the redraws (0-0)", "A-B");
  addOption<std::optional<std::int64_t>>(
      app, "--compatibility", o.compatibility,
      [](const std::string& t, const std::string& n) -> std::optional<std::int64_t> {
        const std::int64_t c = readNumber(t, 0, 100, n);
        // readNumber only checks the outer limits. 60 gets past it and is refused here, since just
        // three values have a meaning.
        if (c != 20 && c != 50 && c != 70) throw UsageError(n + " must be 20, 50 or 70: " + t);
        return c;
      },
      "20, 50 or 70 (70)", "N");
  addOption<std::optional<int>>(app, "--everstone", o.everstone, natureOf,
                                "Emerald: the nature of the parent holding an Everstone", "NATURE");
  if (gba) {
    addOption<std::optional<u32>>(
        app, "--held-seed", o.heldSeed,
        [](const std::string& t, const std::string& n) { return std::optional<u32>(seedOf(t, n)); },
        "Ruby to LeafGreen: the held egg's initial seed (Ruby/Sapphire: 05A0)", "S");
  }
  addText(app, "--species", o.species, "the mother (or the parent beside Ditto): a number 1-386, or a name", "N|NAME");
  app.add_flag("--incense", o.incense, "a parent holds the family's incense");
  addTrainerOptions(app, o.trainer);
  addOption<std::uint32_t>(app, "--nature", o.filter.natures, naturesOf, "natures (names or 0 to 24)", "NAME,...");
  addOption<std::optional<char>>(app, "--gender", o.filter.gender, genderOf, "the gender: M, F or - (genderless)",
                                 "M|F|-");
  addOption<std::optional<int>>(
      app, "--ability", o.filter.ability,
      [](const std::string& t, const std::string& n) -> std::optional<int> { return static_cast<int>(readNumber(t, 0, 1, n)); },
      "the ability slot, 0 or 1", "0|1");
}

// Which options apply in which game, for egg3 and egg3-shiny.
const OptionRules<Game>& eggRules() {
  // Built once, on the first call, and shared by both commands. Each option belongs either to
  // Emerald or to the other four games, so two opposite tests are enough.
  static const OptionRules<Game> rules = [] {
    OptionRules<Game> r;
    const auto emerald = [](const Game& g) { return g == Game::Emerald; };
    const auto others = [](const Game& g) { return g != Game::Emerald; };
    r.rule("--calibration", "in Emerald (its VBlank generator)", emerald)
        .rule("--redraws", "in Emerald", emerald)
        .rule("--everstone", "in Emerald (the other games pass no nature on)", emerald)
        .rule("--held-seed", "in Ruby to LeafGreen (Emerald's eggs come from seed 0)", others)
        .rule("--pickup-seed", "in Ruby to LeafGreen (Emerald's IVs come from seed 0)", others);
    return r;
  }();
  return rules;
}

// The request of the held options.
gen3::EggRequest heldRequestOf(const EggOptions& o) {
  // The incense matters only in choosing the egg's species. Without --species the flag would have
  // no effect, so it is refused instead of being dropped silently.
  if (o.incense && o.species.empty()) throw UsageError("--incense: needs --species");
  gen3::EggRequest r;
  r.game = o.game;
  // The option reader limits both ends to 0xFFFFFFFF, so the casts lose nothing.
  r.minHeld = static_cast<std::uint32_t>(o.held.first);
  r.maxHeld = static_cast<std::uint32_t>(o.held.second);
  r.calibration = static_cast<int>(o.calibration.value_or(gen3::kEggCalibration));
  // Without --redraws the defaults of EggRequest stay in place.
  if (o.redraws) {
    r.minRedraws = static_cast<int>(o.redraws->first);
    r.maxRedraws = static_cast<int>(o.redraws->second);
  }
  r.compatibility = static_cast<int>(o.compatibility.value_or(70));
  r.everstone = o.everstone;
  // What a missing seed means depends on the game: by the usage text Ruby and Sapphire fall back
  // to 05A0, while FireRed and LeafGreen need one. The option's name goes along for the message.
  r.heldSeed = gbaInitialSeed(o.game, o.heldSeed, "--held-seed");
  // 0 stands for no species given.
  r.species = o.species.empty() ? 0 : eggSpeciesOf(o.species, o.incense, gen3::kLastGbaSpecies);
  r.trainer = trainerOf(o.trainer);
  return r;
}

// Accepts mixed for every game, because a reader sees only its own text and not --game. The run of
// egg3 refuses it for Emerald.
gen3::EggMethod eggMethodOf(const std::string& text, const std::string& name) {
  return oneOf<gen3::EggMethod>(text, name,
                                {{"normal", gen3::EggMethod::Normal}, {"split", gen3::EggMethod::Split},
                                 {"alternate", gen3::EggMethod::Alternate}, {"mixed", gen3::EggMethod::Mixed}});
}

void addEgg3(Program& p) {
  struct Args {
    EggOptions o;
    Span pickup{0, 0};
    std::optional<u32> pickupSeed;
    gen3::EggMethod method = gen3::EggMethod::Normal;
    Ivs parentA{}, parentB{};
    unsigned threads = 1;
  };
  // Shared with the run lambda, because the options write into it after addEgg3 has returned.
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add(
      "egg3", "GBA eggs: the held egg's PID with the IVs at pickup",
      "  Every held egg of the held advances with every pickup of the pickup advances. Emerald: held\n"
      "  advances are the frame less the calibration (18) and 3 frames a redraw, and the IVs come\n"
      "  from seed 0; Ruby, Sapphire, FireRed, LeafGreen: advances from the held and pickup seeds (Ruby/Sapphire: 16 bits, 05A0 by default; FireRed/LeafGreen: needed), the\n"
      "  PID's high half drawn at pickup, and the mixed method too. --species is the mother (or the parent\n"
      "  beside Ditto); the egg is its family's first stage. IVS: HP/ATK/DEF/SPA/SPD/SPE; an inherited IV\n"
      "  is written with its parent, 31A or 31B.\n"
      "  Prints held_advance,pickup_advance,redraws,pid,nature,ability,gender,shiny,hp,atk,def,spa,spd,spe.\n"
      "  shiny is 1 or 0 for the trainer of --tid and --sid, and - without them.");
  addHeldOptions(app, a->o, true);
  addOption<std::optional<u32>>(
      app, "--pickup-seed", a->pickupSeed,
      [](const std::string& t, const std::string& n) { return std::optional<u32>(seedOf(t, n)); },
      "Ruby to LeafGreen: the pickup's initial seed (Ruby/Sapphire: 05A0)", "S");
  addOption<Span>(app, "--pickup-advances", a->pickup, spanIn(0, 0xFFFFFFFFLL), "the pickup's advances", "C-D")
      ->required();
  addOption<gen3::EggMethod>(app, "--method", a->method, eggMethodOf, "normal, split, alternate or mixed", "METHOD")
      ->required();
  addOption<Ivs>(app, "--parent-a", a->parentA, parentOf, "the first parent's IVs (day-care order)", "IVS")->required();
  addOption<Ivs>(app, "--parent-b", a->parentB, parentOf, "the second parent's IVs", "IVS")->required();
  addOption<IvRanges>(app, "--ivs", a->o.filter.ivs, ivsOf, "the six IVs, each a or a-b", "IVS");
  app.add_flag("--shiny", a->o.filter.shinyOnly, "only shiny eggs");
  addOption<std::optional<int>>(app, "--hidden-power", a->o.filter.hiddenPowerType, hiddenPowerTypeOf,
                                "the hidden power's type (its Japanese name, or 0-15)", "TYPE");
  declareRules(p, "egg3", app, eggRules());
  addThreads(app, a->threads);
  p.setRun("egg3", [a, &app, &io = p.io()] {
    // The rules come first, so an option that doesn't fit the game is reported as such before its
    // value is used for anything.
    eggRules().check(app, a->o.game);
    gen3::EggRequest r = heldRequestOf(a->o);
    const bool emerald = r.game == Game::Emerald;
    // This has to wait until all options are read, since --method may come before --game on the
    // line.
    if (emerald && a->method == gen3::EggMethod::Mixed) throw UsageError("--method: mixed is not Emerald's");
    if (a->o.filter.shinyOnly) trainerFor(a->o.trainer, "--shiny");
    r.pickupSeed = gbaInitialSeed(r.game, a->pickupSeed, "--pickup-seed");
    r.minPickup = static_cast<std::uint32_t>(a->pickup.first);
    r.maxPickup = static_cast<std::uint32_t>(a->pickup.second);
    r.method = a->method;
    r.parentA = a->parentA;
    r.parentB = a->parentB;
    // Without a trainer ID there is nothing to judge shininess by, so the column shows - instead
    // of a 0 that would look like an answer.
    const bool shinyKnown = a->o.trainer.tid.has_value();
    CsvOut csv(io.out);
    csv << "held_advance,pickup_advance,redraws,pid,nature,ability,gender,shiny,hp,atk,def,spa,spd,spe\n";
    ProgressLine progress(io, "egg3", csv);
    // The printer writes to the out it is handed and not to csv, which leaves it to writeRows
    // where a row goes.
    gen3::forEachEgg(r, a->o.filter, writeRows<gen3::Egg>(io, csv, [&](CsvOut& out, const gen3::Egg& e) {
      out << e.heldAdvance << ',' << e.pickupAdvance << ',' << e.redraws << ',' << Hex8{e.pid} << ','
          << natureNames[static_cast<std::size_t>(e.nature)] << ',' << abilitySlot(e.pid) << ',' << e.gender << ','
          << ShinyCell{e.shiny, shinyKnown};
      // kDisplayOrder lists the slots in the order of the header. The same index is used for the
      // value and its origin, so a parent's letter stays with its own IV.
      for (const int slot : kDisplayOrder) {
        const auto i = static_cast<std::size_t>(slot);
        out << ',' << e.ivs[i];
        // The origin is printed as a character, so apart from Random its values have to be the
        // parents' letters: a 31 from the first parent prints as 31A, a random 31 as 31.
        if (e.from[i] != Inherited::Random) out << static_cast<char>(e.from[i]);
      }
      out << '\n';
    }), progress.control(a->threads));
    return 0;
  });
}

void addEgg3Shiny(Program& p) {
  auto o = std::make_shared<EggOptions>();
  CLI::App& app = p.add(
      "egg3-shiny", "Emerald's shiny held eggs over held advances and redraws",
      "  The held eggs that are shiny for the IDs, held advances outer, redraws inner.\n"
      "  Prints held_advance,redraws,pid,nature,ability,gender.");
  addHeldOptions(app, *o, false);
  declareRules(p, "egg3-shiny", app, eggRules());
  // EggOptions has no thread count, so this one gets its own shared holder.
  auto threads = std::make_shared<unsigned>(1);
  addThreads(app, *threads);
  p.setRun("egg3-shiny", [o, threads, &app, &io = p.io()] {
    // Tested before the rules, so that another game gets the pointer to egg3 and not a complaint
    // about a single option. In those games half of the PID is drawn at pickup, so a held egg
    // alone can't be called shiny.
    if (o->game != Game::Emerald)
      throw UsageError("--game: emerald only (the others' PIDs are whole only at pickup: use egg3 --shiny)");
    eggRules().check(app, o->game);
    // egg3 can do without IDs and print -, but here being shiny is what picks the rows, so the
    // trainer ID is needed.
    if (!o->trainer.tid) throw UsageError("--tid: needed with --sid for a shiny egg");
    const gen3::EggRequest r = heldRequestOf(*o);
    CsvOut csv(io.out);
    csv << "held_advance,redraws,pid,nature,ability,gender\n";
    ProgressLine progress(io, "egg3-shiny", csv);
    // There is no shiny column because each row is a shiny egg, and no IVs because they come with
    // the pickup, which this command doesn't search.
    gen3::forEachShinyEgg(r, o->filter, writeRows<gen3::Egg>(io, csv, [&](CsvOut& out, const gen3::Egg& e) {
      out << e.heldAdvance << ',' << e.redraws << ',' << Hex8{e.pid} << ','
          << natureNames[static_cast<std::size_t>(e.nature)] << ',' << abilitySlot(e.pid) << ',' << e.gender << '\n';
    }), progress.control(*threads));
    return 0;
  });
}

}  // namespace

// The entry point for the program's setup. Both commands register on the same Program, and their
// options stay alive through the lambdas given to setRun.
void addGbaEggCommands(Program& p) {
  addEgg3(p);
  addEgg3Shiny(p);
}

}  // namespace velmora::cli
