// リスト出力 with 全て出力 (26 files, 78,000 rows) and the seed.txt trace,
// each against simply writing the same bytes to the same files. Target: each
// within twice the plain write.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "rng/date_seed.h"
#include "shell/clock.h"
#include "shell/memory_form.h"
#include "shell/tform1.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A scratch working directory for the whole run.
struct Scratch {
  // mkdtemp overwrites the six X's of its argument in place, so the pattern has to be a writable
  // string. The process then moves into the new folder, which is why the bare file names used
  // below land there.
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "velmora-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
    fs::current_path(path);
  }
  ~Scratch() { fs::remove_all(path); }
  fs::path path;
};
// The folder is made on the first call and removed at process exit; later calls in the same run
// return the same one.
Scratch& scratch() {
  static Scratch s;
  return s;
}

// Keys are bare file names, which writePlain opens relative to the working directory; binary mode
// keeps the bytes exact.
std::map<std::string, std::string> filesNow() {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(scratch().path)) {
    std::ifstream in(e.path(), std::ios::binary);
    files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// Opening with "wb" truncates, so each round replaces the previous files instead of growing them.
void writePlain(const std::map<std::string, std::string>& files) {
  for (const auto& [name, bytes] : files) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

void BM_AllNaturesListClick(benchmark::State& state) {
  scratch();
  FixedClock clock(DateTime{});
  MemoryForm form;
  TForm1 window(form, clock);
  form.setEvents(&window);
  window.FormCreate();
  form.type("ListSeed", "0");
  form.pick("ListSync", 25);
  for (auto _ : state) form.click("Button16");
  // Sizes are read once, after the timed loop: one click's bytes times the iterations gives the
  // total that SetBytesProcessed expects.
  std::size_t bytes = 0;
  for (const auto& [name, content] : filesNow()) bytes += content.size();
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
}
BENCHMARK(BM_AllNaturesListClick)->Unit(benchmark::kMillisecond);

void BM_AllNaturesPlainWrite(benchmark::State& state) {
  // Benchmarks run in the order they are registered, so at this point BM_SeedTrace has not yet
  // added seed.txt to the folder.
  const auto files = filesNow();  // left by the click above
  std::size_t bytes = 0;
  for (const auto& [name, content] : files) bytes += content.size();
  for (auto _ : state) writePlain(files);
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
}
BENCHMARK(BM_AllNaturesPlainWrite)->Unit(benchmark::kMillisecond);

void BM_SeedTrace(benchmark::State& state) {
  scratch();
  for (auto _ : state) writeSeedTrace("seed.txt", 0);
}
BENCHMARK(BM_SeedTrace)->Unit(benchmark::kMillisecond);

void BM_SeedTracePlainWrite(benchmark::State& state) {
  std::map<std::string, std::string> trace;
  // Only the trace is taken, since the list files may still lie beside it; at() throws if
  // BM_SeedTrace has not run earlier in the process.
  trace["seed.txt"] = filesNow().at("seed.txt");
  for (auto _ : state) writePlain(trace);
}
BENCHMARK(BM_SeedTracePlainWrite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
