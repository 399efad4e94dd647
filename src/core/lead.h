// The abilities of the lead creature that change an encounter, for both
// generations: one table of their ids, names, and the generations whose
// encounters they change. Emerald's wild encounters look at Synchronize,
// Cute Charm, Pressure (Hustle, Vital Spirit), Magnet Pull, Static and
// Intimidate/Keen Eye; Diamond to SoulSilver's at all but Intimidate/Keen
// Eye, and also at Suction Cups, Compound Eyes and Arena Trap.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

enum class LeadKind {
  None,
  Synchronize,      // the lead's nature, half the time
  CuteCharmFemale,  // a female lead: two times in three the opposite gender, male
  CuteCharmMale,    // a male lead: female
  Pressure,         // also Hustle and Vital Spirit: the highest level, half the time
  MagnetPull,       // a Steel slot, half the time
  Static,           // an Electric slot, half the time
  KeenEye,          // also Intimidate (Emerald): a draw that may cancel an encounter below the lead's level
  SuctionCups,      // also Sticky Hold: rods bite twice as often (HeartGold/SoulSilver)
  CompoundEyes,     // also Super Luck: held items more often
  ArenaTrap,        // also Illuminate and No Guard: rock smash finds twice as often (HeartGold/SoulSilver)
};

// "none", "synchronize", "cute-charm-f", "cute-charm-m", "pressure", "magnet-pull", "static",
// "keen-eye", "suction-cups", "compound-eyes", "arena-trap".
std::string_view leadId(LeadKind kind);
// なし, シンクロ, メロメロボディ（先頭が♀）, … as the windows list them.
std::string_view leadNameJa(LeadKind kind);
// The leads that change an encounter of the generation (3 or 4), None first.
const std::vector<LeadKind>& leadsOf(int generation);
// The lead of that id among the generation's, or nothing.
std::optional<LeadKind> leadKindOfId(std::string_view id, int generation);

}  // namespace velmora
