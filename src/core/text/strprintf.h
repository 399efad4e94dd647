// printf-style formatting into a std::string. The format strings and
// arguments are UTF-8; a field width given to %s counts UTF-8 bytes, so a
// width over Japanese text goes through padCp932 (cp932.h) instead.
#pragma once

#include <string>

namespace velmora {

[[gnu::format(printf, 1, 2)]] std::string strprintf(const char* format, ...);

}  // namespace velmora
