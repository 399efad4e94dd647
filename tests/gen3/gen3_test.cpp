// The Game Boy Advance side against published rows (PokeFinder's and
// rng_tools' test data, Pokemon3genRNGLibrary's test cases): frame
// distances, 16-bit origins, Ruby/Sapphire's clock seeds and times, and wild
// rows of Methods H-1, H-2, H-4 with and without leads.
#include <gtest/gtest.h>

#include <atomic>
#include <tuple>

#include "gen3/initial_seeds.h"
#include "gen3/search.h"
#include "gen3/trainer_ids.h"
#include "gen3/wild.h"

namespace velmora::gen3 {
namespace {

using data::EncounterKind;
using data::Game;

// The generator runs through all 2^32 states in one cycle, so each state is a definite number of
// draws after any other, and frameDistance and jumpAhead must be inverses of each other.
TEST(Gba, FrameDistanceIsTheDrawsBetweenTwoStates) {
  struct Case {
    u32 from, to, frames;
  };
  // The first three rows check one another: 0xEA55834D lies 475 draws after 0 and 0x7700E49D 1259
  // after 0, so the second is 1259 - 475 = 784 after the first. Going the other way means walking
  // the rest of the cycle, 2^32 - 784, which is why that distance is written as an unsigned wrap.
  const Case cases[] = {{0, 0xEA55834D, 475},          {0, 0x7700E49D, 1259},
                        {0xEA55834D, 0x7700E49D, 784}, {0x7700E49D, 0xEA55834D, 0u - 784u},
                        {0x12345678, 0x0B71C18B, 1},   {0x12345678, 0x5C704960, 1000},
                        {0, 0x172EBB67, 101},          {0, 0x31B0DDE4, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(frameDistance(c.from, c.to), c.frames) << std::hex << c.to;
    EXPECT_EQ(jumpAhead(c.from, c.frames), c.to);
  }
}

TEST(Gba, OriginsAreTheNearest16BitSeeds) {
  struct Case {
    u32 state, seed, frame;
  };
  // The first case is a state that is itself a 16-bit seed, so its origin is itself at frame 0.
  // The others have set bits above the low sixteen, so their origins lie some draws back.
  for (const Case& c : {Case{0, 0, 0}, Case{0x40000000, 6821, 66861}, Case{0x80000000, 6603, 10055},
                        Case{0xC0000000, 26412, 44340}}) {
    const auto found = originSeeds(c.state, 0xFFFFFFFFu, 3);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].seed, c.seed);
    EXPECT_EQ(found[0].frame, c.frame);
    // The results come nearest first. Callers that take found[0] as the closest origin rely on
    // this order.
    EXPECT_LT(found[0].frame, found[1].frame);
  }
  // The nearest origin of 0x40000000 is 66861 draws back, so a bound of 66860 stops one frame
  // short of it. Nothing past the bound may be returned.
  EXPECT_TRUE(originSeeds(0x40000000, 66860).empty() || originSeeds(0x40000000, 66860)[0].frame <= 66860);
}

// A clock seed is made from a day count, hour and minute. 1 January counts as day 1 both in 2000
// and in 2001, so the days of 2000 are not carried into 2001, and a seed has to be turned back
// into times one year at a time.
TEST(Gba, RubySapphireClockSeedsAndTimes) {
  EXPECT_EQ(rsClockSeed(1, 0, 0), kRubySapphireDryBattery);
  EXPECT_EQ(rsDayCount(2000, 1, 1), 1);
  EXPECT_EQ(rsDayCount(2001, 1, 1), 1);
  struct Case {
    u32 seed;
    int year;
    std::size_t count;
    ClockTime first, last;
  };
  const Case cases[] = {{0, 2000, 7, {2000, 3, 30, 18, 22, 0}, {2000, 12, 29, 2, 10, 0}},
                        {16384, 2009, 7, {2009, 1, 2, 2, 48, 0}, {2009, 11, 16, 10, 47, 0}}};
  for (const Case& c : cases) {
    const auto times = rsSeedToTimes(c.seed, c.year);
    // The count is asserted before front() and back() are read, since both need a non-empty list.
    ASSERT_EQ(times.size(), c.count);
    EXPECT_EQ(times.front(), c.first);
    EXPECT_EQ(times.back(), c.last);
    // The way back is checked for every time in the list, not only for its two ends: each must
    // give the seed it was asked for.
    for (const ClockTime& t : times) EXPECT_EQ(rsClockSeedAt(t), c.seed);
  }
  EXPECT_EQ(rsSeedToTimes(32768, 2018).size(), 11u);
  EXPECT_EQ(rsSeedToTimes(49152, 2027).size(), 6u);
}

// Puts the same species in every slot of the kind's table, so species cannot vary with the slot
// draw. The slot is still drawn and shows in the row's slot field.
Encounter shuckles(EncounterKind kind = EncounterKind::Grass) {
  Encounter e;
  e.game = Game::Emerald;
  e.kind = kind;
  e.slotTable.assign(static_cast<std::size_t>(slotCount(kind)), Slot{213, 0, 0});
  return e;
}

TEST(Gba, WildRowsOfThePublishedSources) {
  // rng_tools: Shuckle everywhere, seed 0, advance 2, the three methods.
  struct MethodCase {
    Method method;
    std::array<u32, 6> ivs;  // HP, Atk, Def, SpA, SpD, Spe
  };
  // The three methods share the PID and differ in which later draws give the two IV words. Method
  // One's second word holds Spe 13, SpA 20, SpD 26; Method Two starts one draw later, so the same
  // word becomes its HP 13, Atk 20, Def 26. Method Four takes One's first word and Two's second,
  // hence 9, 9, 7 and then 20, 24, 22.
  for (const MethodCase& c : {MethodCase{Method::One, {9, 9, 7, 20, 26, 13}}, MethodCase{Method::Two, {13, 20, 26, 20, 24, 22}},
                              MethodCase{Method::Four, {9, 9, 7, 20, 24, 22}}}) {
    const auto r = encounterRows(Roller(shuckles(), c.method, {}, {}), 0, 2, 2)[0];
    EXPECT_EQ(r.pid, 1671314793u);
    std::array<u32, 6> shown{};
    // A row keeps its IVs in the generator's order, with Speed before the special stats, while the
    // published rows put Speed last. kDisplayOrder[k] is the index of the k-th shown stat.
    for (std::size_t k = 0; k < 6; ++k) shown[k] = r.ivs[static_cast<std::size_t>(kDisplayOrder[k])];
    EXPECT_EQ(shown, c.ivs) << static_cast<int>(c.method);
  }
  const auto nine = encounterRows(Roller(shuckles(), Method::One, {}, {}), 0, 9, 9)[0];
  // With one species in all slots, the slot number is the only sign that the slot draw was read
  // correctly.
  EXPECT_EQ(nine.slot, 1);
  EXPECT_EQ(nine.pid, 0x6E031C49u);

  // PokeFinder: Emerald Route 111 grass from 0x1C71C71C, advance 0.
  const int route111 = data::findPlace(Game::Emerald, "Route 111")->number;
  const auto first = encounterRows(Roller(*wildEncounter(Game::Emerald, route111, EncounterKind::Grass), Method::One, {}, {12345, 54321}),
                          0x1C71C71C, 0, 0)[0];
  EXPECT_EQ(first.slot, 3);
  EXPECT_EQ(first.species, 328);
  EXPECT_EQ(first.level, 21);
  EXPECT_EQ(first.pid, 0x3C5ACFFAu);
  // The nature is the PID modulo 25: 0x3C5ACFFA is 1012584442, which leaves 17.
  EXPECT_EQ(first.nature, 17);
  EXPECT_EQ(first.ivs[kHp], 12u);
  EXPECT_EQ(first.ivs[kAttack], 31u);
  EXPECT_EQ(first.ivs[kDefense], 4u);
  EXPECT_EQ(first.ivs[kSpAttack], 27u);
  EXPECT_EQ(first.ivs[kSpDefense], 8u);
  EXPECT_EQ(first.ivs[kSpeed], 20u);

  // yatsuna827: Route 110 grass from the state 0xBEEFBEEF (the state before the slot draw).
  const int route110 = data::findPlace(Game::Emerald, "Route 110")->number;
  // roll takes the generator state itself, where encounterRows takes a seed and a range of
  // advances, so no jump is made before the first draw.
  const auto poochyena = Roller(*wildEncounter(Game::Emerald, route110, EncounterKind::Grass), Method::One, {}, {}).roll(0xBEEFBEEF);
  EXPECT_EQ(poochyena.species, 261);
  EXPECT_EQ(poochyena.level, 12);
  EXPECT_EQ(poochyena.pid, 0xB7313AC7u);
}

TEST(Gba, TrainerIds) {
  const auto rs = rubySapphireIds(0, 0, 0);
  EXPECT_EQ(rs[0].tid, 59774);
  EXPECT_EQ(rs[0].sid, 0);
  const auto dry = rubySapphireIds(kRubySapphireDryBattery, 0, 9);
  EXPECT_EQ(std::tuple(dry[0].tid, dry[0].sid), std::tuple(48163, 64377));
  // Both ends of the range are included: asking for 0 to 9 gives ten rows, and index 9 holds
  // advance 9.
  EXPECT_EQ(std::tuple(dry[9].tid, dry[9].sid, dry[9].advance), std::tuple(64341, 61120, 9u));
  // Here the trainer ID is given and also serves as the seed, so only the secret ID is drawn. One
  // step from 16384 gives 0x939BA073, whose high half 0x939B is 37787.
  EXPECT_EQ(fireRedEmeraldIds(16384, 0, 0)[0].sid, 37787);
  // The shiny test asks whether an XOR is below 8, so the low three bits do not matter and are
  // shifted out: 16384 ^ 37787 = 54171, and 54171 >> 3 = 6771.
  EXPECT_EQ(fireRedEmeraldIds(16384, 0, 0)[0].tsv, (16384 ^ 37787) >> 3);
}

TEST(Gba, AStationaryPidLeadsBackToItsFrames) {
  Encounter latias;
  latias.wild = false;
  latias.slotTable = {{380, 50, 50}};
  for (const Method method : {Method::One, Method::Four})
    for (const auto& r : encounterRows(Roller(latias, method, {}, {}), 0, 0, 300)) {
      // A PID shows only the high halves of two draws, so the low half of the state is unknown and
      // more than one start may fit. No method is passed, because Methods One and Four both take
      // the PID before their paths part at the IVs.
      const auto starts = stationaryStartsOfPid(r.pid);
      EXPECT_NE(std::find(starts.begin(), starts.end(), jumpAhead(0, r.advance)), starts.end()) << r.advance;
      // The converse of the line above: each start offered must really roll this PID, so extra
      // candidates fail as well as missing ones.
      for (const u32 start : starts) EXPECT_EQ(Roller(latias, method, {}, {}).roll(start).pid, r.pid);
    }
}

// The byte is reduced modulo 28, with 0 to 25 for A to Z, 26 for ! and 27 for ?. 0x03030303 gives
// 255, and 255 % 28 = 3 is D; 0x00030103 gives 55, and 55 % 28 = 27 is the question mark.
TEST(Gba, UnownLetterOfThePid) {
  struct Case {
    u32 pid;
    const char* letter;
  };
  // The letter's byte takes bits 24-25, 16-17, 8-9, 0-1 from the top down.
  for (const Case& c : {Case{0, "A"}, Case{0x03030303, "D"}, Case{0x01000000, "I"}, Case{0x00010000, "Q"},
                        Case{0x03000000, "Y"}, Case{0xFCFCFCFC, "A"}, Case{0x00010203, "?"}, Case{0x00030103, "?"},
                        Case{0x00010202, "!"}})
    EXPECT_EQ(unownLetterName(unownLetter(c.pid)), c.letter) << std::hex << c.pid;
}

TEST(Gba, TanobyChambersDrawTheSlotsLetterHighHalfFirstWithoutANature) {
  const auto place = [](Game g, const char* name) { return data::findPlace(g, name)->number; };
  // Outside the chambers the letter list stays empty, so ordinary grass is not put through the
  // letter re-rolls.
  EXPECT_TRUE(wildEncounter(Game::FireRed, place(Game::FireRed, "Route 1"), EncounterKind::Grass)->unownLetters.empty());
  struct Case {
    Game game;
    const char* chamber;
    const char* letters;  // slot by slot
  };
  const Case cases[] = {{Game::FireRed, "Monean Chamber", "AAAAAAAAAAA?"},  {Game::LeafGreen, "Liptoo Chamber", "CCCDDDHHHUUO"},
                        {Game::FireRed, "Weepth Chamber", "NNNNSSSSIIEE"},  {Game::FireRed, "Dilford Chamber", "PPLLJJRRRQQQ"},
                        {Game::FireRed, "Scufib Chamber", "YYTTGGGFFFKK"},  {Game::LeafGreen, "Rixy Chamber", "VVVWWWXXMMBB"},
                        {Game::FireRed, "Viapos Chamber", "ZZZZZZZZZZZ!"}};
  for (const Case& c : cases) {
    const Encounter e = *wildEncounter(c.game, place(c.game, c.chamber), EncounterKind::Grass);
    const Roller roller(e, Method::One, {}, {});
    bool firstPairKept = false;
    for (const auto& r : encounterRows(roller, 0x1234, 0, 2000)) {
      ASSERT_EQ(r.species, kUnown);
      // r.slot indexes the chamber's string: in Monean Chamber slots 0 to 10 need an A and slot 11
      // a question mark. The PID must therefore have been re-rolled until it matched the slot
      // drawn first.
      EXPECT_EQ(unownLetterName(unownLetter(r.pid))[0], c.letters[r.slot]) << c.chamber << " " << r.advance;
      // Slot, level, then PID pairs high half first: the IVs follow an odd number of draws, and the last pair is the PID's.
      const u32 start = jumpAhead(0x1234, r.advance);
      // ivState is the state of the first IV draw. Slot and level take draws 1 and 2 and the first
      // PID pair 3 and 4, so the IVs begin at draw 5, and each rejected pair adds two: 7, 9 and so
      // on. A nature draw in between would make the number even.
      const u32 drawsToIvs = frameDistance(start, r.ivState);
      EXPECT_EQ(drawsToIvs % 2, 1u) << c.chamber << " " << r.advance;
      // Stepping back from the IVs reaches the low half of the PID first and its high half second,
      // the reverse of the order in which other encounters draw them.
      EXPECT_EQ(r.pid, (prngPrev(prngPrev(r.ivState)) & 0xFFFF0000u) | prngPrev(r.ivState) >> 16);
      firstPairKept = firstPairKept || drawsToIvs == 5;
    }
    // At least one row must accept its very first pair, which would not happen if the roller
    // always threw one pair away.
    EXPECT_TRUE(firstPairKept) << c.chamber;
  }
}

struct SearchCase {
  const char* name;
  Encounter encounter;
  Method method;
  Lead lead;
};

TEST(Gba, SearchFindsEveryGeneratedRowFromItsIvs) {
  const auto place = [](Game g, const char* name) { return data::findPlace(g, name)->number; };
  Encounter stationary;
  stationary.game = Game::Emerald;
  stationary.wild = false;
  stationary.slotTable = {{380, 50, 50}};
  Encounter route119 = *wildEncounter(Game::Emerald, place(Game::Emerald, "Route 119"), EncounterKind::SuperRod);
  // The flag is set by hand on a copy of the fishing table, so that the backward step also has to
  // undo the draws of the Feebas tile branch.
  route119.route119 = Encounter::Route119::OnFeebasTile;
  Encounter rock = *wildEncounter(Game::Emerald, place(Game::Emerald, "Route 111"), EncounterKind::RockSmash);
  const std::vector<SearchCase> cases = {
      {"stationary 1", stationary, Method::One, {}},
      {"stationary 4", stationary, Method::Four, {}},
      {"land H-1", *wildEncounter(Game::Emerald, place(Game::Emerald, "Route 111"), EncounterKind::Grass), Method::One, {}},
      {"land H-2 sync", *wildEncounter(Game::Emerald, place(Game::Emerald, "Route 111"), EncounterKind::Grass), Method::Two,
       {LeadKind::Synchronize, 5}},
      {"land H-4 charm", *wildEncounter(Game::Emerald, place(Game::Emerald, "Route 111"), EncounterKind::Grass), Method::Four,
       {LeadKind::CuteCharmFemale}},
      {"land pressure", *wildEncounter(Game::Emerald, place(Game::Emerald, "Route 110"), EncounterKind::Grass), Method::One,
       {LeadKind::Pressure}},
      {"land keen eye", *wildEncounter(Game::Emerald, place(Game::Emerald, "Route 110"), EncounterKind::Grass), Method::One,
       {LeadKind::KeenEye, 0, 30}},
      {"surf static", *wildEncounter(Game::Emerald, place(Game::Emerald, "Route 110"), EncounterKind::Surf), Method::One,
       {LeadKind::Static}},
      {"Feebas tile", route119, Method::One, {}},
      {"rock smash", rock, Method::Two, {}},
      {"FireRed land", *wildEncounter(Game::FireRed, place(Game::FireRed, "Route 1"), EncounterKind::Grass), Method::Four, {}},
      {"Liptoo Chamber", *wildEncounter(Game::FireRed, place(Game::FireRed, "Liptoo Chamber"), EncounterKind::Grass), Method::One, {}},
      {"Viapois Chamber", *wildEncounter(Game::LeafGreen, place(Game::LeafGreen, "Viapos Chamber"), EncounterKind::Grass),
       Method::Two, {}},
  };
  for (const SearchCase& c : cases) {
    const Roller roller(c.encounter, c.method, c.lead, {});
    const auto generated = encounterRows(roller, 0, 0, 3000);
    for (const auto& r : generated) {
      // Invalid rows are included here: the backward step works from the IV draws alone and must
      // reach the start of any row the roller gives.
      const auto starts = rowStartsOf(roller, r.ivState);
      ASSERT_NE(std::find(starts.begin(), starts.end(), jumpAhead(0, r.advance)), starts.end()) << c.name << " " << r.advance;
    }
    // Both paths of the search, given a row's exact IVs, nature and gender,
    // find that row and give the same rows, after two initial seeds.
    SearchRequest request;
    // The second seed lies 700 draws along the first one's sequence, so their windows overlap. A
    // row at advance 1000 from seed 0 is also the row at advance 300 from the second seed, and
    // both paths must report it under each.
    request.initials = {0, jumpAhead(0, 700)};
    request.maxFrame = 3000;
    // Targets are taken at 150, 547, 944 and so on up to 2929. The rows start at advance 0, so the
    // index is also the advance, which the last check of the loop relies on.
    for (std::size_t at = 150; at < generated.size(); at += 397) {
      const EncounterRow& target = generated[at];
      if (!target.valid) continue;
      EncounterFilter filter;
      for (std::size_t k = 0; k < 6; ++k) {
        const int iv = static_cast<int>(target.ivs[static_cast<std::size_t>(kDisplayOrder[k])]);
        filter.ivs[k] = {iv, iv};
      }
      // natures is a bit mask with one bit for each nature, so nature 17 alone is 1 << 17.
      filter.natures = 1u << target.nature;
      filter.gender = target.gender;
      std::vector<std::vector<Found>> byPath;
      for (const SearchPath path : {SearchPath::Forward, SearchPath::FromIvs}) {
        // The next emplace_back may move the outer vector's elements, so this reference must not
        // be used beyond its own turn of the loop.
        std::vector<Found>& found = byPath.emplace_back();
        request.path = path;
        forEachFound(roller, filter, request, [&](const Found& f) { found.push_back(f); });
        // Sorting by seed and advance lets the two lists be compared index by index, whatever
        // order each path delivers its rows in.
        std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
          return std::tie(x.seed, x.row.advance) < std::tie(y.seed, y.row.advance);
        });
      }
      const auto fields = [](const Found& f) {
        const EncounterRow& r = f.row;
        return std::tuple(f.seed, r.advance, r.firstState, r.valid, r.slot, r.species, r.level, r.pid, r.nature,
                          r.gender, r.shiny, r.ivs, r.ivState);
      };
      ASSERT_EQ(byPath[0].size(), byPath[1].size()) << c.name << " frame " << at;
      for (std::size_t i = 0; i < byPath[0].size(); ++i)
        EXPECT_EQ(fields(byPath[0][i]), fields(byPath[1][i])) << c.name << " frame " << at;
      // Two paths that both missed the target would still agree with each other, so its presence
      // under seed 0 is checked separately.
      EXPECT_TRUE(std::any_of(byPath[1].begin(), byPath[1].end(),
                              [&](const Found& f) { return f.seed == 0 && f.row.advance == at; }))
          << c.name << " frame " << at;
    }
  }
}

