// The CSV of Velmora's tables: a field holding a comma or a quote is quoted,
// its quotes doubled; a line is split back into its fields, quotes and all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

std::string csvField(std::string_view text);

// The fields of a line, each without its outer quotes. A quoted field's
// doubled quotes stay doubled in the view (Velmora's own fields have none).
void splitCsvLine(std::string_view line, std::vector<std::string_view>& fields);

}  // namespace velmora
