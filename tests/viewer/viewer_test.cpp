// The results viewer's reading: the formats of the files the window writes,
// filters and sorts against a plain reference, files that change while
// open, and files that are not results at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "cli_run.h"
#include "temp_dir.h"
#include "core/text/cp932_file.h"
#include "core/text/csv.h"
#include "core/prng.h"
#include "core/text/cp932.h"
#include "viewer/row_table.h"
#include "window_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<ResultFile> openOrFail(const std::string& path) {
  auto opened = ResultFile::open(path);
  if (auto* problem = std::get_if<std::string>(&opened)) {
    ADD_FAILURE() << path << ": " << *problem;
    return nullptr;
  }
  return std::move(std::get<std::unique_ptr<ResultFile>>(opened));
}

std::string problemOf(const std::string& path) {
  auto opened = ResultFile::open(path);
  const auto* problem = std::get_if<std::string>(&opened);
  return problem ? *problem : std::string();
}

LineIndex indexAll(const ResultFile& f, std::size_t step = 1000) {
  LineIndex starts;
  LineIndexer indexer(f);
  while (indexer.step(starts, step)) {
  }
  return starts;
}

// The file's lines as a plain reader sees them.
std::vector<std::string> plainLines(const std::string& path) {
  const std::string bytes = readFile(path);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const auto end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end - at));
    at = end == std::string::npos ? bytes.size() : end + 2;
  }
  return lines;
}

std::vector<std::string> splitPlain(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (auto comma = line.find(','); comma != std::string::npos; comma = line.find(',', at)) {
    fields.push_back(line.substr(at, comma - at));
    at = comma + 1;
  }
  fields.push_back(line.substr(at));
  return fields;
}

class ViewerFiles : public WindowTest {
 protected:
  ViewerFiles() {
    form_.type("ListSeed", "0");
    form_.click("Button16");  // two lists
    form_.click("Button10");  // seed.txt
    form_.click("Button5");   // out.csv with the window's own filters
  }
  TempWorkingDirectory dir_;
};

TEST_F(ViewerFiles, EachFormatIsRecognisedAndItsRowsAreTheFilesLines) {
  const std::pair<const char*, ResultFormat> files[] = {
      {"out.csv", ResultFormat::SearchCsv},
      {"補正無しリスト Normal-DP.txt", ResultFormat::SpreadList},
      {"seed.txt", ResultFormat::SeedTrace},
  };
  for (const auto& [name, format] : files) {
    const auto f = openOrFail(name);
    ASSERT_TRUE(f) << name;
    EXPECT_EQ(f->layout().format, format) << name;
    const auto starts = indexAll(*f, 4096);  // small steps: lines cross them
    const auto lines = plainLines(name);
    ASSERT_EQ(starts.size(), lines.size()) << name;
    LineReader reader(*f, starts);
    std::vector<std::string_view> fields;
    for (std::size_t k = 0; k < lines.size(); k += 97) {
      ASSERT_EQ(reader.line(k), lines[k]) << name << " " << k;
      splitFields(reader.line(k), f->layout(), fields);
      if (k >= f->layout().headerLines) {
        EXPECT_LE(fields.size(), f->layout().columns.size()) << name;
      }
    }
  }
  const auto trace = openOrFail("seed.txt");
  const auto starts = indexAll(*trace);
  LineReader reader(*trace, starts);
  std::vector<std::string_view> fields;
  splitFields(reader.line(0), trace->layout(), fields);
  ASSERT_EQ(fields.size(), 10u);
  EXPECT_EQ(fieldNumber(fields[0], ResultColumn::Decimal), 0);
  splitFields(reader.line(1), trace->layout(), fields);  // state 0x00006073
  EXPECT_EQ(fieldNumber(fields[1], ResultColumn::Hex), 0x6073);
  EXPECT_EQ(fieldNumber(fields[2], ResultColumn::Hex), pidFromPair(0x6073u, prngNext(0x6073u)));  // "PID 0x…"
  const u32 s3 = prngNext(prngNext(0x6073u));
  EXPECT_EQ(fieldNumber(fields[9], ResultColumn::Hex), ivWordFromPair(ivHalf(s3), ivHalf(prngNext(s3))));  // "(…)"
}

