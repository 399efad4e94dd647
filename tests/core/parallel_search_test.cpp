// The runner that spreads a search over threads: the sink sees the rows of
// one thread, in its order, whatever the number of threads, the sink's
// refusals, a cancel or a failure.
#include "core/work/parallel_search.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "core/iv_draws.h"

namespace velmora {
namespace {

struct Row {
  std::uint64_t i;
  std::uint32_t j;
  bool operator==(const Row&) const = default;
};

// Uneven rows: none for many indices, and one index of the range holding
// far more rows than a slice ahead may hold, so that its worker must wait.
constexpr std::uint64_t kTotal = 3000, kCrowded = 2500;
std::uint32_t rowsAt(std::uint64_t i) {
  return i == kCrowded ? 200000u : static_cast<std::uint32_t>((i * 7919u) % 7u) / 2u;
}

const SliceSearch<Row> kSearch = [](Slice slice, const RowSink<Row>& sink, const SearchControl& control) {
  WorkMeter meter(control, static_cast<double>(slice.size()));
  for (std::uint64_t i = slice.begin; i < slice.end; ++i) {
    if (!meter.add(1 + rowsAt(i))) return false;  // a row is a unit of work, so a cancel is seen among them
    for (std::uint32_t j = 0; j < rowsAt(i); ++j)
      if (!sink({i, j})) return false;
  }
  meter.finish();
  return true;
};

std::vector<Row> run(unsigned threads, const std::function<bool(const Row&)>& take,
                     const std::atomic<bool>* cancel = nullptr, bool* whole = nullptr) {
  std::vector<Row> rows;
  SearchControl control;
  control.threads = threads;
  control.cancel = cancel;
  const bool complete = searchInSlices<Row>(kTotal, kSearch, [&](const Row& r) {
    rows.push_back(r);
    return take(r);
  }, control);
  if (whole) *whole = complete;
  return rows;
}

std::string textOf(const Row& r) { return std::to_string(r.i) + ":" + std::to_string(r.j) + "\n"; }

TEST(ParallelSearch, RowsAndOrderDoNotDependOnTheThreads) {
  const std::vector<Row> one = run(1, [](const Row&) { return true; });
  ASSERT_GT(one.size(), 200000u);
  for (const unsigned threads : {2u, 3u, 7u}) {
    bool whole = false;
    EXPECT_TRUE(run(threads, [](const Row&) { return true; }, nullptr, &whole) == one) << threads;
    EXPECT_TRUE(whole);
  }
}

// Most slices find nothing (the head passes them without the calling
// thread); the few rows still come in order, and a refusal still ends there.
TEST(ParallelSearch, RowsAmongEmptySlicesKeepTheirOrder) {
  const SliceSearch<Row> sparse = [](Slice slice, const RowSink<Row>& sink, const SearchControl&) {
    for (std::uint64_t i = slice.begin; i < slice.end; ++i)
      if ((i % 997 == 0 || i == kTotal - 1) && (!sink({i, 0}) || !sink({i, 1}))) return false;
    return true;
  };
  const auto runSparse = [&](unsigned threads, std::size_t limit, bool& whole) {
    std::vector<Row> rows;
    SearchControl control;
    control.threads = threads;
    whole = searchInSlices<Row>(kTotal, sparse, [&](const Row& r) {
      rows.push_back(r);
      return rows.size() < limit;
    }, control);
    return rows;
  };
  bool whole = false;
  const std::vector<Row> one = runSparse(1, 100, whole);
  ASSERT_EQ(one.size(), 10u);
  for (const unsigned threads : {2u, 3u, 7u}) {
    EXPECT_TRUE(runSparse(threads, 100, whole) == one) << threads;
    EXPECT_TRUE(whole);
    EXPECT_TRUE(runSparse(threads, 5, whole) == std::vector<Row>(one.begin(), one.begin() + 5)) << threads;
    EXPECT_FALSE(whole);
  }
}

// A sink that makes text has the workers format it; the text is the one a
// row-by-row sink makes.
TEST(ParallelSearch, TextSinksGetTheSameText) {
  std::string expected;
  for (const Row& r : run(1, [](const Row&) { return true; })) expected += textOf(r);
  for (const unsigned threads : {1u, 2u, 7u}) {
    std::string text;
    const auto sink = RowSink<Row>::ofText(
        [&](const Row& r) {
          text += textOf(r);
          return true;
        },
        [](std::span<const Row> rows, RowText& out) {
          for (const Row& r : rows) out.append(textOf(r));
        },
        [&](std::string_view block) {
          text += block;
          return true;
        });
    SearchControl control;
    control.threads = threads;
    EXPECT_TRUE(searchInSlices<Row>(kTotal, kSearch, sink, control));
    EXPECT_TRUE(text == expected) << threads;
  }
}

// A row limit: the sink refuses the row after the last it keeps, and no
// row comes after it.
TEST(ParallelSearch, ASinkThatRefusesEndsTheSearchThere) {
  const std::vector<Row> whole = run(1, [](const Row&) { return true; });
  for (const std::size_t limit : {std::size_t{1}, std::size_t{777}, std::size_t{150000}}) {
    for (const unsigned threads : {1u, 2u, 3u, 7u}) {
      std::size_t seen = 0;
      bool complete = true;
      const auto rows = run(threads, [&](const Row&) { return ++seen < limit; }, nullptr, &complete);
      EXPECT_FALSE(complete);
      ASSERT_EQ(rows.size(), limit) << threads;
      EXPECT_TRUE(std::equal(rows.begin(), rows.end(), whole.begin())) << threads;
    }
  }
}

// 中止 raised while rows arrive: the search ends, and the rows that came are
// the first rows of the whole search.
TEST(ParallelSearch, CancelLeavesAPrefix) {
  const std::vector<Row> whole = run(1, [](const Row&) { return true; });
  for (const unsigned threads : {1u, 2u, 3u, 7u}) {
    std::atomic<bool> cancel = false;
    std::size_t seen = 0;
    bool complete = true;
    const auto rows = run(threads, [&](const Row&) {
      if (++seen == 1000) cancel = true;
      return true;
    }, &cancel, &complete);
    EXPECT_FALSE(complete);
    EXPECT_GE(rows.size(), 1000u);
    EXPECT_LT(rows.size(), whole.size());
    EXPECT_TRUE(std::equal(rows.begin(), rows.end(), whole.begin())) << threads;
  }
}

// A cancel from another thread (the window's 中止) ends a search that would
// otherwise run for minutes.
TEST(ParallelSearch, CancelFromOutsideEndsEveryWorker) {
  const SliceSearch<Row> endless = [](Slice slice, const RowSink<Row>&, const SearchControl& control) {
    WorkMeter meter(control, static_cast<double>(slice.size()));
    for (std::uint64_t i = slice.begin; i < slice.end; ++i)
      if (!meter.add(1)) return false;
    return true;
  };
  std::atomic<bool> cancel = false;
  SearchControl control;
  control.threads = 3;
  control.cancel = &cancel;
  std::jthread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    cancel = true;
  });
  EXPECT_FALSE(searchInSlices<Row>(std::uint64_t{1} << 50, endless, [](const Row&) {}, control));
}

