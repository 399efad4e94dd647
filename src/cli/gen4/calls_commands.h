// velmora-cli's subcommands for HeartGold/SoulSilver's confirmation: calls
// and roamers. Each prints UTF-8 CSV with a header line.
#pragma once

#include "cli/common/command_line.h"

namespace velmora::cli {

void addCallCommands(Program& program);

}  // namespace velmora::cli
