/*
 * Fixes which texts the number conversions accept and what they return at the edges of their
 * ranges. The strict functions throw ConversionError on a bad text, StrToIntDef returns a fallback
 * instead, and truncateToInt64 turns a double into an integer or throws. Small wrappers and try
 * blocks turn the exception into an empty optional, so accepted and refused texts can share one
 * table.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/text/conversions.h"

namespace velmora {
namespace {

// The 32-bit result is widened to 64 bits, so a negative value keeps its sign in the table:
// 0xFFFFFFFF arrives here as -1.
std::optional<std::int64_t> strict32(const char* text) {
  try {
    return StrToInt(text);
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

std::optional<std::int64_t> strict64(const char* text) {
  try {
    return StrToInt64(text);
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

// Hexadecimal digits fill the 32 bits as they are, so 0x80000000 is the lowest negative number,
// while the decimal 2147483648 is refused as too large. The limit on hexadecimal is the digit
// count and not the value, which is why 0x000000001 fails. Spaces may come before the number but
// not after it, and a tab is not accepted as a space.
TEST(Conversions, StrictIntegerForms) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;
  } const cases[] = {
      {"31", 31},           {"0x1F", 31},         {"0X1f", 31},        {"$1F", 31},
      {"x1F", 31},          {"X1F", 31},          {" 31", 31},         {"   -5", -5},
      {"+7", 7},            {"-$1F", -31},        {"0", 0},            {"007", 7},
      {"2147483647", 2147483647},                 {"-2147483648", -2147483648LL},
      {"0xFFFFFFFF", -1},   {"0x80000000", -2147483648LL},           {"0x7FFFFFFF", 2147483647},
      {"0x25A", 602},       {"0x3FFFFFFF", 0x3FFFFFFF},
      {"31 ", std::nullopt},  {"", std::nullopt},    {" ", std::nullopt},    {"abc", std::nullopt},
      {"0x100000000", std::nullopt},  {"0x000000001", std::nullopt},  // nine hexadecimal digits
      {"2147483648", std::nullopt},   {"-2147483649", std::nullopt},  {"99999999999999999999", std::nullopt},
      {"0x", std::nullopt}, {"$", std::nullopt},  {"+", std::nullopt},   {"-", std::nullopt},
      {"1.5", std::nullopt}, {"\t31", std::nullopt}, {"3 1", std::nullopt}, {"0xG", std::nullopt},
      {"+-1", std::nullopt}, {"１", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(strict32(c.text), c.value) << "'" << c.text << "'";
}

// The same rules at twice the width: sixteen F digits give -1 and a seventeenth digit is refused.
TEST(Conversions, Strict64BitForms) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;
  } const cases[] = {
      {"2034429810", 2034429810},
      {"4294967296", 4294967296LL},
      {"0xFFFFFFFF", 0xFFFFFFFFLL},  // 64 bits: no sign from bit 31
      {"0xFFFFFFFFFFFFFFFF", -1},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt},
      {"0x10000000000000000", std::nullopt},
      {"見つからない", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(strict64(c.text), c.value) << "'" << c.text << "'";
}

// The fallback replaces the whole result, so "31 " yields 16 and not the 31 that could be read
// from it. A text that really means -1 is no failure and keeps its value.
TEST(Conversions, DefaultTakesOverWhereStrictFails) {
  EXPECT_EQ(StrToIntDef("31", 16), 31);
  EXPECT_EQ(StrToIntDef("0x1F", 16), 31);
  EXPECT_EQ(StrToIntDef("31 ", 16), 16);
  EXPECT_EQ(StrToIntDef("", 1), 1);
  EXPECT_EQ(StrToIntDef("abc", 0), 0);
  EXPECT_EQ(StrToIntDef("0xFFFFFFFF", 0), -1);
}

// FAIL is reached when nothing was thrown; without it, a conversion that wrongly succeeded would
// pass unnoticed.
TEST(Conversions, ErrorMessagesQuoteTheText) {
  try {
    StrToInt("abc");
    FAIL();
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'abc' は整数ではありません");
  }
  try {
    StrToFloat("");
    FAIL();
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'' は浮動小数点数ではありません");
  }
}

// Too large throws, but too small quietly becomes 0. At least one digit must stand beside the
// point and after an e. The C library's strtod would take inf, nan and 0x10, so those are refused
// here on purpose of the accepted syntax.
TEST(Conversions, FloatingPointForms) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } const cases[] = {
      {"1.9", 1.9},        {"-1", -1.0},       {"4294967296", 4294967296.0}, {" 2.5e3", 2500.0},
      {".5", 0.5},         {"5.", 5.0},        {"+3", 3.0},                 {"1E-2", 0.01},
      {"1e300", 1e300},    {"1e-400", 0.0},    {"2034429810", 2034429810.0},
      {"1e400", std::nullopt},  {"-1e400", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
      {"INF", std::nullopt},    {"0x10", std::nullopt},   {"", std::nullopt},    {".", std::nullopt},
      {"1e", std::nullopt},     {"1.5 ", std::nullopt},   {"e5", std::nullopt},  {"1,5", std::nullopt},
  };
  for (const auto& c : cases) {
    std::optional<double> got;
    try {
      // When this throws, got stays empty and so equals the nullopt of a refused text.
      got = StrToFloat(c.text);
    } catch (const ConversionError&) {
    }
    EXPECT_EQ(got, c.value) << "'" << c.text << "'";
  }
}

// Texts far longer than a field usually holds: the digits' position and the
// written exponent together decide whether the number is too large or too small.
TEST(Conversions, FloatingPointRangeOfVeryLongTexts) {
  // In the fourth case the 1 stands at decimal place 120001, so an exponent of 120001 brings it
  // back to exactly 1. Neither part may be judged alone. Zero digits stay zero whatever the
  // exponent, even one too long to store.
  struct Case {
    std::string text;
    std::optional<double> value;
  } const cases[] = {
      {"0." + std::string(120000, '0') + "1e120400", std::nullopt},  // 10^399
      {"1" + std::string(110000, '0') + "e-200000", 0.0},            // 10^-90000
      {"1" + std::string(110000, '0') + "e-110000", 1.0},
      {"0." + std::string(120000, '0') + "1e120001", 1.0},
      {"1e" + std::string(40, '9'), std::nullopt},  // an exponent past every integer type
      {"1e-" + std::string(40, '9'), 0.0},
      {"0e" + std::string(40, '9'), 0.0},
  };
  for (const auto& c : cases) {
    std::optional<double> got;
    try {
      got = StrToFloat(c.text);
    } catch (const ConversionError&) {
    }
    EXPECT_EQ(got, c.value) << c.text.substr(0, 12) << "... (" << c.text.size() << " characters)";
  }
}

// The limits are not symmetric: -2^63 fits, 2^63 does not. As a double, INT64_MAX rounds up to
// 2^63, so the upper bound has to exclude that value; converting it would be undefined behaviour.
TEST(Conversions, TruncationTo64BitsFailsWhereItCannotBeRepresented) {
  EXPECT_EQ(truncateToInt64(1.9, "1.9"), 1);
  EXPECT_EQ(truncateToInt64(-1.9, "-1.9"), -1);
  EXPECT_EQ(truncateToInt64(-9223372036854775808.0, "x"), INT64_MIN);
  EXPECT_THROW(truncateToInt64(9223372036854775808.0, "9223372036854775808"), ConversionError);
  EXPECT_THROW(truncateToInt64(1e300, "1e300"), ConversionError);
  EXPECT_THROW(truncateToInt64(-1e300, "-1e300"), ConversionError);
}

}  // namespace
}  // namespace velmora
