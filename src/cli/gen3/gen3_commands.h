// velmora-cli's subcommands for the Game Boy Advance games: frame, rs-seed,
// rs-times, wild3, ids3 and search3. Each prints UTF-8 CSV with a header line.
#pragma once

#include "cli/common/command_line.h"

namespace velmora::cli {

void addGbaCommands(Program& program);

}  // namespace velmora::cli
