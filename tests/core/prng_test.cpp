/*
 * Checks the generator's single steps in both directions and the helpers that build PIDs and IV
 * words from its output. Known states pin the actual sequence; the random sweeps then check the
 * rules that searching backwards and handling twin seeds depend on.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/prng.h"

namespace velmora {
namespace {

TEST(Prng, StepsForwardAndBackOnKnownStates) {
  struct Case {
    u32 from, next;
  } const cases[] = {
      {0x00000000u, 0x00006073u},
      {0x1B7B763Cu, 0xFFFFFFFFu},
      {0xFFFFFFFFu, 0xBE3A1206u},
      {0x12345678u, 0x0B71C18Bu},
      {0x0B71C18Bu, 0x84EA22A2u},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(prngNext(c.from), c.next) << std::hex << c.from;
    EXPECT_EQ(prngPrev(c.next), c.from) << std::hex << c.next;
  }
  EXPECT_EQ(prngPrev(0u), 0x0A3561A1u);
}

TEST(Prng, StepsAreInversesEverywhere) {
  std::mt19937 random(7);
  for (int i = 0; i < 100000; ++i) {
    const auto s = static_cast<u32>(random());
    ASSERT_EQ(prngPrev(prngNext(s)), s);
    ASSERT_EQ(prngNext(prngPrev(s)), s);
  }
}

// This is why a seed and its twin with bit 31 flipped stay twins along the whole chain, and one
// walk can serve both.
TEST(Prng, FlippingBit31CommutesWithBothSteps) {
  std::mt19937 random(11);
  for (int i = 0; i < 10000; ++i) {
    const auto s = static_cast<u32>(random());
    ASSERT_EQ(prngNext(s ^ 0x80000000u), prngNext(s) ^ 0x80000000u);
    ASSERT_EQ(prngPrev(s ^ 0x80000000u), prngPrev(s) ^ 0x80000000u);
  }
}

TEST(Prng, AssemblesPidsAndIvWords) {
  // The later state gives the high half: 0x9ABC from the second, 0x1234 from the first.
  EXPECT_EQ(pidFromPair(0x12345678u, 0x9ABCDEF0u), 0x9ABC1234u);
  // Flipping bit 31 of both states flips the top bit of each half: 0x9ABC becomes 0x1ABC and
  // 0x1234 becomes 0x9234.
  EXPECT_EQ(pidFromPairFlipped(0x12345678u, 0x9ABCDEF0u), 0x1ABC9234u);
  EXPECT_EQ(ivWordFromPair(0x7FFFu, 0x7FFFu), 0x3FFFFFFFu);
  EXPECT_EQ(ivWordFromPair(0xFFFF8001u, 0x18002u), ivWordFromPair(1u, 2u));  // bits above 14 ignored
  // The second value starts at bit 15, so 2 becomes 0x10000, and the first adds 1.
  EXPECT_EQ(ivWordFromPair(1u, 2u), 0x00010001u);
  EXPECT_EQ(ivHalf(0xFFFF0000u), 0x7FFFu);
}

}  // namespace
}  // namespace velmora
