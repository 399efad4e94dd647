// The timer's arithmetic: console frame rates, frames ⇄ milliseconds, and
// the phases of the Generation 4 delay timer, the Generation 3 frame timer
// and a custom list, with the calibration updates from what the player hit.
// Pure functions; phases are whole milliseconds.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora::timer {

enum class Console { Gba, NdsSlot2, Nds, Dsi, ThreeDs, Custom };

// Frames per second: the GBA's exact 2^24 / 280896; a GBA cartridge in a DS
// 59.6555; DS, DSi and 3DS 59.8261 (the constants every public timer uses,
// so that their results agree to the millisecond).
double framesPerSecond(Console console, double customFps = 60.0);
inline double msPerFrame(double fps) { return 1000.0 / fps; }

// Rounded to the nearest, halves to even.
std::int64_t toMs(double frames, double msPerFrame);
std::int64_t toFrames(double ms, double msPerFrame);

// x, with whole minutes added until it is at least min (nothing when min ≤ 0).
std::int64_t atLeast(std::int64_t x, std::int64_t min);

// A phase of nothing is an open phase (it counts up until the player ends it).
using Phase = std::optional<std::int64_t>;

// Whole minutes of the phases (open ones skipped): how far before the target
// minute the console clock is set.
std::int64_t minutesBefore(const std::vector<Phase>& phases);

// The cue times from a phase's start: `count` cues `interval` apart, the last
// at its end; those before the start are dropped.
std::vector<std::int64_t> cueTimes(std::int64_t phase, int count = 6, std::int64_t interval = 500);

inline constexpr std::int64_t kDefaultMinimumMs = 14000;

// Generation 4: target delay and second, calibrated delay (frames) and second.
struct Gen4Timer {
  std::int64_t targetDelay = 600;
  int targetSecond = 50;
  std::int64_t calibratedDelay = 500;
  int calibratedSecond = 14;
  double fps = 59.8261;
  std::int64_t minimumMs = kDefaultMinimumMs;
};
// [confirm the clock → boot, boot → press A].
std::vector<Phase> gen4Phases(const Gen4Timer& t);
// The calibrated delay after hitting `hit` (0: nothing entered, no change):
// the error in milliseconds, three quarters of it within 167 ms, in frames.
std::int64_t gen4Calibrated(const Gen4Timer& t, std::int64_t hit);

// Generation 3: pre-timer (ms), target frame, calibration (ms).
struct Gen3Timer {
  std::int64_t preTimerMs = 5000;
  std::int64_t targetFrame = 1000;
  double calibrationMs = 0;
  double fps = 16777216.0 / 280896.0;
};
// [start → reset, reset → press A]; with no target frame the second phase is open.
std::vector<Phase> gen3Phases(const Gen3Timer& t, bool variableTarget = false);
// The calibration after hitting frame `hit`: plus the frames missed, in ms.
double gen3Calibrated(const Gen3Timer& t, std::int64_t hit);

// Phases that cannot be run: one below zero (a target the calibration puts
// in the past) or longer than an hour (a typing slip, never a real target).
inline constexpr std::int64_t kLongestPhaseMs = 3600000;
enum class TimerField { TargetDelay, TargetSecond, MinimumLength, PreTimer, TargetFrame, Calibration, CustomPhases };
struct PhaseProblem {
  enum class Kind { Negative, TooLong } kind;
  int phase;         // from 0
  TimerField field;  // the input to change
  // Negative: the least value of the field that makes the phase run
  // (target delay in frames, target second, calibration in ms), when one does.
  std::optional<std::int64_t> least;
};
std::optional<PhaseProblem> gen4Problem(const Gen4Timer& t);
std::optional<PhaseProblem> gen3Problem(const Gen3Timer& t);
std::optional<PhaseProblem> phasesProblem(const std::vector<Phase>& phases, TimerField field);

// A hit the calibration cannot take: the calibration it gives lies outside
// what the timer keeps (kCalibratedDelayLimit frames, kCalibrationLimitMs),
// or makes a phase impossible (`phases`). Hits count from 1, as the targets'
// counts do; a hit of 0 is no hit.
inline constexpr std::int64_t kCalibratedDelayLimit = 1000000;
inline constexpr double kCalibrationLimitMs = 1e9;
struct HitProblem {
  double calibrated;  // what the hit would give
  std::optional<PhaseProblem> phases;  // empty: the calibration is out of range
};
std::optional<HitProblem> gen4HitProblem(const Gen4Timer& t, std::int64_t hit);
std::optional<HitProblem> gen3HitProblem(const Gen3Timer& t, std::int64_t hit);

// A custom phase: a target in milliseconds or in frames, its own calibration (ms).
struct CustomPhase {
  enum class Unit { Ms, Frames } unit = Unit::Ms;
  std::int64_t target = 0;
  double calibrationMs = 0;
};
std::vector<Phase> customPhases(const std::vector<CustomPhase>& phases, double fps);
double customCalibrated(const CustomPhase& phase, std::int64_t hit, double fps);

}  // namespace velmora::timer
