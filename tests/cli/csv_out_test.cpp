#include "cli/common/csv_out.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>

#include "cli/common/command_line.h"

namespace velmora::cli {
namespace {

TEST(CsvOut, FieldsAsTheStreamWouldPrintThemAcrossBlocks) {
  std::ostringstream out, expected;
  {
    CsvOut csv(out);
    const std::string longText(5000, 'x');  // longer than any one piece the buffer leaves room for
    const Ivs ivs{31, 0, 7, 30, 1, 15};    // IV-slot order: HP, Atk, Def, Spe, SpA, SpD
    for (int i = 0; i < 20000; ++i) {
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
    EXPECT_LT(out.str().size(), expected.str().size());  // still buffering the last block
  }
  EXPECT_EQ(out.str(), expected.str());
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
