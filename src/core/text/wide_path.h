// Windows only: file names are UTF-8 inside the program and reach the
// Windows API as UTF-16, so Japanese names stay whole.
#pragma once

#include <windows.h>

#include <string>

namespace velmora {

inline std::wstring widePath(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

}  // namespace velmora
