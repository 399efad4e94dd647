// Traits derived from a PID (nature, ability slot, gender value) and from six
// IVs (hidden power), with the name tables the output lines print.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rng/prng.h"

namespace velmora {

// IV slots in word order: bits 5k..5k+4 of an IV word hold slot k.
enum IvSlot { kHp = 0, kAttack = 1, kDefense = 2, kSpeed = 3, kSpAttack = 4, kSpDefense = 5 };
using Ivs = std::array<u32, 6>;

// Output lines and rows of IV fields show the IVs as HP, Attack, Defense,
// Special Attack, Special Defense, Speed: these slots, in this order.
inline constexpr std::array<int, 6> kDisplayOrder = {kHp, kAttack, kDefense, kSpAttack, kSpDefense, kSpeed};

extern const std::array<const char*, 25> natureNames;
extern const std::array<const char*, 16> hiddenPowerTypeNames;
extern std::array<std::string, 2> abilityNames;

struct strMezapa {
  std::string typeName;
  std::int32_t power = 0;
};

constexpr u32 natureIndex(u32 pid) { return pid % 25u; }
// A nature drawn by itself from a state: (t >> 16) / 0xA3E, always 0 to 24.
constexpr u32 natureDraw(u32 t) { return (t >> 16) / 0xA3Eu; }
constexpr u32 abilitySlot(u32 pid) { return pid & 1u; }
constexpr u32 genderValue(u32 pid) { return pid & 0xFFu; }

// Form 1: the name alone; any other form: "%02X(%s)", e.g. 0D(ようき).
std::string natureText(u32 value, std::uint8_t form);
// Only bit 0 counts: callers pass the whole PID.
const std::string& abilityText(u32 value);

// The IV word packed from six IVs as a row of fields gives them, added with
// wrap-around and no masking: a value outside 0-31 carries into its neighbour.
u32 ivWordFromIvs(u32 hp, u32 attack, u32 defense, u32 speed, u32 spAttack, u32 spDefense);
Ivs unpackIvs(u32 ivWord);

// Only the two lowest bits of each IV count, so any input gives a type index
// of 0-15 and a power of 30-70.
int hiddenPowerTypeIndex(const Ivs& ivs);
std::int32_t hiddenPowerPower(const Ivs& ivs);
strMezapa hiddenPowerOfIvs(const Ivs& ivs);

// Module state that the calculators hand between routines: the IVs and the
// hidden power of the candidate last looked at.
extern Ivs currentIvs;
extern strMezapa currentHiddenPower;

strMezapa hiddenPowerOf();           // of currentIvs
void hiddenPowerOfWord(u32 ivWord);  // sets currentIvs and currentHiddenPower

}  // namespace velmora
