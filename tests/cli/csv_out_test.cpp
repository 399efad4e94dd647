#include "cli/common/csv_out.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>

#include "cli/common/command_line.h"

namespace velmora::cli {
namespace {

// Rows i in [from, to), as CsvOut prints them and as a stream would.
void printRows(CsvOut& csv, std::ostream& expected, int from, int to) {
  const std::string longText(5000, 'x');  // longer than any one piece the buffer leaves room for
  const Ivs ivs{31, 0, 7, 30, 1, 15};    // IV-slot order: HP, Atk, Def, Spe, SpA, SpD
  for (int i = from; i < to; ++i) {
    csv << i << ',' << -i << ',' << Hex8{0x0000ABCDu + static_cast<std::uint32_t>(i)} << ',' << Hex4{0x5A0u} << ','
        << std::uint64_t{0xFFFFFFFFFFFFFFFFu} << ',' << "ひかえめ" << ',' << ivs;
    if (i % 997 == 0) csv << ',' << longText;
    csv << '\n';
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08X", 0x0000ABCDu + static_cast<unsigned>(i));
    expected << i << ',' << -i << ',' << hex << ",05A0," << 0xFFFFFFFFFFFFFFFFu << ",ひかえめ,31,0,7,1,15,30";
    if (i % 997 == 0) expected << ',' << longText;
    expected << '\n';
  }
}

TEST(CsvOut, FieldsAsTheStreamWouldPrintThemAcrossBlocks) {
  std::ostringstream out, expected;
  {
    CsvOut csv(out);
    printRows(csv, expected, 0, 20000);
    EXPECT_LT(out.str().size(), expected.str().size());  // still buffering the last block
  }
  EXPECT_EQ(out.str(), expected.str());
}

// A worker's text: appended to by one printer after another, growing past
// its storage, and used again once cleared.
TEST(CsvOut, TextsOfWorkersGrowAndAreUsedAgain) {
  RowText text;
  for (int round = 0; round < 2; ++round) {
    std::ostringstream expected;
    text.clear();
    for (const auto& [from, to] : {std::pair{0, 3}, std::pair{3, 9000}, std::pair{9000, 9001}}) {
      CsvOut csv(text);
      printRows(csv, expected, from, to);
    }
    EXPECT_EQ(text.view(), expected.str()) << round;
  }
}

TEST(CsvOut, RowsFoundLeaveWithinAFifthOfASecond) {
  std::ostringstream out;
  CsvOut csv(out);
  csv << "header\n";
  csv.keepFresh();
  EXPECT_EQ(out.str(), "");  // just written: the block waits to fill
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  csv.keepFresh();
  EXPECT_EQ(out.str(), "header\n");
  // A search's progress keeps them fresh, and stops the search once the output fails.
  std::ostringstream err;
  const Io io{out, err, false};
  ProgressLine progress(io, "search", csv);
  csv << "row\n";
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  progress.control().progress(0.5);
  EXPECT_EQ(out.str(), "header\nrow\n");
  EXPECT_FALSE(progress.control().cancel->load());
  out.setstate(std::ios::badbit);
  csv << "late\n";
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  progress.control().progress(0.6);
  EXPECT_TRUE(progress.control().cancel->load());
}

TEST(ProgressLine, ANoticeAfterItStandsOnItsOwnLine) {
  std::ostringstream out, err;
  const Io io{out, err, true};
  ProgressLine line(io, "search3");
  line.control().progress(1.0);
  line.end();
  err << "notice";
  EXPECT_TRUE(err.str().ends_with(" \rnotice")) << err.str();
  EXPECT_NE(err.str().find("100.0 %"), std::string::npos);
}

}  // namespace
}  // namespace velmora::cli
