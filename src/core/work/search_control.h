// How a long search reports its progress and is stopped, and the meter the
// searches count their work with. A search takes a SearchControl and hands
// each row to a sink that answers whether to go on; it returns whether it
// covered its whole range (false once cancelled or stopped by the sink).
#pragma once

#include <atomic>
#include <cstdint>
#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/work/row_text.h"

namespace velmora {

// A part [begin, end) of a search's outer range (its initial seeds, its IV
// combinations, …): what one thread of a search spread over several walks.
struct Slice {
  std::uint64_t begin = 0, end = 0;
  std::uint64_t size() const { return end - begin; }
  bool contains(std::uint64_t i) const { return i >= begin && i < end; }
  bool operator==(const Slice&) const = default;
};
inline constexpr Slice kWholeRange{0, ~std::uint64_t{0}};

// Both may be left empty.
struct SearchControl {
  const std::atomic<bool>* cancel = nullptr;
  std::function<void(double)> progress;  // the share done, 0 to 1
  // The threads a search may spread over (core/work/parallel_search.h);
  // one: the calling thread alone.
  unsigned threads = 1;
};

// A sink for rows of type Row: false stops the search at that row. A
// callable that returns nothing takes every row.
//
// A sink whose rows end as text (a CSV printer) may say so with ofText: a
// search spread over threads then has each thread format its own rows and
// hands the sink their text in order, so the formatting is spread too.
template <class Row>
class RowSink {
 public:
  template <class F>
    requires std::invocable<F&, const Row&>
  RowSink(F f) : take_(adapt(std::move(f))) {}  // NOLINT: any callable converts, like std::function
  // take(row) takes one row; format(rows, text) appends the text take would
  // make of them (callable from any thread at once); write(text) takes the
  // text of rows in their order (false stops the search after them).
  using Format = std::function<void(std::span<const Row>, RowText&)>;
  static RowSink ofText(std::function<bool(const Row&)> take, Format format, std::function<bool(std::string_view)> write) {
    RowSink sink(std::move(take));
    sink.format_ = std::move(format);
    sink.write_ = std::move(write);
    return sink;
  }
  bool operator()(const Row& row) const { return take_(row); }
  bool makesText() const { return static_cast<bool>(format_); }
  void format(std::span<const Row> rows, RowText& text) const { format_(rows, text); }
  bool write(std::string_view text) const { return write_(text); }

 private:
  template <class F>
  static std::function<bool(const Row&)> adapt(F f) {
    if constexpr (std::is_void_v<std::invoke_result_t<F&, const Row&>>)
      return [f = std::move(f)](const Row& row) mutable {
        f(row);
        return true;
      };
    else
      return f;
  }
  std::function<bool(const Row&)> take_;
  Format format_;
  std::function<bool(std::string_view)> write_;
};

// Counts units of work (a unit being a few nanoseconds: one generator
// step, one candidate) and, every kStride units, asks whether the search
// is cancelled and reports the share done. Cancel therefore takes effect
// within a fraction of a millisecond of work, whatever the range.
class WorkMeter {
 public:
  static constexpr std::uint64_t kStride = 1 << 16;

  WorkMeter(const SearchControl& control, double total) : control_(control), total_(total > 0 ? total : 1) {}

  // Adds n units; false once the search is cancelled.
  bool add(std::uint64_t n) {
    done_ += n;
    return done_ < next_ || checkpoint();
  }
  bool cancelled() const { return control_.cancel && control_.cancel->load(std::memory_order_relaxed); }
  // The whole range is done.
  void finish() const {
    if (control_.progress) control_.progress(1.0);
  }

 private:
  bool checkpoint() {
    next_ = done_ + kStride;
    if (cancelled()) return false;
    if (control_.progress) control_.progress(std::min(1.0, static_cast<double>(done_) / total_));
    return true;
  }

  const SearchControl& control_;
  double total_;
  std::uint64_t done_ = 0, next_ = kStride;
};

}  // namespace velmora
