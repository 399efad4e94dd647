// The IV-to-PID list is recalculated on every keystroke in its settings: one
// recalculation for all-31 IVs should take a few milliseconds at most.
#include <benchmark/benchmark.h>

#include "core/patterns.h"
#include "core/clock.h"
#include "mainform/memory_form.h"
#include "mainform/tform1.h"

namespace velmora {
namespace {

void BM_IvToPidRecalculation(benchmark::State& state) {
  FixedClock clock(DateTime{});
  MemoryForm form;
  TForm1 window(form, clock);
  form.setEvents(&window);
  window.FormCreate();
  form.click("Button3");  // all eight patterns: the most lines
  for (auto _ : state) form.type("GenderValue", "0");
  state.counters["lines"] = static_cast<double>(form.memoLines("CheckMemo").size());
}
BENCHMARK(BM_IvToPidRecalculation)->Unit(benchmark::kMillisecond);

void BM_PidToIvListing(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(listIvsOfPid(2034429810u));
}
BENCHMARK(BM_PidToIvListing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
