/*
 * Declares the option groups that the egg subcommands share and turns what was parsed into gen4
 * requests. The add functions bind options to a struct owned by the caller, which must outlive the
 * parse; heldRequestOf and minuteOf read it afterwards. The write functions print cells with no
 * leading comma and no line end, so a caller can place them anywhere in a row.
 */
#include "cli/gen4/egg_options.h"

#include "cli/common/arguments.h"
#include "core/data/pokedex.h"

namespace velmora::cli {

void addHeldOptions(CLI::App& app, HeldOptions& o) {
  app.add_flag("--masuda", o.masuda, "parents of two languages");
  addTrainerOptions(app, o.trainer);
  addText(app, "--species", o.species, "the mother's (or the parent beside Ditto's) species: a number 1-493, or a name",
          "N|NAME");
  app.add_flag("--incense", o.incense, "a parent holds the family's incense");
  app.add_flag("--shiny", o.filter.shinyOnly, "only shiny eggs");
  addOption<std::uint32_t>(app, "--nature", o.filter.natures, naturesOf, "natures (names or 0 to 24)", "NAME,...");
  addOption<std::optional<char>>(app, "--gender", o.filter.gender, genderOf, "the gender: M, F or - (genderless)", "M|F|-");
  addOption<std::optional<int>>(app, "--ability", o.filter.ability,
                                [](const std::string& text, const std::string& name) -> std::optional<int> {
                                  return static_cast<int>(readNumber(text, 0, 1, name));
                                },
                                "the ability slot, 0 or 1", "0|1");
}

gen4::HeldEggRequest heldRequestOf(const HeldOptions& o) {
  // Incense only chooses between the babies of a known family, so alone it would change nothing.
  if (o.incense && o.species.empty()) throw UsageError("--incense: needs --species");
  // Called for its check alone, the result being dropped: the extra re-rolls look for a PID that
  // is shiny for these IDs.
  if (o.masuda) trainerFor(o.trainer, "--masuda");
  if (o.filter.shinyOnly) trainerFor(o.trainer, "--shiny");
  // Species 0 stands for none given. Otherwise the mother is mapped to what hatches, so Raichu
  // becomes Pichu.
  return {o.masuda, trainerOf(o.trainer), o.species.empty() ? 0 : eggSpeciesOf(o.species, o.incense, data::kLastSpecies)};
}

void addPickupOptions(CLI::App& app, PickupOptions& o) {
  addOption<Ivs>(app, "--parent-a", o.parentA, parentOf, "the first parent's IVs", "IVS")->required();
  addOption<Ivs>(app, "--parent-b", o.parentB, parentOf, "the second parent's IVs", "IVS")->required();
  addOption<IvRanges>(app, "--ivs", o.filter.ivs, ivsOf, "the six IVs, each a or a-b", "IVS");
  addOption<std::optional<int>>(app, "--hidden-power", o.filter.hiddenPowerType, hiddenPowerTypeOf,
                                "the hidden power's type (its Japanese name, or 0-15)", "TYPE");
}

void addMinuteOptions(CLI::App& app, MinuteOptions& o) {
  addOption<Date>(app, "--date", o.date, dateOf, "the date", "YYYY-MM-DD")->required();
  addOption<TimeOfDay>(app, "--time", o.minute, readMinute, "the hour and minute", "hh:mm")->required();
  addOption<std::pair<std::int64_t, std::int64_t>>(app, "--delays", o.delays, spanIn(0, 0xFFFFFFFFLL), "the delays",
                                                   "MIN-MAX")
      ->required();
}

gen4::EggMinute minuteOf(const MinuteOptions& o) {
  return {clockTime(o.date, o.minute, "--date"), o.delays.first, o.delays.second};
}

void writeHeldCells(CsvOut& csv, const gen4::HeldEgg& e, bool trainerKnown) {
  csv << Hex8{e.pid} << ',' << e.rerolls << ',' << natureNames[static_cast<std::size_t>(e.nature)] << ','
      << abilitySlot(e.pid) << ',' << e.gender << ',';
  // With species 0 the cell stays empty, but the comma below is still written, which keeps the
  // columns in line.
  if (e.species) csv << data::species(e.species)->nameEn;
  csv << ',' << ShinyCell{e.shiny, trainerKnown};
}

void writePickupCells(CsvOut& csv, const gen4::PickedUpEgg& e, gen4::Method method) {
  std::string from;
  // Reorders the stats for display. A-B--A means HP and Speed come from parent A, Defense from
  // parent B, and the other three are random.
  for (const int slot : kDisplayOrder) from += static_cast<char>(e.from[static_cast<std::size_t>(slot)]);
  csv << e.ivs << ',' << from << ',' << gen4::callCode(method, e.firstState);
}

}  // namespace velmora::cli
