// velmora-cli's subcommands for the Diamond/Pearl timing tools: seed-to-time,
// calibrate, coin-flips, current-seeds, initial-seeds. Each prints UTF-8 CSV
// with a header line (coin-flips: one line of H and T).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmora {

bool isDpSubcommand(const std::string& word);

// args[0] is the subcommand. Returns the exit status: 2 for bad usage (one
// line naming the argument on err), else 0.
int runDpSubcommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace velmora