TEST_F(ViewerFiles, FiltersAndSortsAgreeWithAPlainReference) {
  const auto f = openOrFail("補正無しリスト Normal-DP.txt");
  ASSERT_TRUE(f);
  const auto starts = indexAll(*f);
  const auto lines = plainLines("補正無しリスト Normal-DP.txt");
  std::vector<std::vector<std::string>> rows;
  for (std::size_t k = 1; k < lines.size(); ++k) rows.push_back(splitPlain(lines[k]));
  ASSERT_EQ(rows.size(), 3000u);

  // 性格 contains ようき (its code page 932 bytes), H at least 20, 性別値 at most 127.
  const std::string yoki = toCp932("ようき");
  std::vector<RowFilter> filters = {{7, std::nullopt, std::nullopt, yoki}, {1, 20, std::nullopt, ""}, {11, std::nullopt, 127, ""}};
  std::vector<std::uint32_t> expected;
  for (std::uint32_t r = 0; r < rows.size(); ++r) {
    if (rows[r][7].find(yoki) != std::string::npos && std::stoi(rows[r][1]) >= 20 && std::stoi(rows[r][11]) <= 127)
      expected.push_back(r);
  }
  auto view = filterRows(*f, starts, filters);
  EXPECT_EQ(view, expected);
  ASSERT_FALSE(view.empty());

  // Sorted by 性別値 descending, then by めざぱ威力 ascending: stable each time.
  sortRows(*f, starts, view, 11, false);
  sortRows(*f, starts, view, 9, true);
  std::vector<std::uint32_t> reference = expected;
  std::stable_sort(reference.begin(), reference.end(),
                   [&](auto a, auto b) { return std::stoi(rows[a][11]) > std::stoi(rows[b][11]); });
  std::stable_sort(reference.begin(), reference.end(),
                   [&](auto a, auto b) { return std::stoi(rows[a][9]) < std::stoi(rows[b][9]); });
  EXPECT_EQ(view, reference);

  // A text column sorts by its bytes; the export writes the view in the source's bytes.
  std::vector<std::uint32_t> all(rows.size());
  for (std::uint32_t r = 0; r < all.size(); ++r) all[r] = r;
  sortRows(*f, starts, all, 8, true);
  for (std::size_t i = 1; i < all.size(); ++i) ASSERT_LE(rows[all[i - 1]][8], rows[all[i]][8]);
  ASSERT_TRUE(exportRows(*f, starts, view, "view.txt"));
  const auto exported = plainLines("view.txt");
  ASSERT_EQ(exported.size(), view.size() + 1);
  EXPECT_EQ(exported[0], lines[0]);
  EXPECT_EQ(exported[1], lines[view[0] + 1]);
}

// out.csv's 性格値 is written in decimal and shown in hexadecimal: a filter
// matches the text shown (either case), never the digits written.
TEST_F(ViewerFiles, APidColumnIsFilteredAsShown) {
  const auto f = openOrFail("out.csv");
  ASSERT_TRUE(f);
  ASSERT_TRUE(f->layout().columns.at(0).shownInHex);
  const auto starts = indexAll(*f);
  const auto lines = plainLines("out.csv");
  ASSERT_GT(lines.size(), 2u);
  const std::string written = splitPlain(lines[1])[0];
  const std::string shown = shownText(written, f->layout().columns[0]);
  ASSERT_EQ(shown.size(), 8u);
  std::string lower = shown.substr(0, 4);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto byShown = filterRows(*f, starts, {RowFilter{0, {}, {}, lower}});
  EXPECT_NE(std::find(byShown.begin(), byShown.end(), 0u), byShown.end());
  for (const std::uint32_t r : byShown)
    EXPECT_NE(shownText(splitPlain(lines[r + 1])[0], f->layout().columns[0]).find(shown.substr(0, 4)), std::string::npos);
  // The decimal digits as written, when they are not in the hexadecimal text, find nothing there.
  if (shown.find(written.substr(0, 4)) == std::string::npos) {
    const auto byWritten = filterRows(*f, starts, {RowFilter{0, {}, {}, written.substr(0, 4)}});
    EXPECT_EQ(std::find(byWritten.begin(), byWritten.end(), 0u), byWritten.end());
  }
}

