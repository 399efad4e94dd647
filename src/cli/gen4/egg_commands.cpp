/*
 * Registers three subcommands that turn a seed, or a minute of the clock, into CSV rows of eggs.
 * Each add function binds its options to an Args struct and gives setRun a closure that runs once
 * the command line has been read. The closure builds the gen4 request, writes the header, then
 * hands a row writer and a progress control to a gen4 forEach function, which drives the output.
 * Option groups, request building and the egg cells come from egg_options, so the egg searches
 * print the same columns.
 */
#include "cli/gen4/egg_commands.h"

#include <memory>

#include "cli/common/csv_out.h"
#include "cli/gen4/egg_options.h"
#include "cli/common/option_readers.h"
#include "core/data/pokedex.h"
#include "gen4/seed_times.h"
#include "gen4/egg.h"
#include "core/text/strprintf.h"

namespace velmora::cli {
namespace {

using Span = std::pair<std::int64_t, std::int64_t>;

// The seed is given, so the command only walks its advances, and the filter drops eggs without
// shifting the advance numbers of those that remain.
void addHeld(Program& p) {
  struct Args {
    u32 seed = 0;
    data::Game game = data::Game::Diamond;
    Span advances{0, 99};
    HeldOptions held;
  };
  // Shared, because the options write into these fields after this function has returned and the
  // closure reads them later still; a local Args would be gone by then. The closure's copy of the
  // pointer keeps it alive.
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("egg4-held", "The egg the Day-Care man holds at each advance",
                        "  The held egg of each advance (0-99 by default) of the Mersenne Twister seeded with SEED:\n"
                        "  advance 0 is its first output. --masuda: parents of two languages (up to four re-rolls\n"
                        "  for a shiny). --species is the mother (or the parent beside Ditto); the egg is the first\n"
                        "  stage of its family (Raichu: Pichu; Manaphy: Phione), its incense baby (Wynaut, Munchlax,\n"
                        "  ...) only with --incense. species is the egg's English name. Without --species, gender is\n"
                        "  that of a species half male, half female.\n"
                        "  --shiny, --nature, --gender and --ability keep only the eggs that have them.\n"
                        "  Prints advance,pid,rerolls,nature,ability,gender,species,shiny.\n"
                        "  shiny is 1 or 0 for the trainer of --tid and --sid, and - without them.");
  addOption<u32>(app, "SEED", a->seed, seedOf, "the seed, hexadecimal", "SEED")->required();
  addOption<data::Game>(app, "--game", a->game, gen4GameOf, "the game", "GAME")->required();
  // The bounds are those of a 32-bit unsigned number, so the casts in the closure lose nothing.
  addOption<Span>(app, "--advances", a->advances, spanIn(0, 0xFFFFFFFFLL), "the advances (0-99)", "MIN-MAX");
  addHeldOptions(app, a->held);
  p.setRun("egg4-held", [a, &io = p.io()] {
    // Built before the header is written: heldRequestOf throws UsageError on a bad mix of options,
    // and the output then stays empty instead of holding a lone header.
    const gen4::HeldEggRequest r = heldRequestOf(a->held);
    CsvOut csv(io.out);
    csv << "advance,pid,rerolls,nature,ability,gender,species,shiny\n";
    ProgressLine progress(io, "egg4-held", csv);
    // The filter travels apart from the request: the request says how eggs are made, the filter
    // which of them are shown. No thread count is passed here, and the row writer uses the csv
    // above directly.
    gen4::forEachHeldEgg(a->seed, static_cast<std::uint32_t>(a->advances.first),
                         static_cast<std::uint32_t>(a->advances.second), r, a->held.filter,
                         writeRows<gen4::HeldEgg>(io, [&](const gen4::HeldEgg& e) {
                           csv << e.advance << ',';
                           // Without --tid there is no trainer to be shiny for, so the flag makes
                           // the shiny cell a dash instead of 1 or 0.
                           writeHeldCells(csv, e, a->held.trainer.tid.has_value());
                           csv << '\n';
                         }),
                         progress.control());
    return 0;
  });
}

// Works like addHeld but follows the IVs instead of the PID; the two commands number their
// advances separately, and egg4-search is the one that joins them.
void addPickup(Program& p) {
  struct Args {
    u32 seed = 0;
    data::Game game = data::Game::Diamond;
    Span advances{0, 99};
    PickupOptions pickup;
    unsigned threads = 1;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("egg4-pickup", "The egg's IVs when it is picked up at each advance",
                        "  The IVs of an egg picked up at each advance (0-99 by default) of SEED, three inherited\n"
                        "  by each game's rule (Diamond, Pearl, Platinum may pick a stat twice). inherited: six\n"
                        "  letters in HP, Atk, Def, SpA, SpD, Spe order, A or B (the parent) or - (random).\n"
                        "  call: Elm's call E/K/P (HeartGold/SoulSilver), else Chatot's band L/ML/M/MH/H.\n"
                        "  --ivs (each a or a-b) and --hidden-power (a type, or 0-15) keep only the eggs that have them.\n"
                        "  Prints advance,hp,atk,def,spa,spd,spe,inherited,call.");
  addOption<u32>(app, "SEED", a->seed, seedOf, "the seed, hexadecimal", "SEED")->required();
  addOption<data::Game>(app, "--game", a->game, gen4GameOf, "the game", "GAME")->required();
  addOption<Span>(app, "--advances", a->advances, spanIn(0, 0xFFFFFFFFLL), "the advances (0-99)", "MIN-MAX");
  addPickupOptions(app, a->pickup);
  addThreads(app, a->threads);
  p.setRun("egg4-pickup", [a, &io = p.io()] {
    // The game matters only through its method, which is used twice: forEachPickedUpEgg takes it
    // for the inheritance rule, and the row writer for the kind of call in the last column.
    const gen4::Method method = gen4::methodOf(a->game);
    CsvOut csv(io.out);
    csv << "advance,hp,atk,def,spa,spd,spe,inherited,call\n";
    ProgressLine progress(io, "egg4-pickup", csv);
    gen4::forEachPickedUpEgg(a->seed, static_cast<std::uint32_t>(a->advances.first),
                             static_cast<std::uint32_t>(a->advances.second), method, a->pickup.parentA, a->pickup.parentB,
                             a->pickup.filter, writeRows<gen4::PickedUpEgg>(io, csv, [&](CsvOut& out, const gen4::PickedUpEgg& e) {
                               // Rows go to the out that the writer is handed, not to the csv of
                               // the closure; keep it so when adding cells, as this command can
                               // run on several threads.
                               out << e.advance << ',';
                               writePickupCells(out, e, method);
                               out << '\n';
                             }),
                             progress.control(a->threads));
    return 0;
  });
}

// Runs the other way round from egg4-held: the seed is a result here, found by trying the seconds
// and delays of one minute.
void addShiny(Program& p) {
  struct Args {
    gen4::ShinyEggRequest search;
    gen4::HeldEggFilter filter;
    TrainerOptions trainer;
    MinuteOptions when;
    Span advances{0, 99};
    unsigned threads = 1;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("egg4-shiny", "The seconds and delays of a minute that give a shiny egg",
                        "  The seconds 0-59 of that minute and the delays whose held eggs at the advances\n"
                        "  (0-99 by default) are shiny for the IDs, printed as they are found.\n"
                        "  Prints date,time,delay,seed,advance,pid,nature,rerolls.");
  // Declared here and not through addTrainerOptions because both IDs are required: a search for
  // shiny eggs has no meaning without them. The fields stay optional since TrainerOptions is
  // shared with commands that can do without.
  addOption<std::optional<std::uint16_t>>(app, "--tid", a->trainer.tid, numberAs<std::uint16_t>(0, 65535),
                                          "the trainer ID", "T")
      ->required();
  addOption<std::optional<std::uint16_t>>(app, "--sid", a->trainer.sid, numberAs<std::uint16_t>(0, 65535),
                                          "the secret ID", "S")
      ->required();
  // Goes straight into the request, the one field of it that needs no conversion; the others are
  // filled in when the command runs.
  app.add_flag("--masuda", a->search.egg.masuda, "parents of two languages");
  addMinuteOptions(app, a->when);
  addOption<Span>(app, "--advances", a->advances, spanIn(0, 0xFFFFFFFFLL), "the advances (0-99)", "MIN-MAX");
  // Only the natures of the filter can be set from this command line; its other fields keep their
  // defaults.
  addOption<std::uint32_t>(app, "--nature", a->filter.natures, naturesOf, "natures (names or 0 to 24)", "NAME,...");
  addThreads(app, a->threads);
  p.setRun("egg4-shiny", [a, &io = p.io()] {
    // A copy, so the parsed Args stay as they were read while the minute, the advances and the
    // trainer are filled in.
    gen4::ShinyEggRequest s = a->search;
    s.when = minuteOf(a->when);
    s.minAdvance = static_cast<std::uint32_t>(a->advances.first);
    s.maxAdvance = static_cast<std::uint32_t>(a->advances.second);
    s.egg.trainer = trainerOf(a->trainer);
    CsvOut csv(io.out);
    csv << "date,time,delay,seed,advance,pid,nature,rerolls\n";
    ProgressLine progress(io, "egg4-shiny", csv);
    // The cells must follow the header's order, which is not that of writeHeldCells: nature comes
    // before rerolls, and ability, gender, species and shiny are left out. Rows come as they are
    // found, so a reader who needs them by time has to sort them.
    gen4::forEachShinyEgg(s, a->filter, writeRows<gen4::ShinyEgg>(io, csv, [&](CsvOut& out, const gen4::ShinyEgg& e) {
      out << dateText(e.time) << ',' << timeText(e.time) << ',' << e.delay << ',' << Hex8{e.seed} << ','
          << e.egg.advance << ',' << Hex8{e.egg.pid} << ',' << natureNames[static_cast<std::size_t>(e.egg.nature)]
          << ',' << e.egg.rerolls << '\n';
    }), progress.control(a->threads));
    return 0;
  });
}

}  // namespace

void addEggCommands(Program& p) {
  addHeld(p);
  addPickup(p);
  addShiny(p);
}

}  // namespace velmora::cli
