// The one rule for a GBA initial seed typed on the command line: Ruby and
// Sapphire's are 16 bits (the clock's, 05A0 when the battery is dry, which
// is also the default), FireRed and LeafGreen's must be given, and Emerald's
// is always 0 (so none is taken).
#pragma once

#include <optional>
#include <string>

#include "core/data/encounters.h"
#include "core/prng.h"

namespace velmora::cli {

u32 gbaInitialSeed(data::Game game, const std::optional<u32>& given, const std::string& option);

}  // namespace velmora::cli
