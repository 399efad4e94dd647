/*
 * Adds the options that say which roamers are about and where each was before, and reads a
 * sequence of calls. Bad text ends in a UsageError that names the option and quotes the input.
 */
#include "cli/gen4/gen4_options.h"

#include "cli/common/arguments.h"

namespace velmora::cli {

void addRoamerOptions(CLI::App& app, gen4::RoamerSettings& roamers) {
  const auto reader = [](gen4::Roamer roamer) {
    return [roamer](const std::string& text, const std::string& name) -> std::optional<int> {
      // Passing 0 to 46 is just the first test, since each roamer has its own routes within it. 0
      // skips the second test, and as a present value it still differs from an option not given.
      const int route = static_cast<int>(readNumber(text, 0, 46, name));
      if (route != 0 && !gen4::isRoamerRoute(roamer, route))
        throw UsageError(name + (roamer == gen4::Roamer::Lati ? " must be 0 or a route it roams: 1-22, 24, 26, 28: "
                                                               : " must be 0 or a route it roams: 29-39, 42-46: ") +
                         text);
      return route;
    };
  };
  // Names and helps are indexed by k, which is also cast to Roamer, so their order must follow
  // that enum.
  const char* names[] = {"--raikou", "--entei", "--lati"};
  const char* helps[] = {"Raikou roams; its previous route (0: none)", "Entei roams; its previous route (0: none)",
                         "Latias (HeartGold) or Latios (SoulSilver) roams; its previous route (0: none)"};
  for (int k = 0; k < gen4::kRoamerCount; ++k)
    addOption<std::optional<int>>(app, names[k], roamers[static_cast<std::size_t>(k)],
                                  reader(static_cast<gen4::Roamer>(k)), helps[k], "PREV");
}

std::string callsOf(const std::string& text, const std::string& name) {
  if (const auto calls = gen4::parseCalls(text)) return *calls;
  throw UsageError(name + " must be a sequence of E, K and P (or 進化, カントー, ポケルス): " + text);
}

}  // namespace velmora::cli
