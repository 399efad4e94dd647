// Fast fixed-width decimal and hexadecimal fields for the rows the list and
// trace files hold by the ten thousand: printf's "%0Nu", "%Nu" and "%08X"
// written straight into a buffer, two digits per step from small tables.
// Each returns the end of what it wrote.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace velmora {
namespace digits_detail {

inline constexpr char kDecimalPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline constexpr std::array<char, 512> kHexPairs = [] {
  constexpr char hex[] = "0123456789ABCDEF";
  std::array<char, 512> t{};
  for (int i = 0; i < 256; ++i) {
    t[static_cast<std::size_t>(2 * i)] = hex[i >> 4];
    t[static_cast<std::size_t>(2 * i + 1)] = hex[i & 15];
  }
  return t;
}();

inline constexpr std::uint32_t kPow10[10] = {1,      10,      100,      1000,      10000,
                                             100000, 1000000, 10000000, 100000000, 1000000000};

}  // namespace digits_detail

inline int decimalDigits(std::uint32_t value) {
  int n = 1;
  while (n < 10 && value >= digits_detail::kPow10[n]) ++n;
  return n;
}

// "%0*u": at least `width` digits, zero-padded.
inline char* putZeroPadded(char* p, std::uint32_t value, int width) {
  const int n = width >= 10 || value < digits_detail::kPow10[width] ? width : decimalDigits(value);
  int i = n;
  while (i >= 2) {
    const std::uint32_t two = value % 100;
    value /= 100;
    std::memcpy(p + i - 2, digits_detail::kDecimalPairs + 2 * two, 2);
    i -= 2;
  }
  if (i == 1) p[0] = static_cast<char>('0' + value % 10);
  return p + n;
}

// "%02u" of a value below 100.
inline char* putTwoDigits(char* p, std::uint32_t value) {
  std::memcpy(p, digits_detail::kDecimalPairs + 2 * value, 2);
  return p + 2;
}

// "%2u" of a value below 100.
inline char* putTwoWide(char* p, std::uint32_t value) {
  std::memcpy(p, digits_detail::kDecimalPairs + 2 * value, 2);
  if (value < 10) p[0] = ' ';
  return p + 2;
}

// "%03u" of a value below 1000.
inline char* putThreeDigits(char* p, std::uint32_t value) {
  p[0] = static_cast<char>('0' + value / 100);
  return putTwoDigits(p + 1, value % 100);
}

// "%*u": at least `width` characters, blank-padded on the left.
inline char* putSpacePadded(char* p, std::uint32_t value, int width) {
  const int digits = decimalDigits(value);
  for (int i = digits; i < width; ++i) *p++ = ' ';
  return putZeroPadded(p, value, digits);
}

// "%08X".
inline char* putHex8(char* p, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    std::memcpy(p + 2 * i, digits_detail::kHexPairs.data() + 2 * ((value >> (24 - 8 * i)) & 0xFFu), 2);
  return p + 8;
}

inline char* putText(char* p, std::string_view text) {
  std::memcpy(p, text.data(), text.size());
  return p + text.size();
}

}  // namespace velmora
