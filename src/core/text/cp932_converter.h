// The platform's conversion from UTF-8 to code page 932: glibc's iconv on
// POSIX systems, the Windows API's own code page 932 on Windows. A character
// that code page 932 cannot hold becomes "?". Only cp932.cpp calls it.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

std::string convertToCp932(std::string_view utf8);
// The other way: code page 932 bytes to UTF-8; a byte sequence that is not
// code page 932 becomes U+FFFD.
std::string convertFromCp932(std::string_view cp932);

}  // namespace velmora
