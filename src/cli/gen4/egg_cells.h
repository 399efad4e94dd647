// The cells of a held egg and of a picked-up egg, as every egg subcommand
// prints them.
#pragma once

#include <string>

#include "cli/common/csv_out.h"
#include "core/data/pokedex.h"
#include "gen4/egg.h"

namespace velmora::cli {

// pid,rerolls,nature,ability,gender,species,shiny
inline void writeHeldCells(CsvOut& csv, const gen4::HeldEgg& e, bool trainerKnown) {
  csv << Hex8{e.pid} << ',' << e.rerolls << ',' << natureNames[static_cast<std::size_t>(e.nature)] << ','
      << abilitySlot(e.pid) << ',' << e.gender << ',';
  if (e.species) csv << data::species(e.species)->nameEn;
  csv << ',' << ShinyCell{e.shiny, trainerKnown};
}

// hp,atk,def,spa,spd,spe,inherited,call
inline void writePickupCells(CsvOut& csv, const gen4::PickedUpEgg& e, gen4::Method method) {
  std::string from;
  for (const int slot : kDisplayOrder) from += static_cast<char>(e.from[static_cast<std::size_t>(slot)]);
  csv << e.ivs << ',' << from << ',' << gen4::callCode(method, e.firstState);
}

}  // namespace velmora::cli