TEST(ParallelSearch, AFailingSliceIsReportedToTheCaller) {
  const SliceSearch<Row> failing = [](Slice slice, const RowSink<Row>& sink, const SearchControl&) -> bool {
    if (slice.contains(1500)) throw std::runtime_error("no room");
    return sink({slice.begin, 0});
  };
  SearchControl control;
  control.threads = 2;
  EXPECT_THROW(searchInSlices<Row>(kTotal, failing, [](const Row&) {}, control), std::runtime_error);
}

TEST(ParallelSearch, ProgressEndsAtTheWholeAndNeverPassesIt) {
  std::vector<double> shares;
  SearchControl control;
  control.threads = 2;
  control.progress = [&](double share) { shares.push_back(share); };
  EXPECT_TRUE(searchInSlices<Row>(kTotal, kSearch, [](const Row&) {}, control));
  ASSERT_FALSE(shares.empty());
  EXPECT_EQ(shares.back(), 1.0);
  for (const double s : shares) EXPECT_LE(s, 1.0);
}

// The IV walk numbers its combinations so that slices of them, in order,
// give the whole walk.
TEST(ParallelSearch, IvChainsOfSlicesMakeTheWhole) {
  IvRanges ranges;
  ranges.fill({28, 31});
  ranges[5] = {0, 31};
  std::vector<u32> whole, sliced;
  forEachIvChain(ranges, std::nullopt, [&](const IvChain& c) { whole.push_back(c.s1); });
  SearchControl control;
  control.threads = 3;
  forEachIvChain(ranges, std::nullopt, [&](const IvChain& c) { sliced.push_back(c.s1); }, control);
  EXPECT_GT(whole.size(), 1000u);
  EXPECT_TRUE(sliced == whole);
}

}  // namespace
}  // namespace velmora
