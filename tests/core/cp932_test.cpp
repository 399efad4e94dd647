/*
 * Checks the conversion from UTF-8 to code page 932, the widths and padding counted in its bytes,
 * and the file writer built for that encoding. Expected bytes are written as escapes, so they do
 * not depend on the encoding of the source.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/traits.h"
#include "core/text/cp932.h"
#include "core/text/cp932_file.h"

namespace velmora {
namespace {

TEST(Cp932, EncodesTheSystemsTexts) {
  EXPECT_EQ(toCp932("回目"), "\x89\xF1\x96\xDA");
  EXPECT_EQ(toCp932("～"), "\x81\x60");  // the full-width tilde of 個体値生成後～戦闘開始まで
  EXPECT_EQ(toCp932("特性１"), "\x93\xC1\x90\xAB\x82\x50");
  EXPECT_EQ(toCp932("abc,01"), "abc,01");
  EXPECT_EQ(toCp932("a😀b"), "a?b");  // no code page 932 form
}

TEST(Cp932, EveryNameOfTheTablesEncodesAtTwoBytesACharacter) {
  for (const char* name : natureNames) EXPECT_EQ(cp932Width(name) % 2, 0u) << name;
  for (const char* name : hiddenPowerTypeNames) EXPECT_GE(cp932Width(name), 4u) << name;
  EXPECT_EQ(cp932Width("がんばりや"), 10u);
  EXPECT_EQ(cp932Width("ようき"), 6u);
}

// The flag puts the text on the left and the spaces after it; false puts the spaces first. ようき
// takes 6 bytes, so a width of 10 adds four spaces, not seven.
TEST(Cp932, PadsByBytes) {
  EXPECT_EQ(padCp932("ようき", 10, true), "ようき    ");
  EXPECT_EQ(padCp932("がんばりや", 10, true), "がんばりや");
  EXPECT_EQ(padCp932("どく", 4, false), "どく");
  EXPECT_EQ(padCp932("ab", 4, false), "  ab");
}

TEST(Cp932File, WritesCodePage932WithCrLf) {
  const auto path = std::filesystem::temp_directory_path() / "velmora_cp932_file_test.txt";
  Cp932File file;
  ASSERT_TRUE(file.create(path.string()));
  file.writeLine("回数,H");
  file.writeLine("00000回目");
  ASSERT_TRUE(file.close());
  std::string bytes;
  {
    // Binary mode keeps the CR LF pairs visible; text mode on Windows would turn them into a
    // single newline.
    std::ifstream in(path, std::ios::binary);  // closed before the file is removed (Windows cannot otherwise)
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  EXPECT_EQ(bytes, "\x89\xF1\x90\x94,H\r\n00000\x89\xF1\x96\xDA\r\n");
  std::filesystem::remove(path);
}

TEST(Cp932File, ReportsAFileThatCannotBeCreated) {
  Cp932File file;
  EXPECT_FALSE(file.create("/nonexistent-directory/out.csv"));
  EXPECT_FALSE(file.isOpen());
}

}  // namespace
}  // namespace velmora
