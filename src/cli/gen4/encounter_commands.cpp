/*
 * Registers wild4, static4 and search4, which print the creatures a Generation 4 seed gives, or
 * the seeds that give a wanted creature. All three parse into EncounterOptions, check them with
 * encounterRules against the Context from contextOf, and let encounterOf build one Encounter. A
 * gen4::Roller made of that encounter, the lead and the trainer then produces the rows. printRows
 * serves wild4 and static4, search4 runs its own search, and writeColumns prints the cells for all
 * of them. The rules have to run first, because the builders ignore options that do not concern
 * them.
 */
#include "cli/gen4/encounter_commands.h"

#include <algorithm>
#include <memory>

#include "cli/common/csv_out.h"
#include "cli/common/option_readers.h"
#include "cli/common/option_rules.h"
#include "core/data/held_items.h"
#include "core/data/pokedex.h"
#include "gen4/area.h"
#include "gen4/search.h"
#include "gen4/honey_tree.h"
#include "gen4/radar.h"
#include "gen4/stationary.h"
#include "core/text/strprintf.h"
#include "gen4/initial_seeds.h"
#include "gen4/hgss_calls.h"
#include "cli/gen4/gen4_options.h"

namespace velmora::cli {
namespace {

using data::EncounterKind;
using gen4::Encounter;
using gen4::Lead;
using gen4::LeadKind;
using gen4::Method;

// Only the wording of leadOf's error; which names are accepted is settled by leadKindOfId, so a
// new lead has to be added in both places, and in wild4's help.
constexpr const char* kLeads =
    "none, synchronize:NATURE, cute-charm-f, cute-charm-m, pressure, magnet-pull, static, suction-cups, "
    "compound-eyes or arena-trap";

// Splits the text at the first colon. Without a colon, find gives npos and substr takes the whole
// text as the name.
Lead leadOf(const std::string& text, const std::string& name) {
  const std::size_t colon = text.find(':');
  const auto kind = leadKindOfId(text.substr(0, colon), 4);
  // The colon must be there exactly when the lead is synchronize: synchronize:NATURE passes, while
  // synchronize alone and static:NATURE both fail, as does an unknown name.
  if (!kind || (*kind == LeadKind::Synchronize) != (colon != std::string::npos))
    throw UsageError(name + " must be " + kLeads + ": " + text);
  // The nature 0 is only a filler for leads that have none; the next line replaces it for
  // synchronize.
  Lead lead{*kind, 0};
  if (colon != std::string::npos) lead.nature = readNature(text.substr(colon + 1), name);
  return lead;
}

using data::isRod;

// The options that say what is encountered: a wild table (a place or typed
// slots) or, where allowed, a stationary species; the lead and the trainer.
struct EncounterOptions {
  data::Game game = data::Game::Diamond;
  // Empty both when --encounter was not given and when it named a honey tree or radar; special
  // tells the two apart.
  std::optional<EncounterKind> kind;
  PlaceOptions place;
  std::string slots;
  // Optional so that a rate of 0 differs from no rate at all, which wildEncounterOf has to know.
  std::optional<int> rate, rodBonus;
  bool feebas = false;
  std::string species;
  std::string method;  // a stationary creature's: "1", "j", "k", or empty for the list's
  std::string special;  // --encounter honey-tree or radar
  std::optional<int> level;
  bool shinyPatch = false;
  bool hatched = false;  // the Manaphy egg once hatched by its trainer
  Lead lead;
  TrainerOptions trainer;
  // HeartGold/SoulSilver: the roamers take the first draws after the game
  // loads; the advances before theirs end cannot be had.
  gen4::RoamerSettings roamers;
};

void addWildOptions(CLI::App& app, EncounterOptions& o) {
  // The reader has a side effect: for honey-tree and radar it stores the name in o.special and
  // leaves the kind empty, as neither is an EncounterKind. It holds o by reference, so the options
  // must stay where they are until the parse is over; the callers keep them in a shared Args.
  addOption<std::optional<EncounterKind>>(
      app, "--encounter", o.kind,
      [&o](const std::string& t, const std::string& n) -> std::optional<EncounterKind> {
        if (t == "honey-tree" || t == "radar") {
          o.special = t;
          return std::nullopt;
        }
        return kindOf(t, n);
      },
      "the kind of encounter", "KIND");
  addOption<std::optional<int>>(app, "--level", o.level, numberAs<int>(1, 100), "radar: the chain's level", "N");
  app.add_flag("--shiny-patch", o.shinyPatch, "radar: a shiny patch (a chain-shiny PID)");
  addPlaceOptions(app, o.place);
  addText(app, "--slots", o.slots, "the table in slot order, each DEX:LEVEL or DEX:MIN-MAX", "DEX:MIN-MAX,...");
  addOption<std::optional<int>>(app, "--rate", o.rate, numberAs<int>(0, 100), "the check's rate with --slots", "N");
  addOption<std::optional<int>>(app, "--rod-bonus", o.rodBonus, numberAs<int>(0, 100),
                                "HeartGold/SoulSilver: added to a rod's bite rate", "N");
  app.add_flag("--feebas", o.feebas, "fishing on a Feebas tile (Diamond, Pearl, Platinum)");
}

// Shared by static4 and search4; wild4 leaves it out, since a wild table's method follows from the
// game alone.
void addMethodOption(CLI::App& app, EncounterOptions& o) {
  addOption<std::string>(
      app, "--method", o.method,
      [](const std::string& t, const std::string& n) {
        // Checks only the spelling. Whether the letter suits the game is left to
        // stationaryEncounterOf, because --game may not have been read yet at this point.
        if (t != "1" && t != "j" && t != "k") throw UsageError(n + " must be 1, j or k: " + t);
        return t;
      },
      "how the stationary creature is made: 1, j or k (default: as the game's list has it)", "1|j|k");
}

void addLeadAndTrainer(CLI::App& app, EncounterOptions& o) {
  addOption<Lead>(app, "--lead", o.lead, leadOf, "the lead's ability", "LEAD");
  addTrainerOptions(app, o.trainer);
  addRoamerOptions(app, o.roamers);
}

// The first advance the roamers leave to the player from this seed.
std::uint32_t firstReachable(const EncounterOptions& o, u32 seed) {
  // With 3 draws skipped, advances 0, 1 and 2 belong to the roamers and 3 is the first the player
  // can have. The number depends on the seed, so it cannot be worked out once for several seeds.
  return gen4::anyRoams(o.roamers) ? static_cast<std::uint32_t>(gen4::roamerRoutes(seed, o.roamers).skips) : 0;
}

// Builds the encounter in one of two ways: a place's table comes ready from gen4::wildEncounter,
// while typed slots are put together here and need their count, levels and rate checked by hand.
// Every refusal is a UsageError, raised before any output.
Encounter wildEncounterOf(const EncounterOptions& o) {
  const std::string game(data::gameId(o.game));
  const Method method = gen4::methodOf(o.game);
  // encounterOf sends honey trees and radar elsewhere, so an empty kind here means that
  // --encounter was not given.
  if (!o.kind) throw UsageError("--encounter: needed with --location or --slots");
  const EncounterKind kind = *o.kind;
  // A count of 0 means the game's method has no such kind, for example headbutt in Diamond.
  // Checking it here keeps the slot arithmetic below from working with 0.
  if (gen4::slotCount(method, kind) == 0)
    throw UsageError("--encounter: " + std::string(data::kindId(kind)) + " is HeartGold/SoulSilver only");
  // The two tests are equal when both options are missing and also when both are given; either way
  // the table is not settled.
  if (o.place.location.empty() == o.slots.empty()) throw UsageError("--location: give --location or --slots, not both");
  Encounter e;
  if (!o.place.location.empty()) {
    const data::Place place = placeOf(o.game, o.place, kind);
    if (o.feebas && !gen4::hasFeebasTiles(o.game, place.number))
      throw UsageError("--feebas: " + std::string(place.nameEn) + " has no Feebas tiles");
    const data::EncounterSettings settings = settingsOf(o.game, o.place);
    const auto found = gen4::wildEncounter(o.game, place.number, kind, settings, o.feebas);
    // An empty result has two causes. If the data still holds a table for this place and kind, the
    // table exists but cannot be used; if not, the place has no such encounter. This test must
    // come first, or the next one would report an existing table as absent.
    if (!found && data::encounterTable(o.game, place.number, kind, settings))
      throw UsageError("--location: " + std::string(place.nameEn) + "'s " + std::string(data::kindId(kind)) +
                       " table is the Safari Zone's, which Velmora does not model yet");
    if (!found)
      throw UsageError("--encounter: " + std::string(place.nameEn) + " has no " + std::string(data::kindId(kind)) +
                       " in " + game + "; it has " + kindsText(o.game, place.number));
    e = *found;
  } else {
    e.method = method;
    e.game = o.game;
    e.kind = kind;
    e.slotTable = readSlots(o.slots, "--slots", data::kLastSpecies);
    // A Feebas tile adds one entry after the normal ones: a rod with slots 0 to 4 then takes 6
    // entries, the sixth being Feebas.
    const std::size_t wanted = static_cast<std::size_t>(gen4::slotCount(method, kind)) + (o.feebas ? 1 : 0);
    if (e.slotTable.size() != wanted)
      throw UsageError(strprintf("--slots: %s takes %d slots%s, not %d", std::string(data::kindId(kind)).c_str(),
                                 static_cast<int>(wanted), o.feebas ? " (the last for Feebas)" : "",
                                 static_cast<int>(e.slotTable.size())));
    // Grass slots have fixed levels, so a typed range such as 4-6 is refused instead of being
    // rolled.
    if (kind == EncounterKind::Grass)
      for (const Slot& s : e.slotTable)
        if (s.minLevel != s.maxLevel) throw UsageError("--slots: grass slots take one level each");
    // Moves the extra entry out of the table, so the table is back to the kind's own slot count.
    // The size check above has made sure that the entry is there.
    if (o.feebas) {
      e.feebas = e.slotTable.back();
      e.slotTable.pop_back();
    }
    // The rate is asked for exactly when the kind has a check: rods and rock smash need one, and
    // giving one for a kind without a check is refused, since it would have no effect.
    if (gen4::hasCheck(method, kind) && !o.rate)
      throw UsageError("--rate: needed for " + std::string(data::kindId(kind)) + " with --slots");
    if (!gen4::hasCheck(method, kind) && o.rate)
      throw UsageError("--rate: " + std::string(data::kindId(kind)) + " has no check to take a rate");
    e.rate = o.rate.value_or(0);
  }
  // Set for both ways of building the table, because the bonus belongs to the player and not to
  // the place; encounterRules limits it to the rods of HeartGold and SoulSilver.
  e.rodBonus = o.rodBonus.value_or(0);
  return e;
}

Encounter stationaryEncounterOf(const EncounterOptions& o) {
  const int species = speciesNumberOf(o.species, "--species");
  // Has three states: empty leaves the choice to the game's own list, true forces Method 1, and
  // false forces the game's other method, J or K.
  std::optional<bool> methodOne;
  if (!o.method.empty()) {
    const bool k = gen4::methodOf(o.game) == Method::K;
    // Method 1 is open to both groups of games, but J and K each belong to one: --method k with
    // platinum fails, and so does --method j with heartgold.
    if ((o.method == "j" && k) || (o.method == "k" && !k))
      throw UsageError("--method: " + std::string(data::gameId(o.game)) + " makes its creatures by 1 or " +
                       (k ? "k" : "j") + ", not " + o.method);
    methodOne = o.method == "1";
  }
  Encounter e = gen4::stationaryEncounter(o.game, species, 0, methodOne);
  if (o.hatched) {
    // The re-roll on hatching concerns the Manaphy egg alone, so the flag with another species is
    // a mistake and not something to pass over.
    if (species != 490) throw UsageError("--hatched: the Manaphy egg's (species 490)");
    if (!o.trainer.tid) throw UsageError("--hatched: needs --tid and --sid (a PID shiny for them is re-rolled)");
    e.hatchedManaphy = true;
  }
  // Reads the finished encounter and not --method, so it also catches creatures that the game's
  // list makes by Method 1 when no method was typed.
  if (e.methodOne && o.lead.kind != LeadKind::None)
    throw UsageError("--lead: a Method 1 creature is made without a look at the party; no lead applies");
  return e;
}

// What an encounter subcommand is asked for, read off its options before
// any is checked: the context of its option rules.
enum class Asked { Place, Slots, Species, HoneyTree, Radar, List };
// Holds just what the rules look at, taken from the options before they are validated, so the
// fields can still contradict each other here.
struct Context {
  data::Game game;
  Asked asked;
  std::optional<EncounterKind> kind;
  // The methods split the games in two, J for Diamond, Pearl and Platinum and K for HeartGold and
  // SoulSilver, so the test needs no list of games.
  bool dppt() const { return gen4::methodOf(game) == Method::J; }
  bool wildTable() const { return asked == Asked::Place || asked == Asked::Slots; }
  // The kind is tested before it is read, as it is empty when --encounter is missing.
  bool rod() const { return wildTable() && kind && isRod(*kind); }
};

// The first match wins, and the order matters. Honey trees and radar also take --species, so they
// are tested before it. When options clash, the earlier one decides: --species with --location
// counts as Species, and the rule of --location then refuses it; --location with --slots counts as
// Place, and --slots is refused. With nothing given the answer is Place, and wildEncounterOf names
// what is lacking.
Context contextOf(const EncounterOptions& o, bool list = false) {
  const Asked asked = list                           ? Asked::List
                      : o.special == "honey-tree"    ? Asked::HoneyTree
                      : o.special == "radar"         ? Asked::Radar
                      : !o.species.empty()           ? Asked::Species
                      : !o.place.location.empty()    ? Asked::Place
                      : !o.slots.empty()             ? Asked::Slots
                                                     : Asked::Place;
  return {o.game, asked, o.kind};
}

// Which options apply where, for wild4, static4 and search4 alike (those
// a subcommand lacks are left out of its help and never given).
OptionRules<Context> encounterRules(const char* speciesWhere, std::function<bool(const Context&)> speciesHolds,
                                   bool withList = false) {
  using C = const Context&;
  // Each rule gives an option, the words that say where it applies, and the test for it on a
  // Context. Only the rule of --species differs between the subcommands, so its words and its test
  // are passed in. A kind compared with c.kind is simply unequal when no kind was given, so those
  // tests fail without a separate look.
  OptionRules<Context> r;
  r.rule("--species", speciesWhere, std::move(speciesHolds))
      .rule("--encounter", "for a wild table, a honey tree or radar (not with --species)",
         [](C c) { return c.asked != Asked::Species && c.asked != Asked::List; })
      .rule("--location", "for a place's wild table or radar's place (not with --slots, --species or honey-tree)",
            [](C c) { return c.asked == Asked::Place || c.asked == Asked::Radar; })
      .rule("--slots", "for a typed wild table (not with --location, --species, honey-tree or radar)",
            [](C c) { return c.asked == Asked::Slots; })
      .rule("--rate", "with --slots", [](C c) { return c.asked == Asked::Slots; })
      .rule("--time", "for a place's wild table (--location)", [](C c) { return c.asked == Asked::Place; })
      .rule("--swarm", "for a place's wild table (--location)", [](C c) { return c.asked == Asked::Place; })
      .rule("--radar", "for a place's grass in Diamond, Pearl and Platinum",
            [](C c) { return c.asked == Asked::Place && c.dppt() && c.kind == EncounterKind::Grass; })
      .rule("--dual-slot", "for a place's grass in Diamond, Pearl and Platinum",
            [](C c) { return c.asked == Asked::Place && c.dppt() && c.kind == EncounterKind::Grass; })
      .rule("--radio", "for a place's grass in HeartGold and SoulSilver",
            [](C c) { return c.asked == Asked::Place && !c.dppt() && c.kind == EncounterKind::Grass; })
      .rule("--tree", "for headbutt at a place (common, rare) or a honey tree (--encounter honey-tree)",
            [](C c) { return (c.asked == Asked::Place && c.kind == EncounterKind::Headbutt) || c.asked == Asked::HoneyTree; })
      .rule("--feebas", "for the rods of Diamond, Pearl and Platinum", [](C c) { return c.rod() && c.dppt(); })
      .rule("--rod-bonus", "for the rods of HeartGold and SoulSilver", [](C c) { return c.rod() && !c.dppt(); })
      .rule("--method", "for a stationary creature (--species)", [](C c) { return c.asked == Asked::Species; })
      .rule("--hatched", "for a stationary creature (--species)", [](C c) { return c.asked == Asked::Species; })
      .rule("--level", "for --encounter radar", [](C c) { return c.asked == Asked::Radar; })
      .rule("--shiny-patch", "for --encounter radar", [](C c) { return c.asked == Asked::Radar; });
  // One rule for the three roamer options: the printed list has no seed, so roamers could not
  // shift anything in it.
  for (const char* option : {"--raikou", "--entei", "--lati"})
    r.rule(option, "in HeartGold and SoulSilver (where they roam), not with --list",
           [](C c) { return !c.dppt() && c.asked != Asked::List; });
  // Only static4 has --list. These options describe a roll from a seed, which the list does not
  // make, so giving them together is refused.
  if (withList)
    for (const char* option : {"SEED", "--lead", "--tid", "--sid", "--advances"})
      r.rule(option, "for a creature (not with --list)", [](C c) { return c.asked != Asked::List; });
  return r;
}

// A honey tree's battle or a Poké Radar patch: Diamond, Pearl and Platinum,
// one species.
Encounter specialEncounterOf(const EncounterOptions& o) {
  // False means radar: the reader of --encounter stores only these two names in special.
  const bool honey = o.special == "honey-tree";
  if (gen4::methodOf(o.game) != Method::J)
    throw UsageError("--encounter: " + o.special + " is Diamond, Pearl and Platinum's");
  if (o.species.empty()) throw UsageError("--species: needed for " + o.special);
  if (!honey && !o.place.honeyTree.empty()) throw UsageError("--tree: common or rare, or a honey tree with honey-tree");
  const int species = speciesNumberOf(o.species, "--species");
  if (honey) {
    if (!o.place.honeyTree.empty()) {
      const auto tree = gen4::findHoneyTree(o.place.honeyTree);
      if (!tree)
        throw UsageError("--tree: no honey tree " + o.place.honeyTree + "; 0-20 or a name such as \"Route 205 South\"");
      const bool found = gen4::inHoneyGroups(o.game, species);
      // Munchlax is tied to certain trees by the trainer's IDs, so being outside the honey groups
      // is no bar if the named tree is one of them. The tid is tested first, so that without IDs
      // the answer is no and the message below asks for them.
      const bool munchlax = species == gen4::kMunchlax && o.trainer.tid &&
                            gen4::isMunchlaxTree(trainerOf(o.trainer), tree->index);
      if (!found && !munchlax)
        throw UsageError("--species: " + std::string(data::species(species)->nameEn) + " is not in " +
                         std::string(tree->nameEn) + "'s honey tree" +
                         (species == gen4::kMunchlax ? " for these IDs (give --tid and --sid)" : ""));
    }
    // With no tree named, Munchlax is let through untested, as its trees cannot be told without an
    // index; any other species must at least be in the game's honey groups.
    if (o.place.honeyTree.empty() && species != gen4::kMunchlax && !gen4::inHoneyGroups(o.game, species))
      throw UsageError("--species: " + std::string(data::species(species)->nameEn) + " comes to no honey tree");
    return gen4::honeyTreeEncounter(o.game, species);
  }
  if (!o.level) throw UsageError("--level: needed for radar (the chain's level)");
  if (o.place.location.empty()) throw UsageError("--location: needed for radar (the place whose grass it searches)");
  // The kind is always grass here, since --encounter radar leaves o.kind empty.
  const data::Place place = placeOf(o.game, o.place, EncounterKind::Grass);
  // Gives the lowest and highest level of the species in this place's grass, both included: for 16
  // and 18, the levels 16, 17 and 18 pass and 15 and 19 fail. No value means that the species does
  // not appear there.
  const auto levels = gen4::radarLevels(o.game, place.number, species);
  if (!levels)
    throw UsageError("--species: " + std::string(data::species(species)->nameEn) + " does not appear in " +
                     std::string(place.nameEn) + "'s grass with the Poke Radar");
  if (*o.level < levels->first || *o.level > levels->second)
    throw UsageError(strprintf("--level: %s appears in %s's grass at levels %d-%d", std::string(data::species(species)->nameEn).c_str(),
                               std::string(place.nameEn).c_str(), levels->first, levels->second));
  // Only the check is wanted: a chain-shiny PID is made to fit the trainer's IDs, so it cannot be
  // worked out without them.
  if (o.shinyPatch) trainerFor(o.trainer, "--shiny-patch");
  return gen4::radarEncounter(o.game, species, *o.level, o.shinyPatch);
}

// Special encounters go first because they carry a species too, and would otherwise be built as
// stationary creatures. For the rest, a species means a stationary creature and its absence a wild
// table.
Encounter encounterOf(const EncounterOptions& o) {
  if (!o.special.empty()) return specialEncounterOf(o);
  // A tree name that is neither common nor rare ends up in honeyTree, and outside honey-tree it
  // fits nothing; it is refused before either builder runs.
  if (!o.place.honeyTree.empty()) throw UsageError("--tree: common or rare: " + o.place.honeyTree);
  return o.species.empty() ? wildEncounterOf(o) : stationaryEncounterOf(o);
}

// The columns after `advance`: wild rows have the check, slot, species,
// level and item; stationary rows only the creature.
// Honey trees and radar patches print the wild columns, the slot empty.
bool wildColumns(const Encounter& e) { return e.wild || e.special != Encounter::Special::None; }

// Writes all cells after the advance and ends the line, so the caller only puts its own leading
// cells before it. The order must match kWildHeader or kStationaryHeader, whichever wildColumns
// picks; the header and the cells ask the same function, which keeps them in step.
void writeColumns(CsvOut& csv, const EncounterRow& r, const Encounter& e, bool shinyKnown) {
  // Not part of the row: type and power follow from the six IVs and are worked out for each
  // printed line.
  const strMezapa hp = hiddenPowerOfIvs(r.ivs);
  if (wildColumns(e)) {
    csv << (r.valid ? '1' : '0') << ',';
    // Honey trees and radar patches have no slot; the cell stays empty, but its comma is still
    // written below.
    if (e.wild) csv << r.slot;
    csv << ',' << r.species << ',' << r.level << ',';
  }
  csv << Hex8{r.pid} << ',' << natureNames[static_cast<std::size_t>(r.nature)] << ',' << abilitySlot(r.pid) << ','
      << r.gender << ',' << ShinyCell{r.shiny, shinyKnown} << ',' << r.ivs << ',' << hp.typeName << ',' << hp.power << ',';
  // The item stands near the end, after the hidden power, and not beside the other wild cells, so
  // the wild test is made a second time.
  if (wildColumns(e)) csv << data::item(r.item).nameEn << ',';
  csv << gen4::callCode(e.method, r.firstState) << '\n';
}

// Has 19 columns: the 14 of the stationary header plus valid, slot, species, level and item. Add
// or move a cell here and in writeColumns together.
constexpr const char* kWildHeader =
    "valid,slot,species,level,pid,nature,ability,gender,shiny,hp,atk,def,spa,spd,spe,hidden_power,power,item,call";
constexpr const char* kStationaryHeader = "pid,nature,ability,gender,shiny,hp,atk,def,spa,spd,spe,hidden_power,power,call";

using Span = std::pair<std::int64_t, std::int64_t>;

// Prints the rows of one seed over a range of advances. The range comes by value because its start
// may be moved past the roamers' draws.
int printRows(const Io& io, const EncounterOptions& o, const Encounter& e, u32 seed, Span advances, unsigned threads) {
  const gen4::Roller roller(e, o.lead, trainerOf(o.trainer));
  const std::uint32_t reachable = firstReachable(o, seed);
  // If the roamers take 3 draws, a range of 0-99 becomes 3-99. The notice goes to the error
  // stream, so the CSV can still be piped.
  if (advances.first < reachable) {
    io.err << "velmora-cli: the roamers take the first " << reachable << " draws of this seed; rows start at advance "
           << reachable << '\n';
    advances.first = reachable;
  }
  CsvOut csv(io.out);
  csv << "advance," << (wildColumns(e) ? kWildHeader : kStationaryHeader) << '\n';
  ProgressLine progress(io, e.wild ? "wild4" : "static4", csv);
  // Moving the start can carry it past the end: with 8 draws taken, 0-5 turns into 8-5. The result
  // is then a header with no rows and a normal exit, and the range never reaches forEachRow upside
  // down.
  if (advances.first > advances.second) return 0;
  gen4::forEachRow(roller, seed, static_cast<std::uint32_t>(advances.first),
                            static_cast<std::uint32_t>(advances.second),
                            writeRows<EncounterRow>(io, csv, [&](CsvOut& out, const EncounterRow& r) {
                              // Advances keep counting from the seed itself, also when the first
                              // ones were skipped.
                              out << r.advance << ',';
                              writeColumns(out, r, e, o.trainer.tid.has_value());
                            }),
                            progress.control(threads));
  return 0;
}

// Covers wild tables, honey trees and radar patches; stationary creatures belong to static4, which
// is why --species here is tied to the two special encounters.
void addWild4(Program& p) {
  struct Args {
    u32 seed = 0;
    EncounterOptions o;
    Span advances{0, 99};
    unsigned threads = 1;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add(
      "wild4", "Wild encounters of Diamond to SoulSilver from a seed",
      "  The encounter of each advance (0-99 by default) of the seed. GAME: diamond, pearl, platinum, heartgold,\n"
      "  soulsilver. KIND: grass (or land; and caves), surf, old-rod, good-rod, super-rod, and for HeartGold/SoulSilver\n"
      "  rock-smash, headbutt, bug-contest. --slots gives the table in slot order (grass: one level a slot;\n"
      "  --feebas: one more entry for Feebas, shown as slot 5); --rate is then the check's rate (rods, rock smash).\n"
      "  LEAD: none, synchronize:NATURE, cute-charm-f, cute-charm-m, pressure, magnet-pull, static, suction-cups,\n"
      "  compound-eyes, arena-trap. call: Elm's call E/K/P (HeartGold/SoulSilver), else Chatot's band L/ML/M/MH/H.\n"
      "  item: the held item's English name, empty for none.\n"
      "  Diamond, Pearl, Platinum: --encounter honey-tree --species N|NAME [--tree INDEX|NAME] (a honey tree's\n"
      "  battle, level 5-15) or --encounter radar --location NAME --species N|NAME --level N [--shiny-patch] (a Poke\n"
      "  Radar chain patch of a species of the place's grass at one of its levels, or a shiny patch's chain-shiny PID;\n"
      "  radar-patches for the chain); the slot column is then empty.\n"
      "  Prints advance,valid,slot,species,level,pid,nature,ability,gender,shiny,hp,atk,def,spa,spd,spe,\n"
      "  hidden_power,power,item,call.\n"
      "  shiny is 1 or 0 for the trainer of --tid and --sid, and - without them.");
  addOption<u32>(app, "SEED", a->seed, seedOf, "the seed, hexadecimal", "SEED")->required();
  addOption<data::Game>(app, "--game", a->o.game, gen4GameOf, "the game", "GAME")->required();
  addWildOptions(app, a->o);
  addText(app, "--species", a->o.species, "honey-tree, radar: the species", "N|NAME");
  addLeadAndTrainer(app, a->o);
  addOption<Span>(app, "--advances", a->advances, spanIn(0, 0xFFFFFFFFLL), "the advances (0-99)", "MIN-MAX");
  // Shared because the check happens in the closure, long after this function has returned.
  auto rules = std::make_shared<OptionRules<Context>>(
      encounterRules("with --encounter honey-tree or radar (static4 for the others)",
                     [](const Context& c) { return c.asked == Asked::HoneyTree || c.asked == Asked::Radar; }));
  declareRules(p, "wild4", app, *rules);
  addThreads(app, a->threads);
  // Holds app by reference, since the rules ask it which options were given; the subcommand must
  // therefore outlive the run.
  p.setRun("wild4", [a, rules, &app, &io = p.io()] {
    // Goes before encounterOf, so an option that has no bearing on the request is refused and not
    // silently ignored.
    rules->check(app, contextOf(a->o));
    // encounterOf is an argument, so it is finished, or has thrown, before printRows writes
    // anything.
    return printRows(io, a->o, encounterOf(a->o), a->seed, a->advances, a->threads);
  });
}

int printStationaryList(const Io& io, data::Game game) {
  CsvOut csv(io.out);
  csv << "category,species,name_ja,level,method\n";
  // The letter for creatures not made by Method 1. It is the same for the whole game, so it is
  // chosen once, outside the loop.
  const char lcg = gen4::methodOf(game) == Method::K ? 'k' : 'j';
  for (const gen4::StationaryCreature& c : gen4::stationaryCreatures(game))
    csv << gen4::categoryId(c.category) << ',' << c.species << ',' << data::species(c.species)->nameJa << ','
        << c.level << ',' << (c.methodOne ? '1' : lcg) << '\n';
  return 0;
}

void addStatic4(Program& p) {
  struct Args {
    // Optional, as --list works without a seed; the parser therefore cannot demand it, and the
    // closure does so instead.
    std::optional<u32> seed;
    EncounterOptions o;
    Span advances{0, 99};
    bool list = false;
    unsigned threads = 1;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("static4", "Stationary creatures of Diamond to SoulSilver from a seed",
                        "  The stationary creature of each advance (0-99 by default) of the seed, made as the game\n"
                        "  makes it: gifts, starters, fossils, game-corner prizes, eggs handed over and roamers by\n"
                        "  Method 1 (no lead applies), the others by Method J (Diamond, Pearl, Platinum) or K\n"
                        "  (HeartGold, SoulSilver); --method overrides. LEAD as for wild4. --hatched: the Manaphy egg\n"
                        "  hatched by the trainer of --tid and --sid, its PID re-rolled while shiny for them.\n"
                        "  Prints advance,pid,nature,ability,gender,shiny,hp,atk,def,spa,spd,spe,hidden_power,power,call.\n"
                        "  shiny is 1 or 0 for the trainer of --tid and --sid, and - without them.\n"
                        "  --list prints the game's stationary and gift creatures: category,species,name_ja,level,method.");
  // The wrapper only turns the u32 of seedOf into the optional that the field needs, so the same
  // spelling of seeds is accepted as in wild4.
  addOption<std::optional<u32>>(
      app, "SEED", a->seed, [](const std::string& t, const std::string& n) { return std::optional<u32>(seedOf(t, n)); },
      "the seed, hexadecimal", "SEED");
  addOption<data::Game>(app, "--game", a->o.game, gen4GameOf, "the game", "GAME")->required();
  addText(app, "--species", a->o.species, "a number 1-493, or a name", "N|NAME");
  addMethodOption(app, a->o);
  app.add_flag("--hatched", a->o.hatched, "the Manaphy egg as it hatches for its own trainer (never shiny)");
  addLeadAndTrainer(app, a->o);
  addOption<Span>(app, "--advances", a->advances, spanIn(0, 0xFFFFFFFFLL), "the advances (0-99)", "MIN-MAX");
  app.add_flag("--list", a->list, "the game's stationary and gift creatures");
  // The final true adds the rules that keep the seed, the lead, the IDs and the advances away from
  // --list.
  auto rules = std::make_shared<OptionRules<Context>>(encounterRules(
      "for a stationary creature (not --list)", [](const Context& c) { return c.asked != Asked::List; }, true));
  declareRules(p, "static4", app, *rules);
  addThreads(app, a->threads);
  p.setRun("static4", [a, rules, &app, &io = p.io()] {
    rules->check(app, contextOf(a->o, a->list));
    // Has to stand before the two tests below, which would otherwise demand a seed and a species
    // that the list does not use.
    if (a->list) return printStationaryList(io, a->o.game);
    if (!a->seed) throw UsageError("SEED: needed (or --list)");
    // Without this test an empty species would send encounterOf to the wild table, and the error
    // would speak of --encounter, which static4 does not have.
    if (a->o.species.empty()) throw UsageError("--species: needed (or --list)");
    return printRows(io, a->o, encounterOf(a->o), *a->seed, a->advances, a->threads);
  });
}

// Goes backwards: from wanted IVs to the initial seeds and advances that give them. It takes the
// options of both wild4 and static4, since the encounter decides how a seed turns into a creature.
void addSearch4(Program& p) {
  struct Args {
    EncounterOptions o;
    EncounterFilter filter;
    // The delays are the low half of the seed, not the bare delay: a delay of 700 in 2009 gives
    // 700 + 9 = 709, so the year has to be taken off a result again.
    Span advances{0, 10000}, delays{600, 10000};
    unsigned threads = 1;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add(
      "search4", "IVs to the initial seeds of a Generation 4 wild or stationary creature",
      "  Every initial seed (hour below 24, the low half within the delays, 600-10000 by default: the delay plus\n"
      "  year - 2000) and advance (0-10000 by default) whose creature appears with IVs in the ranges (each a or a-b).\n"
      "  The hour in a seed picks the table of a place that changes with the time of day: only the seeds whose\n"
      "  hour is in --time's band are kept (morning 4-9, day 10-19 by default, night 20-3).\n"
      "  Prints initial_seed,advance and the columns of wild4 or static4 after their advance.\n"
      "  shiny is 1 or 0 for the trainer of --tid and --sid, and - without them.");
  addOption<data::Game>(app, "--game", a->o.game, gen4GameOf, "the game", "GAME")->required();
  addWildOptions(app, a->o);
  addText(app, "--species", a->o.species, "a stationary species, or the species of honey-tree and radar: a number 1-493, or a name", "N|NAME");
  addMethodOption(app, a->o);
  app.add_flag("--hatched", a->o.hatched, "the Manaphy egg as it hatches for its own trainer (never shiny)");
  // Required, as the search starts from the IVs; nature and shininess only narrow what it finds.
  addOption<IvRanges>(app, "--ivs", a->filter.ivs, ivsOf, "the six IVs, each a or a-b", "IVS")->required();
  addOption<std::uint32_t>(app, "--nature", a->filter.natures, naturesOf, "natures (names or 0 to 24)", "NAME,...");
  app.add_flag("--shiny", a->filter.shinyOnly, "only shiny creatures");
  addLeadAndTrainer(app, a->o);
  addOption<Span>(app, "--advances", a->advances, spanIn(0, 0xFFFFFFFFLL), "the advances (0-10000)", "MIN-MAX");
  // The low half has 16 bits, hence the smaller bound than that of the advances.
  addOption<Span>(app, "--delays", a->delays, spanIn(0, 0xFFFF), "the seed's low half (600-10000)", "MIN-MAX");
  auto rules = std::make_shared<OptionRules<Context>>(encounterRules(
      "for a stationary creature, honey-tree or radar",
      [](const Context& c) { return c.asked == Asked::Species || c.asked == Asked::HoneyTree || c.asked == Asked::Radar; }));
  declareRules(p, "search4", app, *rules);
  addThreads(app, a->threads);
  p.setRun("search4", [a, rules, &app, &io = p.io()] {
    rules->check(app, contextOf(a->o));
    const Encounter e = encounterOf(a->o);
    // The filter compares PIDs with the trainer's IDs, so without them it has nothing to go by. As
    // with the encounter's own checks, this comes before the header.
    if (a->filter.shinyOnly) trainerFor(a->o.trainer, "--shiny");
    // The same roller as in printRows, so a seed and advance found here give the same creature
    // when passed to wild4 or static4 with the same options.
    const gen4::Roller roller(e, a->o.lead, trainerOf(a->o.trainer));
    gen4::InitialSeedRequest r;
    r.minAdvance = static_cast<std::uint32_t>(a->advances.first);
    r.maxAdvance = static_cast<std::uint32_t>(a->advances.second);
    r.minLowHalf = static_cast<std::uint32_t>(a->delays.first);
    r.maxLowHalf = static_cast<std::uint32_t>(a->delays.second);
    // Applies only to a table read from a place; typed slots, stationary creatures and the special
    // encounters have no table that depends on the clock. The kind can be read without a test,
    // because encounterOf has already thrown if it was missing.
    if (contextOf(a->o).asked == Asked::Place) {
      // The seed's hour picks the table: keep the hours of the band asked for.
      const data::Place place = placeOf(a->o.game, a->o.place, *a->o.kind);
      // Where the table does not change with the time of day, the hours of the request keep their
      // default. Where it does, a seed from another band would meet a different table, and its row
      // would be false: with --time morning only the hours 4 to 9 stay.
      if (data::conditionsOf(a->o.game, place.number, *a->o.kind).time)
        r.hours = gen4::hoursOf(settingsOf(a->o.game, a->o.place).time);
    }
    CsvOut csv(io.out);
    csv << "initial_seed,advance," << (wildColumns(e) ? kWildHeader : kStationaryHeader) << '\n';
    ProgressLine progress(io, "search4", csv);
    gen4::forEachFound(roller, a->filter, r, writeRows<gen4::Found>(io, csv, [&](CsvOut& out, const gen4::Found& f) {
      // Worked out anew for each find because each has its own seed, unlike printRows, which
      // settles it once. The return drops this row alone and the search goes on.
      if (f.row.advance < firstReachable(a->o, f.seed)) return;  // the roamers' draws come first
      out << Hex8{f.seed} << ',' << f.row.advance << ',';
      writeColumns(out, f.row, e, a->o.trainer.tid.has_value());
    }), progress.control(a->threads));
    return 0;
  });
}

}  // namespace

// The three share no state: each makes its own Args and its own rules, so they can be added in any
// order.
void addGen4Commands(Program& p) {
  addWild4(p);
  addStatic4(p);
  addSearch4(p);
}

}  // namespace velmora::cli
