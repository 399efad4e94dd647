/*
 * Translates lead kinds into text ids and Japanese names, and ids back into kinds, through one
 * table indexed by the enumerator's value.
 */
#include "gen4/lead.h"

namespace velmora::gen4 {
namespace {

struct LeadNames {
  std::string_view id, ja;
};
// Row k belongs to the LeadKind of value k: reordering either side alone would mislabel kinds in
// both directions.
constexpr std::array<LeadNames, kLeadKindCount> kNames = {{
    {"none", "なし"},
    {"synchronize", "シンクロ"},
    {"cute-charm-f", "メロメロボディ（先頭が♀）"},
    {"cute-charm-m", "メロメロボディ（先頭が♂）"},
    {"pressure", "プレッシャー・はりきり・やるき"},
    {"magnet-pull", "じりょく"},
    {"static", "せいでんき"},
    {"suction-cups", "きゅうばん・ねんちゃく"},
    {"compound-eyes", "ふくがん・きょううん"},
    {"arena-trap", "ありじごく・はっこう・ノーガード"},
}};

}  // namespace

std::string_view leadId(LeadKind kind) { return kNames[static_cast<std::size_t>(kind)].id; }
std::string_view leadNameJa(LeadKind kind) { return kNames[static_cast<std::size_t>(kind)].ja; }

// Needs an exact match, case included; "pressure" is found at row 4 and becomes the kind of value
// 4.
std::optional<LeadKind> leadKindOfId(std::string_view id) {
  for (std::size_t k = 0; k < kNames.size(); ++k)
    if (kNames[k].id == id) return static_cast<LeadKind>(k);
  return std::nullopt;
}

}  // namespace velmora::gen4
