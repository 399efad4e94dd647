// The timer's arithmetic against vectors of the public timers (EonTimer's
// calibrator and timers, worked again by hand): the Generation 4
// phases and calibration updates, the Generation 3 phases and updates, the
// rounding, the minimum length, minutes before, and the cue times.
#include <gtest/gtest.h>

#include "timer/phase_runner.h"
#include "timer/timer_phases.h"

namespace velmora::timer {
namespace {

// At 1000 frames a second, G4-10 shows the arithmetic: with nothing calibrated, phase two is 600
// frames, so 600 ms, and phase one is 50 s plus 200 ms less those 600, so 49600. A phase one that
// comes out too short gains whole minutes: G4-5 gives 59200 - 47672 = 11528 and is raised to
// 71528, and G4-7 needs two minutes to get from -79026 to 40974.
TEST(Timer, Gen4PhasesAndMinutesBefore) {
  struct Case {
    const char* id;
    Gen4Timer t;
    std::int64_t p1, p2, minutes;
  };
  const double nds = framesPerSecond(Console::Nds);
  const Case cases[] = {
      {"G4-1", {600, 50, 500, 14, nds}, 34521, 15679, 0},
      {"G4-2", {600, 50, 399, 14, nds}, 32833, 17367, 0},
      {"G4-3", {600, 50, 300, 14, nds}, 31178, 19022, 0},
      {"G4-4", {802, 58, 598, 14, nds}, 40782, 17418, 0},
      {"G4-5", {2514, 59, 500, 14, nds}, 71528, 47672, 1},
      {"G4-6", {600, 50, 600, 14, framesPerSecond(Console::ThreeDs), 55000}, 96193, 14007, 1},
      {"G4-7", {5000, 10, 500, 14, nds}, 40974, 89226, 2},
      {"G4-8", {600, 50, 575, 14, nds}, 35775, 14425, 0},
      {"G4-9", {600, 50, 500, 14, framesPerSecond(Console::Dsi)}, 34521, 15679, 0},
      {"G4-10", {600, 50, 0, 0, 1000.0}, 49600, 600, 0},
  };
  for (const Case& c : cases) {
    const auto phases = gen4Phases(c.t);
    ASSERT_EQ(phases.size(), 2u);
    EXPECT_EQ(*phases[0], c.p1) << c.id;
    EXPECT_EQ(*phases[1], c.p2) << c.id;
    // The count comes from the sum of both phases: 34521 + 15679 = 50200 holds no whole minute,
    // while the 119200 of G4-5 holds one.
    EXPECT_EQ(minutesBefore(phases), c.minutes) << c.id;
  }
}

// A miss moves the calibrated delay by hit minus target. U-1 is 200 frames early, so 500 becomes
// 300, which lengthens phase two. Ten frames off (U-4) moves it by 7 only, while eleven (U-5)
// count in full. A hit of 0 (U-7) leaves the value as it was.
TEST(Timer, Gen4CalibrationIsDampedNearTheTarget) {
  const double nds = framesPerSecond(Console::Nds);
  struct Case {
    const char* id;
    std::int64_t delay, hit, before, after;
  };
  const Case cases[] = {{"U-1", 600, 400, 500, 300}, {"U-2", 802, 800, 600, 598}, {"U-4", 600, 610, 500, 507},
                        {"U-5", 600, 611, 500, 511}, {"U-6", 600, 600, 500, 500}, {"U-7", 600, 0, 500, 500}};
  for (const Case& c : cases) EXPECT_EQ(gen4Calibrated({c.delay, 50, c.before, 14, nds}, c.hit), c.after) << c.id;
}

TEST(Timer, Gen3PhasesAndUpdates) {
  const double ndsSlot1 = framesPerSecond(Console::Nds), gba = framesPerSecond(Console::Gba);
  struct Case {
    const char* id;
    Gen3Timer t;
    std::int64_t p2;
  };
  // Phase two is the target frame in milliseconds plus the calibration: 16715 alone in G3-1, and
  // 16715 + 1672 = 18387 in G3-2. A negative calibration shortens it, as in G3-8.
  const Case cases[] = {{"G3-1", {5000, 1000, 0, ndsSlot1}, 16715},   {"G3-2", {5000, 1000, 1672, ndsSlot1}, 18387},
                        {"G3-3", {5000, 1000, 8358, ndsSlot1}, 25073}, {"G3-4", {5000, 6457, 0, 119.445}, 54058},
                        {"G3-5", {5000, 6457, 3751, 119.445}, 57809},  {"G3-6", {5000, 1000, 0, gba}, 16743},
                        {"G3-7", {5000, 1000, 0, framesPerSecond(Console::NdsSlot2)}, 16763},
                        {"G3-8", {5000, 2000, -35, gba}, 33450},      {"G3-9", {5000, 1000, 0, 1000.0}, 1000},
                        {"G3-10", {5000, 1000, 50, 1000.0}, 1050}};
  for (const Case& c : cases) {
    const auto phases = gen3Phases(c.t);
    EXPECT_EQ(*phases[0], 5000) << c.id;
    EXPECT_EQ(*phases[1], c.p2) << c.id;
  }
  EXPECT_FALSE(gen3Phases({}, true)[1].has_value());  // G3-11: the open phase
  // The update adds target minus hit, in milliseconds, to the old calibration, the opposite sign
  // to Generation 4. 100 frames early gives 1672; a further 400 frames early adds 6686 to that,
  // giving 8358 on the next line.
  EXPECT_EQ(gen3Calibrated({5000, 1000, 0, ndsSlot1}, 900), 1672);
  EXPECT_EQ(gen3Calibrated({5000, 1000, 1672, ndsSlot1}, 600), 8358);
  EXPECT_EQ(gen3Calibrated({5000, 6457, 0, 119.445}, 6009), 3751);
  EXPECT_EQ(gen3Calibrated({5000, 1000, 0, 1000.0}, 950), 50);
  EXPECT_EQ(gen3Calibrated({5000, 1000, 0, 1000.0}, 1050), -50);
  EXPECT_EQ(gen3Calibrated({5000, 1000, 0, gba}, 1010), -167);
}

// A phase below zero names the field to change and the least value that
// runs; one longer than an hour is refused too.
TEST(Timer, ImpossiblePhasesNameTheirField) {
  using Kind = PhaseProblem::Kind;
  // The huge calibrated delay pushes phase two far below zero, and a larger target delay is what
  // can bring it back.
  Gen4Timer far;
  far.targetDelay = 0;
  far.calibratedDelay = 999999;
  const auto delay = gen4Problem(far);
  ASSERT_TRUE(delay);
  EXPECT_EQ(delay->kind, Kind::Negative);
  EXPECT_EQ(delay->field, TimerField::TargetDelay);
  ASSERT_TRUE(delay->least);
  Gen4Timer least = far;
  least.targetDelay = *delay->least;
  EXPECT_FALSE(gen4Problem(least));  // the least value runs, one less does not
  --least.targetDelay;
  EXPECT_TRUE(gen4Problem(least));

  // At the rate where 3000 frames take 50 s, 5000 take about 83 s. No second within one minute
  // leaves room for that, so the field named is the minimum length, which could add minutes.
  Gen4Timer noMinimum;
  noMinimum.targetDelay = 5000;
  noMinimum.targetSecond = 0;
  noMinimum.minimumMs = 0;
  EXPECT_EQ(gen4Problem(noMinimum)->field, TimerField::MinimumLength);
  noMinimum.targetDelay = 3000;  // 50 s: a later second fits
  const auto second = gen4Problem(noMinimum);
  ASSERT_TRUE(second && second->least);
  EXPECT_EQ(second->field, TimerField::TargetSecond);
  noMinimum.targetSecond = static_cast<int>(*second->least);
  EXPECT_FALSE(gen4Problem(noMinimum));

  Gen4Timer hours;
  hours.targetDelay = 400000;  // nearly two hours of frames
  EXPECT_EQ(gen4Problem(hours)->kind, Kind::TooLong);
  EXPECT_FALSE(gen4Problem(Gen4Timer{}));

  // Ten frames last about 167 ms, so a calibration of -5000 puts phase two near -4833. Setting the
  // reported least value must be enough to make the timer run.
  Gen3Timer early{5000, 10, -5000, framesPerSecond(Console::Gba)};
  const auto calibration = gen3Problem(early);
  ASSERT_TRUE(calibration && calibration->least);
  EXPECT_EQ(calibration->field, TimerField::Calibration);
  early.calibrationMs = static_cast<double>(*calibration->least);
  EXPECT_FALSE(gen3Problem(early));
  EXPECT_EQ(gen3Problem({5000, 300000, 0, framesPerSecond(Console::Gba)})->field, TimerField::TargetFrame);
  // The phase index counts from 0: 100 ms is fine, and 4000000 ms is over the 3600000 of an hour.
  EXPECT_EQ(phasesProblem({100, 4000000}, TimerField::CustomPhases)->phase, 1);
}

TEST(Timer, HelpersRoundHalvesToEvenAndAddWholeMinutes) {
  // The second argument is the length of one frame in milliseconds. Both 1.5 and 2.5 give 2, which
  // rounding halves up would not.
  const std::pair<double, std::int64_t> frames[] = {{1.25, 1}, {1.5, 2}, {1.75, 2}, {2.5, 2}, {3.5, 4}};
  for (const auto& [ms, expected] : frames) EXPECT_EQ(toFrames(ms, 1.0), expected) << ms;
  EXPECT_EQ(toMs(1, 1.5), 2);
  EXPECT_EQ(toMs(2, 1.5), 3);
  EXPECT_EQ(toMs(3, 1.5), 4);
  EXPECT_EQ(toMs(3, 2.0), 6);
  // A short value is raised by 60000 at a time, not set to the minimum. A value equal to the
  // minimum stays, and a negative minimum changes nothing.
  EXPECT_EQ(atLeast(1000, 10000), 61000);
  EXPECT_EQ(atLeast(1000, 14000), 61000);
  EXPECT_EQ(atLeast(50000, 14000), 50000);
  EXPECT_EQ(atLeast(14000, 14000), 14000);
  EXPECT_EQ(atLeast(1000, -14000), 1000);
  EXPECT_EQ(minutesBefore({31283, 18910, 119453}), 2);
  // The sum is 119199 ms, just under two minutes, and counts as one: the minutes are cut off, not
  // rounded.
  EXPECT_EQ(minutesBefore({29573, 89626}), 1);
  EXPECT_EQ(minutesBefore({5000, std::nullopt}), 0);
  // Six cues lie 500 ms apart and the last falls on the phase's end. In a phase of 1200 ms the
  // earlier ones would start before zero, so they are left out.
  EXPECT_EQ(cueTimes(15679), (std::vector<std::int64_t>{13179, 13679, 14179, 14679, 15179, 15679}));
  EXPECT_EQ(cueTimes(1200), (std::vector<std::int64_t>{200, 700, 1200}));
}

TEST(Timer, CustomPhasesTakeMillisecondsOrFrames) {
  const double gba = framesPerSecond(Console::Gba);
  const std::vector<CustomPhase> phases = {{CustomPhase::Unit::Ms, 5000, 0}, {CustomPhase::Unit::Frames, 1000, -35}};
  // The calibration is in milliseconds even for a phase given in frames: 1000 frames are 16743 ms,
  // less 35 is 16708.
  EXPECT_EQ(customPhases(phases, gba), (std::vector<Phase>{5000, 16708}));
  EXPECT_EQ(customCalibrated(phases[0], 4900, gba), 100);
  EXPECT_EQ(customCalibrated({CustomPhase::Unit::Frames, 1000, 0}, 1010, gba), -167);
}

// Cue times count from the start of the whole run, so the second phase's end is 1200 + 700 = 1900.
// The open phase adds no cues.
TEST(Timer, TheRunnerKeepsAbsoluteDeadlines) {
  const std::vector<Phase> phases = {1200, 700, std::nullopt};
  const auto cues = schedule(phases);
  // 200, 700, 1200 in the first phase; the second's cues from 1200 + 200.
  ASSERT_EQ(cues.size(), 5u);
  EXPECT_EQ(cues[0].atMs, 200);
  EXPECT_TRUE(cues[2].phaseEnd);
  EXPECT_EQ(cues[3].atMs, 1400);
  EXPECT_EQ(cues[4].atMs, 1900);
  EXPECT_EQ(cues[4].phase, 1);
  // 1500 lies in the second phase, 400 ms before its end at 1900. At 5000 the open phase has run
  // for 5000 - 1900 = 3100 ms and has no remaining time to give.
  const RunStatus mid = statusAt(phases, 1500);
  EXPECT_EQ(mid.phase, 1);
  EXPECT_EQ(*mid.remainingMs, 400);
  const RunStatus open = statusAt(phases, 5000);
  EXPECT_EQ(open.phase, 2);
  EXPECT_FALSE(open.remainingMs);
  EXPECT_EQ(open.elapsedInPhaseMs, 3100);
  // The end itself already counts as finished.
  EXPECT_TRUE(statusAt({1000}, 1000).finished);

  // Stop ends a run before its next cue; the cues come in order.
  std::atomic<bool> stop = false;
  std::vector<int> seen;
  // Two cues per phase, 10 ms apart, fall at 20, 30, 40 and 50 ms, which keeps this real-time run
  // short. The result is true when the run reaches its last cue.
  EXPECT_TRUE(runCues(schedule({30, 20}, 2, 10), Clock::now(), [&](const Cue& c, Clock::duration) { seen.push_back(c.phase); }, stop));
  EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 1}));
  stop = true;
  // The first cue would be due after 97.5 s, so the test ends quickly only if the stop flag is
  // seen before that wait.
  EXPECT_FALSE(runCues(schedule({100000}), Clock::now(), [](const Cue&, Clock::duration) {}, stop));
}

}  // namespace
}  // namespace velmora::timer
