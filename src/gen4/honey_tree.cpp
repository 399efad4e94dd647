/*
 * Plays out the slathering of a honey tree from a generator state, with the tables and tree
 * lookups it rests on. slatherAt takes its draws in a fixed order, some of them conditional, and
 * turns group and slot into a species through honeySpecies; forEachSlathering repeats that for a
 * range of advances. Whether a tree uses the Munchlax odds comes in with the request, and
 * isMunchlaxTree can answer it from the trainer's IDs.
 */
#include "gen4/honey_tree.h"

#include <charconv>

#include "core/advance_walk.h"

namespace velmora::gen4 {
namespace {

// The divisor is 65535 / 100 + 1 = 656, so 65535 gives 99 and the result stays in 0-99. The value
// 99 is slightly rarer than the others: it has 592 inputs, not 656.
u32 div100(u32 r) { return r / (0xFFFFu / 100u + 1u); }

// The tables in slot order (0 the commonest).
constexpr std::array<int, 6> kDiamondA = {265, 266, 415, 412, 420, 190};  // Wurmple, Silcoon, Combee, Burmy, Cherubi, Aipom
constexpr std::array<int, 6> kPearlA = {265, 268, 415, 412, 420, 190};    // Cascoon for Silcoon
constexpr std::array<int, 6> kDiamondPearlB = {415, 412, 420, 190, 214, 265};
constexpr std::array<int, 6> kPlatinumA = {415, 265, 412, 420, 190, 190};
constexpr std::array<int, 6> kPlatinumB = {412, 420, 415, 190, 190, 214};

}  // namespace

const std::array<HoneyTree, kHoneyTreeCount>& honeyTrees() {
  static const std::array<HoneyTree, kHoneyTreeCount> trees = {{
      {0, "Route 205 South", "205番道路 みなみ"},
      {1, "Route 205 North", "205番道路 きた"},
      {2, "Route 206", "206番道路"},
      {3, "Route 207", "207番道路"},
      {4, "Route 208", "208番道路"},
      {5, "Route 209", "209番道路"},
      {6, "Route 210 South", "210番道路 みなみ"},
      {7, "Route 210 North", "210番道路 きた"},
      {8, "Route 211 East", "211番道路 ひがし"},
      {9, "Route 212 North", "212番道路 きた"},
      {10, "Route 212 South", "212番道路 みなみ"},
      {11, "Route 213", "213番道路"},
      {12, "Route 214", "214番道路"},
      {13, "Route 215", "215番道路"},
      {14, "Route 218", "218番道路"},
      {15, "Route 221", "221番道路"},
      {16, "Route 222", "222番道路"},
      {17, "Valley Windworks", "たにまのはつでんしょ"},
      {18, "Eterna Forest", "ハクタイのもり"},
      {19, "Fuego Ironworks", "タタラせいてつじょ"},
      {20, "Floaroma Meadow", "ソノオのはなばたけ"},
  }};
  return trees;
}

std::optional<HoneyTree> findHoneyTree(std::string_view text) {
  int index = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
  // The number has to fill the whole text: "12" is an index, while "12x" is compared as a name. An
  // index outside the list, such as "21", finds nothing.
  const bool byNumber = !text.empty() && ec == std::errc() && end == text.data() + text.size();
  for (const HoneyTree& t : honeyTrees())
    if (byNumber ? t.index == index : t.nameEn == text || t.nameJa == text) return t;
  return std::nullopt;
}

std::array<int, 4> munchlaxTrees(const Trainer& t) {
  std::array<int, 4> trees = {(t.sid >> 8) % kHoneyTreeCount, (t.sid & 0xFF) % kHoneyTreeCount,
                              (t.tid >> 8) % kHoneyTreeCount, (t.tid & 0xFF) % kHoneyTreeCount};
  // Each tree is checked against the earlier ones in order, and a moved tree is not checked again
  // from the start. Thus 5, 5, 6 becomes 5, 6, 7, but 6, 5, 5 becomes 6, 5, 6 and keeps a repeat.
  // Restarting the check would give other trees than this rule does.
  for (std::size_t i = 1; i < 4; ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (trees[i] == trees[j]) trees[i] = (trees[i] + 1) % kHoneyTreeCount;
  return trees;
}

bool isMunchlaxTree(const Trainer& trainer, int tree) {
  for (const int t : munchlaxTrees(trainer))
    if (t == tree) return true;
  return false;
}

// Indexes the text by the enumerator's value, so the letters must stay in the order of HoneyGroup.
char honeyGroupLetter(HoneyGroup group) { return "-ABC"[static_cast<int>(group)]; }

bool inHoneyGroups(data::Game game, int species) {
  for (const auto group : {HoneyGroup::A, HoneyGroup::B})
    for (int slot = 0; slot < 6; ++slot)
      if (honeySpecies(game, group, slot) == species) return true;
  return false;
}

int honeySpecies(data::Game game, HoneyGroup group, int slot) {
  // The range check comes before the cast to an unsigned index, where -1 would become a huge one.
  // Group C then answers Munchlax for every valid slot.
  if (slot < 0 || slot > 5 || group == HoneyGroup::None) return 0;
  if (group == HoneyGroup::C) return kMunchlax;
  const auto at = static_cast<std::size_t>(slot);
  if (game == data::Game::Platinum) return (group == HoneyGroup::A ? kPlatinumA : kPlatinumB)[at];
  if (group == HoneyGroup::B) return kDiamondPearlB[at];
  return (game == data::Game::Pearl ? kPearlA : kDiamondA)[at];
}

// Takes two to four draws from the state start. With no sameTree, draws of 15, 45 and 70 on a
// normal tree give group B, slot 1 and 70 shakes.
Slathering slatherAt(u32 start, const SlatherRequest& r) {
  u32 s = start;
  const auto draw = [&s] {
    s = prngNext(s);
    return div100(s >> 16);
  };
  Slathering row;
  // Without a sameTree the test stops before draw(), so no draw is spent. A failed keep draw is
  // spent all the same, and the group comes from the next one. A kept group may be None, which
  // then skips the slot.
  if (r.sameTree && draw() < 90u) {
    row.kept = true;
    row.group = *r.sameTree;
  } else {
    const u32 g = draw();
    // The two kinds of tree swap A and B as well as adding C: a draw of 15 is A on a Munchlax tree
    // and B on a normal one.
    if (r.munchlaxTree)
      row.group = g == 0 ? HoneyGroup::C : g < 10 ? HoneyGroup::None : g < 30 ? HoneyGroup::A : HoneyGroup::B;
    else
      row.group = g < 10 ? HoneyGroup::None : g < 30 ? HoneyGroup::B : HoneyGroup::A;
  }
  // With no group the slot draw is not taken, so the shakes come from the draw that would
  // otherwise have chosen the slot.
  if (row.group != HoneyGroup::None) {
    const u32 d = draw();
    row.slot = d >= 60 ? 0 : d >= 40 ? 1 : d >= 20 ? 2 : d >= 10 ? 3 : d >= 5 ? 4 : 5;
    row.species = honeySpecies(r.game, row.group, row.slot);
  }
  row.shakes = static_cast<int>(draw());
  return row;
}

bool forEachSlathering(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance, const SlatherRequest& request,
                       const RowSink<Slathering>& onRow, const SearchControl& control) {
  return forEachAdvance<Slathering>(seed, minAdvance, maxAdvance, [&](u32 start) { return slatherAt(start, request); },
                                    onRow, control);
}

}  // namespace velmora::gen4
