// The items wild creatures of the Generation 4 games hold, from the
// generated tables. An item is named by its id, a number of the data's item
// list; 0 is no item.
#pragma once

#include <string_view>

#include "core/data/encounters.h"

namespace velmora::data {

struct Item {
  int index = 0;  // the item's number in the Generation 4 games, 0 for none
  std::string_view nameJa, nameEn;
};

// The item of an id; an id outside the list is no item.
Item item(int id);

// The items a species holds in the wild: the common item (50 %) and the
// rare one (5 %), ids; the same id twice for an item always held. Games
// before Generation 4 have none here.
struct HeldItems {
  int common = 0, rare = 0;
  bool always() const { return common != 0 && common == rare; }
};
HeldItems heldItems(Game game, int species);

}  // namespace velmora::data
