/*
 * Registers six GBA subcommands, each with its options and a run function. An option's value is
 * parsed into a shared Args struct, which the run function reads later. wild3 and search3 take the
 * same path: Options3 is filled, contextOf3 reduces it to the facts gbaRules judges, encounterOf3
 * builds the encounter, and a gen3::Roller made from that, the method, the lead and the trainer
 * produces rows for writeColumns3. The rules have to be checked before encounterOf3, which passes
 * over options that do not apply instead of refusing them. Bad combinations end in a UsageError.
 */
#include "cli/gen3/gen3_commands.h"

#include <algorithm>
#include <memory>

#include "cli/common/csv_out.h"
#include "cli/common/option_readers.h"
#include "cli/common/option_rules.h"
#include "gen3/initial_seeds.h"
#include "gen3/search.h"
#include "gen3/trainer_ids.h"
#include "gen3/wild.h"
#include "core/text/strprintf.h"

namespace velmora::cli {
namespace {

using data::EncounterKind;
using data::Game;
using Span = std::pair<std::int64_t, std::int64_t>;

// Used as an option reader: text is what was typed, name the option to blame. Knowing the game is
// not enough, since a game that exists but is not a GBA one is refused with the same message.
Game gbaGameOf(const std::string& text, const std::string& name) {
  if (const auto game = data::gameOfId(text); game && data::isGbaGame(*game)) return *game;
  throw UsageError(name + " must be ruby, sapphire, emerald, firered or leafgreen: " + text);
}

gen3::Method methodOf(const std::string& text, const std::string& name) {
  return oneOf<gen3::Method>(text, name, {{"1", gen3::Method::One}, {"2", gen3::Method::Two}, {"4", gen3::Method::Four}});
}

// "land" and "grass" give the same kind, so nothing later can tell which was typed.
EncounterKind kind3Of(const std::string& text, const std::string& name) {
  return oneOf<EncounterKind>(text, name,
                              {{"land", EncounterKind::Grass}, {"grass", EncounterKind::Grass}, {"surf", EncounterKind::Surf},
                               {"rock-smash", EncounterKind::RockSmash}, {"old-rod", EncounterKind::OldRod},
                               {"good-rod", EncounterKind::GoodRod}, {"super-rod", EncounterKind::SuperRod}});
}

// Reads KIND or KIND:VALUE, split at the first colon. "keen-eye:20" gives KeenEye with level 20,
// and "pressure" gives a lead with both values left at 0.
gen3::Lead lead3Of(const std::string& text, const std::string& name) {
  const std::size_t colon = text.find(':');
  // Without a colon, find gives npos and substr(0, npos) is the whole text, so both forms go
  // through this one call.
  const auto kind = leadKindOfId(text.substr(0, colon), 3);
  const bool takesValue = kind == gen3::LeadKind::Synchronize || kind == gen3::LeadKind::KeenEye;
  // A value must be there exactly when the kind takes one. "pressure:5" has a colon but takes no
  // value, and "synchronize" takes a value but has no colon, so both are refused. An unknown kind
  // is stopped by the first test, which has to come before *kind is read.
  if (!kind || takesValue != (colon != std::string::npos))
    throw UsageError(name + " must be none, synchronize:NATURE, cute-charm-f, cute-charm-m, pressure, magnet-pull, "
                            "static or keen-eye:LEVEL: " + text);
  gen3::Lead lead{*kind, 0, 0};
  // The check above proves that a colon exists for these two kinds, so colon + 1 is a valid start.
  // After "synchronize:" the reader gets an empty string.
  if (*kind == gen3::LeadKind::Synchronize) lead.nature = readNature(text.substr(colon + 1), name);
  if (*kind == gen3::LeadKind::KeenEye) lead.level = static_cast<int>(readNumber(text.substr(colon + 1), 1, 100, name));
  return lead;
}

using data::isRod;

// What wild3 and search3 share: the game, the method, the encounter and the lead.
struct Options3 {
  // The values here and for the method are placeholders until parsing, because --game and --method
  // are required.
  Game game = Game::Emerald;
  gen3::Method method = gen3::Method::One;
  std::optional<EncounterKind> kind;
  std::string location, slots, species;
  // Unset and 0 differ: 0 is a rate that may be typed, while unset makes encounterOf3 ask for one
  // where it is needed.
  std::optional<int> rockRate;
  bool safari = false;
  // Three states: unset when the option was not given, otherwise on or off a Feebas tile.
  std::optional<bool> route119Tile;
  gen3::Lead lead;
  TrainerOptions trainer;
};

// --species is not added here; search3 adds it itself. In wild3 o.species therefore stays empty,
// and contextOf3 never answers Species for it.
void addEncounterOptions3(CLI::App& app, Options3& o) {
  addOption<Game>(app, "--game", o.game, gbaGameOf, "the game", "GAME")->required();
  addOption<gen3::Method>(app, "--method", o.method, methodOf, "Method 1, 2 or 4 (wild: H-1, H-2, H-4)", "1|2|4")
      ->required();
  // The lambda turns kind3Of's plain kind into the optional that the field holds, so that "not
  // given" can still be told apart afterwards.
  addOption<std::optional<EncounterKind>>(
      app, "--encounter", o.kind, [](const std::string& t, const std::string& n) { return kind3Of(t, n); },
      "land (or grass), surf, rock-smash, old-rod, good-rod or super-rod", "KIND");
  addText(app, "--location", o.location, "a place's name (English or Japanese) or number", "NAME|NUMBER");
  addText(app, "--slots", o.slots, "the table in slot order, each DEX:LEVEL or DEX:MIN-MAX", "DEX:MIN-MAX,...");
  addOption<std::optional<int>>(app, "--rock-rate", o.rockRate, numberAs<int>(0, 180), "the area's rock-smash rate", "N");
  app.add_flag("--safari", o.safari, "in the Safari Zone (Ruby, Sapphire, Emerald)");
  addOption<std::optional<bool>>(
      app, "--route119", o.route119Tile,
      [](const std::string& t, const std::string& n) { return oneOf<bool>(t, n, {{"off", false}, {"on", true}}); },
      "fishing on Route 119: on or off a Feebas tile", "off|on");
  addOption<gen3::Lead>(app, "--lead", o.lead, lead3Of, "the lead's ability (Emerald)", "LEAD");
  addTrainerOptions(app, o.trainer);
}

// What wild3 and search3 are asked for, read off the options before any is
// checked: the context of their option rules.
enum class Asked3 { Place, Slots, Species };
// kind may be empty here, because the rules run before encounterOf3 insists on --encounter. A rule
// that reads its value has to test it first.
struct Context3 {
  Game game;
  Asked3 asked;
  std::optional<EncounterKind> kind;
  bool rse() const { return gen3::isRubySapphireEmerald(game); }
  bool wildTable() const { return asked != Asked3::Species; }
};

// When several are given, --species wins over --location, and --location over --slots. With both
// --location and --slots the answer is Place, so it is the rule of --slots that fails. With none
// of them the answer is also Place, which keeps the wild options applicable and leaves it to
// encounterOf3 to say what is missing.
Context3 contextOf3(const Options3& o) {
  const Asked3 asked = !o.species.empty()    ? Asked3::Species
                       : !o.location.empty() ? Asked3::Place
                       : !o.slots.empty()    ? Asked3::Slots
                                             : Asked3::Place;
  return {o.game, asked, o.kind};
}

// Which options apply where, for wild3 and search3 alike.
const OptionRules<Context3>& gbaRules() {
  using C = const Context3&;
  // Built once, on the first call, and kept for the life of the program, so the reference returned
  // stays valid for both commands.
  static const OptionRules<Context3> rules = [] {
    OptionRules<Context3> r;
    // Each predicate says whether its option applies in the context. Comparing an empty kind with
    // RockSmash is simply false, but isRod needs a real value, hence the c.kind test before it.
    // For example, --slots with surf in Emerald makes the --rock-rate predicate false, while
    // --safari's stays true.
    r.rule("--encounter", "for a wild table (not with --species)", [](C c) { return c.wildTable(); })
        .rule("--location", "for a place's wild table (not with --slots or --species)",
              [](C c) { return c.asked == Asked3::Place; })
        .rule("--slots", "for a typed wild table (not with --location or --species)",
              [](C c) { return c.asked == Asked3::Slots; })
        .rule("--rock-rate", "for rock smash with --slots in Ruby, Sapphire and Emerald",
              [](C c) { return c.asked == Asked3::Slots && c.kind == EncounterKind::RockSmash && c.rse(); })
        .rule("--safari", "for a wild table of Ruby, Sapphire and Emerald", [](C c) { return c.wildTable() && c.rse(); })
        .rule("--route119", "for the rods of Ruby, Sapphire and Emerald",
              [](C c) { return c.wildTable() && c.rse() && c.kind && isRod(*c.kind); })
        .rule("--lead", "in Emerald (the other games make their creatures without a look at the lead)",
              [](C c) { return c.game == Game::Emerald; });
    return r;
  }();
  return rules;
}

// Builds the encounter from one of three sources: a stationary species, a place's table, or a
// typed table. The species branch returns before the wild options are looked at, so the caller
// must have run gbaRules first to have them refused.
gen3::Encounter encounterOf3(const Options3& o) {
  const std::string game(data::gameId(o.game));
  gen3::Encounter e;
  e.game = o.game;
  if (!o.species.empty()) {
    e.wild = false;
    // A stationary creature is a table of one row. wild = false is what later makes search3 leave
    // out the slot, level and species columns.
    e.slotTable = {{speciesNumberOf(o.species, "--species", 386), 0, 0}};
    return e;
  }
  if (!o.kind) throw UsageError("--encounter: needed with --location or --slots");
  const EncounterKind kind = *o.kind;
  // Equal emptiness means both were given or neither was, so one test catches both cases. After it
  // exactly one is set, and the else branch below can count on --slots.
  if (o.location.empty() == o.slots.empty()) throw UsageError("--location: give --location or --slots, not both");
  if (!o.location.empty()) {
    PlaceOptions p;
    p.location = o.location;
    const data::Place place = placeOf(o.game, p, kind);
    const auto found = gen3::wildEncounter(o.game, place.number, kind);
    // The place is known but has no table for this kind, so the message lists the kinds it does
    // have.
    if (!found)
      throw UsageError("--encounter: " + std::string(place.nameEn) + " has no " + std::string(data::kindId(kind)) +
                       " in " + game + "; it has " + kindsText(o.game, place.number));
    // This replaces the whole of e, the game included. Anything taken from the options has to be
    // applied after it or it would be lost.
    e = *found;
    // Even "off" is refused away from Route 119, since either answer claims to be fishing there.
    if (o.route119Tile && e.route119 == gen3::Encounter::Route119::No)
      throw UsageError("--route119: " + std::string(place.nameEn) + " is not Route 119");
    // For a place, --safari only confirms what the table says. Leaving it out does not clear
    // e.safari.
    if (o.safari && !e.safari) throw UsageError("--safari: " + std::string(place.nameEn) + " is not in the Safari Zone");
  } else {
    e.kind = kind;
    e.slotTable = readSlots(o.slots, "--slots", 386);
    // A row's position in the list is its slot, so a list that is too short or too long cannot be
    // matched to the slots of this kind.
    const std::size_t wanted = static_cast<std::size_t>(gen3::slotCount(kind));
    if (e.slotTable.size() != wanted)
      throw UsageError(strprintf("--slots: this kind takes %d slots, not %d", static_cast<int>(wanted),
                                 static_cast<int>(e.slotTable.size())));
    // Asked for here because value_or(0) below would otherwise turn a forgotten rate into 0
    // unnoticed. For the other kinds and games the 0 stands.
    if (kind == EncounterKind::RockSmash && gen3::isRubySapphireEmerald(o.game) && !o.rockRate)
      throw UsageError("--rock-rate: needed for rock smash with --slots in " + game);
    e.rockRate = o.rockRate.value_or(0);
    e.safari = o.safari;
    if (o.route119Tile) e.route119 = gen3::Encounter::Route119::OffFeebasTile;
  }
  // Placed after both branches so that on and off mean the same for a place and for a typed table.
  // When the option is absent, a place keeps the value its table came with.
  if (o.route119Tile)
    e.route119 = *o.route119Tile ? gen3::Encounter::Route119::OnFeebasTile : gen3::Encounter::Route119::OffFeebasTile;
  return e;
}

// These names must stay in the order writeColumns3 writes its fields. The wild list is the
// stationary one with slot, level and species put in front.
constexpr const char* kWildColumns = "slot,level,species,pid,nature,ability,gender,shiny,hp,atk,def,spa,spd,spe";
constexpr const char* kStationaryColumns = "pid,nature,ability,gender,shiny,hp,atk,def,spa,spd,spe";

// Ends the row, so callers write their own leading columns first. wild must match the header that
// was chosen, or the fields shift by three. shinyKnown is false when no trainer ID was given, and
// the shiny cell then shows -. The ability is worked out from the PID, and r.ivs fills the last
// six columns.
void writeColumns3(CsvOut& csv, const EncounterRow& r, bool wild, bool shinyKnown) {
  if (wild) csv << r.slot << ',' << r.level << ',' << r.species << ',';
  csv << Hex8{r.pid} << ',' << natureNames[static_cast<std::size_t>(r.nature)] << ',' << abilitySlot(r.pid) << ','
      << r.gender << ',' << ShinyCell{r.shiny, shinyKnown} << ',' << r.ivs << '\n';
}

// Answers two questions with one command: how far TARGET lies after one initial seed, or, with
// --origins, which 16-bit seeds reach it soonest.
void addFrame(Program& p) {
  struct Args {
    u32 target = 0, from = 0;
    bool origins = false, pid = false;
    std::int64_t maxFrame = 0xFFFFFFFFLL, limit = 65536;
  };
  // Shared because the options write into these fields after this function has returned. The run
  // function's copy of the pointer keeps them alive until the command runs.
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("frame", "The frame of a state after an initial seed, or the 16-bit seeds that reach it",
                        "  The frames from INITIAL (0 by default: Emerald) to the state TARGET, found in 32 steps;\n"
                        "  with --origins every 16-bit initial seed that reaches it, fewest frames first.\n"
                        "  Prints initial,frame. With --pid, TARGET is a stationary creature's PID (Methods 1, 2, 4)\n"
                        "  and the rows are initial,seed,frame for each state its two draws follow.");
  addOption<u32>(app, "TARGET", a->target, seedOf, "the state (or PID), hexadecimal", "TARGET")->required();
  app.add_flag("--pid", a->pid, "TARGET is a stationary creature's PID");
  CLI::Option* from = addOption<u32>(app, "--from", a->from, seedOf, "the initial seed, hexadecimal", "INITIAL");
  CLI::Option* origins = app.add_flag("--origins", a->origins, "every 16-bit initial seed");
  // The parser refuses --max-frame and --limit without --origins, because the search from a single
  // seed takes neither. --from is excluded the other way round, as --origins tries the 16-bit
  // seeds itself.
  addOption<std::int64_t>(app, "--max-frame", a->maxFrame, numberIn(0, 0xFFFFFFFFLL), "the most frames", "N")
      ->needs(origins);
  addOption<std::int64_t>(app, "--limit", a->limit, numberIn(1, 65536), "the most seeds", "K")->needs(origins);
  from->excludes(origins);
  p.setRun("frame", [a, &io = p.io()] {
    // One PID can come from several states, so --pid gives a list. A plain TARGET becomes a list
    // of one, and both searches below take either.
    const std::vector<u32> states = a->pid ? gen3::stationaryStartsOfPid(a->target) : std::vector<u32>{a->target};
    const std::vector<gen3::StateFrame> rows =
        a->origins ? gen3::nearestOrigins(states, static_cast<u32>(a->maxFrame), static_cast<std::size_t>(a->limit))
                   : gen3::framesAfter({a->from}, states);
    // The seed column is there only with --pid, where it tells which of the PID's possible states
    // a row belongs to. The header and the rows test the same flag and must change together.
    io.out << (a->pid ? "initial,seed,frame\n" : "initial,frame\n");
    for (const gen3::StateFrame& r : rows)
      io.out << hex8(r.initial) << ',' << (a->pid ? hex8(r.state) + "," : std::string()) << r.frame << '\n';
    return 0;
  });
}

void addRsSeed(Program& p) {
  struct Args {
    Date date{};
    TimeOfDay minute{};
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("rs-seed", "Ruby/Sapphire's initial seed of a clock time",
                        "  The 16-bit initial seed the cartridge clock gives at that minute (a dry battery: 05A0).\n"
                        "  Prints seed.");
  addOption<Date>(app, "--date", a->date, dateOf, "the clock's date", "YYYY-MM-DD")->required();
  addOption<TimeOfDay>(app, "--time", a->minute, readMinute, "the clock's hour and minute", "hh:mm")->required();
  p.setRun("rs-seed", [a, &io = p.io()] {
    // The date and the minute are typed separately and joined here; errors in the joining are
    // reported under --date.
    const ClockTime t = clockTime(a->date, a->minute, "--date");
    // Padded to four digits because the seed has 16 bits: 0x5A0 prints as 05A0.
    io.out << "seed\n" << strprintf("%04X", gen3::rsClockSeedAt(t)) << '\n';
    return 0;
  });
}

void addRsTimes(Program& p) {
  struct Args {
    u32 seed = 0;
    int year = 2000;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("rs-times", "Every minute of a year whose Ruby/Sapphire clock gives a seed",
                        "  Every minute of the year whose clock gives the 16-bit seed, in time order.\n"
                        "  Prints date,time.");
  addOption<u32>(app, "SEED", a->seed, seedOf, "the 16-bit seed, hexadecimal", "SEED")->required();
  addOption<int>(app, "--year", a->year, numberAs<int>(kFirstConsoleYear, kLastConsoleYear), "the year", "YEAR")->required();
  p.setRun("rs-times", [a, &io = p.io()] {
    // Tested before the header is written, so a refused seed leaves no CSV behind. 12345 in
    // hexadecimal is above FFFF and is refused, while 05A0 passes.
    if (a->seed > 0xFFFF) throw UsageError("SEED: Ruby/Sapphire seeds have 16 bits: " + hex8(a->seed));
    io.out << "date,time\n";
    for (const ClockTime& t : gen3::rsSeedToTimes(a->seed, a->year))
      io.out << dateText(t) << ',' << strprintf("%02d:%02d", t.hour, t.minute) << '\n';
    return 0;
  });
}

// Walks the frames forward from one seed and prints those on which a creature appears.
void addWild3(Program& p) {
  struct Args {
    u32 seed = 0;
    Options3 o;
    Span advances{0, 99};
    unsigned threads = 1;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add(
      "wild3", "Wild encounters of the GBA games from a seed (Methods H-1, H-2, H-4)",
      "  The creature of each frame (0-99 by default) from SEED where one appears. LEAD (Emerald): none,\n"
      "  synchronize:NATURE, cute-charm-f, cute-charm-m, pressure, magnet-pull, static, keen-eye:LEVEL.\n"
      "  --route119: fishing on Route 119, on or off a Feebas tile (Feebas is the slot after the rod's).\n"
      "  In FireRed/LeafGreen's Tanoby chambers each slot is one Unown letter, which the PID shows.\n"
      "  Prints frame,slot,level,species,pid,nature,ability,gender,shiny,hp,atk,def,spa,spd,spe.\n"
      "  shiny is 1 or 0 for the trainer of --tid and --sid, and - without them.");
  addOption<u32>(app, "SEED", a->seed, seedOf, "the seed, hexadecimal", "SEED")->required();
  addEncounterOptions3(app, a->o);
  addOption<Span>(app, "--advances", a->advances, spanIn(0, 0xFFFFFFFFLL), "the frames (0-99)", "MIN-MAX");
  declareRules(p, "wild3", app, gbaRules());
  addThreads(app, a->threads);
  p.setRun("wild3", [a, &app, &io = p.io()] {
    // check needs app to see which options were really typed, as the context holds only what they
    // add up to. That is why the lambda captures app as well.
    gbaRules().check(app, contextOf3(a->o));
    const gen3::Encounter e = encounterOf3(a->o);
    const gen3::Roller roller(e, a->o.method, a->o.lead, trainerOf(a->o.trainer));
    CsvOut csv(io.out);
    csv << "frame," << kWildColumns << '\n';
    ProgressLine progress(io, "wild3", csv);
    // spanIn has already limited both ends to 0xFFFFFFFF, so the casts to 32 bits lose nothing.
    gen3::forEachRow(roller, a->seed, static_cast<std::uint32_t>(a->advances.first),
                    static_cast<std::uint32_t>(a->advances.second),
                    writeRows<EncounterRow>(io, csv, [&](CsvOut& out, const EncounterRow& r) {
                      // A frame without a creature gives no line, so the frame numbers printed can
                      // have gaps.
                      if (!r.valid) return;
                      out << r.advance << ',';
                      // wild is fixed to true since this command has no --species, which agrees
                      // with the kWildColumns header above.
                      writeColumns3(out, r, true, a->o.trainer.tid.has_value());
                    }),
                    progress.control(a->threads));
    return 0;
  });
}

// The game decides what the IDs are computed from: Ruby and Sapphire start from an initial seed,
// the other three from a trainer ID already known.
void addIds3(Program& p) {
  struct Args {
    Game game = Game::Emerald;
    // Both are optional so that a typed 0, a legal seed and a legal trainer ID, is not mistaken
    // for an option left out.
    std::optional<u32> seed;
    std::optional<std::uint16_t> tid;
    Span advances{0, 99};
    unsigned threads = 1;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("ids3", "Trainer IDs of the GBA games",
                        "  Ruby/Sapphire: the IDs of each advance from the 16-bit initial seed S (hexadecimal).\n"
                        "  FireRed/LeafGreen/Emerald: the secret ID of each advance after the trainer ID T.\n"
                        "  Prints advance,tid,sid,tsv.");
  addOption<Game>(app, "--game", a->game, gbaGameOf, "the game", "GAME")->required();
  // The 16-bit limit can be applied while parsing, whatever the game, because Ruby and Sapphire
  // are the only games that accept --seed here.
  addOption<std::optional<u32>>(app, "--seed", a->seed, [](const std::string& t, const std::string& n) {
    const u32 seed = readSeed(t, n);
    if (seed > 0xFFFF) throw UsageError(n + ": Ruby/Sapphire seeds have 16 bits: " + t);
    return std::optional<u32>(seed);
  }, "the initial seed (Ruby, Sapphire)", "S");
  addOption<std::optional<std::uint16_t>>(app, "--tid", a->tid, numberAs<std::uint16_t>(0, 65535),
                                          "the trainer ID (FireRed, LeafGreen, Emerald)", "T");
  addOption<Span>(app, "--advances", a->advances, spanIn(0, 10000000), "the advances (0-99)", "MIN-MAX");
  addThreads(app, a->threads);
  p.setRun("ids3", [a, &io = p.io()] {
    // Together the four tests leave exactly one of seed and tid set, the one this game uses. The
    // dereferences further down depend on that.
    const bool rs = a->game == Game::Ruby || a->game == Game::Sapphire;
    if (rs && !a->seed) throw UsageError("--seed: Ruby and Sapphire take the initial seed");
    if (rs && a->tid) throw UsageError("--tid: Ruby and Sapphire take --seed");
    if (!rs && !a->tid) throw UsageError("--tid: FireRed, LeafGreen and Emerald take the trainer ID");
    if (!rs && a->seed) throw UsageError("--seed: FireRed, LeafGreen and Emerald take --tid");
    const auto first = static_cast<std::uint32_t>(a->advances.first), last = static_cast<std::uint32_t>(a->advances.second);
    CsvOut csv(io.out);
    csv << "advance,tid,sid,tsv\n";
    ProgressLine progress(io, "ids3", csv);
    // One sink serves both generators, so their rows share a format and the header above.
    const RowSink<gen3::Ids> write = writeRows<gen3::Ids>(io, csv, [&](CsvOut& out, const gen3::Ids& ids) {
      out << ids.advance << ',' << ids.tid << ',' << ids.sid << ',' << ids.tsv << '\n';
    });
    if (rs)
      gen3::forEachRubySapphireIds(*a->seed, first, last, write, progress.control(a->threads));
    else
      gen3::forEachFireRedEmeraldIds(*a->tid, first, last, write, progress.control(a->threads));
    return 0;
  });
}

// Searches the frames after one or more initial seeds for creatures that pass the filter, and
// prints the rows that were kept.
void addSearch3(Program& p) {
  struct Args {
    Options3 o;
    EncounterFilter filter;
    std::string initials;
    std::int64_t maxFrame = 1000000, limit = static_cast<std::int64_t>(gen3::kDefaultRowLimit);
    unsigned threads = 1;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add(
      "search3", "IVs to the frames of a GBA wild or stationary creature",
      "  Every frame up to N (1000000 by default, up to 4294967295: the whole cycle) after the initial seeds\n"
      "  (Emerald 0, Ruby/Sapphire 05A0 by default; FireRed/LeafGreen need --initial) whose creature has\n"
      "  IVs in the ranges, sorted by frame and then initial seed. At most K rows are kept (1000000 by\n"
      "  default, at most 5000000): the lowest frames; stderr says when the limit cut rows, and how many were found.\n"
      "  Prints initial,frame and the columns of wild3 after frame (for --species: pid,nature,ability,\n"
      "  gender,shiny,hp,atk,def,spa,spd,spe).\n"
      "  shiny is 1 or 0 for the trainer of --tid and --sid, and - without them.");
  addEncounterOptions3(app, a->o);
  addText(app, "--species", a->o.species, "a stationary species: a number or a name", "N|NAME");
  addOption<IvRanges>(app, "--ivs", a->filter.ivs, ivsOf, "the six IVs, each a or a-b", "IVS")->required();
  addOption<std::uint32_t>(app, "--nature", a->filter.natures, naturesOf, "natures (names or 0 to 24)", "NAME,...");
  app.add_flag("--shiny", a->filter.shinyOnly, "only shiny creatures");
  addText(app, "--initial", a->initials, "initial seeds, hexadecimal, comma-separated", "SEED,...");
  addOption<std::int64_t>(app, "--max-frame", a->maxFrame, numberIn(0, 0xFFFFFFFFLL), "the most frames", "N");
  addOption<std::int64_t>(app, "--limit", a->limit, numberIn(1, 5000000), "the most rows kept", "K");
  declareRules(p, "search3", app, gbaRules());
  addThreads(app, a->threads);
  p.setRun("search3", [a, &app, &io = p.io()] {
    gbaRules().check(app, contextOf3(a->o));
    const gen3::Encounter e = encounterOf3(a->o);
    // Whether a PID is shiny depends on the trainer's two IDs, so --shiny cannot be judged without
    // them. Nothing is taken from this call; the roller gets its trainer from trainerOf below.
    if (a->filter.shinyOnly) trainerFor(a->o.trainer, "--shiny");
    gen3::SearchRequest r;
    r.maxFrame = static_cast<std::uint32_t>(a->maxFrame);
    r.limit = static_cast<std::size_t>(a->limit);
    if (!a->initials.empty()) {
      // A typed list replaces the request's default seeds instead of adding to them.
      r.initials.clear();
      std::size_t at = 0;
      // Takes one piece per turn and stops after the piece that no comma follows. "1,2" reads "1"
      // with the comma at 1, moves on to position 2, reads "2" and ends. After a trailing comma
      // the empty last piece still goes to readSeed.
      while (true) {
        const std::size_t comma = a->initials.find(',', at);
        const u32 seed = readSeed(a->initials.substr(at, comma == std::string::npos ? std::string::npos : comma - at), "--initial");
        if ((a->o.game == Game::Ruby || a->o.game == Game::Sapphire) && seed > 0xFFFF)
          throw UsageError("--initial: Ruby/Sapphire seeds have 16 bits: " + hex8(seed));
        if (std::find(r.initials.begin(), r.initials.end(), seed) == r.initials.end()) r.initials.push_back(seed);  // a repeat is one seed
        if (comma == std::string::npos) break;
        at = comma + 1;
      }
    } else if (a->o.game == Game::FireRed || a->o.game == Game::LeafGreen) {
      throw UsageError("--initial: FireRed and LeafGreen need their initial seeds");
    } else if (a->o.game != Game::Emerald) {
      // Only Ruby and Sapphire get here: gbaGameOf admits five games, and the conditions before
      // have dealt with the rest. Emerald keeps the initial seeds that SearchRequest starts with.
      r.initials = {gen3::kRubySapphireDryBattery};
    }
    const gen3::Roller roller(e, a->o.method, a->o.lead, trainerOf(a->o.trainer));
    CsvOut csv(io.out);
    ProgressLine progress(io, "search3", csv);
    // e.wild picks the header here and the columns in writeColumns3 below, so the two cannot
    // disagree.
    csv << "initial,frame," << (e.wild ? kWildColumns : kStationaryColumns) << '\n';
    const gen3::SearchSummary summary = gen3::searchFrames(roller, a->filter, r, writeRows<gen3::Found>(io, csv, [&](CsvOut& out, const gen3::Found& f) {
      out << Hex8{f.seed} << ',' << f.row.advance << ',';
      writeColumns3(out, f.row, e.wild, a->o.trainer.tid.has_value());
    }), progress.control(a->threads));
    progress.end();  // the notice gets a line of its own
    // Flushing first puts the rows out ahead of the notice, and the notice is dropped if flush
    // returns false. It goes to the error stream to keep the CSV free of it. With moreFound set,
    // the count is only a lower bound, hence "more than".
    if (summary.cut() && csv.flush())
      io.err << "velmora-cli search3: " << (summary.moreFound ? "more than " : "") << summary.found
             << " rows found; only the " << summary.kept
             << " with the lowest frames are printed (raise --limit for more)\n";
    return 0;
  });
}

}  // namespace

void addGbaCommands(Program& p) {
  addFrame(p);
  addRsSeed(p);
  addRsTimes(p);
  addWild3(p);
  addIds3(p);
  addSearch3(p);
}

}  // namespace velmora::cli
