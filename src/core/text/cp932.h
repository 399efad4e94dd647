// Code page 932 (Shift-JIS), the encoding of every file the system writes and
// the unit in which its column widths are counted. Text inside the program is
// UTF-8; these helpers are the one place that knows the other encoding.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// The text in code page 932. A character that code page 932 cannot hold
// becomes "?" (one byte), so the result and the width always agree.
std::string toCp932(std::string_view utf8);

// Code page 932 bytes (a file's) as UTF-8.
std::string fromCp932(std::string_view cp932);

// Number of bytes of the text's code page 932 form.
std::size_t cp932Width(std::string_view utf8);

// printf's "%*s" (right-aligned) and "%-*s" (left-aligned) with the width
// counted in code page 932 bytes; a text already as wide is left as it is.
std::string padCp932(std::string_view utf8, std::size_t width, bool leftAlign);

}  // namespace velmora
