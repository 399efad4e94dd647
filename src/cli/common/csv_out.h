// Rows of CSV built in one buffer (numbers with std::to_chars, no locale or
// stream formatting) and written to the stream in large blocks. A
// subcommand that prints many rows writes through one of these:
//   CsvOut csv(io.out);
//   csv << row.advance << ',' << Hex8{row.pid} << ',' << name << '\n';
// The buffer goes out when it passes 64 KiB, on flush() and at the end, and
// keepFresh() sends it once ~0.2 s have passed since the last write, so the
// rows of a search that finds few reach the reader as they are found.
#pragma once

#include <algorithm>
#include <charconv>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "core/traits.h"
#include "core/work/row_text.h"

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
  explicit CsvOut(std::ostream& out)
      : out_(&out), buffer_(new char[kBlock + kSlack]), at_(buffer_.get()), lastWrite_(Clock::now()) {
    limit_ = buffer_.get() + kBlock;
  }
  // Appends to a text instead (the rows a worker thread formats), written
  // in place in the text's own storage, which grows as it fills; a text
  // used again keeps its storage, so nothing is allocated then.
  explicit CsvOut(RowText& text) : text_(&text) { makeRoom(kBlock / 4); }
  ~CsvOut() {
    if (text_) trim();
    else flush();
  }
  CsvOut(const CsvOut&) = delete;
  CsvOut& operator=(const CsvOut&) = delete;

  CsvOut& operator<<(char c) {
    *at_++ = c;
    if (at_ >= limit_) drain();
    return *this;
  }
  CsvOut& operator<<(std::string_view text) {
    if (text.empty()) return *this;  // a default view's data() may be null, which memcpy must not see
    if (text.size() > kSlack) return writeLong(text);
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
    if (at_ >= limit_) drain();
    return *this;
  }
  CsvOut& operator<<(const char* text) { return *this << std::string_view(text); }
  CsvOut& operator<<(const std::string& text) { return *this << std::string_view(text); }
  template <std::integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>)
  CsvOut& operator<<(T value) {
    at_ = std::to_chars(at_, at_ + 24, value).ptr;
    if (at_ >= limit_) drain();
    return *this;
  }
  CsvOut& operator<<(Hex8 h) { return hex(h.value, 8); }
  CsvOut& operator<<(Hex4 h) { return hex(h.value, 4); }

  // Writes what is buffered; false once the stream has failed. (A text
  // holds what was appended once the CsvOut is gone.)
  bool flush() {
    if (!text_) drain();
    return good();
  }
  // Whether the stream still takes rows (checked as each block goes out).
  bool good() const { return !out_ || out_->good(); }
  // Writes and flushes what is buffered when the last write is ~0.2 s old;
  // cheap enough to call between units of a search's work.
  void keepFresh() {
    if (text_ || at_ == buffer_.get() || Clock::now() - lastWrite_ < kFresh) return;
    drain();
    out_->flush();
  }

 private:
  // A block goes out once this much is buffered; any one piece but a long
  // text fits in the slack after it.
  static constexpr std::size_t kBlock = 1 << 16, kSlack = 256;
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kFresh = std::chrono::milliseconds(200);
  void drain() {
    if (text_) {  // room for more: the text doubles
      text_->endAt(at_);
      makeRoom(std::max(kBlock / 4, text_->size()));
      return;
    }
    if (at_ != buffer_.get()) out_->write(buffer_.get(), at_ - buffer_.get());
    at_ = buffer_.get();
    lastWrite_ = Clock::now();
  }
  // Room for n more bytes of the text, the slack among them.
  void makeRoom(std::size_t n) {
    at_ = text_->room(n);
    limit_ = at_ + n - kSlack;
  }
  // The text ends where the rows appended end.
  void trim() { text_->endAt(at_); }
  CsvOut& writeLong(std::string_view text) {
    if (text_) {
      trim();
      text_->append(text);
      makeRoom(kBlock / 4);
      return *this;
    }
    drain();
    out_->write(text.data(), static_cast<std::streamsize>(text.size()));
    return *this;
  }
  CsvOut& hex(std::uint32_t v, int width) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int i = width - 1; i >= 0; --i, v >>= 4) at_[i] = kDigits[v & 0xFu];
    at_ += width;
    if (at_ >= limit_) drain();
    return *this;
  }
  std::ostream* out_ = nullptr;
  RowText* text_ = nullptr;
  std::unique_ptr<char[]> buffer_;
  char* at_ = nullptr;
  char* limit_ = nullptr;
  Clock::time_point lastWrite_{};
};

// A shiny column: 1 or 0 for a trainer given by --tid and --sid, "-" when
// no trainer was given (nothing is shiny for nobody).
struct ShinyCell {
  bool shiny;
  bool known;
};
inline CsvOut& operator<<(CsvOut& csv, ShinyCell cell) { return csv << (!cell.known ? '-' : cell.shiny ? '1' : '0'); }

// The six IVs in the order HP, Attack, Defense, Sp. Atk, Sp. Def, Speed.
inline CsvOut& operator<<(CsvOut& csv, const Ivs& ivs) {
  return csv << unsigned{ivs[kHp]} << ',' << unsigned{ivs[kAttack]} << ',' << unsigned{ivs[kDefense]} << ','
             << unsigned{ivs[kSpAttack]} << ',' << unsigned{ivs[kSpDefense]} << ',' << unsigned{ivs[kSpeed]};
}

}  // namespace velmora::cli
