/*
 * Checks what is derived from a PID (nature, ability, gender value) and from six IVs (the packed
 * word and the hidden power). IVs are held in slot order, with Speed fourth, and packing,
 * unpacking and hidden power all rely on that order.
 */
#include <gtest/gtest.h>

#include "core/traits.h"

namespace velmora {
namespace {

TEST(Traits, NatureTextInBothForms) {
  // The nature is the PID modulo 25, here 20; the indexed form writes it as two hex digits, so 24
  // shows as 18.
  EXPECT_EQ(natureText(0xFFFFFFFFu, NatureForm::Name), "おだやか");
  EXPECT_EQ(natureText(2034429810u, NatureForm::IndexAndName), "0A(おくびょう)");
  EXPECT_EQ(natureText(24u, NatureForm::IndexAndName), "18(きまぐれ)");
  EXPECT_EQ(natureText(13u, NatureForm::IndexAndName), "0D(ようき)");
  EXPECT_EQ(natureText(13u, NatureForm::Name), "ようき");
}

TEST(Traits, AbilityGenderAndNatureOfAPid) {
  EXPECT_STREQ(abilityText(2034429810u), "特性１");
  // The lowest bit of the PID chooses the ability: an odd PID has the second.
  EXPECT_STREQ(abilityText(0x84EA0B71u), "特性２");
  // The gender value is the low byte, 0x72.
  EXPECT_EQ(genderValue(0x7942EF72u), 114u);
  EXPECT_EQ(natureIndex(0xFFFFFFFFu), 20u);
}

TEST(Traits, PacksAndUnpacksIvWordsWithCarry) {
  // The window's order of fields is HP, Atk, Def, SpA, SpD, Spe; Speed goes to bits 15-19.
  EXPECT_EQ(ivWordFromIvs(0, 0, 0, 31, 0, 0), 0x000F8000u);
  EXPECT_EQ(ivWordFromIvs(10, 12, 22, 0, 7, 29), 0x3A70598Au);
  // Values are not masked to five bits, so 32 sets bit 5, which is an Attack of 1.
  EXPECT_EQ(ivWordFromIvs(32, 0, 0, 0, 0, 0), 0x20u);  // HP 32 carries into Attack
  EXPECT_EQ(ivWordFromIvs(0xFFFFFFFFu, 0, 0, 0, 0, 0), 0xFFFFFFFFu);
  const Ivs ivs = unpackIvs(0x3A70598Au);
  EXPECT_EQ(ivs, (Ivs{10, 12, 22, 0, 7, 29}));
}

TEST(Traits, HiddenPower) {
  struct Case {
    Ivs ivs;
    const char* type;
    int power;
  } const cases[] = {
      {{31, 31, 31, 31, 31, 31}, "あく", 70},
      {{0, 0, 0, 0, 0, 0}, "かくとう", 30},
      {{30, 31, 31, 31, 31, 31}, "ドラゴン", 70},
      {{0xFFFFFFFFu, 1000, 7, 0x80000000u, 3, 2}, nullptr, 0},  // out of range: only bounds checked
  };
  for (const auto& c : cases) {
    const strMezapa hp = hiddenPowerOfIvs(c.ivs);
    EXPECT_GE(hp.power, 30);
    EXPECT_LE(hp.power, 70);
    EXPECT_GE(hiddenPowerTypeIndex(c.ivs), 0);
    EXPECT_LE(hiddenPowerTypeIndex(c.ivs), 15);
    // A row without a type only has to stay within the bounds checked above. In the others, the
    // lowest bits of the IVs choose the type: an HP of 30 instead of 31 turns あく into ドラゴン and
    // leaves the power at 70.
    if (!c.type) continue;
    EXPECT_EQ(hp.typeName, c.type);
    EXPECT_EQ(hp.power, c.power);
  }
}

TEST(Traits, HiddenPowerOfAnIvWord) {
  const Ivs ivs = unpackIvs(0x3FFFFFFFu);
  EXPECT_EQ(ivs, (Ivs{31, 31, 31, 31, 31, 31}));
  EXPECT_EQ(hiddenPowerOfIvs(ivs).typeName, "あく");
  EXPECT_EQ(hiddenPowerOfIvs(ivs).power, 70);
}

}  // namespace
}  // namespace velmora
