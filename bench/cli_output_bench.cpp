// velmora-cli's dense output: rows of a generator formatted into CsvOut and
// written to a stream that discards them, with the search's progress
// keeping the rows fresh (keepFresh at each of its checkpoints, as
// ProgressLine calls it) against the same rows without: the time check must
// not slow a dense output down.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

#include "cli/common/csv_out.h"

namespace {

class Discard : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  int overflow(int c) override { return c; }
};

void rows(benchmark::State& state, bool fresh) {
  Discard sink;
  std::ostream out(&sink);
  std::uint32_t pid = 0x12345678;
  for (auto _ : state) {
    velmora::cli::CsvOut csv(out);
    for (int r = 0; r < 1000000; ++r) {
      pid = pid * 0x41C64E6Du + 0x6073u;
      csv << r << ',' << velmora::cli::Hex8{pid} << ",ようき," << (pid & 1u) << ",M,-,31,31,31,31,31,31\n";
      if (fresh && (r & 63) == 0) csv.keepFresh();  // a checkpoint every 64 rows: more often than a search has one
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000000);
}

void BM_CliRowsDense(benchmark::State& state) { rows(state, false); }
void BM_CliRowsDenseKeptFresh(benchmark::State& state) { rows(state, true); }

}  // namespace

BENCHMARK(BM_CliRowsDense)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliRowsDenseKeptFresh)->Unit(benchmark::kMillisecond);
