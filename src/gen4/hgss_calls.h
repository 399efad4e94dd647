// HeartGold and SoulSilver confirm the seed they hit by Professor Elm's (or
// Irwin's) phone calls and by where the roaming legendaries went. Both come
// from the generator seeded with the initial seed: first the roamers, in
// the order Raikou, Entei, Latias (HeartGold) or Latios (SoulSilver), each
// only while it roams, each drawing until its route differs from its
// previous one; then the calls, one draw each, (r mod 3) giving E, K or P.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calendar.h"
#include "core/prng.h"
#include "core/work/search_control.h"

namespace velmora::gen4 {

enum class Roamer { Raikou, Entei, Lati };
inline constexpr int kRoamerCount = 3;

// Per roamer: nothing when it does not roam, else its previous route (0 for none).
using RoamerSettings = std::array<std::optional<int>, kRoamerCount>;

struct RoamerRoutes {
  std::array<std::optional<int>, kRoamerCount> route;  // nothing for one that does not roam
  int skips = 0;                                       // the draws the roamers used
};

// The routes a roamer can be on: Raikou and Entei 29-39 and 42-46 (Johto),
// Latias/Latios 1-22, 24, 26, 28 (Kanto).
bool isRoamerRoute(Roamer roamer, int route);
RoamerRoutes roamerRoutes(u32 seed, const RoamerSettings& settings);
inline bool anyRoams(const RoamerSettings& settings) {
  for (const auto& r : settings)
    if (r) return true;
  return false;
}

// `count` call letters after `skips` draws: letter k from the state skips + k + 1.
std::string callLetters(u32 seed, int skips, int count);
// The three calls as the window names them: E 進化, K カントー, P ポケルス.
std::string_view callLabel(char letter);
// Calls as the player typed them: E/K/P (either case) or the labels, with
// blanks, commas and hyphens ignored. Nothing for any other text.
std::optional<std::string> parseCalls(std::string_view typed);

struct CallCalibrationRequest {
  ClockTime target;
  std::int64_t delay = 0;
  int secondRange = 1, delayRange = 10;
  int callCount = 20;
  std::string callPrefix;  // E/K/P: only rows whose calls after the roamers begin so
  RoamerSettings roamers;
};

struct CallCalibrationRow {
  ClockTime time;
  std::int64_t delay;
  u32 seed;
  RoamerRoutes roamers;
  std::string calls;  // after the roamers' draws
};

// Seconds outer, delays inner, as the coin-flip calibration.
bool forEachCallCalibrationRow(const CallCalibrationRequest& request, const RowSink<CallCalibrationRow>& onRow,
                               const SearchControl& control = {});

}  // namespace velmora::gen4
