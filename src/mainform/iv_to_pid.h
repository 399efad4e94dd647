// Every PID that six IVs can come with, under each pattern, with its seed or
// Restricted verdict, filtered by nature, ability, gender value and pattern.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/prng.h"
#include "core/traits.h"

namespace velmora {

struct strFilter {
  std::string natureFilter;
  std::string abilityFilter;
  std::uint8_t genderLimit = 0;
  std::array<bool, 9> patternEnabled{};      // by pattern number 1 to 8; [0] unused
  std::array<std::string, 9> patternLabel;  // the texts the lines carry, by pattern number
};

// The labels the lines carry, by pattern number 1 to 8 ([0] is empty). No
// label occurs inside another, so the pattern filter can match substrings.
extern const NameTable<9, 24> kIvToPidPatternLabels;

// Calls emit(pid, label) for every candidate in order: three passes with the
// first IV half L at s3, s4 and s5, each over the 65,536 states with bit 31
// clear; for each group whose second IV half is H, the normal-order PID, its
// twin, the event-order PID and its twin. H above 0x7FFF matches nothing.
void searchPidsForIvs(u32 L, u32 H, const std::array<std::string, 9>& patternLabel,
                      const std::function<void(u32 pid, const std::string& label)>& emit);

// The candidate's line, or nothing when the settings drop it.
std::optional<std::string> pidCandidateLine(u32 pid, const std::string& label, const strFilter& settings);

// The header of a recalculation: the IV word and the six values as typed.
std::string ivToPidHeader(u32 ivWord, const std::array<std::int32_t, 6>& ivsInSlotOrder);

}  // namespace velmora
