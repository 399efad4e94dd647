/*
 * Adds two HeartGold/SoulSilver commands that start from the same step: gen4::roamerRoutes works
 * out where the roaming legendaries go from a seed and how many draws that takes. roamers prints
 * the routes, while calls goes on to the phone calls that follow those draws.
 */
#include "cli/gen4/calls_commands.h"

#include <memory>

#include "cli/common/option_readers.h"
#include "cli/gen4/gen4_options.h"
#include "gen4/hgss_calls.h"

namespace velmora::cli {
namespace {

// A roamer without a route gives an empty field, so the row keeps its four columns.
std::string routeText(const std::optional<int>& route) { return route ? std::to_string(*route) : std::string(); }

void addCalls(Program& p) {
  struct Args {
    u32 seed = 0;
    int count = 20;
    gen4::RoamerSettings roamers;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("calls", "Elm's calls of a HeartGold/SoulSilver seed",
                        "  The draws the roaming legendaries take (a roamer option: it roams, PREV its previous\n"
                        "  route, 0 for none), then N of Elm's (or Irwin's) calls, 20 by default: E, K or P.\n"
                        "  Prints skips,calls.");
  addOption<u32>(app, "SEED", a->seed, seedOf, "the seed, hexadecimal", "SEED")->required();
  addOption<int>(app, "--count", a->count, numberAs<int>(0, 100000), "how many calls", "N");
  addRoamerOptions(app, a->roamers);
  p.setRun("calls", [a, &io = p.io()] {
    // The roamers draw first, so their count has to be known before the calls. r.skips tells
    // callLetters how many draws to pass over, and leaving out a roamer that does roam would shift
    // the letters.
    const gen4::RoamerRoutes r = gen4::roamerRoutes(a->seed, a->roamers);
    io.out << "skips,calls\n" << r.skips << ',' << gen4::callLetters(a->seed, r.skips, a->count) << '\n';
    return 0;
  });
}

void addRoamers(Program& p) {
  struct Args {
    u32 seed = 0;
    gen4::RoamerSettings roamers;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("roamers", "Where HeartGold/SoulSilver's roaming legendaries go from a seed",
                        "  The route of each roamer given (it roams; PREV its previous route, 0 for none): Raikou,\n"
                        "  Entei, then Latias (HeartGold) or Latios (SoulSilver), and the draws they took.\n"
                        "  Prints raikou,entei,lati,skips (an empty field for one that does not roam).");
  addOption<u32>(app, "SEED", a->seed, seedOf, "the seed, hexadecimal", "SEED")->required();
  addRoamerOptions(app, a->roamers);
  p.setRun("roamers", [a, &io = p.io()] {
    const gen4::RoamerRoutes r = gen4::roamerRoutes(a->seed, a->roamers);
    // The indexes follow the header: 0 Raikou, 1 Entei, 2 Latias or Latios, which share a column.
    io.out << "raikou,entei,lati,skips\n"
           << routeText(r.route[0]) << ',' << routeText(r.route[1]) << ',' << routeText(r.route[2]) << ',' << r.skips
           << '\n';
    return 0;
  });
}

}  // namespace

void addCallCommands(Program& p) {
  addCalls(p);
  addRoamers(p);
}

}  // namespace velmora::cli
