// velmora-cli: the window logic on the in-memory form, driven by a list of
// actions. runCli is the whole program, so the tests call it directly.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmora {

// args excludes the program name. A first argument that names a subcommand
// (seed-to-time, calibrate, coin-flips, current-seeds, initial-seeds) runs
// it; anything else drives the window. Returns the exit status: 2 for bad
// usage, 1 when an error box was shown, else 0.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace velmora
