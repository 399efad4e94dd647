#include "mainform/consistency.h"

#include "core/patterns.h"

namespace velmora {
namespace {

// The label of arrangement (a, b): the pattern that draws its IVs so, or Unknown.
std::string arrangementLabel(DrawOrder order, int a, int b) {
  const PatternStructure* p = findStructure(order, a, b);
  return p ? std::string(" ") + p->name : " Unknown";
}

// The first of the twelve arrangements (a, b) of distinct draws among s3..s6,
// in ascending order of a and then b, that the chain shows.
bool firstArrangement(const Chain& s, u32 L, u32 H, int& a, int& b) {
  for (a = 3; a <= 6; ++a)
    for (b = 3; b <= 6; ++b)
      if (a != b && ivHalf(s[a]) == L && ivHalf(s[b]) == H) return true;
  return false;
}

}  // namespace

std::string identifyPattern(u32 pid, u32 L, u32 H) {
  std::string label;
  for (const DrawOrder order : {DrawOrder::Normal, DrawOrder::Event}) {
    const bool found = forEachChainOfPid(pid, order, [&](const Chain& s) {
      int a = 0, b = 0;
      if (!firstArrangement(s, L, H, a, b)) return false;
      label = arrangementLabel(order, a, b);
      if (order == DrawOrder::Event) label += restrictedText(s[1]);
      return true;
    });
    if (found) return label;
  }
  return kNoMatch;
}

}  // namespace velmora
