// Rows of CSV built in one buffer (numbers with std::to_chars, no locale or
// stream formatting) and written to the stream in large blocks. A
// subcommand that prints many rows writes through one of these:
//   CsvOut csv(io.out);
//   csv << row.advance << ',' << Hex8{row.pid} << ',' << name << '\n';
// The buffer goes out when it passes 64 KiB, on flush() and at the end.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "core/traits.h"

namespace velmora::cli {

// Eight upper-case hexadecimal digits, and four.
struct Hex8 {
  std::uint32_t value;
};
struct Hex4 {
  std::uint32_t value;
};

class CsvOut {
 public:
  explicit CsvOut(std::ostream& out) : out_(out) { buffer_.reserve(kBlock + 512); }
  ~CsvOut() { flush(); }
  CsvOut(const CsvOut&) = delete;
  CsvOut& operator=(const CsvOut&) = delete;

  CsvOut& operator<<(char c) {
    buffer_.push_back(c);
    if (c == '\n' && buffer_.size() >= kBlock) flush();
    return *this;
  }
  CsvOut& operator<<(std::string_view text) {
    buffer_.append(text);
    return *this;
  }
  CsvOut& operator<<(const char* text) { return *this << std::string_view(text); }
  CsvOut& operator<<(const std::string& text) { return *this << std::string_view(text); }
  template <std::integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>)
  CsvOut& operator<<(T value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    buffer_.append(digits, end);
    return *this;
  }
  CsvOut& operator<<(Hex8 h) { return hex(h.value, 8); }
  CsvOut& operator<<(Hex4 h) { return hex(h.value, 4); }

  // Writes what is buffered; false once the stream has failed.
  bool flush() {
    if (!buffer_.empty()) out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
    return out_.good();
  }
  // Whether the stream still takes rows (checked as each block goes out).
  bool good() const { return out_.good(); }

 private:
  static constexpr std::size_t kBlock = 1 << 16;
  CsvOut& hex(std::uint32_t v, int width) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int shift = (width - 1) * 4; shift >= 0; shift -= 4) buffer_.push_back(kDigits[(v >> shift) & 0xFu]);
    return *this;
  }
  std::ostream& out_;
  std::string buffer_;
};

// The six IVs in the order HP, Attack, Defense, Sp. Atk, Sp. Def, Speed.
inline CsvOut& operator<<(CsvOut& csv, const Ivs& ivs) {
  return csv << unsigned{ivs[kHp]} << ',' << unsigned{ivs[kAttack]} << ',' << unsigned{ivs[kDefense]} << ','
             << unsigned{ivs[kSpAttack]} << ',' << unsigned{ivs[kSpDefense]} << ',' << unsigned{ivs[kSpeed]};
}

}  // namespace velmora::cli
