// What the egg subcommands share: their option groups (the held egg's
// parents and filters, the pickup's parents and filters, a minute's delays)
// and the cells of a held and of a picked-up egg.
#pragma once

#include <string>

#include "cli/common/command_line.h"
#include "cli/common/csv_out.h"
#include "cli/common/option_readers.h"
#include "gen4/egg_search.h"

namespace velmora::cli {

// --masuda, --tid/--sid, --species, --incense, --shiny, --nature, --gender, --ability.
struct HeldOptions {
  bool masuda = false;
  TrainerOptions trainer;
  std::string species;
  bool incense = false;
  gen4::HeldEggFilter filter;
};
void addHeldOptions(CLI::App& app, HeldOptions& o);
// The request of the options; --incense without --species is bad usage.
gen4::HeldEggRequest heldRequestOf(const HeldOptions& o);

// --parent-a, --parent-b (required), --ivs, --hidden-power.
struct PickupOptions {
  Ivs parentA{}, parentB{};
  gen4::PickedUpEggFilter filter;
};
void addPickupOptions(CLI::App& app, PickupOptions& o);

// --date, --time and --delays (required): the minute searched.
struct MinuteOptions {
  Date date{};
  TimeOfDay minute{};
  std::pair<std::int64_t, std::int64_t> delays{};
};
void addMinuteOptions(CLI::App& app, MinuteOptions& o);
gen4::EggMinute minuteOf(const MinuteOptions& o);

// pid,rerolls,nature,ability,gender,species,shiny
void writeHeldCells(CsvOut& csv, const gen4::HeldEgg& e, bool trainerKnown);
// hp,atk,def,spa,spd,spe,inherited,call
void writePickupCells(CsvOut& csv, const gen4::PickedUpEgg& e, gen4::Method method);

}  // namespace velmora::cli
