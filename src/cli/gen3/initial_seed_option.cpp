/*
 * Settles the initial seed of a GBA command: a typed seed is checked against the game, a missing
 * one gets a default or is refused.
 */
#include "cli/gen3/initial_seed_option.h"

#include "cli/common/arguments.h"
#include "cli/common/option_readers.h"
#include "gen3/initial_seeds.h"

namespace velmora::cli {

u32 gbaInitialSeed(data::Game game, const std::optional<u32>& given, const std::string& option) {
  using data::Game;
  switch (game) {
    case Game::Emerald:
      if (given) throw UsageError(option + ": not for Emerald (its initial seed is always 0)");
      return 0;
    case Game::Ruby:
    case Game::Sapphire:
      if (given && *given > 0xFFFF) throw UsageError(option + ": Ruby/Sapphire seeds have 16 bits: " + hex8(*given));
      return given.value_or(gen3::kRubySapphireDryBattery);
    // Any game not named above lands here, so callers should pass only GBA games.
    default:
      if (!given) throw UsageError(option + ": FireRed and LeafGreen need their initial seed");
      return *given;
  }
}

}  // namespace velmora::cli
