/*
 * Quotes fields for output, and splits a line into views that point into it, so the line must
 * outlive its fields.
 */
#include "core/text/csv.h"

namespace velmora {

std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

void splitCsvLine(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t at = 0;
  for (;;) {
    if (at < line.size() && line[at] == '"') {
      // Up to the quote that is not doubled; then to the comma after it.
      std::size_t close = at + 1;
      // In "a""b",c the pair at index 2 is jumped and the scan stops at 5, giving a""b. An
      // unclosed quote runs to the line's end.
      while (close < line.size() && !(line[close] == '"' && (close + 1 >= line.size() || line[close + 1] != '"')))
        close += line[close] == '"' ? 2 : 1;
      fields.push_back(line.substr(at + 1, close - at - 1));
      const std::size_t comma = line.find(',', close);
      if (comma == std::string_view::npos) return;
      at = comma + 1;
      continue;
    }
    const std::size_t comma = line.find(',', at);
    // Pushing before the end test gives an empty line one empty field, and a trailing comma an
    // empty last one.
    fields.push_back(line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
    if (comma == std::string_view::npos) return;
    at = comma + 1;
  }
}

}  // namespace velmora
