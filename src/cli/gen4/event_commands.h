// velmora-cli's honey trees, Poké Radar tools and Mystery Gift IVs:
// honey-trees, honey-slather, radar-patches, chained-sid, event4.
#pragma once

#include "cli/common/command_line.h"

namespace velmora::cli {

void addEventCommands(Program& p);

}  // namespace velmora::cli
