#include "cli/common/csv_out.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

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

}  // namespace
}  // namespace velmora::cli
