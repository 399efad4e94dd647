// The game's 32-bit linear congruential generator, and the assembly of PIDs
// and IV words from its states. Everything here is plain arithmetic on
// unsigned 32-bit values that wraps modulo 2^32.
#pragma once

#include <cstdint>

namespace velmora {

using u32 = std::uint32_t;

inline constexpr u32 kMultiplier = 0x41C64E6Du;
inline constexpr u32 kIncrement = 0x6073u;
// The inverse step: 0xEEB9EB65 is the inverse of the multiplier modulo 2^32,
// and the increment makes prngPrev(prngNext(s)) == s for every state.
inline constexpr u32 kInverseMultiplier = 0xEEB9EB65u;
inline constexpr u32 kInverseIncrement = 0x0A3561A1u;

constexpr u32 prngNext(u32 s) { return s * kMultiplier + kIncrement; }
constexpr u32 prngPrev(u32 s) { return s * kInverseMultiplier + kInverseIncrement; }

// The Generation 4 games' second generator, pid × 0x6C078965 + 1, through
// which they re-roll a PID: a Masuda egg's PID that is not shiny, and the
// PID of a Manaphy egg hatched by its receiver while it is shiny for them.
inline constexpr u32 kRerollMultiplier = 0x6C078965u;
constexpr u32 pidReroll(u32 pid) { return pid * kRerollMultiplier + 1u; }

// The state `steps` draws after s, in log2(steps) multiplications: k steps of
// the generator are themselves one affine map x -> A x + C, composed by
// squaring. The period is 2^32, so steps = 2^32 - n goes back n draws.
constexpr u32 jumpAhead(u32 s, u32 steps) {
  u32 mul = kMultiplier, add = kIncrement;  // the map of 2^i steps
  while (steps != 0) {
    if (steps & 1u) s = s * mul + add;
    add = add * (mul + 1u);
    mul = mul * mul;
    steps >>= 1;
  }
  return s;
}

// How many draws lead from a to b, in 32 steps: the map of 2^i draws never
// changes bits 0..i-1 of a state and always flips bit i, so bit by bit the
// draws that make a agree with b are found (mod 2^32: a state before a
// comes out as 2^32 − k).
constexpr u32 frameDistance(u32 a, u32 b) {
  u32 mul = kMultiplier, add = kIncrement, n = 0;
  // Without branches: the bits of the distance are as good as random.
  for (int i = 0; i < 32; ++i) {
    const u32 take = 0u - (((a ^ b) >> i) & 1u);  // all ones when bit i differs
    a = (a & ~take) | ((a * mul + add) & take);
    n |= (1u << i) & take;
    add = add * (mul + 1u);
    mul = mul * mul;
  }
  return n;
}

// Low half of the PID from the high half of a, high half from the high half of b.
constexpr u32 pidFromPair(u32 a, u32 b) { return (b & 0xFFFF0000u) | (a >> 16); }

// The PID of the twin chain (bit 31 of both states flipped): flipping bit 31 of a
// state flips bit 31 of its neighbours and nothing else, so the twin yields the
// same IV halves with this PID.
constexpr u32 pidFromPairFlipped(u32 a, u32 b) {
  return pidFromPair(a ^ 0x80000000u, b ^ 0x80000000u);
}

// IV half of a state: bits 16-30, three IVs of five bits.
constexpr u32 ivHalf(u32 s) { return (s >> 16) & 0x7FFFu; }

// IV word: first half (HP, Attack, Defense) in bits 0-14, second half
// (Speed, Special Attack, Special Defense) in bits 15-29.
constexpr u32 ivWordFromPair(u32 x, u32 y) { return ((y & 0x7FFFu) << 15) | (x & 0x7FFFu); }

}  // namespace velmora
