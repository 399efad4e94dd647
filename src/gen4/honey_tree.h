// Honey trees of Diamond, Pearl and Platinum: the 21 trees, a trainer's
// Munchlax trees, and what slathering a tree fixes (group, slot, species,
// shakes) at each advance of a seed. The battle itself is an Encounter
// (area.h: honeyTreeEncounter).
//
// Slathering, all draws div(100): when the same tree was slathered last, a
// draw below 90 keeps its group and table; else the group (a normal tree:
// below 10 none, below 30 B, else A; a Munchlax tree: 0 C, below 10 none,
// below 30 A, else B); the slot, unless none (60-99 slot 0, 40-59 slot 1,
// 20-39 slot 2, 10-19 slot 3, 5-9 slot 4, 0-4 slot 5); then the shakes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/creature.h"
#include "core/data/encounters.h"
#include "core/work/search_control.h"

namespace velmora::gen4 {

inline constexpr int kHoneyTreeCount = 21;
inline constexpr int kMunchlax = 446;

struct HoneyTree {
  int index;  // the game's, 0-20
  std::string_view nameEn, nameJa;
};
const std::array<HoneyTree, kHoneyTreeCount>& honeyTrees();
// A tree by its index (digits) or its English or Japanese name.
std::optional<HoneyTree> findHoneyTree(std::string_view text);

// The trainer's four Munchlax tree indices, as the game computes them: the
// ID's four bytes mod 21, then one pass that moves a repeat on by one, so a
// repeat can remain (some saves have three distinct trees).
std::array<int, 4> munchlaxTrees(const Trainer& trainer);
bool isMunchlaxTree(const Trainer& trainer, int tree);

enum class HoneyGroup { None, A, B, C };
char honeyGroupLetter(HoneyGroup group);  // '-', 'A', 'B', 'C'

// The species of a group's slot (0-5) in the game; 0 for none.
int honeySpecies(data::Game game, HoneyGroup group, int slot);
// Whether the species is in a slot of group A or B, the groups of every tree
// (Munchlax, group C, comes only to a trainer's Munchlax trees).
bool inHoneyGroups(data::Game game, int species);

struct Slathering {
  std::uint32_t advance = 0;
  bool kept = false;  // the same tree's table kept
  HoneyGroup group = HoneyGroup::None;
  int slot = -1;  // -1: none
  int species = 0;
  int shakes = 0;  // the draw, 0-99: how the tree shakes
};

struct SlatherRequest {
  data::Game game = data::Game::Platinum;
  bool munchlaxTree = false;
  // The same tree slathered last: its group kept nine times in ten.
  std::optional<HoneyGroup> sameTree;
};

Slathering slatherAt(u32 start, const SlatherRequest& request);
bool forEachSlathering(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance, const SlatherRequest& request,
                       const RowSink<Slathering>& onRow, const SearchControl& control = {});

}  // namespace velmora::gen4
