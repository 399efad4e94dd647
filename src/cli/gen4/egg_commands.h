// velmora-cli's subcommands for Generation 4 eggs: egg4-held, egg4-pickup
// and egg4-shiny. Each prints UTF-8 CSV with a header line.
#pragma once

#include "cli/common/command_line.h"

namespace velmora::cli {

void addEggCommands(Program& program);

}  // namespace velmora::cli
