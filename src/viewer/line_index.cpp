#include "viewer/line_index.h"

#include <algorithm>

namespace velmora {

LineIndex::Checkpoint LineIndex::checkpointOf(std::uint64_t k) const {
  // Checkpoints are at least one line apart and at most kLinesPerCheckpoint:
  // k / kLinesPerCheckpoint is a lower bound on k's checkpoint's position.
  const auto from = checkpoints_.begin() + static_cast<std::ptrdiff_t>(
                                               std::min<std::uint64_t>(k / kLinesPerCheckpoint, checkpoints_.size() - 1));
  const auto it = std::upper_bound(from, checkpoints_.end(), k,
                                   [](std::uint64_t line, const Checkpoint& c) { return line < c.line; });
  return *(it - 1);
}

}  // namespace velmora
