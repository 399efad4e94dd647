#include "gen3/trainer_ids.h"

namespace velmora::gen3 {
namespace {

Ids idsOf(std::uint32_t advance, u32 tid, u32 sid) {
  return {advance, static_cast<std::uint16_t>(tid), static_cast<std::uint16_t>(sid),
          static_cast<std::uint16_t>((tid ^ sid) >> 3)};
}

}  // namespace

bool forEachRubySapphireIds(u32 seed, std::uint32_t minAdvance, std::uint32_t maxAdvance, const RowSink<Ids>& onIds,
                            const SearchControl& control) {
  WorkMeter meter(control, static_cast<double>(maxAdvance) - minAdvance + 1);
  u32 s = jumpAhead(seed, minAdvance);
  for (std::uint64_t n = minAdvance; n <= maxAdvance; ++n, s = prngNext(s)) {
    const u32 first = prngNext(s), second = prngNext(first);
    if (!onIds(idsOf(static_cast<std::uint32_t>(n), second >> 16, first >> 16)) || !meter.add(1)) return false;
  }
  meter.finish();
  return true;
}

bool forEachFireRedEmeraldIds(std::uint16_t tid, std::uint32_t minAdvance, std::uint32_t maxAdvance,
                              const RowSink<Ids>& onIds, const SearchControl& control) {
  WorkMeter meter(control, static_cast<double>(maxAdvance) - minAdvance + 1);
  u32 s = jumpAhead(tid, minAdvance);
  for (std::uint64_t n = minAdvance; n <= maxAdvance; ++n, s = prngNext(s))
    if (!onIds(idsOf(static_cast<std::uint32_t>(n), tid, prngNext(s) >> 16)) || !meter.add(1)) return false;
  meter.finish();
  return true;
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
