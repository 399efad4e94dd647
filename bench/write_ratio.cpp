// Prints, for リスト出力 with 全て出力 (26 files, 78,000 rows) and for the
// seed.txt trace, the time of the click against simply writing the same
// bytes to the same files (in the same safe way: a temporary file, synced,
// renamed over the old one), as the best of several alternating runs (this
// machine's timings are noisy; the best run is the one least disturbed).
// Target: each ratio at most 2.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <unistd.h>

#include "bench_util.h"
#include "mainform/date_seed.h"
#include "core/clock.h"
#include "mainform/memory_form.h"
#include "mainform/tform1.h"

namespace fs = std::filesystem;
using namespace velmora;
using bench::peakKilobytes;
using bench::seconds;

namespace {

std::map<std::string, std::string> filesIn(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::ifstream in(e.path(), std::ios::binary);
    files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// The same bytes written the way every output file is: under a temporary
// name, synced to the disk, then renamed over the old file.
void writePlain(const std::map<std::string, std::string>& files) {
  for (const auto& [name, bytes] : files) {
    const std::string temporary = name + ".plain";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fflush(f);
    fsync(fileno(f));
    std::fclose(f);
    std::rename(temporary.c_str(), name.c_str());
  }
}

template <class A, class B>
void compare(const char* what, A&& ours, B&& plain, std::size_t bytes, int runs = 15) {
  double best = 1e9, bestPlain = 1e9;
  for (int run = 0; run < runs; ++run) {
    best = std::min(best, seconds(ours));
    bestPlain = std::min(bestPlain, seconds(plain));
  }
  std::printf("%-28s %8.2f ms  plain write %8.2f ms  (%zu bytes)  ratio %.2f\n", what, best * 1e3, bestPlain * 1e3,
              bytes, best / bestPlain);
}

}  // namespace

int main() {
  const fs::path dir = bench::scratchFolder("velmora-ratio");
  fs::current_path(dir);

  FixedClock clock(DateTime{});
  MemoryForm form;
  TForm1 window(form, clock);
  form.setEvents(&window);
  window.FormCreate();

  // The widest shiny search first, while nothing else has been held: its
  // peak memory is the process's so far.
  form.type("ShinyNatureFilter", "指定無し");
  for (const char* f : {"ShinyIVHPFilter", "ShinyIVAtkFilter", "ShinyIVDefFilter", "ShinyIVSAtkFilter",
                        "ShinyIVSDefFilter", "ShinyIVAgiFilter"})
    form.type(f, "0");
  form.click("Button2");
  const double firstRun = seconds([&] { form.click("Button5"); });
  const long searchPeak = peakKilobytes();
  {
    std::map<std::string, std::string> widest;
    widest["out.csv"] = filesIn(dir).at("out.csv");
    std::size_t rows = 0;
    for (char c : widest["out.csv"]) rows += c == '\n';
    std::printf("widest shiny search: %zu rows, %zu bytes, first run %.2f s, peak memory %ld KiB\n", rows - 1,
                widest["out.csv"].size(), firstRun, searchPeak);
    compare("widest shiny search", [&] { form.click("Button5"); }, [&] { writePlain(widest); },
            widest["out.csv"].size(), 3);
    fs::remove("out.csv");
  }
  form.type("ListSeed", "0");
  form.pick("ListSync", 25);
  form.click("Button16");
  const auto lists = filesIn(dir);
  std::size_t listBytes = 0;
  for (const auto& [name, bytes] : lists) listBytes += bytes.size();
  compare("全て出力 (26 files)", [&] { form.click("Button16"); }, [&] { writePlain(lists); }, listBytes);

  for (const auto& [name, bytes] : lists) fs::remove(name);
  form.click("Button10");
  const auto trace = filesIn(dir);
  compare("seed.txt", [&] { form.click("Button10"); }, [&] { writePlain(trace); }, trace.at("seed.txt").size());

  fs::current_path(fs::temp_directory_path());
  fs::remove_all(dir);
  return 0;
}
