// What the subcommands share: readers in the form addOption takes, the
// options that choose a game's place and its conditions, and the few
// formats every table prints (seeds, IVs, CSV fields).
#pragma once

#include "core/text/csv.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/common/arguments.h"
#include "cli/common/command_line.h"
#include "core/data/encounters.h"
#include "core/data/pokedex.h"
#include "core/creature.h"
#include "core/iv_draws.h"
#include "core/traits.h"

namespace velmora::cli {

inline auto numberIn(std::int64_t min, std::int64_t max) {
  return [min, max](const std::string& text, const std::string& name) { return readNumber(text, min, max, name); };
}
template <class T>
auto numberAs(std::int64_t min, std::int64_t max) {
  return [min, max](const std::string& text, const std::string& name) {
    return static_cast<T>(readNumber(text, min, max, name));
  };
}
inline auto spanIn(std::int64_t min, std::int64_t max) {
  return [min, max](const std::string& text, const std::string& name) { return readSpan(text, min, max, name); };
}
u32 seedOf(const std::string& text, const std::string& name);
IvRanges ivsOf(const std::string& text, const std::string& name);
std::optional<int> natureOf(const std::string& text, const std::string& name);
Date dateOf(const std::string& text, const std::string& name);
data::Game gameOf(const std::string& text, const std::string& name);
// Diamond to SoulSilver only.
data::Game gen4GameOf(const std::string& text, const std::string& name);
// A species' number from its number or name, or a UsageError with the nearest names.
int speciesNumberOf(const std::string& text, const std::string& name, int lastSpecies = data::kLastSpecies);
// A table typed in slot order: DEX:LEVEL or DEX:MIN-MAX, comma-separated,
// species 1 to lastSpecies, levels 1 to 100.
std::vector<Slot> readSlots(const std::string& text, const std::string& name, int lastSpecies);
// Natures by name or index, comma-separated, as a mask (bit n: nature n).
std::uint32_t naturesOf(const std::string& text, const std::string& name);
data::EncounterKind kindOf(const std::string& text, const std::string& name);

// One of the named values, or a UsageError listing them.
template <class T>
T oneOf(const std::string& text, const std::string& name, std::initializer_list<std::pair<const char*, T>> choices) {
  std::string all;
  for (const auto& [id, value] : choices) {
    if (text == id) return value;
    if (!all.empty()) all += '|';
    all += id;
  }
  throw UsageError(name + " must be " + all + ": " + text);
}

// M, F or - (genderless).
std::optional<char> genderOf(const std::string& text, const std::string& name);
// A hidden power's type: its Japanese name, or 0 to 15.
std::optional<int> hiddenPowerTypeOf(const std::string& text, const std::string& name);
// A parent's six IVs HP/ATK/DEF/SPA/SPD/SPE, in IV-slot order.
Ivs parentOf(const std::string& text, const std::string& name);
// The egg of the parent --species names (the mother, or the parent beside
// Ditto): its family's first stage, an incense baby with `incense`; a
// parent that cannot breed, or an egg past `lastSpecies`, is refused.
int eggSpeciesOf(const std::string& text, bool incense, int lastSpecies);

// --tid and --sid, given together or not at all (then both 0).
struct TrainerOptions {
  std::optional<std::uint16_t> tid, sid;
};
void addTrainerOptions(CLI::App& app, TrainerOptions& options);
Trainer trainerOf(const TrainerOptions& options);
// The trainer, refusing its absence: what `option` does depends on the IDs
// (a shiny filter, Masuda re-rolls, a shiny patch), and 0/0 is no default.
Trainer trainerFor(const TrainerOptions& options, const std::string& option);

// --location and the settings that swap slots: --time, --swarm, --radar,
// --radio, --dual-slot, --tree.
struct PlaceOptions {
  std::string location;
  std::optional<data::EncounterSettings::Time> time;
  bool swarm = false, radar = false;
  data::EncounterSettings settings;
  std::string honeyTree;  // --tree naming a honey tree rather than common or rare
};
// Adds them; the returned option is --location.
CLI::Option* addPlaceOptions(CLI::App& app, PlaceOptions& options);
// The place named, or a UsageError naming --location with the nearest names.
data::Place placeOf(data::Game game, const PlaceOptions& options, data::EncounterKind kind);
// The settings, or a UsageError for a clock the game does not have.
data::EncounterSettings settingsOf(data::Game game, const PlaceOptions& options);
// The kinds of encounter the game has at the place, space-separated.
std::string kindsText(data::Game game, int place);

std::string hex8(u32 v);
// HP, Atk, Def, SpA, SpD, Spe.
std::string ivColumns(const Ivs& ivs);
std::string joined(const std::vector<std::string>& names);

}  // namespace velmora::cli
