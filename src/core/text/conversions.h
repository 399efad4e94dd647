// The four ways a handler reads a number from a field.
//
// The integer forms: leading blanks, an optional "+" or "-", then decimal
// digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X". Nothing may
// follow the number, not even a blank. Decimal text must fit the signed range;
// hexadecimal text may have at most 8 digits (16 for 64 bits), and its bit
// pattern is taken as it is, so 0xFFFFFFFF reads as -1.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

// A field that does not hold the number its handler needs. The handler stops
// where it is; the window shows message() in its error box.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(const std::string& message) : std::runtime_error(message) {}
};

std::int32_t StrToInt(std::string_view text);
std::int64_t StrToInt64(std::string_view text);
std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback);
// A decimal number with an optional fraction and exponent. Infinity, NaN and
// magnitudes beyond a double are not numbers here.
double StrToFloat(std::string_view text);

// The value truncated toward zero to 64 bits; a value that 64 bits cannot
// hold fails like the text that gave it.
std::int64_t truncateToInt64(double value, std::string_view text);

// The texts the conversions fail with (the error box adds the final ".").
std::string notAnIntegerMessage(std::string_view text);
std::string notAFloatMessage(std::string_view text);

}  // namespace velmora
