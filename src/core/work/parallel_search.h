// One way to spread a search over the machine's cores. The search's outer
// range [0, total) (initial seeds, IV combinations, seconds and delays, …)
// is cut into slices; worker threads take them in order, each streaming its
// rows into the slice's own buffer, and the calling thread hands the rows to
// the sink slice by slice. The sink therefore sees exactly the rows, in
// exactly the order, that one thread walking the whole range would give: a
// row limit, a file or a test cannot tell how many threads ran.
//
// A sink whose rows end as text (RowSink::ofText) has them formatted by the
// workers, so that work is spread too; the calling thread writes the text.
//
// Progress is the sum of the slices' and is reported from the calling
// thread, as the sink is called. Cancel (the control's flag) stops every
// worker within a few tens of milliseconds; a sink that refuses a row stops
// them too, since the rows it kept are then final. Workers run at most a
// few slices ahead of the one being handed on, and a slice ahead holds at
// most kHeldRows rows before its worker waits, so memory stays bounded
// whatever the search finds.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "core/work/search_control.h"

namespace velmora {

// The search of one slice: its rows in the order the whole search gives
// them, on the control it is handed (its own cancel and progress: the share
// of the slice done). False when stopped or cancelled.
template <class Row>
using SliceSearch = std::function<bool(Slice, const RowSink<Row>&, const SearchControl&)>;

// The machine's cores (at least one): the threads a search uses unless told.
inline unsigned machineThreads() { return std::max(1u, std::thread::hardware_concurrency()); }

namespace detail {

template <class Row>
class SliceRun {
 public:
  static constexpr std::size_t kHeldRows = 1 << 16;    // rows a slice ahead may hold
  static constexpr std::size_t kHeldText = 4 << 20;    // or bytes of their text
  static constexpr std::size_t kBatch = 1024;          // rows a worker gathers before it hands them over
  static constexpr std::size_t kWakeRows = 8 * kBatch;  // rows (or bytes of text) the head holds before
  static constexpr std::size_t kWakeText = 512 << 10;   // its worker wakes the calling thread

  SliceRun(std::uint64_t total, unsigned threads, std::uint64_t slices, const SliceSearch<Row>& search,
           const RowSink<Row>& sink)
      : search_(search),
        sink_(sink),
        text_(sink.makesText()),
        threads_(static_cast<unsigned>(std::min<std::uint64_t>(threads, total))),
        total_(total) {
    // Small slices even out uneven ones and hold few rows each while they
    // wait for their turn: 64 a thread unless the search asks for more.
    const std::uint64_t count = std::min<std::uint64_t>(total, std::max<std::uint64_t>(slices, std::uint64_t{threads_} * 64));
    const std::uint64_t step = total / count, extra = total % count;
    std::uint64_t begin = 0;
    for (std::uint64_t k = 0; k < count; ++k) {
      const std::uint64_t end = begin + step + (k < extra ? 1 : 0);
      Part part;
      part.slice = {begin, end};
      parts_.push_back(std::move(part));
      begin = end;
    }
    window_ = std::size_t{threads_} * 4;
  }

  bool run(const SearchControl& control) {
    std::vector<std::jthread> workers;
    for (unsigned t = 0; t < threads_; ++t) workers.emplace_back([this] { work(); });
    bool whole = false;
    try {
      whole = handOn(control);
    } catch (...) {  // from the sink or the progress: the workers stop first
      stop();
      throw;
    }
    stop();
    workers.clear();  // joined
    if (failure_) std::rethrow_exception(failure_);
    if (whole && control.progress) control.progress(1.0);
    return whole;
  }

 private:
  // A slice's rows (or their text) handed over and not yet handed on.
  struct Part {
    Slice slice;
    std::vector<Row> rows;
    std::vector<RowText> texts;
    std::size_t textBytes = 0;
    double share = 0;  // of the slice, as its search reported
    bool started = false, done = false, whole = false;
    bool empty() const { return rows.empty() && texts.empty(); }
    bool holdsEnough() const { return rows.size() >= kHeldRows || textBytes >= kHeldText; }
    bool holdsAFew() const { return rows.size() >= kWakeRows || textBytes >= kWakeText; }
  };