TEST(Gba, SearchKeepsExactlyTheLowestFramesUpToTheLimit) {
  Encounter latias;
  latias.wild = false;
  latias.slotTable = {{380, 50, 50}};
  const Roller roller(latias, Method::One, {}, {});
  EncounterFilter any;
  SearchRequest request;
  request.initials = {kRubySapphireDryBattery, 0};
  // Both ends count, so two seeds with frames 0 to 2000 give 2 × 2001 = 4002 rows. The filter is
  // left open, so all of them match.
  request.maxFrame = 2000;
  std::vector<Found> every;
  request.path = SearchPath::Forward;
  forEachFound(roller, any, request, [&](const Found& f) { every.push_back(f); });
  // The lowest frame comes first and equal frames go by seed value, not by the order in initials,
  // where 0 is listed last.
  std::sort(every.begin(), every.end(), [](const Found& x, const Found& y) {
    return std::tie(x.row.advance, x.seed) < std::tie(y.row.advance, y.seed);
  });
  // A limit of 7 cuts through a tie: frames 0, 1 and 2 give two rows each, and the seventh is
  // frame 3 of seed 0 alone. 4002 fits exactly and must not count as cut, and 5000 leaves room to
  // spare.
  for (const std::size_t limit : {std::size_t{1}, std::size_t{7}, std::size_t{4002}, std::size_t{5000}}) {
    request.limit = limit;
    std::vector<Found> kept;
    const SearchSummary summary = searchFrames(roller, any, request, [&](const Found& f) { kept.push_back(f); });
    EXPECT_TRUE(summary.complete);
    EXPECT_EQ(summary.cut(), limit < 4002);
    // A walk forwards may stop counting once it can keep no more.
    EXPECT_EQ(summary.found == 4002u, !summary.moreFound) << limit;
    EXPECT_EQ(summary.moreFound, limit < 4002) << limit;
    ASSERT_EQ(kept.size(), std::min<std::size_t>(limit, 4002)) << limit;
    // The kept rows are not sorted here, so searchFrames itself has to hand them over in order.
    for (std::size_t i = 0; i < kept.size(); ++i) {
      EXPECT_EQ(kept[i].seed, every[i].seed) << limit << " row " << i;
      EXPECT_EQ(kept[i].row.advance, every[i].row.advance) << limit << " row " << i;
      EXPECT_EQ(kept[i].row.pid, every[i].row.pid) << limit << " row " << i;
    }
  }
}

