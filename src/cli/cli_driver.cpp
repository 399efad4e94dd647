/*
 * Builds a cli::Program anew on each call, registers the subcommands on it through one shared
 * function, then either runs the arguments or reads back what was registered. Running and listing
 * share that registration, so the option rules and summaries listed come from the same set that
 * runCli can run. runCli answers the whole-program flags first, then looks for a subcommand name,
 * and gives what is left to the window driver.
 */
#include "cli/cli_driver.h"

#include <sstream>

#include "cli/common/command_line.h"
#include "cli/common/data_commands.h"
#include "cli/gen4/timing_commands.h"
#include "cli/gen4/calls_commands.h"
#include "cli/gen4/egg_commands.h"
#include "cli/gen4/egg_search_commands.h"
#include "cli/gen3/egg3_commands.h"
#include "cli/gen3/gen3_commands.h"
#include "cli/gen4/encounter_commands.h"
#include "cli/gen4/event_commands.h"
#include "cli/timer/timer_commands.h"
#include "cli/mainform/window_driver.h"
#include "version.h"

namespace velmora {
namespace {

const char* const kShortUsage =
    "usage: velmora-cli [--now 'YYYY-MM-DD hh:mm:ss'] [ACTION]...\n"
    "       velmora-cli SUBCOMMAND [OPTIONS] (velmora-cli SUBCOMMAND --help)\n"
    "       velmora-cli --help | --version\n";

// Program keeps names in a sorted map, so the order here does not change what names(), and with it
// cliSubcommands(), returns.
void addCommands(cli::Program& program) {
  cli::addTimingCommands(program);
  cli::addDataCommands(program);
  cli::addGen4Commands(program);
  cli::addEggCommands(program);
  cli::addEggSearchCommands(program);
  cli::addCallCommands(program);
  cli::addGbaCommands(program);
  cli::addGbaEggCommands(program);
  cli::addEventCommands(program);
  cli::addTimerCommands(program);
}

}  // namespace

std::map<std::string, std::vector<std::pair<std::string, std::string>>> cliOptionRules() {
  // Io holds references, so the streams must exist before the program and outlive it. No
  // subcommand runs here, so they only fill its place.
  std::ostringstream out, err;
  cli::Program program({out, err, false});
  addCommands(program);
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> all;
  // The key is made by the first rule, so a subcommand without rules has no entry in the result.
  for (const std::string& name : program.names())
    for (const cli::OptionRuleText& r : program.rules(name)) all[name].emplace_back(r.option, r.where);
  return all;
}

std::vector<std::pair<std::string, std::string>> cliSubcommands() {
  std::ostringstream out, err;
  cli::Program program({out, err, false});
  addCommands(program);
  std::vector<std::pair<std::string, std::string>> all;
  for (const std::string& name : program.names()) all.emplace_back(name, program.summary(name));
  return all;
}

namespace {

// The subcommands as the manual page lists them (roff), for the build.
std::string manPageSubcommands() {
  std::string out;
  for (const auto& [name, summary] : cliSubcommands()) {
    std::string escaped;
    // roff may set a bare hyphen as a typographic one, which cannot be pasted into a shell;
    // seed-to-time becomes seed\-to\-time.
    for (char c : name) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    out += ".TP\n.B " + escaped + "\n" + summary + "\n";
  }
  return out;
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const CliOptions& options) {
  cli::Program program({out, err, options.progressLine, options.interrupt});
  addCommands(program);
  if (args.empty()) {
    err << kShortUsage;
    return 2;
  }
  // Taken only as the sole argument: after a subcommand's name, --help belongs to that subcommand
  // and is answered in Program::run.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << program.help(kWindowDriverUsage);
    return cli::outputWritten(program.io()) ? 0 : 1;
  }
  if (args == std::vector<std::string>{"--man-subcommands"}) {  // for the build of the manual page; not in the help
    out << manPageSubcommands();
    return cli::outputWritten(program.io()) ? 0 : 1;
  }
  if (args == std::vector<std::string>{"--version"}) {
    out << "velmora-cli " << kVersion << '\n';
    return cli::outputWritten(program.io()) ? 0 : 1;
  }
  if (program.has(args[0])) return program.run(args);
  // The window driver gets the same output check as a callback, so a failed write is reported in
  // the same words on this path too. The callback refers to the local program and is good only
  // during this call.
  return driveWindow(args, out, err, [&program] { return cli::outputWritten(program.io()); }, kShortUsage);
}

}  // namespace velmora
