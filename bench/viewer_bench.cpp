// The results viewer on the widest shiny search's out.csv (5,242,085 rows,
// 493 MB, written here first, so it is in the page cache). Prints the time
// to the first rows on screen (target 300 ms), to index the whole file
// (1.5 s), to filter all rows (1 s), to sort by a numeric column (3 s), and
// the process's peak resident memory (400 MB). Writes about 500 MB of
// scratch files, removed afterwards.
#include <cstdio>
#include <filesystem>

#include "bench_util.h"
#include "mainform/pid_search.h"
#include "core/text/cp932.h"
#include "viewer/row_table.h"

namespace fs = std::filesystem;
using namespace velmora;

namespace {

template <class F>
double milliseconds(F&& f) {
  return bench::seconds(f) * 1000;
}

}  // namespace

int main() {
  const fs::path dir = bench::scratchFolder("velmora-viewer");
  const std::string path = (dir / "out.csv").string();

  strShinyFilter widest;
  widest.patternEnabled.fill(true);
  const SearchReport quiet{nullptr, [](const std::string&) {}};
  writeShinySearch(path, 34132, 20589, CandidateFilter(widest, GenderBound::AtLeast), quiet);
  std::printf("out.csv: %ju bytes\n", static_cast<std::uintmax_t>(fs::file_size(path)));

  std::unique_ptr<ResultFile> file;
  LineIndex starts;
  const double firstRows = milliseconds([&] {
    file = std::move(std::get<std::unique_ptr<ResultFile>>(ResultFile::open(path)));
    LineIndexer first(*file);
    first.step(starts, 256 * 1024);
    LineReader reader(*file, starts);
    std::vector<std::string_view> fields;
    std::size_t decoded = 0;
    for (std::size_t k = 1; k < 61 && k < starts.size(); ++k) {  // a screen of rows, decoded
      splitFields(reader.line(k), file->layout(), fields);
      for (const auto f : fields) decoded += fromCp932(f).size();
    }
    if (decoded == 0) std::puts("nothing decoded");
  });
  starts.clear();
  const double index = milliseconds([&] {
    LineIndexer all(*file);
    while (all.step(starts, 16 << 20)) {
    }
  });
  std::printf("rows: %ju, index %zu bytes\n", static_cast<std::uintmax_t>(starts.size() - 1), starts.memoryBytes());
  std::vector<std::uint32_t> view;
  const double filter = milliseconds([&] {
    view = filterRows(*file, starts, {{1, std::nullopt, std::nullopt, toCp932("ようき")}, {4, 31, std::nullopt, ""}});
  });
  std::printf("filter (性格 ようき, HP at least 31): %zu rows\n", view.size());
  std::vector<std::uint32_t> all(starts.size() - 1);
  for (std::uint32_t r = 0; r < all.size(); ++r) all[r] = r;
  const double sort = milliseconds([&] { sortRows(*file, starts, all, 2, false); });  // 性別値, descending

  std::printf("first rows on screen   %8.1f ms  (target  300)\n", firstRows);
  std::printf("whole file indexed     %8.1f ms  (target 1500)\n", index);
  std::printf("filter over all rows   %8.1f ms  (target 1000)\n", filter);
  std::printf("sort by 性別値          %8.1f ms  (target 3000)\n", sort);
  std::printf("peak resident memory   %8ld KiB (target 409600)\n", bench::peakKilobytes());
  fs::remove_all(dir);
  return 0;
}
