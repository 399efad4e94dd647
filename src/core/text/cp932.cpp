/*
 * Pure ASCII text has the same bytes in both encodings, so it is copied or counted directly and
 * only other text goes through the platform converter.
 */
#include "core/text/cp932.h"

#include "core/text/cp932_converter.h"

namespace velmora {
namespace {

bool isAscii(std::string_view text) {
  for (unsigned char c : text)
    if (c >= 0x80) return false;
  return true;
}

}  // namespace

std::string toCp932(std::string_view utf8) {
  if (isAscii(utf8)) return std::string(utf8);
  return convertToCp932(utf8);
}

std::string fromCp932(std::string_view cp932) {
  if (isAscii(cp932)) return std::string(cp932);
  return convertFromCp932(cp932);
}

std::size_t cp932Width(std::string_view utf8) {
  if (isAscii(utf8)) return utf8.size();
  return toCp932(utf8).size();
}

std::string padCp932(std::string_view utf8, std::size_t width, bool leftAlign) {
  // Two kanji are 4 bytes here against 6 in UTF-8, so a width of 6 adds two blanks.
  const std::size_t have = cp932Width(utf8);
  if (have >= width) return std::string(utf8);
  const std::string blanks(width - have, ' ');
  return leftAlign ? std::string(utf8) + blanks : blanks + std::string(utf8);
}

}  // namespace velmora
