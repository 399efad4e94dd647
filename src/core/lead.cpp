/*
 * Keeps one table of the lead abilities with their ids, Japanese names and the generations they
 * act in. Names are read by kind, while lists and id lookups scan the table and leave out leads
 * that do not act in the generation asked for.
 */
#include "core/lead.h"

#include <array>

namespace velmora {
namespace {

struct LeadEntry {
  LeadKind kind;
  std::string_view id, ja;
  bool gen3, gen4;
};

// Rows must stay in LeadKind order, since entry uses the kind's value as the index.
constexpr std::array<LeadEntry, 11> kLeads = {{
    {LeadKind::None, "none", "なし", true, true},
    {LeadKind::Synchronize, "synchronize", "シンクロ", true, true},
    {LeadKind::CuteCharmFemale, "cute-charm-f", "メロメロボディ（先頭が♀）", true, true},
    {LeadKind::CuteCharmMale, "cute-charm-m", "メロメロボディ（先頭が♂）", true, true},
    {LeadKind::Pressure, "pressure", "プレッシャー・はりきり・やるき", true, true},
    {LeadKind::MagnetPull, "magnet-pull", "じりょく", true, true},
    {LeadKind::Static, "static", "せいでんき", true, true},
    {LeadKind::KeenEye, "keen-eye", "いかく・するどいめ", true, false},
    {LeadKind::SuctionCups, "suction-cups", "きゅうばん・ねんちゃく", false, true},
    {LeadKind::CompoundEyes, "compound-eyes", "ふくがん・きょううん", false, true},
    {LeadKind::ArenaTrap, "arena-trap", "ありじごく・はっこう・ノーガード", false, true},
}};

const LeadEntry& entry(LeadKind kind) { return kLeads[static_cast<std::size_t>(kind)]; }
// Any generation other than 3 is treated as 4.
bool actsIn(const LeadEntry& e, int generation) { return generation == 3 ? e.gen3 : e.gen4; }

}  // namespace

std::string_view leadId(LeadKind kind) { return entry(kind).id; }
std::string_view leadNameJa(LeadKind kind) { return entry(kind).ja; }

const std::vector<LeadKind>& leadsOf(int generation) {
  static const auto listed = [](int g) {
    std::vector<LeadKind> kinds;
    for (const LeadEntry& e : kLeads)
      if (actsIn(e, g)) kinds.push_back(e.kind);
    return kinds;
  };
  // Built once on the first call, so the returned reference stays valid between calls.
  static const std::vector<LeadKind> gen3 = listed(3), gen4 = listed(4);
  return generation == 3 ? gen3 : gen4;
}

std::optional<LeadKind> leadKindOfId(std::string_view id, int generation) {
  // A known id still gives nothing in the wrong generation: "keen-eye" is found for 3 but not for
  // 4.
  for (const LeadEntry& e : kLeads)
    if (e.id == id && actsIn(e, generation)) return e.kind;
  return std::nullopt;
}

}  // namespace velmora
