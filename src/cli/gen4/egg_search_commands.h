// velmora-cli's searches of a minute for Generation 4 eggs:
// egg4-pickup-search (the pickup IVs) and egg4-search (a held egg with the
// IVs it gets when picked up from the same seed).
#pragma once

#include "cli/common/command_line.h"

namespace velmora::cli {

void addEggSearchCommands(Program& program);

}  // namespace velmora::cli
