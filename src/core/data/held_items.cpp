/*
 * Reads two generated tables: items by direct index, wild held items by binary search. The ids
 * that heldItems returns are the ones item takes.
 */
#include "core/data/held_items.h"

#include <algorithm>

#include "core/data/pokedata_tables.h"

namespace velmora::data {

Item item(int id) {
  if (id <= 0 || id >= tables::kItemCount) return {};
  const tables::ItemRecord& r = tables::kItems[id];
  return {r.index, r.nameJa, r.nameEn};
}

HeldItems heldItems(Game game, int species) {
  const auto* first = tables::kHeldItems;
  const auto* last = first + tables::kHeldItemsCount;
  // Packs the game above the low 16 bits that hold the species, so keys rise in the table's order,
  // as lower_bound needs.
  const auto key = [](int g, int s) { return g << 16 | s; };
  const int wanted = key(static_cast<int>(game), species);
  const auto* at = std::lower_bound(first, last, wanted, [&](const tables::HeldItemsRecord& r, int k) {
    return key(r.game, r.species) < k;
  });
  if (at == last || key(at->game, at->species) != wanted) return {};
  return {at->common, at->rare};
}

}  // namespace velmora::data
