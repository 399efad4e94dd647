// Running the phases: every cue and every phase end is an absolute deadline
// from the Start instant on the monotonic clock (never a count of ticks, which
// drifts), met by sleeping until shortly before it and spinning the rest.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <vector>

#include "timer/timer_phases.h"

namespace velmora::timer {

struct Cue {
  int phase;             // from 0
  bool phaseEnd;         // the last cue of its phase
  std::int64_t atMs;     // from the Start instant
};

// The cues of the phases run back to back (6 × 500 ms by default, the last at
// each phase's end); an open phase ends the schedule.
std::vector<Cue> schedule(const std::vector<Phase>& phases, int count = 6, std::int64_t interval = 500);

// Where a run stands `elapsedMs` after Start: the current phase, the time left
// in it (nothing in an open phase, which counts up), and whether all are done.
struct RunStatus {
  int phase = 0;
  std::optional<std::int64_t> remainingMs;
  std::int64_t elapsedInPhaseMs = 0;
  bool finished = false;
};
RunStatus statusAt(const std::vector<Phase>& phases, std::int64_t elapsedMs);

using Clock = std::chrono::steady_clock;

// Meets each cue at start + atMs: onCue(cue, lateness) is called as close to
// the deadline as the system allows. Returns false when stopped.
bool runCues(const std::vector<Cue>& cues, Clock::time_point start,
             const std::function<void(const Cue&, Clock::duration late)>& onCue, const std::atomic<bool>& stop);

}  // namespace velmora::timer
