// velmora-cli's GBA eggs: egg3 (held eggs paired with their pickup IVs) and
// egg3-shiny (Emerald's shiny held eggs).
#pragma once

#include "cli/common/command_line.h"

namespace velmora::cli {

void addGbaEggCommands(Program& p);

}  // namespace velmora::cli
