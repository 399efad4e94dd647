// The shiny search's filter: the IV test at its bounds and the direction of
// the gender bound.
#include <gtest/gtest.h>

#include "mainform/candidate_filter.h"
#include "core/traits.h"

namespace velmora {
namespace {

TEST(CandidateFilter, IvTestPassesAtItsBoundsOnly) {
  strShinyFilter open;
  const strShinyFilter defaults = open;
  for (u32 w : {0u, 0x3FFFFFFFu, 0x12345678u}) {
    const CandidateFilter filter(open, GenderBound::AtLeast);
    EXPECT_TRUE(filter.ivsPass(unpackIvs(w))) << w;
  }

  struct Case {
    const char* what;
    void (*tune)(strShinyFilter&);
    bool passesAll31;
  } const cases[] = {
      {"IV equal to its minimum", [](strShinyFilter& f) { f.ivMin = {31, 31, 31, 31, 31, 31}; }, true},
      {"minimum 32", [](strShinyFilter& f) { f.ivMin[kSpeed] = 32; }, false},
      {"power equal to its minimum", [](strShinyFilter& f) { f.hiddenPowerMin = 70; }, true},
      {"power minimum 71", [](strShinyFilter& f) { f.hiddenPowerMin = 71; }, false},
      {"matching type", [](strShinyFilter& f) { f.hiddenPowerTypeFilter = "あく"; }, true},
      {"other type", [](strShinyFilter& f) { f.hiddenPowerTypeFilter = "ドラゴン"; }, false},
      {"typed text", [](strShinyFilter& f) { f.hiddenPowerTypeFilter = "あく "; }, false},
      {"PID-side fields are not its business", [](strShinyFilter& f) { f.natureFilter = "ようき"; f.genderLimit = 255; }, true},
  };
  for (const auto& c : cases) {
    strShinyFilter fields = defaults;
    c.tune(fields);
    EXPECT_EQ(CandidateFilter(fields, GenderBound::AtLeast).ivsPass(unpackIvs(0x3FFFFFFFu)), c.passesAll31) << c.what;
  }
}

TEST(CandidateFilter, IvTestTakesTheCallersIvs) {
  strShinyFilter fields;
  fields.ivMin[kHp] = 20;
  const CandidateFilter filter(fields, GenderBound::AtLeast);
  Ivs ivs = {19, 40, 3, 2, 1, 0};  // given by hand, outside 0-31 too
  EXPECT_FALSE(filter.ivsPass(ivs));
  EXPECT_EQ(ivs, (Ivs{19, 40, 3, 2, 1, 0}));
  ivs[kHp] = 20;
  EXPECT_TRUE(filter.ivsPass(ivs));
}

// The PID side, with the gender bound in each direction: the searches keep
// values from the bound up, the lists up to it.
TEST(CandidateFilter, PidTestAndTheDirectionOfTheGenderBound) {
  strShinyFilter f;
  f.genderLimit = 100;
  const CandidateFilter searches(f, GenderBound::AtLeast), lists(f, GenderBound::AtMost);
  EXPECT_TRUE(searches.pidPasses(100) && lists.pidPasses(100));  // equal passes both ways
  EXPECT_TRUE(searches.pidPasses(101) && !lists.pidPasses(101));
  EXPECT_TRUE(!searches.pidPasses(99) && lists.pidPasses(99));
  f.natureFilter = "ようき ";  // a typed text no nature has
  EXPECT_FALSE(CandidateFilter(f, GenderBound::AtMost).pidPasses(13));
}

}  // namespace
}  // namespace velmora
