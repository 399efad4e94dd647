#include "core/text/conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace velmora {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses the integer forms into a 64-bit bit pattern. maxHexDigits is 8 or 16;
// decimal text must lie within [minDecimal, maxDecimal].
std::optional<std::int64_t> parseInteger(std::string_view text, int maxHexDigits, std::int64_t minDecimal,
                                         std::int64_t maxDecimal) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  std::size_t prefix = 0;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    prefix = 1;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    prefix = 2;
  }

  if (prefix > 0) {
    i += prefix;
    const std::size_t digits = text.size() - i;
    if (digits == 0 || digits > static_cast<std::size_t>(maxHexDigits)) return std::nullopt;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
      const int d = hexDigit(text[i]);
      if (d < 0) return std::nullopt;
      value = value * 16 + static_cast<std::uint64_t>(d);
    }
    if (maxHexDigits == 8) value = static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value))));
    if (negative) value = 0 - value;  // unsigned negation wraps; no overflow
    return static_cast<std::int64_t>(value);
  }

  if (i == text.size()) return std::nullopt;
  // Magnitude in unsigned 64 bits; it may reach 2^63 for the most negative value.
  std::uint64_t magnitude = 0;
  const std::uint64_t limit = negative ? 0 - static_cast<std::uint64_t>(minDecimal) : static_cast<std::uint64_t>(maxDecimal);
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    const auto d = static_cast<std::uint64_t>(c - '0');
    if (magnitude > (limit - d) / 10) return std::nullopt;
    magnitude = magnitude * 10 + d;
  }
  return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
}

std::optional<std::int32_t> parseInt32(std::string_view text) {
  const auto value = parseInteger(text, 8, INT32_MIN, INT32_MAX);
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(*value)));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Power of ten of the first significant digit of a well-formed decimal number
// (0 for 1.5, -3 for 0.001, 300 for 1e300); zero gives the lowest value.
// The written exponent saturates far beyond any text's length, so the sum
// with the digits' position keeps its sign however long the text is.
long long decimalExponent(std::string_view number) {
  constexpr long long kSaturated = std::numeric_limits<long long>::max() / 4;
  long long position = 0;  // of the first significant digit: 0 for the units digit
  long long integerDigits = 0;
  bool seenPoint = false, found = false;
  long long fractionIndex = 0;
  std::size_t i = 0;
  for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
    const char c = number[i];
    if (c == '.') {
      seenPoint = true;
      continue;
    }
    if (seenPoint) ++fractionIndex;
    else ++integerDigits;
    if (!found && c != '0') {
      found = true;
      position = seenPoint ? -fractionIndex : integerDigits;
    }
  }
  if (!found) return std::numeric_limits<long long>::min();
  if (position > 0) position = integerDigits - position;  // digits after it in the integer part
  long long exponent = 0;
  bool negativeExponent = false;
  if (i < number.size()) {
    ++i;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) negativeExponent = number[i++] == '-';
    for (; i < number.size(); ++i)
      exponent = exponent > kSaturated / 10 ? kSaturated : std::min(exponent * 10 + (number[i] - '0'), kSaturated);
  }
  return position + (negativeExponent ? -exponent : exponent);
}

// "'text'" and the rest of the message. Built by appending: GCC 12 at -O3
// warns falsely (-Wrestrict) about "'" + std::string(...).
std::string quotedMessage(std::string_view text, std::string_view rest) {
  std::string message;
  message.reserve(text.size() + rest.size() + 2);
  message += '\'';
  message += text;
  message += '\'';
  message += rest;
  return message;
}

}  // namespace

std::string notAnIntegerMessage(std::string_view text) { return quotedMessage(text, " は整数ではありません"); }

std::string notAFloatMessage(std::string_view text) { return quotedMessage(text, " は浮動小数点数ではありません"); }

std::int32_t StrToInt(std::string_view text) {
  if (const auto value = parseInt32(text)) return *value;
  throw ConversionError(notAnIntegerMessage(text));
}

std::int64_t StrToInt64(std::string_view text) {
  if (const auto value = parseInteger(text, 16, INT64_MIN, INT64_MAX)) return *value;
  throw ConversionError(notAnIntegerMessage(text));
}

std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback) {
  return parseInt32(text).value_or(fallback);
}

double StrToFloat(std::string_view text) {
  // Grammar: blanks, [sign] digits [. digits] | . digits, then [e|E [sign] digits].
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t start = i;
  std::size_t mantissaDigits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++mantissaDigits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) throw ConversionError(notAFloatMessage(text));
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) throw ConversionError(notAFloatMessage(text));
  }
  if (i != text.size()) throw ConversionError(notAFloatMessage(text));

  double value = 0;
  const auto result = std::from_chars(text.data() + start, text.data() + i, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Out of range either way: a magnitude below the smallest double reads as
    // zero, one above the largest is not a number we can use.
    if (decimalExponent(text.substr(start, i - start)) > 0) throw ConversionError(notAFloatMessage(text));
    value = 0;
  } else if (result.ec != std::errc() || result.ptr != text.data() + i) {
    throw ConversionError(notAFloatMessage(text));
  }
  if (!std::isfinite(value)) throw ConversionError(notAFloatMessage(text));
  return negative ? -value : value;
}

std::int64_t truncateToInt64(double value, std::string_view text) {
  const double truncated = std::trunc(value);
  // 2^63 is exact as a double; every double below it and at or above -2^63 fits.
  if (!(truncated >= -9223372036854775808.0 && truncated < 9223372036854775808.0))
    throw ConversionError(notAFloatMessage(text));
  return static_cast<std::int64_t>(truncated);
}

}  // namespace velmora
