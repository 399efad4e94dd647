/*
 * Checks LowestRows against a plain sort of the same 20000 values, which a fixed random seed keeps
 * the same from run to run.
 */
#include "core/work/lowest_rows.h"

#include <gtest/gtest.h>

#include <random>

namespace velmora {
namespace {

TEST(LowestRows, KeepsTheLowestAndCountsEveryRowOffered) {
  std::mt19937 random(7);
  std::vector<std::uint32_t> values(20000);
  for (auto& v : values) v = static_cast<std::uint32_t>(random() % 50000);  // repeats too
  std::vector<std::uint32_t> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  // A limit of exactly 20000 drops nothing, so cut() must be false there just as at 30000, while
  // 4999 makes it true.
  for (const std::size_t limit : {std::size_t{1}, std::size_t{10}, std::size_t{4999}, std::size_t{20000}, std::size_t{30000}}) {
    LowestRows<std::uint32_t, std::less<>> lowest(limit);
    for (const auto v : values) lowest.offer(v);
    EXPECT_EQ(lowest.offered(), values.size());
    EXPECT_EQ(lowest.cut(), limit < values.size());
    const auto kept = lowest.takeSorted();
    ASSERT_EQ(kept.size(), std::min(limit, values.size())) << limit;
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), sorted.begin())) << limit;
  }
}

}  // namespace
}  // namespace velmora
