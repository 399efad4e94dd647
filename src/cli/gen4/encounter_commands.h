// velmora-cli's subcommands for Generation 4 encounters: wild4, static4 and
// search4. Each prints UTF-8 CSV with a header line.
#pragma once

#include "cli/common/command_line.h"

namespace velmora::cli {

void addGen4Commands(Program& program);

}  // namespace velmora::cli
