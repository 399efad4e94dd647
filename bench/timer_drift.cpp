// How late the timer's cues come against the monotonic clock: a run of
// phases (by default two minutes, the Generation 4 timer's shape repeated)
// with six cues per phase; prints the worst and the mean lateness. Target:
// every cue within 2 ms. Usage: velmora_timer_drift [SECONDS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "timer/phase_runner.h"

int main(int argc, char** argv) {
  using namespace velmora::timer;
  const long seconds = argc > 1 ? std::max(1L, std::atol(argv[1])) : 120;
  std::vector<Phase> phases;
  for (std::int64_t total = 0; total < seconds * 1000;) {
    const std::int64_t p = total % 2 == 0 ? 34521 : 15679;
    phases.push_back(std::min(p, seconds * 1000 - total));
    total += *phases.back();
  }
  const auto cues = schedule(phases);
  std::atomic<bool> stop = false;
  double worst = 0, sum = 0;
  runCues(cues, Clock::now(), [&](const Cue&, Clock::duration late) {
    const double ms = std::chrono::duration<double, std::milli>(late).count();
    worst = std::max(worst, ms);
    sum += ms;
  }, stop);
  std::printf("%zu cues over %ld s: worst %.3f ms late, mean %.3f ms (target: within 2 ms)\n", cues.size(), seconds,
              worst, sum / static_cast<double>(cues.size()));
  return 0;
}