// Saved rows keep the file's own line ends: velmora-cli's LF, the windows' CR LF, CR alone.
TEST(ViewerExport, RowsKeepTheFilesLineEnds) {
  TempWorkingDirectory dir;
  for (const std::string end : {"\n", "\r\n", "\r"}) {
    const std::string text = "advance,pid" + end + "0,00000001" + end + "1,00000002" + end + "2,00000003" + end;
    std::ofstream(utf8Path("cli.csv"), std::ios::binary) << text;
    const auto f = openOrFail("cli.csv");
    ASSERT_TRUE(f);
    const auto starts = indexAll(*f);
    ASSERT_TRUE(exportRows(*f, starts, {0, 2}, "saved.csv"));
    EXPECT_EQ(readFile("saved.csv"), "advance,pid" + end + "0,00000001" + end + "2,00000003" + end);
  }
}

TEST_F(ViewerFiles, AFileReplacedOrCutWhileOpenIsNoticedAndNeverReadPastItsEnd) {
  const auto f = openOrFail("seed.txt");
  ASSERT_TRUE(f);
  const auto starts = indexAll(*f);
  EXPECT_FALSE(f->changedOnDisk());
  form_.type("ListSeed", "1");
  form_.click("Button10");  // a new trace replaces the file
  EXPECT_TRUE(f->changedOnDisk());
  LineReader reader(*f, starts);
  EXPECT_TRUE(reader.line(5).starts_with(toCp932("0000005回目")));  // the old contents, whole

  const auto cut = openOrFail("seed.txt");
  const auto cutStarts = indexAll(*cut);
  fs::resize_file("seed.txt", 1000);  // cut short in place by another program
  EXPECT_TRUE(cut->changedOnDisk());
  LineReader cutReader(*cut, cutStarts);
  EXPECT_TRUE(cutReader.line(cutStarts.size() - 1).empty());  // past the end: nothing, no fault
  EXPECT_EQ(cut->read(cut->size() - 10, 10), "");
  // Rows that can no longer be read are never saved as empty lines.
  std::vector<std::uint32_t> all(cutStarts.size() - 1);
  for (std::uint32_t r = 0; r < all.size(); ++r) all[r] = r;
  EXPECT_FALSE(exportRows(*cut, cutStarts, all, "cut-view.txt"));
  EXPECT_FALSE(fs::exists("cut-view.txt"));
  EXPECT_EQ(cut->diskChange(), ResultFile::DiskChange::Replaced);
  fs::remove("seed.txt");
  EXPECT_TRUE(cut->changedOnDisk());
  EXPECT_EQ(cut->diskChange(), ResultFile::DiskChange::Vanished);
}

