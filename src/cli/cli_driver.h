// velmora-cli: its subcommands, and the window driver for anything else.
// runCli is the whole program, so the tests call it directly.
#pragma once

#include <atomic>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// args excludes the program name. A first argument that names a subcommand
// (seed-to-time, calibrate, coin-flips, current-seeds, initial-seeds, ids,
// find-ids, chatot, iv-ranges) runs it; --help lists them all; anything else
// drives the window. Returns the exit status: 2 for bad usage (and for no
// arguments at all), 1 when an error box was shown or the output could not
// be written, else 0.
struct CliOptions {
  bool progressLine = false;  // long subcommands show a progress line on err (a terminal)
  // Set when the player asks to stop (Ctrl-C): a search stops within a
  // fraction of a second, keeps the rows printed so far and exits 130.
  const std::atomic<bool>* interrupt = nullptr;
};
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const CliOptions& options = {});
// Each subcommand's rules of which options apply where, as (option, where)
// pairs (none where all of its options always apply).
std::map<std::string, std::vector<std::pair<std::string, std::string>>> cliOptionRules();
// Every subcommand with its one-line summary, by name: the list the help,
// the manual page (velmora-cli --man-subcommands) and the tests read.
std::vector<std::pair<std::string, std::string>> cliSubcommands();

}  // namespace velmora
