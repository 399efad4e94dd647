/*
 * Formats into a stack buffer first, and only a result of 256 bytes or more is formatted again,
 * directly into the string.
 */
#include "core/text/strprintf.h"

#include <cstdarg>
#include <cstdio>

namespace velmora {

std::string strprintf(const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  va_list again;
  // The first vsnprintf uses args up, so the second pass needs this copy.
  va_copy(again, args);
  const int needed = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  std::string out;
  if (needed < 0) {
    va_end(again);
    return out;
  }
  if (static_cast<std::size_t>(needed) < sizeof buffer) {
    out.assign(buffer, static_cast<std::size_t>(needed));
  } else {
    out.resize(static_cast<std::size_t>(needed));
    std::vsnprintf(out.data(), out.size() + 1, format, again);
  }
  va_end(again);
  return out;
}

}  // namespace velmora
