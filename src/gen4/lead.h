// The lead creature of a Generation 4 encounter: its ability (core/lead.h
// lists them) and Synchronize's nature.
#pragma once

#include "core/lead.h"

namespace velmora::gen4 {

using velmora::LeadKind;

struct Lead {
  LeadKind kind = LeadKind::None;
  int nature = 0;  // Synchronize's nature, 0 Hardy to 24 Quirky
  bool operator==(const Lead&) const = default;
};

}  // namespace velmora::gen4
