#include "mainform/candidate_filter.h"

namespace velmora {
namespace {

// The index of the name in the table, -1 for 指定無し, or the table's size
// for a text that names nothing.
template <class Table>
int indexOf(const std::string& text, const Table& names) {
  if (text == kAny) return -1;
  return static_cast<int>(names.find(text));
}

}  // namespace

CandidateFilter::CandidateFilter(const strShinyFilter& fields, GenderBound bound)
    : nature_(indexOf(fields.natureFilter, natureNames)),
      ability_(indexOf(fields.abilityFilter, abilityNames)),
      type_(indexOf(fields.hiddenPowerTypeFilter, hiddenPowerTypeNames)),
      genderLimit_(fields.genderLimit),
      bound_(bound),
      ivMin_(fields.ivMin),
      powerMin_(fields.hiddenPowerMin),
      patterns_(fields.patternEnabled) {}

}  // namespace velmora
