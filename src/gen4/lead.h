// The abilities of the lead creature that change a Generation 4 encounter.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace velmora::gen4 {

enum class LeadKind {
  None,
  Synchronize,     // the lead's nature, half the time
  CuteCharmFemale,  // a female lead: two times in three the opposite gender, male
  CuteCharmMale,    // a male lead: female
  Pressure,        // also Hustle and Vital Spirit: the highest level, half the time
  MagnetPull,      // a Steel slot, half the time
  Static,          // an Electric slot, half the time
  SuctionCups,     // also Sticky Hold: rods bite twice as often (HeartGold/SoulSilver)
  CompoundEyes,    // also Super Luck: held items more often
  ArenaTrap,       // also Illuminate and No Guard: rock smash finds twice as often (HeartGold/SoulSilver)
};
inline constexpr int kLeadKindCount = 10;

struct Lead {
  LeadKind kind = LeadKind::None;
  int nature = 0;  // Synchronize's nature, 0 Hardy to 24 Quirky
  bool operator==(const Lead&) const = default;
};

// "none", "synchronize", "cute-charm-f", "cute-charm-m", "pressure", "magnet-pull", "static",
// "suction-cups", "compound-eyes", "arena-trap", and the way back.
std::string_view leadId(LeadKind kind);
std::optional<LeadKind> leadKindOfId(std::string_view id);
// なし, シンクロ, メロメロボディ♀, … as a window lists them.
std::string_view leadNameJa(LeadKind kind);

}  // namespace velmora::gen4
