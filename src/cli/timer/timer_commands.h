// velmora-cli's timer: the phases of the Generation 4 delay timer and the
// Generation 3 frame timer, and their calibration from what was hit, by the
// window's own arithmetic.
#pragma once

#include "cli/common/command_line.h"

namespace velmora::cli {

void addTimerCommands(Program& p);

}  // namespace velmora::cli
