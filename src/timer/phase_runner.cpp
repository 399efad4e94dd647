/*
 * Turns phase lengths into cues measured from one start instant, then waits for them in order on
 * the calling thread. schedule and statusAt add up the phases in the same way, so both place a
 * phase boundary at the same millisecond.
 */
#include "timer/phase_runner.h"

#include <thread>

namespace velmora::timer {
namespace {

// Sleep until this long before a deadline, then spin: the sleep may overshoot
// by a millisecond or two on a busy system.
constexpr auto kSpin = std::chrono::milliseconds(3);

}  // namespace

std::vector<Cue> schedule(const std::vector<Phase>& phases, int count, std::int64_t interval) {
  std::vector<Cue> cues;
  std::int64_t start = 0;
  for (int p = 0; p < static_cast<int>(phases.size()); ++p) {
    const Phase& phase = phases[static_cast<std::size_t>(p)];
    if (!phase) break;
    const std::vector<std::int64_t> times = cueTimes(*phase, count, interval);
    // Phases of 5000 and 2000 ms with the default cues give 2500 to 5000, then 5000 to 7000: the
    // second phase has room for only five.
    for (std::size_t k = 0; k < times.size(); ++k) cues.push_back({p, k + 1 == times.size(), start + times[k]});
    start += *phase;
  }
  return cues;
}

RunStatus statusAt(const std::vector<Phase>& phases, std::int64_t elapsedMs) {
  RunStatus s;
  std::int64_t start = 0;
  for (int p = 0; p < static_cast<int>(phases.size()); ++p) {
    const Phase& phase = phases[static_cast<std::size_t>(p)];
    s.phase = p;
    s.elapsedInPhaseMs = elapsedMs - start;
    if (!phase) {
      s.remainingMs.reset();
      return s;
    }
    // The end belongs to the next phase: with 5000 and 2000, an elapsed 5000 is phase 1 with 2000
    // left.
    if (elapsedMs < start + *phase) {
      s.remainingMs = start + *phase - elapsedMs;
      return s;
    }
    start += *phase;
  }
  s.finished = true;
  s.remainingMs = 0;
  return s;
}

bool runCues(const std::vector<Cue>& cues, Clock::time_point start,
             const std::function<void(const Cue&, Clock::duration late)>& onCue, const std::atomic<bool>& stop) {
  for (const Cue& cue : cues) {
    const Clock::time_point deadline = start + std::chrono::milliseconds(cue.atMs);
    while (Clock::now() < deadline - kSpin) {
      if (stop.load(std::memory_order_relaxed)) return false;
      // Naps last at most about 8 ms, so that a stop is noticed long before a distant deadline.
      std::this_thread::sleep_until(std::min(deadline - kSpin, Clock::now() + std::chrono::milliseconds(8)));
    }
    while (Clock::now() < deadline)
      if (stop.load(std::memory_order_relaxed)) return false;
    onCue(cue, Clock::now() - deadline);
  }
  return true;
}

}  // namespace velmora::timer
