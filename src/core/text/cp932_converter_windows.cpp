// The conversion to code page 932 on Windows: through UTF-16 with the
// system's own tables. Best-fit mappings are off, so a character that code
// page 932 does not hold becomes "?", as with iconv.
#include <windows.h>

#include "core/text/cp932_converter.h"

namespace velmora {

std::string convertToCp932(std::string_view utf8) {
  if (utf8.empty()) return {};
  int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring utf16(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), utf16.data(), wide);
  // A character beyond the BMP (no code page 932 form) is one "?", not one
  // for each half of its surrogate pair.
  std::wstring units;
  units.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const wchar_t c = utf16[i];
    const bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
                      utf16[i + 1] <= 0xDFFF;
    units += pair ? L'?' : c;
    if (pair) ++i;
  }
  utf16 = std::move(units);
  wide = static_cast<int>(utf16.size());
  const int bytes = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, utf16.data(), wide, nullptr, 0, "?", nullptr);
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, utf16.data(), wide, out.data(), bytes, "?", nullptr);
  return out;
}

std::string convertFromCp932(std::string_view cp932) {
  if (cp932.empty()) return {};
  const int wide = MultiByteToWideChar(932, 0, cp932.data(), static_cast<int>(cp932.size()), nullptr, 0);
  std::wstring utf16(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(932, 0, cp932.data(), static_cast<int>(cp932.size()), utf16.data(), wide);
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), wide, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), wide, out.data(), bytes, nullptr, nullptr);
  return out;
}

}  // namespace velmora
