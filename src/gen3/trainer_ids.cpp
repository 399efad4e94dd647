/*
 * Turns each generator state in a range of advances into a trainer ID, a secret ID and their TSV.
 * The streaming functions differ only in how a state gives the two IDs; the collecting ones run
 * them with a sink that appends to a vector.
 */
#include "gen3/trainer_ids.h"

#include "core/advance_walk.h"

namespace velmora::gen3 {
namespace {

Ids idsOf(u32 tid, u32 sid) {
  // TID 12345 and SID 54321 xor to 58376, so the TSV is 7297.
  return {0, static_cast<std::uint16_t>(tid), static_cast<std::uint16_t>(sid), static_cast<std::uint16_t>((tid ^ sid) >> 3)};
}

}  // namespace

bool forEachRubySapphireIds(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance, const RowSink<Ids>& onIds,
                            const SearchControl& control) {
  return forEachAdvance<Ids>(
      seed, minAdvance, maxAdvance,
      [](u32 s) {
        const u32 first = prngNext(s), second = prngNext(first);
        // The later draw is the trainer ID. Swapping the two would leave the TSV right, since xor
        // is symmetric, but not the IDs.
        return idsOf(second >> 16, first >> 16);
      },
      onIds, control);
}

// The trainer ID seeds the generator; the secret ID is a draw of it.
bool forEachFireRedEmeraldIds(std::uint16_t tid, std::uint32_t minAdvance, std::uint32_t maxAdvance,
                              const RowSink<Ids>& onIds, const SearchControl& control) {
  return forEachAdvance<Ids>(tid, minAdvance, maxAdvance, [tid](u32 s) { return idsOf(tid, prngNext(s) >> 16); }, onIds,
                             control);
}

std::vector<Ids> rubySapphireIds(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance) {
  std::vector<Ids> out;
  forEachRubySapphireIds(seed, minAdvance, maxAdvance, [&](const Ids& i) { out.push_back(i); });
  return out;
}

std::vector<Ids> fireRedEmeraldIds(std::uint16_t tid, std::uint32_t minAdvance, std::uint32_t maxAdvance) {
  std::vector<Ids> out;
  forEachFireRedEmeraldIds(tid, minAdvance, maxAdvance, [&](const Ids& i) { out.push_back(i); });
  return out;
}

}  // namespace velmora::gen3
