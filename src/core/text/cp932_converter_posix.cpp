// The conversion to code page 932 on POSIX systems: glibc's iconv.
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "core/text/cp932_converter.h"

namespace velmora {
namespace {

// Length of the UTF-8 sequence that starts with this byte (1 for a stray byte,
// so a broken text still advances).
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

class Utf8ToCp932 {
 public:
  Utf8ToCp932() : cd_(iconv_open("CP932", "UTF-8")) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert UTF-8 to CP932");
  }
  ~Utf8ToCp932() { iconv_close(cd_); }
  Utf8ToCp932(const Utf8ToCp932&) = delete;
  Utf8ToCp932& operator=(const Utf8ToCp932&) = delete;

  std::string convert(std::string_view in) {
    std::string out(in.size() + 8, '\0');  // code page 932 never needs more bytes than UTF-8
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    while (srcLeft > 0) {
      if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1)) break;
      if (errno == E2BIG) {  // cannot happen by the bound above; stay safe anyway
        const std::size_t used = out.size() - dstLeft;
        out.resize(out.size() * 2);
        dst = out.data() + used;
        dstLeft = out.size() - used;
        continue;
      }
      // EILSEQ or EINVAL: a character without a code page 932 form, or a broken
      // sequence. Replace it and go on.
      const std::size_t skip = std::min(sequenceLength(static_cast<unsigned char>(*src)), srcLeft);
      src += skip;
      srcLeft -= skip;
      if (dstLeft == 0) {
        const std::size_t used = out.size();
        out.resize(out.size() + 16);
        dst = out.data() + used;
        dstLeft = 16;
      }
      *dst++ = '?';
      --dstLeft;
    }
    out.resize(out.size() - dstLeft);
    return out;
  }

 private:
  iconv_t cd_;
};

// Code page 932 to UTF-8, with U+FFFD for a byte that starts no character.
class Cp932ToUtf8 {
 public:
  Cp932ToUtf8() : cd_(iconv_open("UTF-8", "CP932")) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert CP932 to UTF-8");
  }
  ~Cp932ToUtf8() { iconv_close(cd_); }
  Cp932ToUtf8(const Cp932ToUtf8&) = delete;
  Cp932ToUtf8& operator=(const Cp932ToUtf8&) = delete;

  std::string convert(std::string_view in) {
    std::string out;
    out.reserve(in.size() * 3 / 2 + 8);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char buffer[4096];
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    while (srcLeft > 0) {
      char* dst = buffer;
      std::size_t dstLeft = sizeof buffer;
      const std::size_t done = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buffer, sizeof buffer - dstLeft);
      if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
      out += "\xEF\xBF\xBD";  // U+FFFD for the byte that starts no character
      ++src;
      --srcLeft;
    }
    return out;
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::string convertFromCp932(std::string_view cp932) {
  thread_local Cp932ToUtf8 converter;
  return converter.convert(cp932);
}

std::string convertToCp932(std::string_view utf8) {
  thread_local Utf8ToCp932 converter;
  return converter.convert(utf8);
}

}  // namespace velmora
