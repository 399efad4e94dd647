/*
 * Turns a PID into nature and ability text, and six IVs into a hidden power type and power. An IV
 * word is unpacked into slots, whose lowest bits give the type and whose second bits give the
 * power. hiddenPowerOfWord runs the whole chain and leaves the result in the shared currentIvs and
 * currentHiddenPower, so what hiddenPowerOf returns depends on the IVs stored last.
 */
#include "rng/traits.h"

#include "text/strprintf.h"

namespace velmora {

const std::array<const char*, 25> natureNames = {
    "がんばりや", "さみしがり", "ゆうかん", "いじっぱり", "やんちゃ",
    "ずぶとい",   "すなお",     "のんき",   "わんぱく",   "のうてんき",
    "おくびょう", "せっかち",   "まじめ",   "ようき",     "むじゃき",
    "ひかえめ",   "おっとり",   "れいせい", "てれや",     "うっかりや",
    "おだやか",   "おとなしい", "なまいき", "しんちょう", "きまぐれ",
};

const std::array<const char*, 16> hiddenPowerTypeNames = {
    "かくとう", "ひこう", "どく", "じめん", "いわ",     "むし",     "ゴースト", "はがね",
    "ほのお",   "みず",   "くさ", "でんき", "エスパー", "こおり", "ドラゴン", "あく",
};

std::array<std::string, 2> abilityNames = {"特性１", "特性２"};

Ivs currentIvs{};
strMezapa currentHiddenPower{};

std::string natureText(u32 value, std::uint8_t form) {
  const u32 index = natureIndex(value);
  if (form == 1) return natureNames[index];
  return strprintf("%02X(%s)", index, natureNames[index]);
}

const std::string& abilityText(u32 value) { return abilityNames[value & 1u]; }

u32 ivWordFromIvs(u32 hp, u32 attack, u32 defense, u32 speed, u32 spAttack, u32 spDefense) {
  return hp + attack * 32u + defense * 1024u + speed * 32768u + spAttack * (1u << 20) +
         spDefense * (1u << 25);
}

Ivs unpackIvs(u32 ivWord) {
  Ivs ivs{};
  for (int k = 0; k < 6; ++k) ivs[k] = (ivWord >> (5 * k)) & 31u;
  return ivs;
}

// Bit 0 of slot k becomes bit k, so an odd Speed counts 8, and 0-63 is scaled down to 0-15: with
// only Speed odd, 8 * 15 / 63 = 1, ひこう.
int hiddenPowerTypeIndex(const Ivs& ivs) {
  int t = 0;
  for (int k = 0; k < 6; ++k) t |= static_cast<int>(ivs[k] & 1u) << k;
  return t * 15 / 63;
}

std::int32_t hiddenPowerPower(const Ivs& ivs) {
  int p = 0;
  for (int k = 0; k < 6; ++k) p |= static_cast<int>((ivs[k] >> 1) & 1u) << k;
  return p * 40 / 63 + 30;
}

strMezapa hiddenPowerOfIvs(const Ivs& ivs) {
  // Copies of ready strings: this runs once for every row of every list.
  static const std::array<std::string, 16> names = [] {
    std::array<std::string, 16> n;
    for (std::size_t i = 0; i < n.size(); ++i) n[i] = hiddenPowerTypeNames[i];
    return n;
  }();
  return {names[static_cast<std::size_t>(hiddenPowerTypeIndex(ivs))], hiddenPowerPower(ivs)};
}

strMezapa hiddenPowerOf() { return hiddenPowerOfIvs(currentIvs); }

void hiddenPowerOfWord(u32 ivWord) {
  // hiddenPowerOf reads currentIvs, so the new IVs must be stored first.
  currentIvs = unpackIvs(ivWord);
  currentHiddenPower = hiddenPowerOf();
}

}  // namespace velmora
