// The lowest rows of a search that may find far more than anyone keeps: at
// most `limit` rows by `less`. Rows are appended until half as many again
// are held; then the lowest `limit` are selected and the rest dropped, and
// the highest kept becomes a bound that turns later rows away at once.
// Memory stays within one and a half times the limit whatever the search
// finds, and the cost per row is constant on average. Counts every row offered, kept or not, so a
// caller can say how many the limit cut.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/work/huge_page_allocator.h"

namespace velmora {

template <class Row, class Less>
class LowestRows {
 public:
  using Rows = std::vector<Row, HugePageAllocator<Row>>;

  explicit LowestRows(std::size_t limit, Less less = {})
      : limit_(limit), room_(limit + std::max<std::size_t>(limit / 2, 64)), less_(less) {}

  void offer(const Row& row) {
    ++offered_;
    if (!wouldKeep(row)) return;
    // Grown by doubling up to the room, never past it, into whole huge pages.
    if (rows_.size() == rows_.capacity())
      rows_.reserve(std::min(room_, HugePageAllocator<Row>::fitted(std::max<std::size_t>(4096, 2 * rows_.size()))));
    rows_.push_back(row);
    if (rows_.size() >= room_) prune();
  }
  // Whether a row like this one would be kept: false once rows below it
  // fill the limit (a walk in ascending order may then stop keeping).
  bool wouldKeep(const Row& row) const { return limit_ != 0 && (!bound_ || less_(row, *bound_)); }

  // The highest row kept once a prune has dropped some: no row at or above
  // it will be kept.
  const std::optional<Row>& bound() const { return bound_; }
  std::uint64_t offered() const { return offered_; }
  bool cut() const { return offered_ > limit_; }
  // The rows kept, in no set order, for a caller that sorts them its own
  // way; the keeper is left empty.
  Rows take() {
    if (rows_.size() > limit_) prune();
    bound_.reset();
    return std::move(rows_);
  }
  // The rows kept, ascending.
  Rows takeSorted() {
    Rows rows = take();
    std::sort(rows.begin(), rows.end(), less_);
    return rows;
  }

 private:
  void prune() {
    const auto nth = rows_.begin() + static_cast<std::ptrdiff_t>(limit_ - 1);
    std::nth_element(rows_.begin(), nth, rows_.end(), less_);
    bound_ = *nth;
    rows_.resize(limit_);
  }

  std::size_t limit_, room_;
  Less less_;
  Rows rows_;
  std::optional<Row> bound_;  // the highest row kept, once a prune has dropped some
  std::uint64_t offered_ = 0;
};

}  // namespace velmora