  void stop() {
    {
      std::lock_guard lock(mutex_);
      stopped_.store(true, std::memory_order_relaxed);
    }
    room_.notify_all();
  }

  // The calling thread: the head slice's rows to the sink as they come.
  bool handOn(const SearchControl& control) {
    std::vector<Row> rows;
    std::vector<RowText> texts;
    auto lastProgress = std::chrono::steady_clock::now();
    while (true) {
      bool done = false, whole = false;
      double share = 0;
      {
        std::unique_lock lock(mutex_);
        ready_.wait_for(lock, std::chrono::milliseconds(20), [&] { return failure_ || allHandedOn() || headHasNews(); });
        if (failure_) return false;
        if (allHandedOn()) return true;
        Part& p = parts_[head_];
        rows.swap(p.rows);
        texts.swap(p.texts);
        p.textBytes = 0;
        done = p.done;
        whole = p.whole;
        share = shareDone();
        // A whole slice's last rows are in hand: the next is the head now.
        const bool moved = done && whole && passHead();
        if (waiting_ > 0 && (moved || !rows.empty() || !texts.empty())) room_.notify_all();  // room for a worker's rows
      }
      if (control.cancel && control.cancel->load(std::memory_order_relaxed)) return false;
      for (const Row& row : rows)
        if (!sink_(row)) return false;
      for (const RowText& text : texts)
        if (!sink_.write(text.view())) return false;
      rows.clear();
      if (!texts.empty()) {
        std::lock_guard lock(mutex_);
        // Every text is kept for its storage: no more are ever alive than
        // the slices in flight may hold, and a text freed and made again
        // would cost its memory's page faults each time.
        for (RowText& text : texts) spare_.push_back(std::move(text));
        texts.clear();
      }
      if (done && !whole) return false;
      const auto now = std::chrono::steady_clock::now();
      if (control.progress && now - lastProgress >= std::chrono::milliseconds(20)) {
        lastProgress = now;
        control.progress(share);
        // The sink's side may have asked to stop while reporting (a failed output).
        if (control.cancel && control.cancel->load(std::memory_order_relaxed)) return false;
      }
    }
  }

  // Under the lock: whether every slice's rows have been handed on, and
  // whether the head has rows or has ended.
  bool allHandedOn() const { return head_ == parts_.size(); }
  bool headHasNews() const { return !parts_[head_].empty() || parts_[head_].done; }
  // Under the lock: the head moves past a slice whose rows are all handed
  // on and past whole slices after it that found nothing, so a search that
  // finds few rows does not wake the calling thread for every slice. True
  // when it moved.
  bool passHead() {
    const std::size_t was = head_;
    ++head_;
    while (head_ < parts_.size() && parts_[head_].done && parts_[head_].whole && parts_[head_].empty()) ++head_;
    return head_ != was;
  }

  // Under the lock: the share of the whole range done.
  double shareDone() const {
    double done = static_cast<double>(parts_[head_].slice.begin);
    for (std::size_t k = head_; k < parts_.size() && parts_[k].started; ++k)
      done += static_cast<double>(parts_[k].slice.size()) * (parts_[k].done ? 1.0 : parts_[k].share);
    return std::min(1.0, done / static_cast<double>(total_));
  }

  void work() {
    try {
      while (true) {
        std::size_t k;
        {
          std::unique_lock lock(mutex_);
          if (next_ == parts_.size()) return;
          k = next_++;
          waitForRoom(lock, [&] { return stopped() || k < head_ + window_; });
          if (stopped()) return;
          parts_[k].started = true;
        }
        runPart(k);
        if (stopped()) return;
      }
    } catch (...) {
      {
        std::lock_guard lock(mutex_);
        if (!failure_) failure_ = std::current_exception();
        stopped_.store(true, std::memory_order_relaxed);
      }
      ready_.notify_all();
      room_.notify_all();
    }
  }

