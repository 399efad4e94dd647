/*
 * Computes phase lengths for the three kinds of timer and corrects their calibration from a hit.
 * The problem checks build the phases from the given settings and report one that is negative or
 * too long, where possible with the least input that would work. The hit checks apply the new
 * calibration to a copy and run the same checks on it, so the caller's settings stay as they were.
 */
#include "timer/timer_phases.h"

#include <algorithm>
#include <cmath>

namespace velmora::timer {
namespace {

// Halves to even, whatever the rounding mode the process runs in.
std::int64_t roundHalfEven(double x) {
  const double floor = std::floor(x);
  const double diff = x - floor;
  std::int64_t r = static_cast<std::int64_t>(floor);
  // 2.5 stays 2 because 2 is even, and 3.5 becomes 4. Negative values work too: -2.5 has floor -3,
  // which is odd, so it becomes -2.
  if (diff > 0.5 || (diff == 0.5 && (r & 1) != 0)) ++r;
  return r;
}

constexpr std::int64_t kMinute = 60000;
constexpr std::int64_t kDampingWindowMs = 167;
constexpr double kDamping = 0.75;

}  // namespace

double framesPerSecond(Console console, double customFps) {
  switch (console) {
    case Console::Gba: return 16777216.0 / 280896.0;
    case Console::NdsSlot2: return 59.6555;
    case Console::Nds:
    case Console::Dsi:
    case Console::ThreeDs: return 59.8261;
    case Console::Custom: return customFps;
  }
  // Reached only by a value outside the enumerators.
  return customFps;
}

std::int64_t toMs(double frames, double msPerFrame) { return roundHalfEven(frames * msPerFrame); }
std::int64_t toFrames(double ms, double msPerFrame) { return roundHalfEven(ms / msPerFrame); }

std::int64_t atLeast(std::int64_t x, std::int64_t min) {
  if (min <= 0 || x >= min) return x;
  // The shortfall is rounded up to whole minutes: for x = -5000 and min = 14000 it is 19000,
  // (19000 + 59999) / 60000 is 1, and the result is 55000.
  return x + (min - x + kMinute - 1) / kMinute * kMinute;
}

std::int64_t minutesBefore(const std::vector<Phase>& phases) {
  std::int64_t sum = 0;
  for (const Phase& p : phases)
    if (p) sum += *p;
  return sum / kMinute;
}

std::vector<std::int64_t> cueTimes(std::int64_t phase, int count, std::int64_t interval) {
  std::vector<std::int64_t> times;
  // Counting k down gives ascending times, and schedule relies on the last one being the phase's
  // end. A phase of 1200 gives 200, 700 and 1200; a phase of 0 gives the single cue 0, and a
  // negative one gives none.
  for (int k = count - 1; k >= 0; --k)
    if (phase - k * interval >= 0) times.push_back(phase - k * interval);
  return times;
}

std::vector<Phase> gen4Phases(const Gen4Timer& t) {
  const double m = msPerFrame(t.fps);
  // With the defaults, 14 s is 838 frames, so the calibration is 500 - 838 = -338 frames or -5650
  // ms, and the delay of 600 frames is 10029 ms. The phases become 50000 - 5650 + 200 - 10029 =
  // 34521 and 10029 + 5650 = 15679. The calibration cancels in their sum, which is the target
  // second plus 200 ms, here 50200, plus any whole minutes added.
  const std::int64_t calibration = toMs(static_cast<double>(t.calibratedDelay - toFrames(t.calibratedSecond * 1000.0, m)), m);
  const std::int64_t delay = toMs(static_cast<double>(t.targetDelay), m);
  const std::int64_t second = atLeast(t.targetSecond * 1000 + calibration + 200, t.minimumMs);
  return {atLeast(second - delay, t.minimumMs), delay - calibration};
}

std::int64_t gen4Calibrated(const Gen4Timer& t, std::int64_t hit) {
  if (hit <= 0) return t.calibratedDelay;
  const double m = msPerFrame(t.fps);
  double error = static_cast<double>(toMs(static_cast<double>(hit), m) - toMs(static_cast<double>(t.targetDelay), m));
  // With the default timer a hit of 610 is 167 ms late, damped to 125.25 ms or 7 frames, giving
  // 507. A hit of 620 is 334 ms late, beyond the window, and counts in full: 20 frames, giving
  // 520.
  if (std::abs(error) <= kDampingWindowMs) error *= kDamping;
  return t.calibratedDelay + toFrames(error, m);
}

std::optional<PhaseProblem> phasesProblem(const std::vector<Phase>& phases, TimerField field) {
  for (std::size_t k = 0; k < phases.size(); ++k) {
    if (!phases[k]) continue;
    if (*phases[k] < 0) return PhaseProblem{PhaseProblem::Kind::Negative, static_cast<int>(k), field, std::nullopt};
    if (*phases[k] > kLongestPhaseMs) return PhaseProblem{PhaseProblem::Kind::TooLong, static_cast<int>(k), field, std::nullopt};
  }
  return std::nullopt;
}

std::optional<PhaseProblem> gen4Problem(const Gen4Timer& t) {
  const std::vector<Phase> p = gen4Phases(t);
  using Kind = PhaseProblem::Kind;
  // Both phases have a value here, as gen4Phases makes no open ones. Negative phases are reported
  // before long ones.
  if (*p[1] < 0) {
    // The delay must outlast the calibration: the least target delay that does.
    Gen4Timer later = t;
    const double m = msPerFrame(t.fps);
    const std::int64_t calibration = toMs(static_cast<double>(t.targetDelay), m) - *p[1];
    // Starts two frames below the estimate, so that rounding cannot hide a smaller answer, then
    // steps up. With a calibrated delay of 1500 the calibration is 11065 ms; the search starts at
    // 660 (11032 ms) and stops at 662 (11065 ms).
    later.targetDelay = std::max<std::int64_t>(0, toFrames(static_cast<double>(calibration), m) - 2);
    while (*gen4Phases(later)[1] < 0) ++later.targetDelay;
    return PhaseProblem{Kind::Negative, 1, TimerField::TargetDelay, later.targetDelay};
  }
  if (*p[0] < 0) {
    // Only without a minimum length: the second comes before the delay ends.
    Gen4Timer later = t;
    while (later.targetSecond < 59 && *gen4Phases(later)[0] < 0) ++later.targetSecond;
    // When even second 59 leaves the phase negative, no target second helps, so the minimum length
    // is named instead, without a value.
    const bool fits = *gen4Phases(later)[0] >= 0;
    return PhaseProblem{Kind::Negative, 0, fits ? TimerField::TargetSecond : TimerField::MinimumLength,
                        fits ? std::optional<std::int64_t>(later.targetSecond) : std::nullopt};
  }
  if (*p[1] > kLongestPhaseMs) return PhaseProblem{Kind::TooLong, 1, TimerField::TargetDelay, std::nullopt};
  if (*p[0] > kLongestPhaseMs)
    return PhaseProblem{Kind::TooLong, 0, t.minimumMs > kLongestPhaseMs ? TimerField::MinimumLength : TimerField::TargetSecond,
                        std::nullopt};
  return std::nullopt;
}

std::optional<HitProblem> gen4HitProblem(const Gen4Timer& t, std::int64_t hit) {
  Gen4Timer after = t;
  after.calibratedDelay = gen4Calibrated(t, hit);
  const double calibrated = static_cast<double>(after.calibratedDelay);
  // The range is tested first, so the phases are built only from a calibration the timer would
  // keep.
  if (std::abs(after.calibratedDelay) > kCalibratedDelayLimit) return HitProblem{calibrated, std::nullopt};
  if (const auto p = gen4Problem(after)) return HitProblem{calibrated, p};
  return std::nullopt;
}

std::optional<HitProblem> gen3HitProblem(const Gen3Timer& t, std::int64_t hit) {
  Gen3Timer after = t;
  after.calibrationMs = gen3Calibrated(t, hit);
  if (std::abs(after.calibrationMs) > kCalibrationLimitMs) return HitProblem{after.calibrationMs, std::nullopt};
  if (const auto p = gen3Problem(after)) return HitProblem{after.calibrationMs, p};
  return std::nullopt;
}

std::optional<PhaseProblem> gen3Problem(const Gen3Timer& t) {
  using Kind = PhaseProblem::Kind;
  if (t.preTimerMs < 0) return PhaseProblem{Kind::Negative, 0, TimerField::PreTimer, 0};
  if (t.preTimerMs > kLongestPhaseMs) return PhaseProblem{Kind::TooLong, 0, TimerField::PreTimer, std::nullopt};
  const std::int64_t frameMs = toMs(static_cast<double>(t.targetFrame), msPerFrame(t.fps));
  const std::int64_t second = *gen3Phases(t)[1];
  // The phase is the floor of frame time plus calibration, so a calibration of -frameMs makes it
  // exactly 0. For 1000 frames at the default rate, that is -16743.
  if (second < 0) return PhaseProblem{Kind::Negative, 1, TimerField::Calibration, -frameMs};
  if (second > kLongestPhaseMs)
    return PhaseProblem{Kind::TooLong, 1, frameMs > kLongestPhaseMs ? TimerField::TargetFrame : TimerField::Calibration,
                        std::nullopt};
  return std::nullopt;
}

std::vector<Phase> gen3Phases(const Gen3Timer& t, bool variableTarget) {
  if (variableTarget) return {t.preTimerMs, std::nullopt};
  const double m = msPerFrame(t.fps);
  // The calibration may have a fraction, and floor brings the sum back to whole milliseconds:
  // 16743 - 0.5 gives 16742.
  return {t.preTimerMs, static_cast<std::int64_t>(std::floor(static_cast<double>(toMs(static_cast<double>(t.targetFrame), m)) + t.calibrationMs))};
}

double gen3Calibrated(const Gen3Timer& t, std::int64_t hit) {
  // A late hit lowers the calibration and so shortens the next second phase: target 1000 and hit
  // 1010 give -10 frames, or -167 ms.
  return t.calibrationMs + static_cast<double>(toMs(static_cast<double>(t.targetFrame - hit), msPerFrame(t.fps)));
}

std::vector<Phase> customPhases(const std::vector<CustomPhase>& phases, double fps) {
  std::vector<Phase> out;
  for (const CustomPhase& p : phases) {
    // The frame rate matters only for targets in frames; a target in milliseconds is taken as it
    // is.
    const double target = p.unit == CustomPhase::Unit::Ms ? static_cast<double>(p.target)
                                                          : static_cast<double>(toMs(static_cast<double>(p.target), msPerFrame(fps)));
    out.push_back(static_cast<std::int64_t>(std::floor(target + p.calibrationMs)));
  }
  return out;
}

double customCalibrated(const CustomPhase& phase, std::int64_t hit, double fps) {
  const std::int64_t missed = phase.target - hit;
  return phase.calibrationMs + (phase.unit == CustomPhase::Unit::Ms
                                    ? static_cast<double>(missed)
                                    : static_cast<double>(toMs(static_cast<double>(missed), msPerFrame(fps))));
}

}  // namespace velmora::timer
