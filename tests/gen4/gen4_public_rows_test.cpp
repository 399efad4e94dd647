// Generation 4 rows against published test data of tools independent of
// Velmora: wild Method J/K rows with each lead, stationary Method 1/J/K rows,
// and the IVs of picked-up eggs. Each table cites its source; values are as
// published (IVs HP/Atk/Def/SpA/SpD/Spe, natures by the games' number).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/data/encounters.h"
#include "core/traits.h"
#include "gen4/area.h"
#include "gen4/egg.h"
#include "gen4/encounter.h"

namespace velmora::gen4 {
namespace {

using data::Game;

// "a/b/c/d/e/f" of IVs in IV-slot order, written HP/Atk/Def/SpA/SpD/Spe.
std::string ivText(const Ivs& ivs) {
  std::string out;
  for (std::size_t k = 0; k < 6; ++k) {
    if (k) out += '/';
    // kDisplayOrder[k] is the IV slot shown in place k. Slots run HP, Atk, Def, Spe, SpA, SpD, so
    // printing them straight through would put Speed fourth and every row with unequal last three
    // IVs would fail.
    out += std::to_string(ivs[static_cast<std::size_t>(kDisplayOrder[k])]);
  }
  return out;
}

std::string hex(u32 v) {
  // Eight hex digits and the terminating zero; a smaller buffer would make snprintf drop the last
  // digit.
  char text[9];
  std::snprintf(text, sizeof text, "%08X", v);
  return text;
}

Lead leadOf(const std::string& text) {
  // The number after the colon is the nature the lead carries. Only nature 0 is spelled out here,
  // so a row with another nature needs its own case.
  if (text == "synchronize:0") return {LeadKind::Synchronize, 0};
  // The lookup result is dereferenced at once, so each lead text in the tables must be an id that
  // leadKindOfId knows. The 0 only fills the nature field for these leads.
  return {*leadKindOfId(text, 4), 0};
}

// Admiral-Fish/PokeFinder Test/Gen4/wild4.json @ 7ff8847, cases
// generateMethodJ and generateMethodK (TID/SID 12345/54321; in
// HeartGold/SoulSilver's fishing cases a friendship bonus of 50, none here).
// Its Mt. Coronet case fishes on a Feebas tile (slot 5 is Feebas'). With
// Pressure it names the slot whose level the lead took; Velmora names the
// slot drawn, so the species and level are checked there, not the slot.
TEST(Gen4PublicRows, WildMethodJAndKWithEachLead) {
  // The rows fill these fields by position. Slot, species and level are neighbouring ints, so two
  // swapped values still compile and only show up as failed expectations.
  struct Row {
    Game game;
    const char* place;
    data::EncounterKind kind;
    // Turned into a Lead by leadOf, and also compared as text to leave out the slot check.
    const char* lead;
    u32 seed;
    std::uint32_t advance;
    int slot, species, level;
    u32 pid;
    // Always the PID modulo 25, yet stored and checked by itself: 0x59B36E13 is 1504931347, which
    // leaves 22.
    int nature;
    const char* ivs;
    // False occurs only in rod rows. Every other field of such a row is still compared, so the
    // generator has to fill in a creature even when the row is not valid.
    bool valid;
  };
  using K = data::EncounterKind;
  const Game pt = Game::Platinum, hg = Game::HeartGold;
  // Rows come in pairs, advances 0 and 1 of one seed. A Cute Charm that fires gives a tiny PID, a
  // multiple of 25 plus the nature: 0x9D is 157 = 150 + 7. The next row, 0x77D77198, is an
  // ordinary PID, so there the lead did not fire. The first Route 6 row has the PID and IVs of
  // methodk/no_lead at advance 1 in the stationary table below: the slot uses up the first draw,
  // so the nature comes from the second.
  const Row rows[] = {
      {pt, "Route 222", K::Grass, "none", 0x1745D174, 0, 4, 278, 38, 0x59B36E13, 22, "27/23/6/31/22/19", true},
      {pt, "Route 222", K::Grass, "none", 0x1745D174, 1, 8, 279, 40, 0x994CD673, 8, "2/25/14/6/11/10", true},
      {pt, "Route 222", K::Grass, "compound-eyes", 0x2E8BA2E8, 0, 1, 419, 40, 0xA7C9F112, 22, "24/11/9/5/16/24", true},
      {pt, "Route 222", K::Grass, "compound-eyes", 0x2E8BA2E8, 1, 8, 279, 40, 0x57411037, 8, "26/2/21/2/4/24", true},
      {pt, "Route 222", K::Grass, "cute-charm-f", 0x45D1745C, 0, 8, 279, 40, 0x0000009D, 7, "27/27/31/30/14/0", true},
      {pt, "Route 222", K::Grass, "cute-charm-f", 0x45D1745C, 1, 7, 404, 40, 0x77D77198, 24, "3/0/18/7/8/23", true},
      {pt, "Route 222", K::Grass, "magnet-pull", 0x5D1745D0, 0, 7, 404, 40, 0x394319B7, 7, "18/30/14/17/17/14", true},
      {pt, "Route 222", K::Grass, "magnet-pull", 0x5D1745D0, 1, 1, 419, 40, 0x0B4058A5, 23, "22/5/16/10/7/29", true},
      {pt, "Route 222", K::Grass, "pressure", 0x745D1744, 0, 2, 125, 41, 0x26FA29B2, 7, "17/2/19/7/23/27", true},
      {pt, "Route 222", K::Grass, "pressure", 0x745D1744, 1, 7, 404, 40, 0x413A18C7, 21, "23/23/17/30/6/3", true},
      {pt, "Route 222", K::Grass, "static", 0x8BA2E8B8, 0, 7, 404, 40, 0x07655F8B, 7, "23/8/27/12/3/23", true},
      {pt, "Route 222", K::Grass, "static", 0x8BA2E8B8, 1, 1, 419, 40, 0x0DCB9474, 20, "14/9/7/9/26/8", true},
      {pt, "Route 222", K::Grass, "synchronize:0", 0xA2E8BA2C, 0, 2, 125, 41, 0xCF5002E4, 7, "29/23/4/17/15/7", true},
      {pt, "Route 222", K::Grass, "synchronize:0", 0xA2E8BA2C, 1, 7, 404, 40, 0xE00EF92B, 0, "14/19/25/26/26/18", true},
      {pt, "Route 222", K::Surf, "none", 0xBA2E8BA0, 0, 0, 72, 37, 0xE2C22C5D, 7, "2/2/8/23/4/23", true},
      {pt, "Route 222", K::Surf, "none", 0xBA2E8BA0, 1, 1, 278, 34, 0x3A676BD5, 16, "3/9/2/30/12/8", true},
      {pt, "Route 222", K::OldRod, "none", 0xD1745D14, 0, 1, 129, 6, 0xD316B5EC, 15, "13/22/11/20/23/19", false},
      {pt, "Route 222", K::OldRod, "none", 0xD1745D14, 1, 0, 129, 6, 0x954F8821, 2, "0/18/18/19/4/4", false},
      {pt, "Route 222", K::GoodRod, "none", 0xE8BA2E88, 0, 2, 129, 17, 0x62DFE143, 13, "26/1/5/27/23/26", true},
      {pt, "Route 222", K::GoodRod, "none", 0xE8BA2E88, 1, 0, 129, 20, 0x5A68B98F, 12, "20/2/12/31/7/13", false},
      {pt, "Route 222", K::SuperRod, "none", 0xFFFFFFFC, 0, 2, 130, 50, 0xA9F990FE, 11, "21/18/13/10/29/4", false},
      {pt, "Route 222", K::SuperRod, "none", 0xFFFFFFFC, 1, 0, 130, 37, 0xCF904DD5, 21, "30/2/24/4/3/18", false},
      {pt, "Mt. Coronet (B1F)", K::SuperRod, "none", 0xFFFFFFFC, 0, 5, 349, 17, 0xCF904DD5, 21, "30/2/24/4/3/18", false},
      {pt, "Mt. Coronet (B1F)", K::SuperRod, "none", 0xFFFFFFFC, 1, 1, 340, 30, 0x816347B9, 14, "12/29/18/22/18/27", false},
      {hg, "Route 6", K::Grass, "none", 0x00000000, 0, 0, 16, 13, 0x3080375D, 24, "28/3/16/7/18/27", true},
      {hg, "Route 6", K::Grass, "none", 0x00000000, 1, 5, 16, 14, 0xFC3367DB, 5, "12/25/27/2/31/30", true},
      {hg, "Route 6", K::Grass, "compound-eyes", 0x0F0F0F0F, 0, 3, 69, 13, 0xF683E178, 22, "4/20/7/3/29/20", true},
      {hg, "Route 6", K::Grass, "compound-eyes", 0x0F0F0F0F, 1, 5, 16, 14, 0x23E6E3A8, 20, "23/29/20/31/18/15", true},
      {hg, "Route 6", K::Grass, "cute-charm-f", 0x2D2D2D2D, 0, 0, 16, 13, 0x000000A6, 16, "8/1/0/24/15/7", true},
      {hg, "Route 6", K::Grass, "cute-charm-f", 0x2D2D2D2D, 1, 2, 16, 13, 0x0000009E, 8, "7/24/15/30/5/3", true},
      {hg, "Route 6", K::Grass, "magnet-pull", 0x3C3C3C3C, 0, 7, 81, 15, 0xF40FAACE, 20, "29/1/27/24/21/0", true},
      {hg, "Route 6", K::Grass, "magnet-pull", 0x3C3C3C3C, 1, 9, 63, 14, 0x93007536, 8, "2/21/16/15/1/9", true},
      {hg, "Route 6", K::Grass, "pressure", 0x4B4B4B4B, 0, 5, 16, 14, 0x0BFB5D50, 0, "30/29/20/17/5/8", true},
      {hg, "Route 6", K::Grass, "pressure", 0x4B4B4B4B, 1, 4, 16, 14, 0x3CF763D5, 9, "13/14/25/23/13/2", true},
      {hg, "Route 6", K::Grass, "static", 0x5A5A5A5A, 0, 7, 81, 15, 0xBD2BD15A, 16, "5/11/22/8/5/21", true},
      {hg, "Route 6", K::Grass, "static", 0x5A5A5A5A, 1, 8, 63, 12, 0xB9F1EECE, 20, "7/6/2/6/8/17", true},
      {hg, "Route 6", K::Grass, "synchronize:0", 0x69696969, 0, 2, 16, 13, 0x695E5803, 20, "18/9/0/2/16/7", true},
      {hg, "Route 6", K::Grass, "synchronize:0", 0x69696969, 1, 5, 16, 14, 0x1180CA9E, 0, "20/18/16/30/14/20", true},
      {hg, "Route 6", K::Surf, "none", 0x78787878, 0, 2, 55, 10, 0x53C174D6, 11, "0/18/2/29/20/1", true},
      {hg, "Route 6", K::Surf, "none", 0x78787878, 1, 0, 54, 10, 0xB35139AE, 21, "9/24/25/5/19/22", true},
  };
  for (const Row& r : rows) {
    const auto place = data::findPlace(r.game, r.place);
    // ASSERT leaves the whole test here, since the place is dereferenced below; the rows after it
    // are then not checked. The EXPECTs further down let the loop go on.
    ASSERT_TRUE(place) << r.place;
    // Derived from the place, as the row has no column for it. Without the flag the Mt. Coronet
    // row at advance 0 could not give species 349 in slot 5.
    const bool feebasTile = hasFeebasTiles(r.game, place->number);
    const auto encounter = wildEncounter(r.game, place->number, r.kind, {}, feebasTile);
    ASSERT_TRUE(encounter) << r.place;
    const Roller roller(*encounter, leadOf(r.lead), {12345, 54321});
    // Both ends of the advance range are inclusive, so equal bounds ask for exactly one row, found
    // at index 0.
    const EncounterRow got = encounterRows(roller, r.seed, r.advance, r.advance).at(0);
    const std::string what = std::string(r.place) + " " + r.lead + " " + hex(r.seed) + " advance " + std::to_string(r.advance);
    EXPECT_EQ(got.valid, r.valid) << what;
    // Made a std::string so that the text is compared; two const char* would compare addresses.
    if (std::string(r.lead) != "pressure") {
      EXPECT_EQ(got.slot, r.slot) << what;
    }
    EXPECT_EQ(got.species, r.species) << what;
    EXPECT_EQ(got.level, r.level) << what;
    // Compared as hex text, so a failure prints the PID the way the table writes it.
    EXPECT_EQ(hex(got.pid), hex(r.pid)) << what;
    EXPECT_EQ(got.nature, r.nature) << what;
    EXPECT_EQ(ivText(got.ivs), r.ivs) << what;
  }
}

// zaksabeast/PokemonRNGGuides rng_tools/src/generators/gen4/stationary/
// generator/test_data/<file> @ 0fc47c1 (TID/SID 1234/5678).
TEST(Gen4PublicRows, StationaryMethod1JAndK) {
  struct Row {
    // Used only to label a failure; nothing is read from this path.
    const char* file;
    Game game;
    // True gives a PID straight from two draws, low half first; false goes through the game's
    // nature draw and lead.
    bool methodOne;
    int species;
    const char* lead;
    // Counted from seed 0, which the loop passes for every row, hence no seed column.
    std::uint32_t advance;
    u32 pid;
    int nature;
    const char* ivs;
  };
  const Game d = Game::Diamond, hg = Game::HeartGold;
  // From seed 0 the draws begin 0, 0xE97E, 0x5271. Method 1 at advance 0 joins the first two to
  // 0xE97E0000. At advance 1 without a lead, J divides, 59774 / 2622 = 22, while K takes the
  // remainder, 59774 % 25 = 24. With Cute Charm, 0xE97E fires the lead and 0x5271 (21105) gives
  // nature 8 in J and 5 in K. No PID is drawn then, so the IVs equal Method 1's at advance 1.
  // Species 479 is genderless: the lead takes no draw, and its rows match no_lead.
  const Row rows[] = {
      {"method1/base.txt", d, true, 387, "none", 0, 0xE97E0000, 14, "17/19/20/13/12/16"},
      {"method1/base.txt", d, true, 387, "none", 1, 0x5271E97E, 4, "16/13/12/18/3/2"},
      {"method1/initial_advances.txt", d, true, 387, "none", 200, 0xA63B530E, 17, "22/2/27/5/27/20"},
      {"method1/initial_advances.txt", d, true, 387, "none", 201, 0x6C56A63B, 4, "20/5/27/22/17/4"},
      {"method1/initial_advances_with_offset.txt", d, true, 387, "none", 210, 0x1C480D04, 22, "17/26/20/30/13/4"},
      {"method1/initial_advances_with_offset.txt", d, true, 387, "none", 211, 0x53511C48, 9, "4/30/13/5/0/20"},
      {"methodj/no_lead.txt", d, false, 425, "none", 0, 0xD3C5AA89, 0, "10/31/16/22/0/25"},
      {"methodj/no_lead.txt", d, false, 425, "none", 1, 0xC84840C4, 22, "17/30/15/5/14/22"},
      {"methodj/sync_hardy.txt", d, false, 425, "synchronize:0", 0, 0xD3C5AA89, 0, "10/31/16/22/0/25"},
      {"methodj/sync_hardy.txt", d, false, 425, "synchronize:0", 1, 0xB7A2A7C4, 8, "21/2/10/2/7/28"},
      {"methodj/cute_charm_male.txt", d, false, 425, "cute-charm-m", 0, 0xC84840C4, 22, "17/30/15/5/14/22"},
      {"methodj/cute_charm_male.txt", d, false, 425, "cute-charm-m", 1, 0x00000008, 8, "16/13/12/18/3/2"},
      {"methodj/cute_charm_female.txt", d, false, 425, "cute-charm-f", 0, 0xC84840C4, 22, "17/30/15/5/14/22"},
      {"methodj/cute_charm_female.txt", d, false, 425, "cute-charm-f", 1, 0x0000009E, 8, "16/13/12/18/3/2"},
      {"methodj/cute_charm_genderless.txt", d, false, 479, "cute-charm-f", 0, 0xD3C5AA89, 0, "10/31/16/22/0/25"},
      {"methodj/cute_charm_genderless.txt", d, false, 479, "cute-charm-f", 1, 0xC84840C4, 22, "17/30/15/5/14/22"},
      {"methodk/no_lead.txt", hg, false, 143, "none", 0, 0xD3C5AA89, 0, "10/31/16/22/0/25"},
      {"methodk/no_lead.txt", hg, false, 143, "none", 1, 0x3080375D, 24, "28/3/16/7/18/27"},
      {"methodk/sync_hardy.txt", hg, false, 143, "synchronize:0", 0, 0xD3C5AA89, 0, "10/31/16/22/0/25"},
      {"methodk/sync_hardy.txt", hg, false, 143, "synchronize:0", 1, 0x31B05271, 0, "2/18/3/22/24/12"},
      {"methodk/cute_charm_male.txt", hg, false, 143, "cute-charm-m", 0, 0x3080375D, 24, "28/3/16/7/18/27"},
      {"methodk/cute_charm_male.txt", hg, false, 143, "cute-charm-m", 1, 0x00000005, 5, "16/13/12/18/3/2"},
      {"methodk/cute_charm_female.txt", hg, false, 143, "cute-charm-f", 0, 0x3080375D, 24, "28/3/16/7/18/27"},
      {"methodk/cute_charm_female.txt", hg, false, 143, "cute-charm-f", 1, 0x00000037, 5, "16/13/12/18/3/2"},
  };
  for (const Row& r : rows) {
    // The game decides between J and K when methodOne is false. These IDs differ from the wild
    // test's and belong to this source.
    const Roller roller(stationaryEncounter(r.game, r.species, 0, r.methodOne), leadOf(r.lead), {1234, 5678});
    const EncounterRow got = encounterRows(roller, 0, r.advance, r.advance).at(0);
    const std::string what = std::string(r.file) + " advance " + std::to_string(r.advance);
    EXPECT_EQ(hex(got.pid), hex(r.pid)) << what;
    EXPECT_EQ(got.nature, r.nature) << what;
    EXPECT_EQ(ivText(got.ivs), r.ivs) << what;
  }
}

// Admiral-Fish/PokeFinder Test/Gen4/egg4.json @ 7ff8847, generate cases
// (Bulbasaur, Nidoran, Illumise, Masuda or not: the same pickups). Both
// parents 31 everywhere; inheritance 0 random, 1 parent A, 2 parent B.
TEST(Gen4PublicRows, PickedUpEggs) {
  struct Row {
    Method method;
    std::uint32_t advance;
    // Slots that are not inherited keep the egg's own IVs, which are the same for J and K at one
    // advance: SpD is 26 at advance 0 in both.
    const char* ivs;
    // Three slots are inherited in each row, and each of them reads 31 in the IVs.
    const char* inheritance;
  };
  const Row rows[] = {
      {Method::J, 0, "0/31/0/31/26/31", "0/2/0/2/0/1"},  {Method::J, 1, "31/31/26/31/20/17", "2/2/0/2/0/0"},
      {Method::J, 2, "17/31/20/31/12/31", "0/2/0/2/0/1"}, {Method::K, 0, "31/0/0/31/26/31", "2/0/0/2/0/1"},
      {Method::K, 1, "31/31/26/31/20/17", "2/2/0/2/0/0"}, {Method::K, 2, "31/19/31/31/12/16", "2/0/1/2/0/0"},
  };
  // With both parents at 31 the IVs show that a slot was inherited but not from whom, so the
  // inheritance text is checked as well.
  const Ivs parents{31, 31, 31, 31, 31, 31};
  for (const Row& r : rows) {
    const PickedUpEgg egg = pickedUpEggs(0, r.advance, r.advance, r.method, parents, parents).at(0);
    std::string inheritance;
    for (std::size_t k = 0; k < 6; ++k) {
      // The same reordering as in ivText, so that place k of both strings means the same stat.
      const Inherited from = egg.from[static_cast<std::size_t>(kDisplayOrder[k])];
      if (k) inheritance += '/';
      // Anything that is neither A nor B is written 0, the egg's own random IV.
      inheritance += from == Inherited::A ? '1' : from == Inherited::B ? '2' : '0';
    }
    // The label only tells J from everything else, which is enough while the table holds just J
    // and K.
    const std::string what = std::string(r.method == Method::J ? "Diamond" : "HeartGold") + " advance " + std::to_string(r.advance);
    EXPECT_EQ(ivText(egg.ivs), r.ivs) << what;
    EXPECT_EQ(inheritance, r.inheritance) << what;
  }
}

}  // namespace
}  // namespace velmora::gen4
