// The one lead table: each generation takes the ids of its own leads only.
#include <gtest/gtest.h>

#include "core/lead.h"

namespace velmora {
namespace {

// The lookup is exact, case included: "Synchronize" gives nothing where "synchronize" is found. An
// empty optional means the generation has no such lead, as with keen-eye, which generation 3 has
// and 4 lacks.
TEST(Leads, EachGenerationTakesItsOwnIds) {
  struct Case {
    const char* id;
    int generation;
    std::optional<LeadKind> kind;
  } const cases[] = {
      {"synchronize", 3, LeadKind::Synchronize}, {"synchronize", 4, LeadKind::Synchronize},
      {"keen-eye", 3, LeadKind::KeenEye},        {"keen-eye", 4, std::nullopt},
      {"suction-cups", 4, LeadKind::SuctionCups}, {"suction-cups", 3, std::nullopt},
      {"arena-trap", 3, std::nullopt},           {"Synchronize", 4, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(leadKindOfId(c.id, c.generation), c.kind) << c.id << ' ' << c.generation;
  EXPECT_EQ(leadsOf(3).size(), 8u);
  EXPECT_EQ(leadsOf(4).size(), 10u);
  // Going from kind to id and back would fail if two kinds of one generation shared an id.
  for (int g : {3, 4})
    for (LeadKind kind : leadsOf(g)) EXPECT_EQ(leadKindOfId(leadId(kind), g), kind) << leadId(kind);
}

}  // namespace
}  // namespace velmora