// Rows appended after whole lines are growth; bytes changed before the old
// end, or a last line still being written, are a rewrite.
// velmora-cli's output (UTF-8) and a window's CSVで保存… (code page 932, CR
// LF) open as tables: the header's columns, numbers and hexadecimal where
// they are, quoted fields whole, filters in the file's own encoding.
TEST(ViewerTables, VelmoraCsvsOpenWithTheirColumns) {
  TempWorkingDirectory dir;
  const CliRun statics = cli({"static4", "0", "--game", "diamond", "--species", "dialga", "--advances", "0-30"});
  ASSERT_EQ(statics.status, 0) << statics.err;
  const CliRun places = cli({"locations", "--game", "platinum"});
  ASSERT_EQ(places.status, 0) << places.err;
  { std::ofstream("static.csv", std::ios::binary) << statics.out; }
  { std::ofstream("places.csv", std::ios::binary) << places.out; }
  {
    Cp932File window;
    ASSERT_TRUE(window.create("window.csv"));
    for (const char* line : {"日付,時刻,遅延,シード", "2010-01-01,03:00:09,670,0A0302A8", "2010-01-02,02:59:09,670,0A0302A8"})
      window.writeLine(line);
    ASSERT_TRUE(window.close());
  }

  const auto f = openOrFail("static.csv");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->layout().format, ResultFormat::TableCsv);
  EXPECT_TRUE(f->layout().utf8);
  const std::vector<std::string> printed = lines(statics.out);
  std::string names;
  for (const ResultColumn& c : f->layout().columns) names += (names.empty() ? "" : ",") + c.name;
  EXPECT_EQ(names, printed[0]);
  const auto kindOf = [](const ResultFile& file, std::string_view name) {
    for (const ResultColumn& c : file.layout().columns)
      if (c.name == name) return c.kind;
    ADD_FAILURE() << name;
    return ResultColumn::Text;
  };
  EXPECT_EQ(kindOf(*f, "advance"), ResultColumn::Decimal);
  EXPECT_EQ(kindOf(*f, "pid"), ResultColumn::Hex);
  EXPECT_EQ(kindOf(*f, "nature"), ResultColumn::Text);
  const auto starts = indexAll(*f);
  ASSERT_EQ(starts.size(), 32u);
  LineReader reader(*f, starts);
  std::vector<std::string_view> fields;
  splitFields(reader.line(1), f->layout(), fields);
  EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.end()), splitPlain(printed[1]));

  // A place's quoted name is one field; a Japanese text is found in UTF-8.
  const auto p = openOrFail("places.csv");
  ASSERT_TRUE(p);
  const auto placeStarts = indexAll(*p);
  LineReader placeReader(*p, placeStarts);
  bool quoted = false;
  for (std::size_t k = 1; k < placeStarts.size(); ++k) {
    splitFields(placeReader.line(k), p->layout(), fields);
    ASSERT_EQ(fields.size(), 4u) << placeReader.line(k);
    quoted = quoted || fields[1] == "Route 204 (south, towards Jubilife City)";
  }
  EXPECT_TRUE(quoted);
  const auto south = filterRows(*p, placeStarts, {RowFilter{2, {}, {}, "204番道路 みなみ"}});
  ASSERT_EQ(south.size(), 1u);
  EXPECT_NE(placeReader.line(south[0] + 1).find("Jubilife"), std::string_view::npos);

  const auto w = openOrFail("window.csv");
  ASSERT_TRUE(w);
  EXPECT_EQ(w->layout().format, ResultFormat::TableCsv);
  EXPECT_FALSE(w->layout().utf8);
  EXPECT_EQ(w->layout().columns[3].name, "シード");
  EXPECT_EQ(kindOf(*w, "シード"), ResultColumn::Hex);
  EXPECT_EQ(kindOf(*w, "遅延"), ResultColumn::Decimal);
  EXPECT_EQ(kindOf(*w, "日付"), ResultColumn::Text);

  // Prose with a comma in one line is not a table.
  { std::ofstream("notes.txt", std::ios::binary) << "Hello, world\nno comma here\n"; }
  EXPECT_EQ(openOrFail("notes.txt")->layout().format, ResultFormat::PlainLines);
}

TEST(ViewerTables, CsvLinesSplitAsTheyWereWritten) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {"a,,", {"a", "", ""}},
      {"1,\"x, y\",2", {"1", "x, y", "2"}},
      {"\"say \"\"hi\"\"\",z", {"say \"\"hi\"\"", "z"}},
      {"\"open", {"open"}},
  };
  std::vector<std::string_view> fields;
  for (const auto& [line, expected] : cases) {
    splitCsvLine(line, fields);
    EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.end()), expected) << line;
  }
  EXPECT_EQ(csvField("x, y"), "\"x, y\"");
  EXPECT_EQ(csvField("say \"hi\""), "\"say \"\"hi\"\"\"");
}

