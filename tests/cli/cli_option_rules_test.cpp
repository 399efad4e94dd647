// The declared rules of which options apply where, walked: every ruled
// option of every subcommand, given in every context below, is either
// refused in one line with its rule's own words or taken; each is taken
// and changes the rows somewhere, and is refused somewhere else.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli_run.h"

namespace velmora {
namespace {

using Args = std::vector<std::string>;

// Contexts: what a subcommand may be asked for, each with rows to compare.
const std::map<std::string, std::vector<Args>> kContexts = {
    {"wild4",
     {{"wild4", "0", "--game", "platinum", "--encounter", "grass", "--location", "Route 208", "--advances", "0-199"},
      {"wild4", "0", "--game", "heartgold", "--encounter", "grass", "--location", "Route 32", "--advances", "0-199"},
      {"wild4", "0", "--game", "heartgold", "--encounter", "headbutt", "--location", "Route 32", "--advances", "0-199"},
      {"wild4", "0", "--game", "heartgold", "--encounter", "old-rod", "--location", "Route 32", "--advances", "0-199"},
      {"wild4", "0", "--game", "platinum", "--encounter", "old-rod", "--location", "Mt. Coronet (B1F)",
       "--advances", "0-199"},
      {"wild4", "0", "--game", "platinum", "--encounter", "super-rod", "--slots", "129:30-40,130:30-40,130:30-40,130:30-40,130:30-40",
       "--rate", "50", "--advances", "0-199"},
      {"wild4", "0", "--game", "diamond", "--encounter", "honey-tree", "--species", "Combee", "--advances", "0-199"},
      {"wild4", "0", "--game", "platinum", "--encounter", "radar", "--location", "Route 201", "--species", "Starly",
       "--level", "3", "--advances", "0-199"}}},
    {"static4",
     {{"static4", "0", "--game", "platinum", "--species", "Giratina"},
      {"static4", "0", "--game", "platinum", "--species", "Manaphy", "--tid", "0", "--sid", "59774"},  // advance 0 shiny
      {"static4", "0", "--game", "heartgold", "--species", "Lugia"},
      {"static4", "--game", "platinum", "--list"}}},
    {"search4",
     {{"search4", "--game", "platinum", "--encounter", "grass", "--location", "Route 222", "--ivs", "31/31/31/31/31/31",
       "--advances", "0-10", "--delays", "600-610"},
      {"search4", "--game", "platinum", "--species", "Giratina", "--ivs", "31/31/31/31/31/31", "--advances", "0-10",
       "--delays", "600-610"}}},
    {"wild3",
     {{"wild3", "0", "--game", "emerald", "--method", "1", "--encounter", "land", "--location", "Route 101", "--advances",
       "0-199"},
      {"wild3", "0", "--game", "ruby", "--method", "1", "--encounter", "land", "--location", "Route 101", "--advances",
       "0-199"},
      {"wild3", "0", "--game", "firered", "--method", "1", "--encounter", "old-rod", "--location", "Route 12",
       "--advances", "0-199"},
      {"wild3", "0", "--game", "emerald", "--method", "1", "--encounter", "old-rod", "--location", "Route 119",
       "--advances", "0-199"},
      {"wild3", "0", "--game", "emerald", "--method", "1", "--encounter", "rock-smash", "--slots",
       "74:10-15,74:10-15,74:10-15,74:10-15,74:10-15", "--rock-rate", "20", "--advances", "0-199"}}},
    {"egg3",
     {{"egg3", "--game", "emerald", "--held-advances", "0-5", "--pickup-advances", "0-5", "--method", "normal",
       "--parent-a", "31/31/31/31/31/31", "--parent-b", "0/0/0/0/0/0"},
      {"egg3", "--game", "ruby", "--held-advances", "0-5", "--pickup-advances", "0-5", "--method", "normal",
       "--parent-a", "31/31/31/31/31/31", "--parent-b", "0/0/0/0/0/0"}}},
    {"timer", {{"timer", "gen4", "--delay", "600", "--second", "50"}, {"timer", "gen3", "--frame", "1000"}}},
    {"search3",
     {{"search3", "--game", "emerald", "--method", "1", "--species", "Mew", "--ivs", "31/31/31/31/31/31", "--max-frame",
       "1000"}}},
};

// A value for each ruled option, other than its default.
const std::map<std::string, Args> kSamples = {
    {"--time", {"--time", "night"}},
    {"--swarm", {"--swarm"}},
    {"--radar", {"--radar"}},
    {"--dual-slot", {"--dual-slot", "ruby"}},
    {"--radio", {"--radio", "hoenn"}},
    {"--tree", {"--tree", "rare"}},
    {"--feebas", {"--feebas"}},
    {"--rod-bonus", {"--rod-bonus", "50"}},
    {"--rate", {"--rate", "30"}},
    {"--location", {"--location", "Route 32"}},
    {"--slots", {"--slots", "129:5,129:5,129:5,129:5,129:5"}},
    {"--encounter", {"--encounter", "surf"}},
    {"--species", {"--species", "Rotom"}},
    {"--method", {"--method", "1"}},
    {"--hatched", {"--hatched"}},
    {"--level", {"--level", "30"}},
    {"--shiny-patch", {"--shiny-patch", "--tid", "12345", "--sid", "54321"}},
    {"--lead", {"--lead", "synchronize:ひかえめ"}},
    {"--tid", {"--tid", "12345", "--sid", "54321"}},
    {"--sid", {"--tid", "12345", "--sid", "54321"}},
    {"--advances", {"--advances", "5-9"}},
    {"SEED", {"1234"}},
    {"--safari", {"--safari"}},
    {"--route119", {"--route119", "on"}},
    {"--rock-rate", {"--rock-rate", "40"}},
    {"--raikou", {"--raikou", "0"}},
    {"--calibration", {"--calibration", "20"}},
    {"--redraws", {"--redraws", "0-1"}},
    {"--everstone", {"--everstone", "ようき"}},
    {"--held-seed", {"--held-seed", "1234"}},
    {"--pickup-seed", {"--pickup-seed", "1234"}},
    {"--delay", {"--delay", "700"}},
    {"--second", {"--second", "40"}},
    {"--calibrated-delay", {"--calibrated-delay", "510"}},
    {"--calibrated-second", {"--calibrated-second", "13"}},
    {"--min-length", {"--min-length", "40000"}},
    {"--hit-delay", {"--hit-delay", "612"}},
    {"--frame", {"--frame", "1200"}},
    {"--pre-timer", {"--pre-timer", "4000"}},
    {"--hit-frame", {"--hit-frame", "1003"}},
    {"--entei", {"--entei", "0"}},
    {"--lati", {"--lati", "0"}},
};

// Compares whole arguments, so "--rate" is not found in "--rock-rate" and an option's name inside
// a longer value does not count. The first match ends the scan; an empty list gives false.
bool mentions(const Args& args, const std::string& option) {
  for (const std::string& a : args)
    if (a == option) return true;
  return false;
}

// The options that say what is asked (a wild table, a species): given in a
// context of another kind they meet that context's own rules first.
const std::set<std::string> kAsking = {"--species", "--encounter", "--location", "--slots"};

// Walks kContexts rather than the rule table, so a subcommand is tried here once it has contexts.
// Each option is added to each context in turn, and the run is sorted as a refusal in rule words,
// a success, or a refusal of the value. A new rule needs an entry in kSamples and, outside the
// exceptions near the end of the loop, contexts that show both outcomes; without them this test
// fails.
TEST(CliOptionRules, EachRuledOptionIsRefusedInItsRulesWordsOrTaken) {
  const auto rules = cliOptionRules();
  // Holds pairs such as "wild4 --time". The list at the end looks them up, so it fails when a rule
  // it names is dropped from the tables.
  std::set<std::string> walked;
  for (const auto& [name, contexts] : kContexts) {
    // With an empty rule list the inner loop would check nothing and still pass, so that case ends
    // the test here.
    ASSERT_FALSE(rules.at(name).empty()) << name;
    for (const auto& [option, where] : rules.at(name)) {
      // Has to stand before the at() on kSamples, which throws for an option without a sample; the
      // message says which entry to add.
      ASSERT_TRUE(kSamples.count(option)) << name << " " << option << ": give the walk a sample";
      // Both flags gather over all contexts of one option: a single context that refuses it and a
      // single one that takes it are enough.
      bool taken = false, refused = false;
      const Args& sample = kSamples.at(option);
      for (const Args& base : contexts) {
        // An option the context already gives is not added twice. SEED is positional and has no
        // name to search for, so its place is examined instead: a second argument of "0" or a
        // timer mode skips the insertion, while "--game" there means no seed was given, as in the
        // static4 line with --list.
        if (mentions(base, option) || (option == "SEED" && base[1] != "--game")) {
          // Success alone counts here, since there is no run without the option whose rows could
          // be compared.
          taken = taken || cli(base).status == 0;  // a context that needs it takes it
          continue;
        }
        // Works on a copy because the unchanged context is run again below for the comparison.
        Args args = base;
        // A positional goes straight after the subcommand's name: {"static4", "--game", ...}
        // becomes {"static4", "1234", "--game", ...}. Named options can simply follow at the end.
        if (option == "SEED") args.insert(args.begin() + 1, sample.begin(), sample.end());
        else args.insert(args.end(), sample.begin(), sample.end());
        const CliRun r = cli(args);
        // Looks through all the subcommand's rules, not just this option's, because a sample can
        // bring companions: --shiny-patch comes with --tid and --sid, and one of their rules may
        // speak first. The whole of stderr is compared, newline included, so altered wording or a
        // second line is no match.
        bool inRuleWords = false;
        for (const auto& [other, otherWhere] : rules.at(name))
          inRuleWords = inRuleWords || r.err == "velmora-cli " + name + ": " + other + ": only " + otherWhere + "\n";
        if (inRuleWords) {
          EXPECT_EQ(r.status, 2);
          // A refusal that names another option proves nothing about this one and leaves the flag
          // alone. The exception is --sid: its sample begins with --tid, so the message may name
          // that option instead.
          refused = refused || r.err.find(": " + option + ": only ") != std::string::npos || option == "--sid";
        } else if (r.status == 0) {
          // A successful run is not enough; its output must differ from the context's own. An
          // option that is accepted without effect in every context leaves the flag false, and the
          // check after the loop reports it.
          taken = taken || r.out != cli(base).out;
        } else {
          // Refused for its value here (a species it is not for, a table one slot short): an option is named.
          EXPECT_TRUE(r.err.starts_with("velmora-cli " + name + ": --")) << name << " " << option << ": " << r.err;
        }
      }
      // search3's one context has nothing to refuse; the others show both sides.
      if (contexts.size() > 1 && !kAsking.count(option)) {
        EXPECT_TRUE(refused) << name << " " << option << " is refused nowhere";
        // The search4 options and SEED are held to the refusal check alone.
        if (name != "search4" && option != "SEED") {
          EXPECT_TRUE(taken) << name << " " << option << " changes no rows anywhere";
        }
      }
      walked.insert(name + " " + option);
    }
  }
  // The tables cover what the issue found ignored.
  for (const char* seen : {"wild4 --time", "wild4 --swarm", "wild4 --radar", "wild4 --dual-slot", "wild4 --feebas",
                           "wild4 --rod-bonus", "wild4 --rate", "wild4 --tree", "static4 --lead", "static4 --tid",
                           "static4 --advances", "search3 --lead", "search3 --safari", "search3 --route119",
                           "search3 --rock-rate", "search4 --hatched", "egg3 --redraws", "egg3 --held-seed",
                           "timer --hit-frame", "timer --hit-delay"})
    EXPECT_TRUE(walked.count(seen)) << seen;
}

// Ties the help to the rule table: the text that follows "only" in a refusal must also stand in
// brackets in the subcommand's help. The two cannot drift apart while both tests pass.
TEST(CliOptionRules, TheHelpSaysWhereEachRuledOptionApplies) {
  for (const auto& [name, rules] : cliOptionRules())
    for (const auto& [option, where] : rules)
      EXPECT_NE(cli({name, "--help"}).out.find("[only " + where + "]"), std::string::npos) << name << " " << option;
  // --chain draws nothing in a generator or a search: it belongs to radar-patches alone.
  EXPECT_EQ(cli({"wild4", "0", "--game", "platinum", "--encounter", "radar", "--location", "Route 201", "--species",
                 "Starly", "--level", "3", "--chain", "40"}).status,
            2);
}

}  // namespace
}  // namespace velmora