  void runPart(std::size_t k) {
    std::vector<Row> batch;
    batch.reserve(kBatch);
    const auto handOver = [&] {
      // A sink that makes text has the worker format its rows, into a text
      // handed on before whose storage is still there.
      RowText text;
      if (text_) {
        {
          std::lock_guard spareLock(mutex_);
          if (!spare_.empty()) {
            text = std::move(spare_.back());
            spare_.pop_back();
          }
        }
        text.clear();
        sink_.format(batch, text);
      }
      std::unique_lock lock(mutex_);
      Part& p = parts_[k];
      // A slice ahead of the head waits while it holds its share of rows.
      waitForRoom(lock, [&] { return stopped() || k == head_ || !p.holdsEnough(); });
      if (text_) {
        p.textBytes += text.size();
        p.texts.push_back(std::move(text));
      } else {
        p.rows.insert(p.rows.end(), batch.begin(), batch.end());
      }
      batch.clear();
      // Only the head's rows can go on now: the others wait for their turn.
      // A wake-up costs the woken thread's core more than a batch's rows,
      // so the calling thread is woken for several batches at once (it looks
      // at least every 20 ms anyway).
      const bool wake = k == head_ && p.holdsAFew();
      lock.unlock();
      if (wake) ready_.notify_one();
    };
    SearchControl own;
    own.cancel = &stopped_;
    own.progress = [&](double share) {
      {
        std::lock_guard lock(mutex_);
        parts_[k].share = share;
      }
      if (!batch.empty()) handOver();
    };
    const RowSink<Row> keep = [&](const Row& row) {
      batch.push_back(row);
      if (batch.size() >= kBatch) handOver();
      return !stopped();
    };
    const bool whole = search_(parts_[k].slice, keep, own);
    if (!batch.empty()) handOver();
    bool wake = false;
    {
      std::lock_guard lock(mutex_);
      Part& p = parts_[k];
      p.done = true;
      p.whole = whole && !stopped();
      if (k == head_) {
        // Nothing left to hand on: the head moves on here, and the calling
        // thread is woken only when there is something for it to do.
        if (p.whole && p.empty()) {
          passHead();
          if (waiting_ > 0) room_.notify_all();
        }
        wake = allHandedOn() || headHasNews();
      }
    }
    if (wake) ready_.notify_one();
  }

  template <class Until>
  void waitForRoom(std::unique_lock<std::mutex>& lock, Until until) {
    ++waiting_;
    room_.wait(lock, until);
    --waiting_;
  }

  bool stopped() const { return stopped_.load(std::memory_order_relaxed); }

  const SliceSearch<Row>& search_;
  const RowSink<Row>& sink_;
  bool text_;
  unsigned threads_;
  std::uint64_t total_;
  std::vector<Part> parts_;
  std::size_t window_ = 1;
  std::mutex mutex_;
  std::condition_variable ready_;  // the calling thread waits here for the head's rows
  std::condition_variable room_;   // workers wait here for room to run ahead
  int waiting_ = 0;                // workers waiting for room
  std::size_t head_ = 0, next_ = 0;
  std::vector<RowText> spare_;  // texts written, kept for their storage
  // Read by every worker at every row: a cache line of its own, away from
  // what the lock guards.
  alignas(64) std::atomic<bool> stopped_ = false;
  alignas(64) std::exception_ptr failure_;
};

}  // namespace detail

// The search over [0, total) on control.threads threads (one: the search
// itself, on the calling thread, as it always ran). The rows reach the sink
// in the order of the slices; true when the whole range was searched. A
// search that may end early (once it can keep no more) asks for more and
// smaller slices, taken in order.
template <class Row>
bool searchInSlices(std::uint64_t total, const SliceSearch<Row>& search, const RowSink<Row>& sink,
                    const SearchControl& control, std::uint64_t slices = 0) {
  if (control.threads <= 1 || total <= 1) {
    SearchControl one = control;
    one.threads = 1;
    return search({0, total}, sink, one);
  }
  return detail::SliceRun<Row>(total, control.threads, slices, search, sink).run(control);
}

}  // namespace velmora
