// The candidate filter of the shiny search, the Restricted search and the
// spread lists: the record the window's filter fields fill, and the one test
// that every caller runs, built once from it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/traits.h"

namespace velmora {

inline constexpr const char* kAny = "指定無し";

// The filter fields as the window read them. Texts are compared exactly: a
// typed text that names nothing lets nothing through.
struct strShinyFilter {
  std::string natureFilter = kAny;   // a nature name, or 指定無し
  std::string abilityFilter = kAny;  // 特性１ or 特性２, or 指定無し
  std::uint8_t genderLimit = 0;      // the bound on the gender value (see GenderBound)
  std::array<std::uint8_t, 6> ivMin{};  // in IV-slot order
  std::string hiddenPowerTypeFilter = kAny;
  std::int32_t hiddenPowerMin = 0;
  std::array<bool, 9> patternEnabled{};  // by pattern number 1 to 8; [0] unused
};

// The PID searches keep gender values from the bound up; the lists show
// gender values up to it.
enum class GenderBound { AtLeast, AtMost };

class CandidateFilter {
 public:
  CandidateFilter(const strShinyFilter& fields, GenderBound bound);

  // Nature, gender value and ability of the PID.
  bool pidPasses(u32 pid) const {
    if (nature_ != kAnyIndex && nature_ != static_cast<int>(natureIndex(pid))) return false;
    const u32 gender = genderValue(pid);
    if (bound_ == GenderBound::AtLeast ? gender < genderLimit_ : gender > genderLimit_) return false;
    return ability_ == kAnyIndex || ability_ == static_cast<int>(abilitySlot(pid));
  }
  // Hidden power type, then its power, then each IV against its minimum.
  bool ivsPass(const Ivs& ivs, int hiddenPowerType, std::int32_t hiddenPower) const {
    if (type_ != kAnyIndex && type_ != hiddenPowerType) return false;
    if (hiddenPower < powerMin_) return false;
    for (std::size_t k = 0; k < 6; ++k)
      if (ivs[k] < ivMin_[k]) return false;
    return true;
  }
  bool ivsPass(const Ivs& ivs) const { return ivsPass(ivs, hiddenPowerTypeIndex(ivs), hiddenPowerPower(ivs)); }
  // Whether rows of the pattern with this number (1 to 8) are wanted.
  bool patternEnabled(int flag) const { return patterns_[static_cast<std::size_t>(flag)]; }

 private:
  static constexpr int kAnyIndex = -1;
  int nature_, ability_, type_;  // an index, kAnyIndex, or one past the table: nothing matches
  std::uint8_t genderLimit_;
  GenderBound bound_;
  std::array<std::uint8_t, 6> ivMin_;
  std::int32_t powerMin_;
  std::array<bool, 9> patterns_;
};

}  // namespace velmora