TEST(ViewerGrowth, AppendedRowsAreTakenWithoutRereading) {
  TempWorkingDirectory dir;
  { std::ofstream("a.txt", std::ios::binary) << "one\ntwo\n"; }
  auto opened = ResultFile::open("a.txt");
  auto& f = std::get<std::unique_ptr<ResultFile>>(opened);
  EXPECT_EQ(f->diskChange(), ResultFile::DiskChange::None);
  { std::ofstream("a.txt", std::ios::binary | std::ios::app) << "three\n"; }
  EXPECT_EQ(f->diskChange(), ResultFile::DiskChange::Grew);
  EXPECT_EQ(f->takeGrowth(), 14u);
  EXPECT_EQ(f->diskChange(), ResultFile::DiskChange::None);
  { std::ofstream("a.txt", std::ios::binary | std::ios::app) << "four\n"; }
  { std::ofstream("a.txt", std::ios::binary | std::ios::in | std::ios::out) << "ONE"; }  // and rewritten before
  EXPECT_EQ(f->diskChange(), ResultFile::DiskChange::Replaced);

  { std::ofstream("b.txt", std::ios::binary) << "one\ntw"; }
  auto partial = ResultFile::open("b.txt");
  { std::ofstream("b.txt", std::ios::binary | std::ios::app) << "o\n"; }
  EXPECT_EQ(std::get<std::unique_ptr<ResultFile>>(partial)->diskChange(), ResultFile::DiskChange::Replaced);
}

TEST(ViewerBadFiles, EachSaysWhyAndNothingHangs) {
  TempWorkingDirectory dir;
  std::ofstream("empty.csv");
  fs::create_directory("folder");
  ASSERT_EQ(mkfifo("fifo.csv", 0600), 0);
  { std::ofstream("binary.dat", std::ios::binary) << std::string("PK\3\4\0\0\1", 7) << std::string(100, 'x'); }
  EXPECT_NE(problemOf("empty.csv").find("空"), std::string::npos);
  EXPECT_NE(problemOf("folder").find("フォルダ"), std::string::npos);
  EXPECT_NE(problemOf("fifo.csv").find("通常のファイルではありません"), std::string::npos);
  EXPECT_NE(problemOf("binary.dat").find("バイナリ"), std::string::npos);
  EXPECT_NE(problemOf("missing.csv"), "");

  // One huge line: plain lines, one row, never taken whole.
  { std::ofstream("huge.txt", std::ios::binary) << std::string(3 << 20, 'a'); }
  const auto f = openOrFail("huge.txt");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->layout().format, ResultFormat::PlainLines);
  EXPECT_FALSE(f->layout().note.empty());
  const auto starts = indexAll(*f, 1 << 20);
  ASSERT_EQ(starts.size(), 1u);
  LineReader reader(*f, starts);
  EXPECT_EQ(reader.line(0).size(), kMaxLineBytes);
}

// Lines of every length, read in and out of order, as a plain reader sees them.
TEST(ViewerIndex, AnyLineIsFoundFromACompactIndex) {
  TempWorkingDirectory dir;
  std::vector<std::string> lines;
  std::mt19937 random(5);
  for (int k = 0; k < 20000; ++k) {
    const std::size_t length = random() % 10 == 0 ? random() % 70000 : random() % 40;  // some cross a checkpoint's span
    lines.push_back(std::string(length, static_cast<char>('a' + k % 26)));
  }
  lines.push_back(std::string(3 << 20, 'z'));  // longer than any line is taken
  lines.push_back("last");
  {
    std::ofstream out("lines.txt", std::ios::binary);
    for (const auto& line : lines) out << line << "\r\n";
  }
  const auto f = openOrFail("lines.txt");
  ASSERT_TRUE(f);
  const LineIndex index = indexAll(*f, 100000);
  ASSERT_EQ(index.size(), lines.size());
  const auto expect = [&](LineReader& reader, std::size_t k) {
    const std::string_view want = std::string_view(lines[k]).substr(0, kMaxLineBytes);
    ASSERT_EQ(reader.line(k), want) << k;
  };
  LineReader inOrder(*f, index);
  for (std::size_t k = 0; k < lines.size(); ++k) expect(inOrder, k);
  LineReader anyOrder(*f, index);
  for (int n = 0; n < 3000; ++n) expect(anyOrder, random() % lines.size());
  expect(anyOrder, lines.size() - 1);  // after the cut line
}

