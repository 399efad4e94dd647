// Unown in the GBA games: its letter is read from the PID, and in the seven
// Tanoby chambers of FireRed/LeafGreen each of the twelve land slots stands
// for one letter, the PID being drawn (high half first) until it shows it.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/prng.h"

namespace velmora::gen3 {

inline constexpr int kUnown = 201;
inline constexpr int kUnownLetterCount = 28;  // A to Z, then ! and ?

// 0 … 27: bits 24-25, 16-17, 8-9 and 0-1 of the PID as one byte, mod 28.
constexpr int unownLetter(u32 pid) {
  const u32 byte = (pid >> 18 & 0xC0u) | (pid >> 12 & 0x30u) | (pid >> 6 & 0x0Cu) | (pid & 0x03u);
  return static_cast<int>(byte % kUnownLetterCount);
}
// "A" … "Z", "!", "?".
std::string_view unownLetterName(int letter);

using ChamberLetters = std::array<int, 12>;
// The letters of a chamber's land slots, by the place's English name.
std::optional<ChamberLetters> tanobyChamberLetters(std::string_view placeNameEn);

}  // namespace velmora::gen3
