/*
 * Checks the search that turns PIDs or event seeds into CSV rows, from the chain lookup up to the
 * finished files. The fast lookup is compared with a plain sweep at three levels: raw chains, rows
 * of single PIDs and a whole search file. Other tests fix worked rows, the restricted verdict, the
 * order of the filters and the bounds of both file searches. Tests start from a filter that lets
 * everything through and tighten only what they examine.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/chain_lookup.h"
#include "mainform/pid_search.h"
#include "core/traits.h"
#include "temp_dir.h"
#include "core/text/cp932.h"
#include "core/text/cp932_file.h"

namespace velmora {
namespace {

// Lets every candidate through: no text filters, all minimums 0, pattern flags 1 to 8 on. The
// flags are indexed by their number, so index 0 is not set here.
strShinyFilter openFilter() {
  strShinyFilter f;
  f.natureFilter = f.abilityFilter = f.hiddenPowerTypeFilter = kAny;
  f.genderLimit = 0;
  f.ivMin = {};
  f.hiddenPowerMin = 0;
  for (int k = 1; k <= 8; ++k) f.patternEnabled[static_cast<std::size_t>(k)] = true;
  return f;
}

// Gender counts as a lower bound, as in the file searches below.
PidSearch searchOf(const strShinyFilter& f, ChainSource source = ChainSource::Lookup) {
  return PidSearch(CandidateFilter(f, GenderBound::AtLeast), source);
}

// The CSV lines of every row of the PID, as the shiny search writes them.
std::string rowsOfPid(const PidSearch& search, u32 pid) {
  std::string out;
  search.rowsOfPid(pid, [&](const SearchRow& row) { appendSearchRow(out, row); });
  return out;
}

// The CSV lines of the event chain of the seed, as the Restricted search writes them.
std::string rowsOfSeed(const PidSearch& search, u32 seed) {
  std::string out;
  search.rowsOfEventChain(chainFromSeed(seed), [&](const SearchRow& row) { appendSearchRow(out, row); });
  return out;
}

// Splits at CR LF and drops a tail without one. Searching raw CP932 bytes works because the second
// byte of a two-byte character is never CR or LF.
std::vector<std::string> rowsOf(const std::string& cp932) {
  std::vector<std::string> rows;
  std::size_t at = 0;
  for (std::size_t end; (end = cp932.find("\r\n", at)) != std::string::npos; at = end + 2)
    rows.push_back(cp932.substr(at, end - at));
  return rows;
}

TEST(ChainLookup, FindsWhatTheSweepFindsInTheSameOrder) {
  std::mt19937 random(17);
  // Corner values of the two 16-bit halves come first; the random pairs follow from a fixed seed,
  // so each run asks the same queries.
  std::vector<std::pair<u32, u32>> halves = {{0, 0}, {0, 0xFFFF}, {0xFFFF, 0}, {0xFFFF, 0xFFFF}, {1, 0}, {0x8000, 0x7FFF}};
  for (int i = 0; i < 3000; ++i) halves.emplace_back(random() & 0xFFFFu, random() & 0xFFFFu);
  int found = 0;
  for (const auto& [first, second] : halves) {
    ChainLookup::Results fast{}, slow{};
    const int n = ChainLookup::instance().secondDraws(first, second, fast);
    ASSERT_EQ(n, secondDrawsBySweep(first, second, slow)) << first << " " << second;
    // Position by position, since the order of the results decides the order of the rows.
    for (int k = 0; k < n; ++k) ASSERT_EQ(fast[static_cast<std::size_t>(k)], slow[static_cast<std::size_t>(k)]);
    found += n;
  }
  // 2^32 states spread over 2^32 pairs of halves, so a pair has one chain on average. The bound
  // keeps the comparison from passing on empty results.
  EXPECT_GT(found, 1500);  // about one chain a query
}

TEST(PidSearch, RowsFromTheLookupEqualTheSweepsForRandomAndEdgePids) {
  const PidSearch fast = searchOf(openFilter(), ChainSource::Lookup), slow = searchOf(openFilter(), ChainSource::Sweep);
  std::mt19937 random(23);
  // The last two are the PIDs of the worked rows: 0x84EA0B71 is 2229930865 and 0x0000E97E is
  // 59774.
  std::vector<u32> pids = {0x00000000u, 0x0000FFFFu, 0xFFFF0000u, 0xFFFFFFFFu, 0x84EA0B71u, 0x0000E97Eu};
  for (int i = 0; i < 2000; ++i) pids.push_back(static_cast<u32>(random()));
  std::size_t rows = 0;
  for (const u32 pid : pids) {
    const std::string a = rowsOfPid(fast, pid), b = rowsOfPid(slow, pid);
    ASSERT_EQ(a, b) << pid;
    rows += rowsOf(a).size();
  }
  EXPECT_GT(rows, 10000u);
}

TEST(PidSearch, WorkedRows) {
  const PidSearch search = searchOf(openFilter());
  std::string out = rowsOfPid(search, 2229930865u);  // seed 0x12345678, normal order
  const auto rows = rowsOf(out);
  // The seed 305419896 is 0x12345678. 2229930865 modulo 25 is 15, nature 0F; the low byte 0x71 is
  // gender value 113, and the odd PID gives ability 2.
  const std::string expected = toCp932("2229930865,0F(ひかえめ),113,特性２,010,012,022,007,029,000,でんき,43, Normal GBA/DP,305419896");
  EXPECT_NE(std::find(rows.begin(), rows.end(), expected), rows.end());

  // Event order puts the first draw in the high half: 0x0000 and 0xE97E give 59774. The next two
  // draws, 0x5271 and 0x31B0, hold the IVs: 17, 19, 20 from the first; speed 16, then 13 and 12
  // from the second.
  out = rowsOfSeed(search, 0);  // event PID 59774
  ASSERT_EQ(rowsOf(out).size(), 5u);  // flag 7, flag 4 three times, flag 8
  EXPECT_EQ(rowsOf(out)[0],
            toCp932("0000059774,18(きまぐれ),126,特性１,017,019,020,013,012,016,いわ,31, Uncommon GBA Event,Restricted"));
  EXPECT_TRUE(rowsOf(out)[4].ends_with(" Ultra Rare GBA Event,Restricted"));
}

// The last restricted seed and the first unrestricted one. Event rows show the verdict rather than
// the seed, and a PID can have several event chains, so the right row is found by the IVs derived
// from this seed.
TEST(PidSearch, VerdictTurnsAt0xF000) {
  for (const auto& [seed, verdict] : {std::pair{0xEFFFu, ",Restricted"}, {0xF000u, ",UnRestricted"}}) {
    const u32 s1 = prngNext(seed), s2 = prngNext(s1);
    const u32 eventPid = pidFromPair(s2, s1);
    strShinyFilter f = openFilter();
    // Only flag 7 stays on, the pattern that takes its IVs from the third and fourth draws.
    for (int k = 1; k <= 8; ++k) f.patternEnabled[static_cast<std::size_t>(k)] = k == 7;
    const std::string out = rowsOfPid(searchOf(f), eventPid);
    // The chain of this seed is among the PID's event chains; its IVs come from s3 and s4.
    const Ivs iv = unpackIvs(ivWordFromPair(ivHalf(prngNext(s2)), ivHalf(prngNext(prngNext(s2)))));
    char ivs[32];
    std::snprintf(ivs, sizeof ivs, ",%03u,%03u,%03u,%03u,%03u,%03u,", iv[kHp], iv[kAttack], iv[kDefense], iv[kSpAttack],
                  iv[kSpDefense], iv[kSpeed]);
    bool seen = false;
    for (const auto& row : rowsOf(out)) seen = seen || (row.find(ivs) != std::string::npos && row.ends_with(verdict));
    EXPECT_TRUE(seen) << seed;
  }
}

TEST(PidSearch, Flag4AloneGivesThreeRareGbaEventRowsInOrder) {
  strShinyFilter f = openFilter();
  for (int k = 1; k <= 8; ++k) f.patternEnabled[static_cast<std::size_t>(k)] = k == 4;
  const Chain s = chainFromSeed(0x1234);
  const std::string out = rowsOfSeed(searchOf(f), 0x1234);
  const auto rows = rowsOf(out);
  ASSERT_EQ(rows.size(), 3u);
  // The pairs of draws behind the three rows of flag 4, in the order the rows must appear.
  const std::pair<int, int> draws[] = {{3, 5}, {4, 5}, {4, 6}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(rows[i].ends_with(" Rare GBA Event,Restricted"));
    const Ivs iv = unpackIvs(ivWordFromPair(ivHalf(s[draws[i].first]), ivHalf(s[draws[i].second])));
    char ivs[32];
    std::snprintf(ivs, sizeof ivs, ",%03u,%03u,%03u,%03u,%03u,%03u,", iv[kHp], iv[kAttack], iv[kDefense], iv[kSpAttack],
                  iv[kSpDefense], iv[kSpeed]);
    EXPECT_NE(rows[i].find(ivs), std::string::npos) << i;
  }
}

// 0x64 is gender value 100 and 0x63 is 99, just below the limit. In the last check gender and
// nature both pass, so only the ability can reject the PID.
TEST(PidSearch, CheapFiltersRunInOrderAndBoundGenderFromBelow) {
  strShinyFilter f = openFilter();
  f.genderLimit = 100;
  const CandidateFilter search(f, GenderBound::AtLeast);
  EXPECT_TRUE(search.pidPasses(0x00000064u));   // gender value equal to the limit passes
  EXPECT_FALSE(search.pidPasses(0x00000063u));
  f.natureFilter = "ようき";
  EXPECT_FALSE(CandidateFilter(f, GenderBound::AtLeast).pidPasses(0x00000064u));  // 100 mod 25 = 0, がんばりや
  f.natureFilter = "がんばりや";
  f.abilityFilter = "特性２";
  EXPECT_FALSE(CandidateFilter(f, GenderBound::AtLeast).pidPasses(0x00000064u));  // even: 特性１
}

TEST(PidSearch, ShinyPidsOfTheDefaultIds) {
  // The low half is 1 xor 34132 xor 20589 = 0xD538, plus j in its lowest three bits. Both IDs xor
  // both halves then gives j, below 8, which is what makes a PID shiny.
  for (u32 j = 0; j < 8; ++j) EXPECT_EQ(shinyPid(1, j, 34132, 20589), 0x0001D538u + j);
  // IDs are 16-bit: nothing spills into the high half.
  EXPECT_EQ(shinyPid(1, 0, 0xFFFFFFFFu, 0), 0x0001FFFEu);
}

class SearchFileTest : public ::testing::Test {
 protected:
  // Runs one search into out.csv, checks that it started and finished, and returns the rows
  // without the header. The progress lines of the latest run stay in progress_, cleared at the
  // start so that runs do not mix. The file is left in place for tests that look at its bytes.
  std::vector<std::string> run(const strShinyFilter& f, u32 tid = 34132, u32 sid = 20589, bool restricted = false,
                               ChainSource source = ChainSource::Lookup) {
    progress_.clear();
    bool started = false;
    const SearchReport report{[&] { started = true; }, [&](const std::string& line) { progress_.push_back(line); }};
    const CandidateFilter filter(f, GenderBound::AtLeast);
    const SearchFileResult result = restricted ? writeRestrictedSearch("out.csv", filter, report)
                                               : writeShinySearch("out.csv", tid, sid, filter, report, source);
    EXPECT_EQ(result, SearchFileResult::Written);
    EXPECT_TRUE(started);
    auto rows = rowsOf(readFile("out.csv"));
    // at() throws on an empty file, so a missing header fails the test.
    EXPECT_EQ(rows.at(0), toCp932(kPidSearchHeader));  // the writer's own header, then the rows
    rows.erase(rows.begin());
    return rows;
  }
  TempWorkingDirectory dir_;
  std::vector<std::string> progress_;
};

TEST_F(SearchFileTest, ProgressLinesAndEmptyResults) {
  strShinyFilter f = openFilter();
  f.natureFilter = "ようき";
  for (int k = 1; k <= 8; ++k) f.patternEnabled[static_cast<std::size_t>(k)] = false;
  EXPECT_TRUE(run(f).empty());  // every flag off: nothing
  // From 2 to 98 percent in steps of two makes 49 lines, reported even when no row is found.
  ASSERT_EQ(progress_.size(), 49u);
  EXPECT_EQ(progress_.front(), "約2%完了");
  EXPECT_EQ(progress_.back(), "約98%完了");

  f = openFilter();
  f.natureFilter = "ようき";
  // An IV never exceeds 31, so 32 rejects everything. Each limit is reset before the next is set,
  // so that one limit alone explains an empty result.
  f.ivMin[kSpeed] = 32;
  EXPECT_TRUE(run(f).empty());
  f.ivMin[kSpeed] = 0;
  // Just above 70, the highest hidden power.
  f.hiddenPowerMin = 71;
  EXPECT_TRUE(run(f).empty());
  f.hiddenPowerMin = 0;
  f.hiddenPowerTypeFilter = "あく ";  // a typed text no type has
  EXPECT_TRUE(run(f).empty());

  EXPECT_TRUE(run(f, 0, 0, true).empty());
  // The restricted search reports 2 to 94 percent, 47 lines, with its own prefix.
  ASSERT_EQ(progress_.size(), 47u);
  EXPECT_EQ(progress_.front(), "Restrict PID検索中... 約2%完了");
  EXPECT_EQ(progress_.back(), "Restrict PID検索中... 約94%完了");
}

TEST_F(SearchFileTest, TheWindowsDefaultSearchEqualsTheSweeps) {
  strShinyFilter f = openFilter();  // as the window starts: ようき, IVs of 16 or more, patterns 1 to 3
  f.natureFilter = "ようき";
  f.ivMin = {16, 16, 16, 16, 16, 16};
  f.patternEnabled = {false, true, true, true, false, false, false, false, false};
  const auto fast = run(f);
  const auto slow = run(f, 34132, 20589, false, ChainSource::Sweep);
  // Enough rows that equal results mean something; two empty lists would be equal too.
  EXPECT_GT(fast.size(), 500u);
  EXPECT_EQ(fast, slow);
}

TEST_F(SearchFileTest, HighHalfZeroIsNeverSearched) {
  // IDs 255 and 0 make 0x000000FF a shiny PID of high half 0, with gender value 255.
  strShinyFilter f = openFilter();
  // Leaves only PIDs whose low byte is 255, which 0x000000FF meets. It would show up if the file
  // search began at high half 0.
  f.genderLimit = 255;
  const std::string own = rowsOfPid(searchOf(f), 0x000000FFu);
  ASSERT_FALSE(own.empty());  // it has rows of its own
  const auto rows = run(f, 255, 0);
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) ASSERT_FALSE(row.starts_with("0000000255,")) << row;
  // For example 0x000100FF, which is 65791, is shiny for these IDs.
  EXPECT_TRUE(rows.front().starts_with("00000"));  // high half 1 comes first: 65536 + ...
  EXPECT_GE(std::stoul(rows.front().substr(0, 10)), 65536u);
}

TEST_F(SearchFileTest, RestrictedSearchIgnoresTheNormalFlagsAndEndsAt0xEFFF) {
  const u32 s1 = prngNext(0xEFFFu);
  const u32 lastPid = pidFromPair(prngNext(s1), s1);
  strShinyFilter f = openFilter();
  // Taking the nature of the last seed's own PID ensures that this seed's rows pass the filter and
  // stand at the end of the file.
  f.natureFilter = natureNames[natureIndex(lastPid)];
  f.patternEnabled = {false, true, true, true, false, true, true, false, false};  // only normal patterns
  EXPECT_TRUE(run(f, 0, 0, true).empty());
  // Flags 4, 7 and 8, the event patterns.
  f.patternEnabled = {false, false, false, false, true, false, false, true, true};
  const auto rows = run(f, 0, 0, true);
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) ASSERT_TRUE(row.ends_with(",Restricted")) << row;
  // The file must end with exactly these bytes, so the search includes 0xEFFF and writes nothing
  // after it.
  const std::string lastRows = rowsOfSeed(searchOf(f), 0xEFFF);  // its PID is lastPid
  EXPECT_TRUE(readFile("out.csv").ends_with(lastRows));
}

}  // namespace
}  // namespace velmora
