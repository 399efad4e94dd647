// HeartGold/SoulSilver calibration: Elm's call letters, the roamers' routes
// with their re-draws, and the calibration rows with the roamers' skips.
#include <gtest/gtest.h>

#include "gen4/seed_times.h"
#include "gen4/hgss_calls.h"

namespace velmora::gen4 {
namespace {

// The second argument is the number of draws the roamers used up. From 0x1234 the unskipped
// letters begin KKP, and skipping three starts the row at the K after them.
TEST(HgssCalls, LettersFollowTheRoamersDraws) {
  EXPECT_EQ(callLetters(0, 0, 25), "EPEEKKEKEKKEPKKKKKKKEKKPP");
  EXPECT_EQ(callLetters(0x1234, 3, 20), "KEKKPPEEKPPEPEPKEPPE");
  EXPECT_EQ(callLetters(0x1234, 0, 3), "KKP");
}

TEST(HgssCalls, RoamersDrawUntilTheyLeaveTheirPreviousRoute) {
  struct Case {
    u32 seed;
    RoamerSettings settings;
    std::array<std::optional<int>, 3> routes;
    int skips;
  };
  // Each setting is the previous route, where 0 matches no route and nullopt means the creature
  // does not roam and draws nothing. With Raikou's previous route at 42 its first draw is
  // rejected, so Entei and Latias each read one draw later: 30, 29, 22 instead of 42, 30, 17, with
  // 4 skips.
  const Case cases[] = {
      {0, {0, 0, 0}, {29, 45, 6}, 3},
      {0x1234, {0, 0, 0}, {42, 30, 17}, 3},
      {0x1234, {42, 0, 0}, {30, 29, 22}, 4},            // Raikou's first draw is its previous route
      {0x1234, {0, 0, 17}, {42, 30, 22}, 4},            // and Latias's
      {0x1234, {std::nullopt, 0, std::nullopt}, {std::nullopt, 42, std::nullopt}, 1},  // only Entei roams
      {0x1234, {}, {}, 0},
  };
  for (const Case& c : cases) {
    const RoamerRoutes r = roamerRoutes(c.seed, c.settings);
    EXPECT_EQ(r.route, c.routes) << c.seed;
    EXPECT_EQ(r.skips, c.skips) << c.seed;
    for (int k = 0; k < 3; ++k) {
      const auto& route = r.route[static_cast<std::size_t>(k)];
      EXPECT_TRUE(!route || isRoamerRoute(static_cast<Roamer>(k), *route));
    }
  }
  EXPECT_FALSE(isRoamerRoute(Roamer::Raikou, 40));
  EXPECT_FALSE(isRoamerRoute(Roamer::Lati, 23));
  EXPECT_TRUE(isRoamerRoute(Roamer::Lati, 28));
}

TEST(HgssCalls, CalibrationKeepsRowsWhoseCallsAfterTheRoamersBeginAsHeard) {
  CallCalibrationRequest r;
  r.target = {2026, 5, 28, 0, 57, 59};
  r.delay = 4634;
  r.roamers = {0, 0, 0};
  std::vector<CallCalibrationRow> rows;
  forEachCallCalibrationRow(r, [&](const CallCalibrationRow& row) { rows.push_back(row); });
  ASSERT_EQ(rows.size(), 3u * 21u);
  // Index 31 is the middle of the 63 rows, so it is the target itself. Its seed follows from the
  // clock: 5 × 28 + 57 + 59 = 256 wraps to a top byte of 0, the hour is 0, and 4634 + 26 = 4660 =
  // 0x1234.
  const CallCalibrationRow& target = rows[21 + 10];
  EXPECT_EQ(target.seed, 0x00001234u);
  EXPECT_EQ(target.roamers.skips, 3);
  EXPECT_EQ(target.calls, "KEKKPPEEKPPEPEPKEPPE");

  r.callPrefix = *parseCalls("KEKKP");
  std::vector<CallCalibrationRow> kept;
  forEachCallCalibrationRow(r, [&](const CallCalibrationRow& row) { kept.push_back(row); });
  ASSERT_FALSE(kept.empty());
  for (const auto& row : kept) EXPECT_TRUE(row.calls.starts_with("KEKKP"));
  EXPECT_NE(std::find_if(kept.begin(), kept.end(), [](const auto& row) { return row.seed == 0x1234; }), kept.end());
}

TEST(HgssCalls, CallsAreTypedAsLettersOrLabels) {
  EXPECT_EQ(parseCalls("進化カントーP, k-e"), "EKPKE");
  // Empty input is a valid prefix of no calls, while one unknown character makes the whole text
  // nullopt.
  EXPECT_EQ(parseCalls(""), "");
  EXPECT_EQ(parseCalls("EKX"), std::nullopt);
  EXPECT_EQ(parseCalls("表"), std::nullopt);
  EXPECT_EQ(callLabel('P'), "ポケルス");
}

}  // namespace
}  // namespace velmora::gen4
