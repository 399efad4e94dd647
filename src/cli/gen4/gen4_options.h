// The options of the Generation 4 subcommands that the games' checks need:
// the roamers and Elm's calls.
#pragma once

#include <string>

#include "cli/common/command_line.h"
#include "gen4/hgss_calls.h"

namespace velmora::cli {

// --raikou, --entei and --lati PREV: the roamers that roam, each with its
// previous route (0 for none).
void addRoamerOptions(CLI::App& app, gen4::RoamerSettings& roamers);
// "E/K/P letters, or 進化/カントー/ポケルス".
std::string callsOf(const std::string& text, const std::string& name);

}  // namespace velmora::cli
