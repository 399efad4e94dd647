/*
 * Registers five subcommands that share one pattern: options are bound to an argument struct, and
 * a run action set under the same name reads it later. A shared_ptr holds the struct because
 * parsing and running come after the registering function has returned. Readers turn single texts
 * into values and throw UsageError on bad input, while rules that span several options wait for
 * the run action, when everything is parsed. Each action finishes its checks before writing the
 * CSV header, then streams rows from the gen4 functions to io.out; notes about empty results go to
 * io.err.
 */
#include "cli/gen4/event_commands.h"

#include <memory>

#include "cli/common/csv_out.h"
#include "cli/common/option_readers.h"
#include "core/data/pokedex.h"
#include "gen4/encounter.h"
#include "gen4/honey_tree.h"
#include "gen4/mystery_gift.h"
#include "gen4/radar.h"

namespace velmora::cli {
namespace {

using Span = std::pair<std::int64_t, std::int64_t>;

// The lookup takes the raw text, so an index and a name go through the same call. No match becomes
// a usage error that quotes both the option and the input.
gen4::HoneyTree treeOf(const std::string& text, const std::string& name) {
  if (const auto tree = gen4::findHoneyTree(text)) return *tree;
  throw UsageError(name + ": no honey tree " + text + "; 0-20 or a name such as \"Route 205 South\"");
}

// The text is first read as a Generation 4 game, then games whose method is not J are turned away,
// so no list of titles has to be kept here.
data::Game dpptOf(const std::string& text, const std::string& name) {
  const data::Game game = gen4GameOf(text, name);
  if (gen4::methodOf(game) != gen4::Method::J) throw UsageError(name + ": honey trees are Diamond, Pearl and Platinum's");
  return game;
}

void addHoneyTrees(Program& p) {
  auto t = std::make_shared<TrainerOptions>();
  CLI::App& app = p.add("honey-trees", "The 21 honey trees and which are the trainer's Munchlax trees",
                        "  Diamond, Pearl, Platinum: each tree with munchlax 1 when Munchlax can live in it for these IDs\n"
                        "  (the game's one pass can leave three distinct trees).\n"
                        "  Prints index,name_en,name_ja,munchlax.");
  addTrainerOptions(app, *t);
  // Capturing t by value keeps the options alive for the action. The stream holder is captured by
  // reference, so it has to outlive the action.
  p.setRun("honey-trees", [t, &io = p.io()] {
    // The tid is optional, so it is tested before trainerOf uses it. Giving neither ID stops here
    // too, not just --sid alone.
    if (!t->tid) throw UsageError("--tid: needed with --sid");
    const Trainer trainer = trainerOf(*t);
    CsvOut csv(io.out);
    csv << "index,name_en,name_ja,munchlax\n";
    for (const gen4::HoneyTree& tree : gen4::honeyTrees())
      csv << tree.index << ',' << tree.nameEn << ',' << tree.nameJa << ','
          << (gen4::isMunchlaxTree(trainer, tree.index) ? '1' : '0') << '\n';
    return 0;
  });
}

void addHoneySlather(Program& p) {
  struct Args {
    u32 seed = 0;
    data::Game game = data::Game::Platinum;
    // Empty until parsing fills it. The option is required, which is what lets the run action
    // dereference it without a test.
    std::optional<gen4::HoneyTree> tree;
    std::string sameTree;
    Span advances{0, 99};
    TrainerOptions trainer;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add(
      "honey-slather", "What slathering a honey tree fixes at each advance",
      "  The group (- none, A, B, C: Munchlax), slot, species and shakes (the draw, 0-99) of slathering at\n"
      "  each advance. A Munchlax tree needs the IDs. --same-tree: this tree was the last slathered and\n"
      "  held that group, kept nine times in ten. Prints advance,group,slot,species,shakes.");
  addOption<u32>(app, "SEED", a->seed, seedOf, "the seed, hexadecimal", "SEED")->required();
  addOption<data::Game>(app, "--game", a->game, dpptOf, "diamond, pearl or platinum", "GAME")->required();
  addOption<std::optional<gen4::HoneyTree>>(
      app, "--tree", a->tree,
      [](const std::string& text, const std::string& name) { return std::optional<gen4::HoneyTree>(treeOf(text, name)); },
      "the tree: its index 0-20 or name", "INDEX|NAME")
      ->required();
  addText(app, "--same-tree", a->sameTree, "the group the same tree held last: A, B or C", "A|B|C");
  addOption<Span>(app, "--advances", a->advances, spanIn(0, 0xFFFFFFFFLL), "the advances (0-99)", "MIN-MAX");
  addTrainerOptions(app, a->trainer);
  p.setRun("honey-slather", [a, &io = p.io()] {
    gen4::SlatherRequest r;
    r.game = a->game;
    // Without --tid the right-hand side is skipped and the tree counts as an ordinary one. This
    // has to be set before the --same-tree check below, which reads it.
    r.munchlaxTree = a->trainer.tid && gen4::isMunchlaxTree(trainerOf(a->trainer), a->tree->index);
    // Empty text stands for an option that was not given; r.sameTree then keeps its default.
    if (!a->sameTree.empty()) {
      if (a->sameTree != "A" && a->sameTree != "B" && a->sameTree != "C")
        throw UsageError("--same-tree: the group it held, A, B or C: " + a->sameTree);
      // C depends on the IDs as well as the tree, so it is refused when --tid is absent, whichever
      // tree was named.
      if (a->sameTree == "C" && !r.munchlaxTree) throw UsageError("--same-tree: C is a Munchlax tree's (give its IDs)");
      // The letter was checked above, so the last branch can only mean C.
      r.sameTree = a->sameTree == "A" ? gen4::HoneyGroup::A : a->sameTree == "B" ? gen4::HoneyGroup::B : gen4::HoneyGroup::C;
    }
    CsvOut csv(io.out);
    csv << "advance,group,slot,species,shakes\n";
    // Span holds 64-bit values, so the upper limit 4294967295 fits while it is read. The reader's
    // range of 0 to 0xFFFFFFFF is what makes these narrowing casts lossless; widening it would let
    // values wrap.
    gen4::forEachSlathering(a->seed, static_cast<std::uint32_t>(a->advances.first),
                            static_cast<std::uint32_t>(a->advances.second), r,
                            writeRows<gen4::Slathering>(io, [&](const gen4::Slathering& s) {
                              csv << s.advance << ',' << gen4::honeyGroupLetter(s.group) << ',';
                              // Slot 0 is a real slot, so a negative value marks none, while
                              // species uses 0 for that. The cell is left empty but its comma
                              // stays, keeping five columns: advance 7 with no group and shakes 42
                              // prints 7,-,,,42.
                              if (s.slot >= 0) csv << s.slot;
                              csv << ',';
                              if (s.species) csv << s.species;
                              csv << ',' << s.shakes << '\n';
                            }));
    return 0;
  });
}

void addRadarPatches(Program& p) {
  struct Args {
    u32 seed = 0;
    gen4::RadarSetup setup;
    std::string grass;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add(
      "radar-patches", "The Poké Radar's four patches from a seed",
      "  Where the four patches stand in the 9x9 box round the player (x, z from 0; the player at 4,4; ring\n"
      "  0 the outer), whether each is active (tall grass: RINGS lists the rings that are, 0123 by default),\n"
      "  continues the chain and shines. --capture: the rates after a capture, else after a defeat or the\n"
      "  radar's use. Prints ring,x,z,active,continues,shiny.");
  addOption<u32>(app, "SEED", a->seed, seedOf, "the state before the radar's draws, hexadecimal", "SEED")->required();
  addOption<int>(app, "--chain", a->setup.chain, numberAs<int>(0, gen4::kMaxChain), "the chain's length", "N")->required();
  addText(app, "--grass", a->grass, "the rings in tall grass, digits 0-3", "RINGS");
  app.add_flag("--capture", a->setup.afterCapture, "after a capture");
  p.setRun("radar-patches", [a, &io = p.io()] {
    gen4::RadarSetup setup = a->setup;
    if (!a->grass.empty()) {
      // Named rings replace the default set instead of adding to it, so all four are cleared
      // first. With 13 the result is false, true, false, true; repeated digits and their order
      // make no difference.
      setup.grass = {false, false, false, false};
      for (const char c : a->grass) {
        // Testing the character before the subtraction keeps the index within the four entries.
        if (c < '0' || c > '3') throw UsageError("--grass: the rings' digits 0 to 3: " + a->grass);
        setup.grass[static_cast<std::size_t>(c - '0')] = true;
      }
    }
    CsvOut csv(io.out);
    csv << "ring,x,z,active,continues,shiny\n";
    for (const gen4::RadarPatch& patch : gen4::radarPatches(a->seed, setup))
      csv << patch.ring << ',' << patch.x << ',' << patch.z << ',' << (patch.active ? '1' : '0') << ','
          << (patch.continues ? '1' : '0') << ',' << (patch.shiny ? '1' : '0') << '\n';
    return 0;
  });
}

void addChainedSid(Program& p) {
  struct Args {
    std::optional<std::uint16_t> tid;
    // PIDs and catches are alternative inputs: the run action demands one of them and refuses
    // both.
    std::vector<u32> pids;
    // Stays text until the run action, which looks it up only once it knows that catches were
    // given.
    std::string species;
    std::vector<gen4::ChainedCatch> catches;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("chained-sid", "The SID from chain-shiny PIDs or caught chain shinies",
                        "  The secret ID that makes the Poke Radar's chain-shiny PIDs shiny: a chain-shiny PID gives\n"
                        "  its top 13 bits only, so each SID printed stands for it plus 0 to 7. From PIDs, one SID or\n"
                        "  none when they disagree; from caught creatures (IVS HP/ATK/DEF/SPA/SPD/SPE, the nature, the\n"
                        "  ability slot 0 or 1, the gender M, F or -), every SID they all allow: more catches, fewer.\n"
                        "  Prints sid.");
  addOption<std::optional<std::uint16_t>>(app, "--tid", a->tid, numberAs<std::uint16_t>(0, 65535), "the trainer ID", "T")
      ->required();
  addOption<std::vector<u32>>(
      app, "--pids", a->pids,
      [](const std::string& text, const std::string& name) {
        std::vector<u32> pids;
        std::size_t at = 0;
        // Splits at commas and leaves by the return once none is left. For 1A,2B the first comma
        // is at 2, so 1A is read and at becomes 3; the next search finds none and the rest, 2B, is
        // the last PID. An empty piece, as after a trailing comma, is still passed to seedOf.
        while (true) {
          const std::size_t comma = text.find(',', at);
          pids.push_back(seedOf(text.substr(at, comma == std::string::npos ? std::string::npos : comma - at), name));
          if (comma == std::string::npos) return pids;
          at = comma + 1;
        }
      },
      "the PIDs, hexadecimal, comma-separated", "PID,...");
  addText(app, "--species", a->species, "the caught creatures' species", "N|NAME");
  app.add_option_function<std::vector<std::string>>(
         "--catch",
         [a](const std::vector<std::string>& texts) {
           for (const std::string& text : texts) {
             // Each search starts after the previous colon, so the order of these three matters.
             // When a colon is missing, npos + 1 wraps to 0 and a later search may find an earlier
             // colon again, which is why all three results are tested and not just c3.
             const auto c1 = text.find(':'), c2 = text.find(':', c1 + 1), c3 = text.find(':', c2 + 1);
             if (c1 == std::string::npos || c2 == std::string::npos || c3 == std::string::npos)
               throw UsageError("--catch: IVS:NATURE:ABILITY:GENDER, as 7/29/18/14/23/22:せっかち:0:M: " + text);
             gen4::ChainedCatch c;
             c.ivs = parentOf(text.substr(0, c1), "--catch");
             c.nature = *natureOf(text.substr(c1 + 1, c2 - c1 - 1), "--catch");
             // Text between the second and third colons, limited to 0 or 1, so the narrowing to
             // int cannot lose anything.
             c.ability = static_cast<int>(readNumber(text.substr(c2 + 1, c3 - c2 - 1), 0, 1, "--catch"));
             c.gender = *genderOf(text.substr(c3 + 1), "--catch");
             a->catches.push_back(c);
           }
         },
         "a caught chain shiny: IVS:NATURE:ABILITY:GENDER (repeat it)")
      ->type_name("CATCH");
  p.setRun("chained-sid", [a, &io = p.io()] {
    CsvOut csv(io.out);
    if (a->pids.empty() && a->catches.empty()) throw UsageError("--pids: give --pids or --catch");
    if (!a->pids.empty() && !a->catches.empty()) throw UsageError("--pids: give --pids or --catch, not both");
    if (!a->catches.empty()) {
      if (a->species.empty()) throw UsageError("--species: needed with --catch");
      const data::Species s = *data::species(speciesNumberOf(a->species, "--species"));
      // The threshold encodes the species' gender rule: 255 has none, 0 is male, 254 is female.
      // Other values give 0, which is false in the test below and means that both M and F can
      // occur.
      const char only = s.genderThreshold == 255 ? '-' : s.genderThreshold == 0 ? 'M' : s.genderThreshold == 254 ? 'F' : 0;
      // A single-gender species must match its letter exactly; otherwise just '-' is refused. With
      // threshold 127, only is 0, so M and F pass and '-' throws.
      for (const gen4::ChainedCatch& c : a->catches)
        if (only ? c.gender != only : c.gender == '-')
          throw UsageError(std::string("--catch: ") + std::string(s.nameEn) + " is " +
                           (only == '-' ? "genderless (-)" : only == 'M' ? "always male (M)" : only == 'F' ? "always female (F)" : "M or F") +
                           ", not " + c.gender);
      // Written after the gender checks, so a rejected catch leaves no header behind.
      csv << "sid\n";
      const auto sids = gen4::chainedSidOfCatches(*a->tid, s.genderThreshold, a->catches);
      for (const std::uint16_t sid : sids) csv << sid << '\n';
      // No match is a valid answer, not a usage error: the output is the header alone, the reason
      // goes to the error stream and the exit code is still 0.
      if (sids.empty())
        io.err << "velmora-cli chained-sid: no SID makes all these catches chain shinies of this trainer\n";
      return 0;
    }
    // From here on there are PIDs and no catches, and the PID calculation takes no species, so a
    // given one is refused instead of being ignored.
    if (!a->species.empty()) throw UsageError("--species: only with --catch");
    csv << "sid\n";
    // Yields one SID or nothing; disagreement among the PIDs is reported like an empty result
    // above, with exit code 0.
    if (const auto sid = gen4::chainedSidOfPids(*a->tid, a->pids)) csv << *sid << '\n';
    else io.err << "velmora-cli chained-sid: the PIDs give different SIDs: not all are chain shinies of this trainer\n";
    return 0;
  });
}

void addEvent4(Program& p) {
  struct Args {
    std::optional<u32> seed;
    data::Game game = data::Game::Diamond;
    // Optional because the default depends on the mode: 0-99 for a given seed, 0-10000 with
    // --search.
    std::optional<Span> advances;
    bool search = false;
    IvRanges ivs{};
    // The ranges have no empty state to test, so this flag records that --ivs was given. The
    // reader of --ivs sets it as a side effect.
    bool ivsGiven = false;
    std::optional<Span> delays;
    std::optional<int> hiddenPower;
    unsigned threads = 1;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add(
      "event4", "The IVs of a Mystery Gift creature whose card has none",
      "  The IVs drawn when the gift is received, at each advance (0-99 by default) of SEED, or the initial\n"
      "  seeds (hour below 24, the low half in --delays, 600-10000 by default) and advances (0-10000) that\n"
      "  give IVs in the ranges. Its PID, nature and gender come from the console's tick and cannot be\n"
      "  foretold. call: Elm's call E/K/P (HeartGold/SoulSilver), else Chatot's band.\n"
      "  Prints [initial_seed,]advance,hp,atk,def,spa,spd,spe,hidden_power,power,call.");
  addOption<std::optional<u32>>(
      app, "SEED", a->seed, [](const std::string& t, const std::string& n) { return std::optional<u32>(seedOf(t, n)); },
      "the seed, hexadecimal", "SEED");
  addOption<data::Game>(app, "--game", a->game, gen4GameOf, "the game", "GAME")->required();
  addOption<std::optional<Span>>(
      app, "--advances", a->advances,
      [](const std::string& t, const std::string& n) { return std::optional<Span>(readSpan(t, 0, 0xFFFFFFFFLL, n)); },
      "the advances", "MIN-MAX");
  app.add_flag("--search", a->search, "the initial seeds of IVs in ranges");
  addOption<IvRanges>(app, "--ivs", a->ivs,
                      [a](const std::string& t, const std::string& n) {
                        a->ivsGiven = true;
                        return ivsOf(t, n);
                      },
                      "the six IVs, each a or a-b", "IVS");
  addOption<std::optional<Span>>(
      app, "--delays", a->delays,
      [](const std::string& t, const std::string& n) { return std::optional<Span>(readSpan(t, 0, 0xFFFF, n)); },
      "the seed's low half (600-10000)", "MIN-MAX");
  addOption<std::optional<int>>(app, "--hidden-power", a->hiddenPower, hiddenPowerTypeOf,
                                "the hidden power's type (its Japanese name, or 0-15)", "TYPE");
  addThreads(app, a->threads);
  p.setRun("event4", [a, &io = p.io()] {
    const gen4::Method method = gen4::methodOf(a->game);
    CsvOut csv(io.out);
    // Writes the columns that both modes share, from advance to call. Search mode puts the seed in
    // front first, so a change to these columns has to be made in both header lines as well.
    const auto write = [&](CsvOut& out, const gen4::GiftIvs& g) {
      const strMezapa hp = hiddenPowerOfIvs(g.ivs);
      out << g.advance << ',' << g.ivs << ',' << hp.typeName << ',' << hp.power << ',' << gen4::callCode(method, g.firstState)
          << '\n';
    };
    if (!a->search) {
      if (!a->seed) throw UsageError("SEED: needed (or --search)");
      // Search options are refused without --search. One is named even if several were given, in
      // the order --ivs, --delays, --hidden-power.
      if (a->ivsGiven || a->delays || a->hiddenPower)
        throw UsageError(std::string(a->ivsGiven ? "--ivs" : a->delays ? "--delays" : "--hidden-power") + ": with --search");
      const Span advances = a->advances.value_or(Span{0, 99});
      csv << "advance,hp,atk,def,spa,spd,spe,hidden_power,power,call\n";
      gen4::forEachGiftIvs(*a->seed, static_cast<std::uint32_t>(advances.first),
                           static_cast<std::uint32_t>(advances.second), {}, writeRows<gen4::GiftIvs>(io, csv, write));
      return 0;
    }
    if (a->seed) throw UsageError("SEED: --search finds the seeds; give none");
    if (!a->ivsGiven) throw UsageError("--ivs: needed with --search");
    const Span advances = a->advances.value_or(Span{0, 10000});
    // The low half is read within 0 to 0xFFFF, so these limits fit the 32-bit request fields.
    const Span delays = a->delays.value_or(Span{600, 10000});
    gen4::InitialSeedRequest r;
    r.minAdvance = static_cast<std::uint32_t>(advances.first);
    r.maxAdvance = static_cast<std::uint32_t>(advances.second);
    r.minLowHalf = static_cast<std::uint32_t>(delays.first);
    r.maxLowHalf = static_cast<std::uint32_t>(delays.second);
    csv << "initial_seed,advance,hp,atk,def,spa,spd,spe,hidden_power,power,call\n";
    // Declared outside the search call because the control taken from it is used while the search
    // runs. It also receives csv, which already holds the header.
    ProgressLine progress(io, "event4", csv);
    EncounterFilter filter;
    filter.ivs = a->ivs;
    filter.hiddenPowerType = a->hiddenPower;
    gen4::forEachFoundGift(filter, r, writeRows<gen4::FoundGift>(io, csv, [&](CsvOut& out, const gen4::FoundGift& f) {
      // The seed and its comma go to the same out that write continues on, so both parts form one
      // row.
      out << Hex8{f.seed} << ',';
      write(out, f.row);
    }), progress.control(a->threads));
    return 0;
  });
}

}  // namespace

void addEventCommands(Program& p) {
  addHoneyTrees(p);
  addHoneySlather(p);
  addRadarPatches(p);
  addChainedSid(p);
  addEvent4(p);
}

}  // namespace velmora::cli