TEST(ViewerIndex, AFileOfEmptyLinesIndexesInAFractionOfItsSize) {
  TempWorkingDirectory dir;
  const std::size_t count = 4'000'000;
  { std::ofstream("empty-lines.txt", std::ios::binary) << "x\n" << std::string(count, '\n'); }
  const auto f = openOrFail("empty-lines.txt");
  ASSERT_TRUE(f);
  const LineIndex index = indexAll(*f, 1 << 20);
  EXPECT_EQ(index.size(), count + 1);
  EXPECT_LT(index.memoryBytes(), f->size() / 4);  // was 8 to 16 bytes a line: 8 to 16 times the file
  LineReader reader(*f, index);
  EXPECT_EQ(reader.line(0), "x");
  EXPECT_EQ(reader.line(count), "");
  EXPECT_EQ(reader.startOf(count), count + 1);
  EXPECT_EQ(reader.startOf(1234567), 1234568u);
}

// Texts sort by all their bytes, unsigned: ASCII before Japanese, long
// shared beginnings ordered by what follows them, ties in their old order.
TEST(ViewerIndex, TextsSortByAllTheirBytes) {
  TempWorkingDirectory dir;
  const std::string shared(30, 'a');
  std::vector<std::string> lines = {toCp932("あ"), "b", shared + "z", shared + "y", "", toCp932("ア"), shared + "y",
                                    shared, "a", shared + "yy", toCp932("漢字"), "B"};
  {
    std::ofstream out("texts.txt", std::ios::binary);
    for (const auto& line : lines) out << line << "\r\n";
  }
  const auto f = openOrFail("texts.txt");
  ASSERT_TRUE(f);
  const LineIndex index = indexAll(*f);
  for (const bool ascending : {true, false}) {
    std::vector<std::uint32_t> view(lines.size());
    for (std::uint32_t r = 0; r < view.size(); ++r) view[r] = r;
    sortRows(*f, index, view, 0, ascending);
    std::vector<std::uint32_t> reference(lines.size());
    for (std::uint32_t r = 0; r < reference.size(); ++r) reference[r] = r;
    std::stable_sort(reference.begin(), reference.end(), [&](std::uint32_t a, std::uint32_t b) {
      return ascending ? lines[a] < lines[b] : lines[b] < lines[a];  // std::string compares bytes unsigned
    });
    EXPECT_EQ(view, reference) << ascending;
  }
}

TEST(ViewerIndex, CrAloneEndsLinesAndUnsizedFilesAreRead) {
  TempWorkingDirectory dir;
  { std::ofstream("cr.csv", std::ios::binary) << "one\rtwo\rthree\r"; }
  const auto cr = openOrFail("cr.csv");
  ASSERT_TRUE(cr);
  const LineIndex index = indexAll(*cr);
  ASSERT_EQ(index.size(), 3u);
  LineReader reader(*cr, index);
  EXPECT_EQ(reader.line(1), "two");
  EXPECT_EQ(reader.line(2), "three");

  // /proc says 0 bytes and has lines.
  const auto status = openOrFail("/proc/self/status");
  ASSERT_TRUE(status);
  EXPECT_GT(status->size(), 0u);
  EXPECT_FALSE(status->changedOnDisk());  // what was read is what is shown
  const LineIndex statusIndex = indexAll(*status);
  LineReader statusReader(*status, statusIndex);
  EXPECT_TRUE(statusReader.line(0).starts_with("Name:")) << statusReader.line(0);
}

}  // namespace
}  // namespace velmora
