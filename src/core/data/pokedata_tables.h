// The records of the generated tables (pokedata_tables.cpp, written by
// scripts/generate_data.py from data/pokeapi). Read them through pokedex.h
// and encounters.h.
#pragma once

#include <cstdint>

namespace velmora::data::tables {

struct AbilityRecord {
  const char* nameJa;
  const char* nameEn;
};

struct SpeciesRecord {
  const char* nameJa;
  const char* nameEn;
  std::uint8_t base[6];  // HP, Atk, Def, SpA, SpD, Spe as of Generation 4
  std::uint8_t genderThreshold;
  std::uint8_t type1, type2;  // the source's type numbers; type2 == type1 for a single type
  std::uint8_t abilities[2];  // 0: none
  // The egg of a mother of the species (or of the parent beside Ditto),
  // without and with the family's incense held; 0: it cannot breed.
  std::uint16_t egg, eggWithIncense;
};

struct ItemRecord {
  std::uint16_t index;  // the item's number in the Generation 4 games
  const char* nameJa;
  const char* nameEn;
};

// The items a wild creature of a Generation 4 game holds: indices into
// kItems, 0 none; common == rare for an item always held.
struct HeldItemsRecord {
  std::uint8_t game;
  std::uint16_t species;
  std::uint8_t common, rare;
};

struct PlaceRecord {
  std::uint16_t area;  // the source's location area number
  const char* nameEn;
  const char* nameJa;
};

// One occupant of a slot, under the conditions packed in `when` (0: always;
// see EncounterSettings for the fields).
struct EncounterRow {
  std::uint16_t species;
  std::uint8_t slot, minLevel, maxLevel;
  std::uint16_t when;
};

// The rows of one game, place and kind: kEncounterRows[firstRow, firstRow + rowCount).
struct EncounterTableRecord {
  std::uint8_t game, kind;
  std::uint16_t place;  // index into kPlaces
  std::uint8_t slots, rate;
  std::uint32_t firstRow;
  std::uint16_t rowCount;
};

extern const char* const kTypeIds[];  // type number − 1 → the source's identifier
extern const AbilityRecord kAbilities[];
extern const int kAbilityCount;
extern const SpeciesRecord kSpecies[];  // national number − 1
extern const int kSpeciesCount;
extern const ItemRecord kItems[];  // [0]: no item
extern const int kItemCount;
extern const HeldItemsRecord kHeldItems[];  // by game, then species
extern const int kHeldItemsCount;
extern const PlaceRecord kPlaces[];  // by area number
extern const int kPlaceCount;
extern const EncounterRow kEncounterRows[];
extern const EncounterTableRecord kEncounterTables[];  // by game, place, kind
extern const int kEncounterTableCount;

}  // namespace velmora::data::tables
