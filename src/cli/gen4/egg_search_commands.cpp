/*
 * Searches one minute of the clock for eggs, by the IVs at pickup alone or by a held egg together
 * with its pickup. Both commands parse into a shared Args, fill a gen4 request when run, write the
 * header and let a gen4 forEach function call the row writer for each match. They reuse the option
 * groups and cell writers of egg_options, so their egg columns equal those of egg4-held and
 * egg4-pickup. The seed is a result here, printed with the date, time and delay that give it.
 */
#include "cli/gen4/egg_search_commands.h"

#include <memory>

#include "cli/gen4/egg_options.h"
#include "cli/gen4/gen4_options.h"
#include "gen4/egg_search.h"

namespace velmora::cli {
namespace {

using Span = std::pair<std::int64_t, std::int64_t>;

// The parents' IVs are required by addPickupOptions, while the IV ranges and the hidden power are
// not; with neither given, nothing narrows the rows.
void addPickupSearch(Program& p) {
  struct Args {
    data::Game game = data::Game::Diamond;
    MinuteOptions when;
    // The work is the product of seconds, delays and advances: 100 delays with these 21 advances
    // already make 60 x 100 x 21 = 126000 pickups, so widen this default with care.
    Span advances{0, 20};
    PickupOptions pickup;
    unsigned threads = 1;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("egg4-pickup-search", "The seconds and delays of a minute whose pickup gives the IVs",
                        "  Every second 0-59 of the minute, delay and advance (0-20 by default) whose egg, picked\n"
                        "  up there, has IVs in the ranges (each a or a-b) and the hidden power's type, with three\n"
                        "  IVs inherited from the parents by the game's rule.\n"
                        "  Prints date,time,delay,seed,advance,hp,atk,def,spa,spd,spe,inherited,call.");
  addOption<data::Game>(app, "--game", a->game, gen4GameOf, "the game", "GAME")->required();
  addMinuteOptions(app, a->when);
  addOption<Span>(app, "--advances", a->advances, spanIn(0, 0xFFFFFFFFLL), "the advances (0-20)", "MIN-MAX");
  addPickupOptions(app, a->pickup);
  addThreads(app, a->threads);
  p.setRun("egg4-pickup-search", [a, &io = p.io()] {
    gen4::PickupSearchRequest s;
    s.when = minuteOf(a->when);
    s.minAdvance = static_cast<std::uint32_t>(a->advances.first);
    s.maxAdvance = static_cast<std::uint32_t>(a->advances.second);
    // Kept in the request and read again by the row writer, so the inheritance rule and the call
    // column cannot come from different games.
    s.method = gen4::methodOf(a->game);
    s.parentA = a->pickup.parentA;
    s.parentB = a->pickup.parentB;
    CsvOut csv(io.out);
    csv << "date,time,delay,seed,advance,hp,atk,def,spa,spd,spe,inherited,call\n";
    ProgressLine progress(io, "egg4-pickup-search", csv);
    gen4::forEachPickupOfMinute(s, a->pickup.filter, writeRows<gen4::TimedPickup>(io, csv, [&](CsvOut& out, const gen4::TimedPickup& e) {
      // The time and delay identify the seed, and the advance counts from that seed;
      // writePickupCells adds neither the comma before its cells nor the line end, so both are
      // written here.
      out << dateText(e.time) << ',' << timeText(e.time) << ',' << e.delay << ',' << Hex8{e.seed} << ',' << e.egg.advance << ',';
      writePickupCells(out, e.egg, s.method);
      out << '\n';
    }), progress.control(a->threads));
    return 0;
  });
}

// Holding and picking up happen in one session, so both eggs of a row start from the same initial
// seed, each at an advance of its own.
void addPairSearch(Program& p) {
  struct Args {
    data::Game game = data::Game::Diamond;
    MinuteOptions when;
    // Two separate ranges, since any matching held egg can go with any matching pickup of the
    // seed: two held matches and three pickup matches give 2 x 3 = 6 rows.
    Span held{0, 20}, pickupAdvances{0, 20};
    HeldOptions heldOptions;
    PickupOptions pickup;
    unsigned threads = 1;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("egg4-search", "A held egg and its pickup IVs from the seconds and delays of a minute",
                        "  The egg held and picked up in one session from the same initial seed: every second 0-59\n"
                        "  of the minute and delay whose held egg at a held advance (0-20 by default) has the PID's\n"
                        "  filters and whose pickup at a pickup advance (0-20) has the IVs' filters; each pair is a row.\n"
                        "  --shiny needs --tid and --sid.\n"
                        "  Prints date,time,delay,seed,held_advance,pid,rerolls,nature,ability,gender,species,shiny,\n"
                        "  pickup_advance,hp,atk,def,spa,spd,spe,inherited,call.");
  addOption<data::Game>(app, "--game", a->game, gen4GameOf, "the game", "GAME")->required();
  addMinuteOptions(app, a->when);
  addOption<Span>(app, "--held-advances", a->held, spanIn(0, 0xFFFFFFFFLL), "the held egg's advances (0-20)", "MIN-MAX");
  addOption<Span>(app, "--pickup-advances", a->pickupAdvances, spanIn(0, 0xFFFFFFFFLL), "the pickup's advances (0-20)",
                  "MIN-MAX");
  addHeldOptions(app, a->heldOptions);
  addPickupOptions(app, a->pickup);
  addThreads(app, a->threads);
  p.setRun("egg4-search", [a, &io = p.io()] {
    gen4::EggPairRequest s;
    s.when = minuteOf(a->when);
    s.minHeld = static_cast<std::uint32_t>(a->held.first);
    s.maxHeld = static_cast<std::uint32_t>(a->held.second);
    // Throws UsageError on --incense without --species, and checks the trainer for --masuda and
    // --shiny; it runs before the header is written, so bad usage prints no CSV.
    s.held = heldRequestOf(a->heldOptions);
    s.minPickup = static_cast<std::uint32_t>(a->pickupAdvances.first);
    s.maxPickup = static_cast<std::uint32_t>(a->pickupAdvances.second);
    s.method = gen4::methodOf(a->game);
    s.parentA = a->pickup.parentA;
    s.parentB = a->pickup.parentB;
    // Joins the two halves of the filter, which are parsed by separate option groups; a pair has
    // to pass both.
    const gen4::EggPairFilter filter{a->heldOptions.filter, a->pickup.filter};
    const bool known = a->heldOptions.trainer.tid.has_value();
    CsvOut csv(io.out);
    csv << "date,time,delay,seed,held_advance,pid,rerolls,nature,ability,gender,species,shiny,"
           "pickup_advance,hp,atk,def,spa,spd,spe,inherited,call\n";
    ProgressLine progress(io, "egg4-search", csv);
    gen4::forEachEggPair(s, filter, writeRows<gen4::EggPair>(io, csv, [&](CsvOut& out, const gen4::EggPair& e) {
      // The long header above is matched in four steps: time and seed, held cells, pickup advance,
      // pickup cells. Neither cell writer ends with a comma, hence the one written between them; a
      // column added to either writer has to be added to this header as well.
      out << dateText(e.time) << ',' << timeText(e.time) << ',' << e.delay << ',' << Hex8{e.seed} << ',' << e.held.advance << ',';
      writeHeldCells(out, e.held, known);
      out << ',' << e.pickup.advance << ',';
      writePickupCells(out, e.pickup, s.method);
      out << '\n';
    }), progress.control(a->threads));
    return 0;
  });
}

}  // namespace

void addEggSearchCommands(Program& p) {
  addPickupSearch(p);
  addPairSearch(p);
}

}  // namespace velmora::cli
