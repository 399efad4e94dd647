/*
 * A PID or a set of IVs is reduced to an index into these tables, so the order of their entries
 * matters.
 */
#include "core/traits.h"

#include "core/text/strprintf.h"

namespace velmora {

constexpr NameTable<25, 16> natureNames = {{
    "がんばりや", "さみしがり", "ゆうかん", "いじっぱり", "やんちゃ",
    "ずぶとい",   "すなお",     "のんき",   "わんぱく",   "のうてんき",
    "おくびょう", "せっかち",   "まじめ",   "ようき",     "むじゃき",
    "ひかえめ",   "おっとり",   "れいせい", "てれや",     "うっかりや",
    "おだやか",   "おとなしい", "なまいき", "しんちょう", "きまぐれ",
}};

constexpr NameTable<16, 16> hiddenPowerTypeNames = {{
    "かくとう", "ひこう", "どく", "じめん", "いわ",     "むし",     "ゴースト", "はがね",
    "ほのお",   "みず",   "くさ", "でんき", "エスパー", "こおり", "ドラゴン", "あく",
}};

constexpr NameTable<2, 16> abilityNames = {{"特性１", "特性２"}};

// Reduces modulo 25, so a whole PID works: 38 gives 13, written "0D(ようき)".
std::string natureText(u32 value, NatureForm form) {
  const u32 index = natureIndex(value);
  if (form == NatureForm::Name) return natureNames[index];
  return strprintf("%02X(%s)", index, natureNames[index]);
}

// An attack of 32 adds 1024, which unpackIvs reads back as defense 1, attack 0.
u32 ivWordFromIvs(u32 hp, u32 attack, u32 defense, u32 speed, u32 spAttack, u32 spDefense) {
  return hp + attack * 32u + defense * 1024u + speed * 32768u + spAttack * (1u << 20) +
         spDefense * (1u << 25);
}

Ivs unpackIvs(u32 ivWord) {
  Ivs ivs{};
  for (int k = 0; k < 6; ++k) ivs[k] = (ivWord >> (5 * k)) & 31u;
  return ivs;
}

// Slot k's lowest bit becomes bit k of t; the division truncates, so only six odd IVs (t = 63)
// reach 15.
int hiddenPowerTypeIndex(const Ivs& ivs) {
  int t = 0;
  for (int k = 0; k < 6; ++k) t |= static_cast<int>(ivs[k] & 1u) << k;
  return t * 15 / 63;
}

// Bit 1 of each IV counts here: six 31s give 63 and power 70.
std::int32_t hiddenPowerPower(const Ivs& ivs) {
  int p = 0;
  for (int k = 0; k < 6; ++k) p |= static_cast<int>((ivs[k] >> 1) & 1u) << k;
  return p * 40 / 63 + 30;
}

strMezapa hiddenPowerOfIvs(const Ivs& ivs) {
  return {hiddenPowerTypeNames[static_cast<std::size_t>(hiddenPowerTypeIndex(ivs))], hiddenPowerPower(ivs)};
}

}  // namespace velmora
