// velmora-cli's subcommands for the Diamond/Pearl timing tools: seed-to-time,
// calibrate, coin-flips, current-seeds, initial-seeds, ids, find-ids, chatot
// and iv-ranges. Each prints UTF-8 CSV with a header line (coin-flips: one
// line of H and T; iv-ranges --format ivs: one line of ranges).
#pragma once

#include "cli/common/command_line.h"

namespace velmora::cli {

void addTimingCommands(Program& program);

}  // namespace velmora::cli
