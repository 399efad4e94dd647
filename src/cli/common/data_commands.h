// velmora-cli's subcommands of the species and encounter data: species,
// encounters, locations.
#pragma once

#include "cli/common/command_line.h"

namespace velmora::cli {

void addDataCommands(Program& program);

}  // namespace velmora::cli
