/*
 * Implements the timer subcommand, which prints either the phases to run or a new calibration from
 * what was hit. One set of options serves two modes: a rule table refuses options of the other
 * mode, then runGen4 or runGen3 fills a timer from the options, with defaults for those left out.
 * Problems the timer library reports are turned into one-line usage errors naming the option to
 * change. Settings are checked before hits, and both before anything is printed.
 */
#include "cli/timer/timer_commands.h"

#include <memory>
#include <optional>
#include <string>

#include "cli/common/arguments.h"
#include "cli/common/csv_out.h"
#include "cli/common/option_readers.h"
#include "cli/common/option_rules.h"
#include "timer/timer_phases.h"

namespace velmora::cli {
namespace {

using timer::Console;
using timer::PhaseProblem;
using timer::TimerField;

// The numbers are optional so that a value left out differs from a typed 0: the defaults, the
// required options and the choice between phases and calibration all depend on it.
struct TimerArgs {
  std::string mode;
  std::optional<std::int64_t> delay, second, calibratedDelay, calibratedSecond, minLength, hitDelay;
  std::optional<std::int64_t> frame, preTimer, calibration, hitFrame;
  std::string console;
};

// Which options apply in which mode: each mode's own, --console in both.
const OptionRules<std::string>& timerRules() {
  // Built on the first call and then reused, so declaring the rules and checking them work from
  // the same table. A new option must be added to one of the lists, or it passes in both modes.
  static const OptionRules<std::string> rules = [] {
    OptionRules<std::string> r;
    const auto gen4 = [](const std::string& mode) { return mode == "gen4"; };
    const auto gen3 = [](const std::string& mode) { return mode == "gen3"; };
    for (const char* o : {"--delay", "--second", "--calibrated-delay", "--calibrated-second", "--min-length", "--hit-delay"})
      r.rule(o, "in gen4 mode", gen4);
    for (const char* o : {"--frame", "--pre-timer", "--calibration", "--hit-frame"}) r.rule(o, "in gen3 mode", gen3);
    return r;
  }();
  return rules;
}

// No name means the mode's usual console, nds or gba. Names are tied to a mode: nds-slot2 is
// refused for gen4 just as dsi is for gen3.
Console consoleOf(const std::string& id, bool gen4) {
  if (id.empty()) return gen4 ? Console::Nds : Console::Gba;
  if (gen4 && id == "nds") return Console::Nds;
  if (gen4 && id == "dsi") return Console::Dsi;
  if (gen4 && id == "3ds") return Console::ThreeDs;
  if (!gen4 && id == "gba") return Console::Gba;
  if (!gen4 && id == "nds-slot2") return Console::NdsSlot2;
  throw UsageError(std::string("--console: ") + (gen4 ? "nds, dsi or 3ds" : "gba or nds-slot2") + " for " +
                   (gen4 ? "gen4" : "gen3") + ", not " + id);
}

// Translates the library's field into the option the user typed. A custom phase has no option, so
// it gets a plain word; the return after the switch covers values outside the enumeration.
const char* optionOf(TimerField field) {
  switch (field) {
    case TimerField::TargetDelay: return "--delay";
    case TimerField::TargetSecond: return "--second";
    case TimerField::MinimumLength: return "--min-length";
    case TimerField::PreTimer: return "--pre-timer";
    case TimerField::TargetFrame: return "--frame";
    case TimerField::Calibration: return "--calibration";
    case TimerField::CustomPhases: return "phases";
  }
  return "";
}

// One line naming the option that makes the phases impossible, and why.
[[noreturn]] void refusePhases(const PhaseProblem& p) {
  // The library counts phases from 0 and the printed table from 1, so one is added: phase index 0
  // is reported as phase 1.
  std::string why = std::string(optionOf(p.field)) + ": phase " + std::to_string(p.phase + 1);
  if (p.kind == PhaseProblem::Kind::TooLong) {
    why += " would last more than an hour";
  } else {
    why += " would be below zero";
    // This case gets its own advice because the cause is a delay too long for the target second,
    // which a larger minimum length cures.
    if (p.field == TimerField::MinimumLength) {
      why += ": the delay outlasts the target second; a minimum length (14000 by default) lets it run";
    } else if (p.least) {
      // The lowest value that works is given only when the library knows one. It holds for the
      // other setting as it stands, so the message names that one: the target frame when the
      // calibration is at fault, else the calibration.
      why += "; it must be at least " + std::to_string(*p.least) + " for this " +
             (p.field == TimerField::Calibration ? "target frame" : "calibration");
    }
  }
  throw UsageError(why);
}

// A hit whose calibration the timer would not take back, refused in one line.
void refuseHit(const std::optional<timer::HitProblem>& problem, const char* option, std::int64_t hit, const char* what) {
  // An empty problem means the hit can be used, so the callers pass the library's result straight
  // in without testing it.
  if (!problem) return;
  std::string why = std::string(option) + ": a hit of " + std::to_string(hit) + " gives " + what + " " +
                    std::to_string(static_cast<std::int64_t>(problem->calibrated));
  // Two ways to fail: the new calibration lies outside the timer's range, or it is in range but
  // makes a phase too long or negative. Only the second carries a phase to name.
  if (!problem->phases)
    why += ", outside what the timer takes";
  else
    why += problem->phases->kind == PhaseProblem::Kind::TooLong
               ? ", with which phase " + std::to_string(problem->phases->phase + 1) + " would last more than an hour"
               : ", with which phase " + std::to_string(problem->phases->phase + 1) + " would be below zero";
  throw UsageError(why + "; check the value hit");
}

// Checks the needed options, builds the timer, has it judged, and only then prints. With
// --hit-delay the output is a calibration, without it the phases.
int runGen4(const Io& io, const TimerArgs& a) {
  if (!a.delay) throw UsageError("--delay: needed for gen4");
  if (!a.second) throw UsageError("--second: needed for gen4");
  timer::Gen4Timer t;
  t.targetDelay = *a.delay;
  t.targetSecond = static_cast<int>(*a.second);
  // The fallback is the value the new timer already holds, so the default is kept in the library's
  // struct and not repeated here.
  t.calibratedDelay = a.calibratedDelay.value_or(t.calibratedDelay);
  t.calibratedSecond = static_cast<int>(a.calibratedSecond.value_or(t.calibratedSecond));
  t.minimumMs = a.minLength.value_or(timer::kDefaultMinimumMs);
  t.fps = timer::framesPerSecond(consoleOf(a.console, true));
  // Comes before the hit is looked at, so settings that can't run are refused even when only a
  // calibration is asked for.
  if (const auto problem = timer::gen4Problem(t)) refusePhases(*problem);
  CsvOut csv(io.out);
  if (a.hitDelay) {
    refuseHit(timer::gen4HitProblem(t, *a.hitDelay), "--hit-delay", *a.hitDelay, "a calibrated delay of");
    // A hit changes the calibrated delay alone. The calibrated second is printed back unchanged,
    // so the row holds the full pair to enter for the next try.
    csv << "calibrated_delay,calibrated_second\n"
        << timer::gen4Calibrated(t, *a.hitDelay) << ',' << t.calibratedSecond << '\n';
    return 0;
  }
  csv << "phase,milliseconds\n";
  int k = 0;
  for (const timer::Phase& phase : timer::gen4Phases(t)) csv << ++k << ',' << *phase << '\n';
  return 0;
}

// The counterpart of runGen4 for a pre-timer and a target frame. Only the frame is needed; the
// pre-timer falls back to the struct's value and the calibration to 0.
int runGen3(const Io& io, const TimerArgs& a) {
  if (!a.frame) throw UsageError("--frame: needed for gen3");
  timer::Gen3Timer t;
  t.targetFrame = *a.frame;
  t.preTimerMs = a.preTimer.value_or(t.preTimerMs);
  // Calibration is a double in the timer, but the option takes whole milliseconds. Its limit of a
  // thousand million is well within what a double holds exactly.
  t.calibrationMs = static_cast<double>(a.calibration.value_or(0));
  t.fps = timer::framesPerSecond(consoleOf(a.console, false));
  if (const auto problem = timer::gen3Problem(t)) refusePhases(*problem);
  CsvOut csv(io.out);
  if (a.hitFrame) {
    refuseHit(timer::gen3HitProblem(t, *a.hitFrame), "--hit-frame", *a.hitFrame, "a calibration of");
    // The cast drops the fraction towards zero, so 12.7 prints as 12 and -12.7 as -12. The result
    // is a whole number, the form --calibration reads.
    csv << "calibration\n" << static_cast<std::int64_t>(timer::gen3Calibrated(t, *a.hitFrame)) << '\n';
    return 0;
  }
  csv << "phase,milliseconds\n";
  int k = 0;
  // Numbers the rows from 1, the same numbers refusePhases uses in its messages.
  for (const timer::Phase& phase : timer::gen3Phases(t)) csv << ++k << ',' << *phase << '\n';
  return 0;
}

}  // namespace

void addTimerCommands(Program& p) {
  auto a = std::make_shared<TimerArgs>();
  CLI::App& app = p.add(
      "timer", "The timer's phases and its calibration from what was hit",
      "  The phases the timer window runs, in milliseconds, as phase,milliseconds rows: for gen4 the\n"
      "  target delay D at second S with the calibrated delay and second (500 and 14 by default) and a\n"
      "  shortest first phase of 14000 ms; for gen3 a pre-timer (5000 ms) and then target frame F with\n"
      "  the calibration (0 ms). --hit-delay prints the calibration after hitting delay H as\n"
      "  calibrated_delay,calibrated_second; --hit-frame the one after hitting frame H as calibration.\n"
      "  A phase below zero or longer than an hour is refused, naming the option to change.");
  addText(app, "MODE", a->mode, "gen4 or gen3", "gen4|gen3")->required();
  // Shortens the ten numeric options to a name, a target and a range. The range is captured by
  // value because the reader runs during parsing, after this function has returned; app is only
  // used while registering.
  const auto number = [&app](const char* name, std::optional<std::int64_t>& target, std::int64_t min, std::int64_t max,
                             const char* help, const char* type) {
    addOption<std::optional<std::int64_t>>(
        app, name, target,
        [min, max](const std::string& text, const std::string& n) {
          return std::optional<std::int64_t>(readNumber(text, min, max, n));
        },
        help, type);
  };
  number("--delay", a->delay, 0, 10000000, "gen4: the target delay", "D");
  number("--second", a->second, 0, 59, "gen4: the target second", "S");
  number("--calibrated-delay", a->calibratedDelay, -timer::kCalibratedDelayLimit, timer::kCalibratedDelayLimit, "gen4: the calibrated delay (500)", "N");
  number("--calibrated-second", a->calibratedSecond, 0, 59, "gen4: the calibrated second (14)", "N");
  number("--min-length", a->minLength, 0, 120000, "gen4: the shortest first phase (14000 ms)", "MS");
  // A hit starts at 1, while the targets may be 0.
  number("--hit-delay", a->hitDelay, 1, 10000000, "gen4: the delay hit", "H");
  number("--frame", a->frame, 0, 2000000000, "gen3: the target frame", "F");
  number("--pre-timer", a->preTimer, 0, 600000, "gen3: the pre-timer (5000 ms)", "MS");
  number("--calibration", a->calibration, -1000000000, 1000000000, "gen3: the calibration (0 ms)", "MS");
  number("--hit-frame", a->hitFrame, 1, 2000000000, "gen3: the frame hit", "H");
  addText(app, "--console", a->console, "gen4: nds, dsi, 3ds (nds); gen3: gba, nds-slot2 (gba)", "CONSOLE");
  declareRules(p, "timer", app, timerRules());
  p.setRun("timer", [a, &app, &io = p.io()] {
    // The rules are checked only for a known mode. With a mistyped mode neither group would apply,
    // and a correct --delay would be blamed instead of MODE, which the last line reports.
    if (a->mode == "gen4" || a->mode == "gen3") timerRules().check(app, a->mode);
    if (a->mode == "gen4") return runGen4(io, *a);
    if (a->mode == "gen3") return runGen3(io, *a);
    throw UsageError("MODE: gen4 or gen3, not " + a->mode);
  });
}

}  // namespace velmora::cli
