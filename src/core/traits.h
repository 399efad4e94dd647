// Traits derived from a PID (nature, ability slot, gender value) and from six
// IVs (hidden power), with the name tables the output lines print.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/prng.h"

namespace velmora {

// IV slots in word order: bits 5k..5k+4 of an IV word hold slot k.
enum IvSlot { kHp = 0, kAttack = 1, kDefense = 2, kSpeed = 3, kSpAttack = 4, kSpDefense = 5 };
using Ivs = std::array<u32, 6>;

// Output lines and rows of IV fields show the IVs as HP, Attack, Defense,
// Special Attack, Special Defense, Speed: these slots, in this order.
inline constexpr std::array<int, 6> kDisplayOrder = {kHp, kAttack, kDefense, kSpAttack, kSpDefense, kSpeed};
// The labels over such a row, in that order.
inline constexpr std::array<const char*, 6> kDisplayLabels = {"HP", "攻撃", "防御", "特攻", "特防", "素早"};

// A constant table of names held as characters rather than pointers, so it
// is read-only data that needs no relocation. Width counts the final NUL.
template <std::size_t N, std::size_t Width>
struct NameTable {
  char text[N][Width];

  constexpr const char* operator[](std::size_t i) const { return text[i]; }
  static constexpr std::size_t size() { return N; }
  // The index of the name that equals s, or size() when none does.
  constexpr std::size_t find(std::string_view s) const {
    for (std::size_t i = 0; i < N; ++i)
      if (s == text[i]) return i;
    return N;
  }

  struct Iterator {
    const NameTable* table;
    std::size_t i;
    constexpr const char* operator*() const { return (*table)[i]; }
    constexpr Iterator& operator++() {
      ++i;
      return *this;
    }
    constexpr bool operator==(const Iterator&) const = default;
  };
  constexpr Iterator begin() const { return {this, 0}; }
  constexpr Iterator end() const { return {this, N}; }
};

extern const NameTable<25, 16> natureNames;
extern const NameTable<16, 16> hiddenPowerTypeNames;
extern const NameTable<2, 16> abilityNames;

// The hidden power of six IVs: its type's name and its power.
struct strMezapa {
  std::string_view typeName;  // one of hiddenPowerTypeNames
  std::int32_t power = 0;
};

constexpr u32 natureIndex(u32 pid) { return pid % 25u; }
// A nature drawn by itself from a state: (t >> 16) / 0xA3E, always 0 to 24.
constexpr u32 natureDraw(u32 t) { return (t >> 16) / 0xA3Eu; }
constexpr u32 abilitySlot(u32 pid) { return pid & 1u; }
constexpr u32 genderValue(u32 pid) { return pid & 0xFFu; }

// How a nature is written: "ようき", or with its index, "0D(ようき)".
enum class NatureForm { Name, IndexAndName };
std::string natureText(u32 value, NatureForm form);
// "特性１" or "特性２"; only bit 0 counts, so callers pass the whole PID.
inline const char* abilityText(u32 value) { return abilityNames[value & 1u]; }

// The IV word packed from six IVs as a row of fields gives them, added with
// wrap-around and no masking: a value outside 0-31 carries into its neighbour.
u32 ivWordFromIvs(u32 hp, u32 attack, u32 defense, u32 speed, u32 spAttack, u32 spDefense);
Ivs unpackIvs(u32 ivWord);

// Only the two lowest bits of each IV count, so any input gives a type index
// of 0-15 and a power of 30-70.
int hiddenPowerTypeIndex(const Ivs& ivs);
std::int32_t hiddenPowerPower(const Ivs& ivs);
strMezapa hiddenPowerOfIvs(const Ivs& ivs);

}  // namespace velmora