TEST(Gba, SearchPlansTheCheaperPathAndStopsWhenCancelled) {
  Encounter zigzagoon;
  zigzagoon.wild = false;
  zigzagoon.slotTable = {{263, 5, 5}};
  const Roller roller(zigzagoon, Method::One, {}, {7191, 56808});
  EncounterFilter shinyAnyIvs;
  shinyAnyIvs.shinyOnly = true;
  SearchRequest fewFrames;
  fewFrames.maxFrame = 11476;
  // With the IVs left open, working back from them would mean 32^6, about 10^9, combinations,
  // against 11477 frames for a seed walked forwards.
  EXPECT_EQ(planSearch(roller, shinyAnyIvs, fewFrames).path, SearchPath::Forward);
  EncounterFilter narrow;
  narrow.ivs.fill({23, 31});
  narrow.natures = 1u << 13;
  SearchRequest wholeCycle;
  wholeCycle.maxFrame = 0xFFFFFFFFu;
  // Six ranges of nine values make 9^6 = 531441 IV sets, far fewer than the 2^32 frames of the
  // whole cycle.
  EXPECT_EQ(planSearch(roller, narrow, wholeCycle).path, SearchPath::FromIvs);

  // Every IV over the whole cycle: more rows than any limit, stopped by 中止.
  std::atomic<bool> cancel = true;
  SearchControl control;
  control.cancel = &cancel;
  std::size_t handed = 0;
  const SearchSummary summary =
      searchFrames(roller, EncounterFilter{}, wholeCycle, [&](const Found&) { ++handed; }, control);
  EXPECT_FALSE(summary.complete);
  // A cancelled search may still hand over some rows, but its summary must count exactly those.
  EXPECT_EQ(handed, summary.kept);
  EXPECT_LE(summary.kept, wholeCycle.limit);
}

}  // namespace
}  // namespace velmora::gen3
