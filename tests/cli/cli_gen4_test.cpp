// velmora-cli's Generation 4 encounter subcommands: typed slots against the
// data layer's, the search's rows against the generator's, bad usage.
#include <gtest/gtest.h>

#include <set>

#include <functional>

#include <algorithm>
#include <sstream>

#include "cli/cli_driver.h"
#include "cli_run.h"
#include "core/traits.h"

namespace velmora {
namespace {

// The cells of a CSV line.
std::vector<std::string> fields(const std::string& line) {
  // An empty cell between two commas is kept as an empty string, which the tests need to address
  // columns by index. A final comma adds no cell, so a row whose last column is empty comes back
  // one cell short.
  std::vector<std::string> f;
  std::istringstream row(line);
  for (std::string cell; std::getline(row, cell, ',');) f.push_back(cell);
  return f;
}

// Platinum's Route 222 by day, typed out.
const std::string kRoute222Grass = "125:39,419:40,125:41,441:38,278:38,81:39,404:38,404:40,279:40,82:41,279:40,82:41";

TEST(CliGen4, TypedSlotsGiveThePlacesRows) {
  // Advances 100-400 include both ends, which makes 301 rows; with the header that is the 302
  // lines expected below.
  const std::vector<std::string> common = {"wild4", "1A2B3C4D", "--game", "platinum", "--encounter", "grass",
                                           "--lead", "synchronize:ようき", "--advances", "100-400"};
  auto byPlace = common, bySlots = common;
  byPlace.insert(byPlace.end(), {"--location", "Route 222"});
  // The twelve entries are species:level in slot order, so the slot column can agree as well as
  // the species. As byPlace gives no time of day, the outputs match only if a place without --time
  // uses its day table.
  bySlots.insert(bySlots.end(), {"--slots", kRoute222Grass});
  const CliRun a = cli(byPlace), b = cli(bySlots);
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
  const auto rows = lines(a.out);
  ASSERT_EQ(rows.size(), 302u);
  EXPECT_EQ(rows[0],
            "advance,valid,slot,species,level,pid,nature,ability,gender,shiny,hp,atk,def,spa,spd,spe,hidden_power,power,"
            "item,call");
  // The first row carries the first advance asked for, 100, and not 0: the column counts from the
  // seed and not from the start of the range.
  EXPECT_TRUE(rows[1].starts_with("100,1,")) << rows[1];
  // Chatot's band in Diamond/Pearl/Platinum, Elm's letter in HeartGold/SoulSilver.
  const auto hg = lines(cli({"static4", "0", "--game", "heartgold", "--species", "143", "--advances", "0-2"}).out);
  ASSERT_EQ(hg.size(), 4u);
  EXPECT_EQ(hg[0], "advance,pid,nature,ability,gender,shiny,hp,atk,def,spa,spd,spe,hidden_power,power,call");
  // The call is the last column and a single letter in this game, so the last character of the row
  // is enough.
  for (std::size_t i = 1; i < hg.size(); ++i) EXPECT_NE(std::string("EKP").find(hg[i].back()), std::string::npos);
  // Here the call can have two letters, such as ML, so the cell is cut out at the last comma
  // instead.
  const std::string last = rows.back().substr(rows.back().rfind(',') + 1);
  EXPECT_TRUE(last == "L" || last == "ML" || last == "M" || last == "MH" || last == "H") << last;
}

// Rows worked out by hand from the draws (advance n's first draw is the
// seed stepped n + 1 times): Platinum's old rod bites at 25 whatever the
// area (the draw gives 31 of 100: no bite); the contest's slot 4 is
// Butterfree, 12-15 (r mod 100 = 34, level draw 15); Pressure raises HeartGold
// Route 6's slot 5 (r mod 100 = 78) and keeps it as the slot shown;
// Shuckle holds Berry Juice in both slots, so always, whatever the item draw.
TEST(CliGen4, RowsAsTheGamesMakeThem) {
  // A case fixes only the columns that were worked out. An empty item means that the item column
  // is not looked at.
  struct Case {
    std::vector<std::string> args;
    std::string start;  // the row's first columns: advance,valid,slot,species,level
    std::string item = "";
  };
  // Each start ends in a comma, so a level of 15 cannot be matched by a longer number. The Cute
  // Charm row can be checked from its PID: 00000015 is 21, which is the index of おとなしい; it is odd,
  // hence ability 1; and it is low enough to make species 14 female, as a male lead requires.
  const Case cases[] = {
      {{"wild4", "D1745D14", "--game", "platinum", "--encounter", "old-rod", "--location", "Route 222", "--advances", "2-2"},
       "2,0,"},
      {{"wild4", "E1E1E1E1", "--game", "heartgold", "--encounter", "bug-contest", "--location", "National Park",
        "--advances", "0-0"},
       "0,1,4,12,15,"},
      // Cute Charm makes a contest creature once, with no re-roll for an IV of 31 (the game: PID 00000015).
      {{"wild4", "5A8DAEE5", "--game", "soulsilver", "--encounter", "bug-contest", "--slots",
        "14:23-24,144:43-44,144:45-65,14:24-34,144:44,54:48-58,144:44,144:44-64,43:5,144:44", "--lead", "cute-charm-m",
        "--advances", "1-1"},
       "1,1,0,14,24,00000015,おとなしい,1,F,-,23,6,10,5,16,7,"},
      {{"wild4", "4B4B4B4B", "--game", "heartgold", "--encounter", "grass", "--location", "Route 6", "--lead", "pressure",
        "--advances", "0-0"},
       "0,1,5,16,14,"},
      {{"wild4", "C3C3C3C3", "--game", "heartgold", "--encounter", "rock-smash", "--location", "Cianwood City",
        "--lead", "arena-trap", "--advances", "2-2"},
       "2,1,", "Berry Juice"},
  };
  for (const Case& c : cases) {
    const CliRun r = cli(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = lines(r.out);
    // One advance was asked for, so a header and one row must come back before rows[1] may be
    // read.
    ASSERT_EQ(rows.size(), 2u) << c.args[1];
    EXPECT_EQ(rows[1].substr(0, c.start.size()), c.start) << c.args[1] << ": " << rows[1];
    // The item is the last column but one. Cutting off the call first lets the item be found as
    // the text after the last remaining comma.
    const std::string withoutCall = rows[1].substr(0, rows[1].rfind(','));
    if (!c.item.empty()) {
      EXPECT_EQ(withoutCall.substr(withoutCall.rfind(',') + 1), c.item) << rows[1];
    }
  }
}

// The list names each creature's method; the rows follow it, and --method
// changes it.
TEST(CliGen4, StationaryListAndMethods) {
  const auto list = lines(cli({"static4", "--list", "--game", "diamond"}).out);
  // The searches below look for whole lines, so species, Japanese name, level and method have to
  // agree together. The bound only makes sure that a real list was printed.
  ASSERT_GT(list.size(), 20u);
  EXPECT_EQ(list[0], "category,species,name_ja,level,method");
  EXPECT_NE(std::find(list.begin(), list.end(), "egg,490,マナフィ,1,1"), list.end());
  EXPECT_NE(std::find(list.begin(), list.end(), "legendary,483,ディアルガ,47,j"), list.end());
  const auto soul = lines(cli({"static4", "--list", "--game", "soulsilver"}).out);
  EXPECT_NE(std::find(soul.begin(), soul.end(), "legendary,249,ルギア,45,k"), soul.end());
  EXPECT_NE(std::find(soul.begin(), soul.end(), "game-corner,27,サンド,15,1"), soul.end());
  // Seed 0's advance 0: Method 1 takes draws 1-4 (PID E97E0000); J its nature first.
  const auto row = [](std::vector<std::string> more) {
    // Runs one advance of seed 0 and returns its PID, the second column. The at(1) throws when a
    // command was refused and printed no row, where an index would read past the end.
    std::vector<std::string> args = {"static4", "0", "--game", "diamond", "--advances", "0-0"};
    args.insert(args.end(), more.begin(), more.end());
    return fields(lines(cli(args).out).at(1))[1];
  };
  // The generator's first two draws from seed 0 are 0000 and E97E. Method 1 puts the first in the
  // low half of the PID and the second in the high half, which gives E97E0000. The species plays
  // no part in that, so 152 gets the same PID once --method 1 is set.
  EXPECT_EQ(row({"--species", "490"}), "E97E0000");
  EXPECT_NE(row({"--species", "490", "--method", "j"}), "E97E0000");
  EXPECT_EQ(row({"--species", "152", "--method", "1"}), "E97E0000");
  // The Manaphy egg of seed 0 at advance 9152 is shiny for 12345/54321; hatched, its PID is re-rolled once.
  const auto manaphy = [](std::vector<std::string> more) {
    // Returns all the cells: 1 is the PID, 2 the nature and 5 the shiny flag.
    std::vector<std::string> args = {"static4", "0", "--game", "platinum", "--species", "490", "--tid", "12345",
                                      "--sid", "54321", "--advances", "9152-9152"};
    args.insert(args.end(), more.begin(), more.end());
    return fields(lines(cli(args).out).at(1));
  };
  // 5A5E xor BE54 is E40A, and 12345 xor 54321 is E408. The two differ by 2, which is below 8, so
  // this PID is shiny for the trainer.
  EXPECT_EQ(manaphy({})[1], "5A5EBE54");
  const auto hatched = manaphy({"--hatched"});
  // After the re-roll FF88 xor 0B25 is F4AD, and with E408 that gives 10A5, far above 7: the shiny
  // egg hatches into a creature that is not shiny. The PID leaves 4 when divided by 25, which is
  // やんちゃ.
  EXPECT_EQ(hatched[1], "FF880B25");
  EXPECT_EQ(hatched[2], "やんちゃ");
  EXPECT_EQ(hatched[5], "0");
}

// Honey trees, the radar and Mystery Gift, on rows worked from the decompiled games.
TEST(CliGen4, HoneyRadarAndGifts) {
  const auto trees = lines(cli({"honey-trees", "--tid", "12345", "--sid", "54321"}).out);
  // A header and 21 trees. The trees are numbered from 0, so tree 2 is at index 3.
  ASSERT_EQ(trees.size(), 22u);
  EXPECT_EQ(trees[3], "2,Route 206,206番道路,1");
  // At advance 0 nothing comes to the tree: the group is "-" and slot and species are empty, but
  // the shake value is still printed.
  EXPECT_EQ(cli({"honey-slather", "0", "--game", "platinum", "--tree", "Route 205 South", "--advances", "0-4"}).out,
            "advance,group,slot,species,shakes\n0,-,,,91\n1,A,2,412,19\n2,A,3,420,55\n3,B,1,420,88\n4,A,0,415,68\n");
  // Seed 0's first shiny patches are a published case's Gyarados catches' IVs and natures
  // (here a Zubat of Iron Island's grass: a species half male, half female like Gyarados).
  const auto radar = lines(cli({"wild4", "0", "--game", "platinum", "--encounter", "radar", "--location", "Iron Island (1F)",
                                "--species", "41", "--level", "30", "--shiny-patch", "--tid", "12345", "--sid", "54321",
                                "--advances", "0-1"}).out);
  ASSERT_EQ(radar.size(), 3u);
  // The row is compared up to the hidden power type. The slot cell is empty, because the species
  // was given by name and not drawn from a table. For the PID, B786 xor 5388 is E40E, 6 away from
  // the trainer's E408, so it is shiny.
  EXPECT_EQ(radar[1].substr(0, radar[1].find(",ほのお")), "0,1,,41,30,B7865388,せっかち,0,M,1,7,29,18,14,23,22");
  // The shiny test ignores the low three bits of the xor, so PIDs can tell the SID only to a
  // multiple of 8. B786 xor 5388 xor 12345 is D437, and 4DC9 xor A9C6 xor 12345 is D436; both
  // round down to D430, which is 54320. The trainer's 54321 lies in that group of eight.
  EXPECT_EQ(cli({"chained-sid", "--tid", "12345", "--pids", "B7865388,4DC9A9C6"}).out, "sid\n54320\n");
  // From the three Gyarados catches alone: one SID left.
  EXPECT_EQ(cli({"chained-sid", "--tid", "12345", "--species", "130", "--catch", "7/29/18/14/23/22:せっかち:0:M", "--catch",
                 "22/14/23/11/4/24:ずぶとい:0:M", "--catch", "24/11/4/29/9/6:なまいき:1:M"}).out,
            "sid\n54320\n");
  // Each row takes two draws of five-bit IVs, lowest bits first. At advance 0 they are 0000 and
  // E97E: the first gives 0, 0, 0, and the second gives 30, 11, 26 for spe, spa, spd, since speed
  // is packed first. The call is the first draw modulo 3 as E, K, P: 0 gives E, and at advance 1
  // 59774 leaves 2, hence P.
  EXPECT_EQ(cli({"event4", "0", "--game", "heartgold", "--advances", "0-2"}).out,
            "advance,hp,atk,def,spa,spd,spe,hidden_power,power,call\n0,0,0,0,11,26,30,じめん,65,E\n"
            "1,30,11,26,19,20,17,ゴースト,44,P\n2,17,19,20,13,12,16,いわ,31,E\n");
  // The 45 characters are the header's 32, the 12 of the centre patch and the first digit of the
  // next row, which shows that ring 1 follows ring 0.
  EXPECT_EQ(cli({"radar-patches", "0", "--chain", "40", "--grass", "01"}).out.substr(0, 45),
            "ring,x,z,active,continues,shiny\n0,0,0,1,1,0\n1");
  // The searches find the generators' rows.
  const auto honey = lines(cli({"search4", "--game", "platinum", "--encounter", "honey-tree", "--species", "446",
                                "--ivs", "28-31/28-31/28-31/28-31/28-31/28-31", "--advances", "0-3000", "--delays",
                                "680-680"}).out);
  ASSERT_GT(honey.size(), 1u);
  // As in the other searches, eight hex digits of seed and a comma come before the generator's own
  // columns, and the first of these is the advance.
  const std::string seed = honey[1].substr(0, 8), rest = honey[1].substr(9);
  const std::string advance = rest.substr(0, rest.find(','));
  // The IV ranges and delays belong to the search alone. The generator is given the seed, the
  // tree's species and the one advance, and has to print the same cells.
  EXPECT_EQ(lines(cli({"wild4", seed, "--game", "platinum", "--encounter", "honey-tree", "--species", "446",
                       "--advances", advance + "-" + advance}).out)[1],
            rest);
  const auto gifts = lines(cli({"event4", "--search", "--game", "diamond", "--ivs", "31/31/31/0-31/0-31/0-31",
                                "--advances", "0-500", "--delays", "600-700"}).out);
  // Guards the index that follows: an empty search result has only its header, and gifts[1] would
  // not exist.
  ASSERT_GT(gifts.size(), 1u);
  const std::string giftSeed = gifts[1].substr(0, 8), giftRest = gifts[1].substr(9);
  const std::string giftAdvance = giftRest.substr(0, giftRest.find(','));
  EXPECT_EQ(lines(cli({"event4", giftSeed, "--game", "diamond", "--advances", giftAdvance + "-" + giftAdvance}).out)[1],
            giftRest);
}

TEST(CliGen4, EverySearchRowIsTheGeneratorsRowAtItsSeedAndAdvance) {
  // Keeping the shared options in one list means that the search and its generator cannot drift
  // apart in game, place, lead or method.
  struct Case {
    std::vector<std::string> what;  // the encounter options shared by search4 and wild4/static4
    const char* generator;
  };
  // The cases vary what changes the order or the use of the draws: two kinds of Cute Charm lead, a
  // Synchronize lead given by number, a species given by its Japanese name, and creatures made by
  // Method 1 by default or by option.
  const Case cases[] = {
      {{"--game", "platinum", "--encounter", "surf", "--location", "Route 222", "--lead", "cute-charm-f"}, "wild4"},
      {{"--game", "soulsilver", "--encounter", "headbutt", "--location", "Route 6", "--lead", "synchronize:3"}, "wild4"},
      {{"--game", "heartgold", "--species", "カビゴン", "--lead", "cute-charm-m"}, "static4"},
      {{"--game", "platinum", "--species", "490"}, "static4"},
      {{"--game", "soulsilver", "--species", "143", "--method", "1"}, "static4"},
  };
  for (const Case& c : cases) {
    auto search = c.what;
    search.insert(search.begin(), "search4");
    // The IV ranges and natures are filters for the search. They are not in c.what, so the
    // generator runs unfiltered and its row shows what the seed really makes.
    search.insert(search.end(), {"--ivs", "31/31/31/31/0-31/31", "--advances", "0-3000", "--nature", "ようき,おくびょう"});
    const CliRun found = cli(search);
    ASSERT_EQ(found.status, 0) << found.err;
    const auto rows = lines(found.out);
    ASSERT_GT(rows.size(), 1u) << c.generator;
    // Five rows at most for each case, as each one means a new run of the generator.
    for (std::size_t i = 1; i < rows.size() && i < 6; ++i) {
      const std::string seed = rows[i].substr(0, 8);
      const std::string rest = rows[i].substr(9);  // advance and the generator's columns
      const std::string advance = rest.substr(0, rest.find(','));
      auto generate = c.what;
      generate.insert(generate.begin(), {c.generator, seed});
      generate.insert(generate.end(), {"--advances", advance + "-" + advance});
      const auto generated = lines(cli(generate).out);
      ASSERT_EQ(generated.size(), 2u);
      EXPECT_EQ(generated[1], rest) << c.generator;
      // The commas on both sides make the name match a whole cell. The generator was never told
      // the natures, so this checks the search's filter on its own.
      EXPECT_TRUE(rest.find(",ようき,") != std::string::npos || rest.find(",おくびょう,") != std::string::npos) << rest;
    }
  }
}

TEST(CliGen4, EggsHeldPickedUpAndFoundShiny) {
  // Advance 0 of seed 0 is the twister's first output.
  const auto held = lines(cli({"egg4-held", "0", "--game", "diamond", "--advances", "0-0"}).out);
  // The first 32-bit output of the Mersenne Twister seeded with 0 is 8C7F0AAC, and it is used as
  // the PID unchanged. The 0 after it is the number of re-rolls.
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[0], "advance,pid,rerolls,nature,ability,gender,species,shiny");
  EXPECT_TRUE(held[1].starts_with("0,8C7F0AAC,0,")) << held[1];
  EXPECT_TRUE(held[1].ends_with(",,-")) << held[1];  // no species given; no trainer, so no shiny column
  // With IDs the flag can be worked out: 8C7F xor 0AAC is 86D3, and xor 1 xor 2 makes it 86D0,
  // which is not below 8, so the cell is 0 and no longer "-".
  const auto forTrainer = lines(cli({"egg4-held", "0", "--game", "diamond", "--advances", "0-0", "--tid", "1", "--sid", "2"}).out);
  EXPECT_TRUE(forTrainer.at(1).ends_with(",,0")) << forTrainer.at(1);

  const auto picked = lines(cli({"egg4-pickup", "0", "--game", "heartgold", "--parent-a", "31/31/31/31/31/31",
                                 "--parent-b", "0/0/0/0/0/0", "--advances", "0-50"}).out);
  // Advances 0 to 50 are 51 rows, and the header makes 52.
  ASSERT_EQ(picked.size(), 52u);
  EXPECT_EQ(picked[0], "advance,hp,atk,def,spa,spd,spe,inherited,call");
  for (std::size_t i = 1; i < picked.size(); ++i) {
    std::vector<std::string> f;
    std::istringstream row(picked[i]);
    for (std::string cell; std::getline(row, cell, ',');) f.push_back(cell);
    // The loop below reads f[7] and its six letters, so a row with missing cells has to stop the
    // test here.
    ASSERT_EQ(f.size(), 9u);
    // The inherited column has one character per stat: A, B, or "-" for a stat of the egg's own.
    // Three dashes among six leave three inherited stats, so no stat was chosen twice.
    EXPECT_EQ(std::count(f[7].begin(), f[7].end(), '-'), 3) << picked[i];  // three distinct stats
    for (std::size_t s = 0; s < 6; ++s) {
      // The parents are all 31 and all 0, so an inherited stat shows at once which parent it came
      // from. For a dash the cell is compared with itself, because its value is free. Letter s
      // belongs to column 1 + s, after the advance.
      const std::string expected = f[7][s] == 'A' ? "31" : f[7][s] == 'B' ? "0" : f[1 + s];
      EXPECT_EQ(f[1 + s], expected) << picked[i];
    }
  }

  // Each shiny egg found is the held egg of its seed and advance.
  const CliRun shiny = cli({"egg4-shiny", "--tid", "12345", "--sid", "54321", "--masuda", "--date", "2010-04-01",
                            "--time", "09:30", "--delays", "600-700", "--advances", "0-20"});
  ASSERT_EQ(shiny.status, 0) << shiny.err;
  const auto found = lines(shiny.out);
  // The loop would pass without checking anything if the search came back with only a header.
  ASSERT_GT(found.size(), 1u);
  EXPECT_EQ(found[0], "date,time,delay,seed,advance,pid,nature,rerolls");
  for (std::size_t i = 1; i < found.size() && i < 5; ++i) {
    std::vector<std::string> f;
    std::istringstream row(found[i]);
    for (std::string cell; std::getline(row, cell, ',');) f.push_back(cell);
    // The seed and advance of the found row, cells 3 and 4, are handed to egg4-held with the same
    // trainer and --masuda; without that option the re-rolls, and so the PID, could differ.
    const auto again = lines(cli({"egg4-held", f[3], "--game", "platinum", "--masuda", "--tid", "12345", "--sid",
                                  "54321", "--advances", f[4] + "-" + f[4]}).out);
    ASSERT_EQ(again.size(), 2u);
    // The two commands order their columns differently: the search prints nature and then rerolls,
    // egg4-held rerolls and then nature, so cells 7 and 6 change places here.
    EXPECT_TRUE(again[1].starts_with(f[4] + "," + f[5] + "," + f[7] + "," + f[6] + ",")) << again[1];
    EXPECT_TRUE(again[1].ends_with(",1")) << again[1];
  }
}

// The minute searches print the rows egg4-held and egg4-pickup give for the
// seed and advances of each row.
TEST(CliGen4, EggMinuteSearchesAgreeWithTheGenerators) {
  // Each result joins a held egg and a pickup that share one seed, while their advances are
  // independent: 0-30 for the first and 0-10 for the second. That is why a row can be split and
  // each part checked by its own command.
  const CliRun pairs = cli({"egg4-search", "--game", "soulsilver", "--date", "2010-04-01", "--time", "09:30", "--delays",
                            "600-900", "--masuda", "--tid", "12345", "--sid", "54321", "--shiny", "--species", "Pikachu",
                            "--parent-a", "31/31/31/31/31/31", "--parent-b", "0/0/0/0/0/0", "--held-advances", "0-30",
                            "--pickup-advances", "0-10", "--ivs", "20-31/0-31/0-31/0-31/0-31/20-31"});
  ASSERT_EQ(pairs.status, 0) << pairs.err;
  const auto found = lines(pairs.out);
  ASSERT_GT(found.size(), 2u);
  EXPECT_EQ(found[0], "date,time,delay,seed,held_advance,pid,rerolls,nature,ability,gender,species,shiny,"
                      "pickup_advance,hp,atk,def,spa,spd,spe,inherited,call");
  const auto cells = [](const std::string& line) {
    std::vector<std::string> f;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, ',');) f.push_back(cell);
    return f;
  };
  // Puts cells from up to but not including to back into CSV text, so that part of a search row
  // can be compared with a whole generator row.
  const auto joined = [](const std::vector<std::string>& f, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t k = from; k < to; ++k) out += (k > from ? "," : "") + f[k];
    return out;
  };
  for (std::size_t i = 1; i < found.size() && i < 4; ++i) {
    const auto f = cells(found[i]);
    const auto held = lines(cli({"egg4-held", f[3], "--game", "soulsilver", "--masuda", "--tid", "12345", "--sid", "54321",
                                 "--species", "Pikachu", "--advances", f[4] + "-" + f[4]}).out);
    ASSERT_EQ(held.size(), 2u);
    // Cells 4 to 11 are the eight columns of egg4-held, from the advance to the shiny flag. Date,
    // time, delay and seed come before them and are the search's own.
    EXPECT_EQ(held[1], joined(f, 4, 12));
    const auto picked = lines(cli({"egg4-pickup", f[3], "--game", "soulsilver", "--parent-a", "31/31/31/31/31/31",
                                   "--parent-b", "0/0/0/0/0/0", "--advances", f[12] + "-" + f[12]}).out);
    ASSERT_EQ(picked.size(), 2u);
    // From cell 12 to the end come the nine columns of egg4-pickup, starting with its own advance.
    EXPECT_EQ(picked[1], joined(f, 12, f.size()));
    EXPECT_EQ(f[11], "1");
  }
  // This search has no held egg, so the pickup's columns begin at cell 4, right after the seed,
  // and the seed is again cell 3.
  const CliRun pickups = cli({"egg4-pickup-search", "--game", "diamond", "--date", "2010-04-01", "--time", "09:30",
                              "--delays", "600-650", "--parent-a", "31/31/31/31/31/31", "--parent-b", "0/0/0/0/0/0",
                              "--ivs", "31/31/31/0-31/0-31/31"});
  ASSERT_EQ(pickups.status, 0) << pickups.err;
  const auto rows = lines(pickups.out);
  ASSERT_GT(rows.size(), 1u);
  EXPECT_EQ(rows[0], "date,time,delay,seed,advance,hp,atk,def,spa,spd,spe,inherited,call");
  const auto f = cells(rows[1]);
  const auto picked = lines(cli({"egg4-pickup", f[3], "--game", "diamond", "--parent-a", "31/31/31/31/31/31",
                                 "--parent-b", "0/0/0/0/0/0", "--advances", f[4] + "-" + f[4]}).out);
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_EQ(picked[1], joined(f, 4, f.size()));
}

// The window's egg filters, on the command line: each keeps exactly the
// unfiltered rows that have what it asks for.
TEST(CliGen4, EggFiltersKeepTheRowsThatMatch) {
  // The unfiltered run is the reference. The filters are applied to its rows here in the test, and
  // the program's filtered output has to be the same list.
  const std::vector<std::string> held = {"egg4-held", "0", "--game", "platinum", "--masuda", "--tid", "12345",
                                         "--sid", "54321", "--species", "ニドラン♀", "--advances", "0-3000"};
  const auto all = lines(cli(held).out);
  // The predicate gets the split row and decides from its cells: 3 is the nature, 4 the ability, 5
  // the gender and 7 the shiny flag.
  struct Case {
    std::vector<std::string> options;
    std::function<bool(const std::vector<std::string>&)> keeps;
  };
  const Case cases[] = {
      {{"--shiny"}, [](const auto& f) { return f[7] == "1"; }},
      {{"--gender", "F", "--ability", "1"}, [](const auto& f) { return f[5] == "F" && f[4] == "1"; }},
      {{"--nature", "ようき,おくびょう"}, [](const auto& f) { return f[3] == "ようき" || f[3] == "おくびょう"; }},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = held;
    args.insert(args.end(), c.options.begin(), c.options.end());
    // The header is kept whatever the filter, so the expected list starts with it.
    std::vector<std::string> expected{all[0]};
    for (std::size_t i = 1; i < all.size(); ++i)
      if (c.keeps(fields(all[i]))) expected.push_back(all[i]);
    // A filter that matched nothing would make both lists a lone header and prove nothing. The
    // comparison after it covers order and content, so a row that is lost, added, moved or altered
    // fails.
    ASSERT_GT(expected.size(), 1u) << c.options[0];
    EXPECT_EQ(lines(cli(args).out), expected) << c.options[0];
  }

  const std::vector<std::string> pickup = {"egg4-pickup", "0", "--game", "diamond", "--parent-a", "31/31/31/31/31/31",
                                           "--parent-b", "0/0/0/0/0/0", "--advances", "0-2000"};
  const auto picked = lines(cli(pickup).out);
  std::vector<std::string> args = pickup;
  // The two filters must hold together. A range of 0-31 excludes nothing, so only HP and Speed are
  // really bound by the IVs.
  args.insert(args.end(), {"--ivs", "31/0-31/0-31/0-31/0-31/31", "--hidden-power", "こおり"});
  const auto kept = lines(cli(args).out);
  std::vector<std::string> expected{picked[0]};
  for (std::size_t i = 1; i < picked.size(); ++i) {
    const auto f = fields(picked[i]);
    Ivs ivs{};
    // The columns are printed in display order, but hiddenPowerTypeIndex reads ivs in the order of
    // the Ivs type. kDisplayOrder[k] is the place of printed column k in it; filling ivs straight
    // through could mix up the stats and give another type.
    for (std::size_t k = 0; k < 6; ++k) ivs[static_cast<std::size_t>(kDisplayOrder[k])] = static_cast<u32>(std::stoi(f[1 + k]));
    // Cells 1 and 6 are HP and Speed. The type is computed from all six IVs, since the pickup rows
    // have no hidden power column to read it from.
    if (f[1] == "31" && f[6] == "31" && hiddenPowerTypeIndex(ivs) == static_cast<int>(hiddenPowerTypeNames.find("こおり"))) expected.push_back(picked[i]);
  }
  ASSERT_GT(expected.size(), 1u);
  EXPECT_EQ(kept, expected);
  // An unknown gender is a usage error, status 2, and not a filter that matches no row.
  EXPECT_EQ(cli({"egg4-held", "0", "--game", "diamond", "--gender", "X"}).status, 2);
  // The parent named gives its family's first stage; an incense baby only with the incense.
  const std::pair<std::vector<std::string>, std::string> parents[] = {
      {{"--species", "Raichu"}, "Pichu"}, {{"--species", "Wobbuffet"}, "Wobbuffet"},
      {{"--species", "Wobbuffet", "--incense"}, "Wynaut"}, {{"--species", "490"}, "Phione"}};
  // The parent may be given by English name or by number, and the species cell has the English
  // name of what hatches: 490 in, Phione out. The pair with Wobbuffet differs only by --incense.
  for (const auto& [options, egg] : parents) {
    std::vector<std::string> run = {"egg4-held", "0", "--game", "platinum", "--advances", "0-0"};
    run.insert(run.end(), options.begin(), options.end());
    const auto rows = lines(cli(run).out);
    ASSERT_EQ(rows.size(), 2u) << egg;
    EXPECT_EQ(fields(rows[1])[6], egg);
  }
  // Hidden Power has sixteen types, numbered 0 to 15, so 16 is the first number past the end.
  EXPECT_EQ(cli({"egg4-pickup", "0", "--game", "diamond", "--parent-a", "31/31/31/31/31/31", "--parent-b",
                 "0/0/0/0/0/0", "--hidden-power", "16"}).status, 2);
}

TEST(CliGen4, CallsRoamersAndTheirCalibration) {
  // The letters are the draws modulo 3 as E, K, P. From seed 0 they begin 0000, E97E, 5271, 31B0,
  // which leave 0, 2, 0, 0 and give EPEE. With roamers the string starts after the draws they use
  // up.
  EXPECT_EQ(cli({"calls", "0", "--count", "10"}).out, "skips,calls\n0,EPEEKKEKEK\n");
  EXPECT_EQ(cli({"calls", "1234", "--raikou", "0", "--entei", "0", "--lati", "0"}).out,
            "skips,calls\n3,KEKKPPEEKPPEPEPKEPPE\n");
  // With Raikou at 0 the first draw for this seed sends it to 42. Here it already stands on 42, so
  // that result is thrown away and the next draw sends it to 30. The rejected draw counts too:
  // three roamers, four skips.
  EXPECT_EQ(cli({"roamers", "1234", "--raikou", "42", "--entei", "0", "--lati", "0"}).out,
            "raikou,entei,lati,skips\n30,29,22,4\n");
  // With Entei alone the first draw is its own, the same 42 that Raikou gets when it goes first.
  // The cells of roamers that were not named stay empty.
  EXPECT_EQ(cli({"roamers", "1234", "--entei", "0"}).out, "raikou,entei,lati,skips\n,42,,1\n");
  // This moment and delay give seed 00001234. The top byte is month times day plus minutes plus
  // seconds, 140 + 57 + 59 = 256, which wraps to 00; the hour is 00; and the low half is the delay
  // plus the years since 2000, 4634 + 26 = 4660, which is 1234 in hex.
  const std::vector<std::string> target = {"calibrate", "--date", "2026-05-28", "--time", "00:57:59", "--delay", "4634"};
  auto hg = target;
  hg.insert(hg.end(), {"--game", "heartgold", "--raikou", "0", "--entei", "0", "--lati", "0", "--match", "KEKKP"});
  const auto rows = lines(cli(hg).out);
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], "date,time,delay,seed,skips,calls,raikou,entei,lati");
  // The row agrees with the single commands above: three skips and the same calls as for seed 1234
  // with the roamers at 0.
  EXPECT_NE(std::find(rows.begin(), rows.end(), "2026-05-28,00:57:59,4634,00001234,3,KEKKPPEEKPPEPEPKEPPE,42,30,17"),
            rows.end());
  // The comma in front ties the match to the start of the calls cell, so letters heard later in
  // the string do not count.
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_NE(rows[i].find(",KEKKP"), std::string::npos) << rows[i];
  // The labels are heard as the letters; Diamond, Pearl and Platinum keep their coin flips.
  auto labels = hg;
  // The value of --match is the last argument of hg, so replacing the last element changes just
  // that. In order the labels stand for K, E, K, K and P.
  labels.back() = "カントー進化カントーカントーポケルス";
  EXPECT_EQ(cli(labels).out, cli(hg).out);
  // Naming Platinum gives the same output as naming no game, so coin flips are what calibrate
  // lists by default.
  auto pt = target;
  pt.insert(pt.end(), {"--game", "platinum"});
  EXPECT_EQ(cli(pt).out, cli(target).out);
  EXPECT_TRUE(cli(pt).out.starts_with("date,time,delay,seed,flips\n"));
}

TEST(CliGen4, ASearchKeepsTheSeedsWhoseHourIsInTheTablesBand) {
  // Route 222's grass changes with the time: a seed's hour picks the table.
  const std::pair<const char*, std::set<int>> bands[] = {
      {"morning", {4, 5, 6, 7, 8, 9}},
      {"day", {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
      {"night", {20, 21, 22, 23, 0, 1, 2, 3}},
  };
  for (const auto& [band, hours] : bands) {
    // The search covers many seeds and is told the band only through --time. The wide IV ranges
    // and the 301 delays are there to find enough rows for each hour of the band to turn up.
    const CliRun r = cli({"search4", "--game", "platinum", "--encounter", "grass", "--location", "Route 222", "--time", band,
                          "--ivs", "28-31/28-31/28-31/28-31/28-31/28-31", "--advances", "0-200", "--delays", "600-900"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = lines(r.out);
    ASSERT_GT(rows.size(), 20u) << band;
    std::set<int> seen;
    // The second byte of a Generation 4 seed is the hour, so the digits at index 2 and 3 are read
    // as hex: 17 means 23 o'clock.
    for (std::size_t i = 1; i < rows.size(); ++i) seen.insert(std::stoi(rows[i].substr(2, 2), nullptr, 16));
    // Equality works both ways: an hour outside the band fails, and so does an hour of the band
    // that never came up. The three sets share no hour and add up to 24.
    EXPECT_EQ(seen, hours) << band;
  }
  // A place whose table keeps all day searches every hour.
  const CliRun cave = cli({"search4", "--game", "platinum", "--encounter", "surf", "--location", "Route 222", "--ivs",
                           "28-31/28-31/28-31/28-31/28-31/28-31", "--advances", "0-200", "--delays", "600-900"});
  std::set<int> all;
  // The header is told apart by its first letter, since a seed in hex digits cannot begin with i.
  for (const std::string& row : lines(cave.out))
    if (row[0] != 'i') all.insert(std::stoi(row.substr(2, 2), nullptr, 16));
  EXPECT_EQ(all.size(), 24u);
}

TEST(CliGen4, TheRoamersDrawsComeBeforeThePlayers) {
  // Raikou and Entei roaming: the first draws after loading are theirs.
  const std::vector<std::string> roamers = {"--raikou", "0", "--entei", "0"};
  const std::string skips = lines(cli({"roamers", "4B4B4B4B", "--raikou", "0", "--entei", "0"}).out).at(1);
  // Raikou goes to 31 and Entei to 30, the third roamer is not out, and two draws are used. The
  // row counts below depend on that 2.
  ASSERT_EQ(skips, "31,30,,2");
  std::vector<std::string> wild = {"wild4", "4B4B4B4B", "--game", "heartgold", "--encounter", "grass", "--location",
                                   "Route 6", "--advances", "0-5"};
  const auto all = lines(cli(wild).out);
  wild.insert(wild.end(), roamers.begin(), roamers.end());
  const CliRun withRoamers = cli(wild);
  ASSERT_EQ(withRoamers.status, 0);
  const auto kept = lines(withRoamers.out);
  // Advances 0-5 give six rows without roamers and four with them; the header is in both lists.
  ASSERT_EQ(kept.size(), all.size() - 2);  // advances 0 and 1 cannot be had
  // Index 1 is advance 0, so index 3 is advance 2. The row itself is unchanged: the roamers take
  // away the early advances but do not renumber or shift the later ones.
  EXPECT_EQ(kept[1], all[3]);
  EXPECT_NE(withRoamers.err.find("rows start at advance 2"), std::string::npos);
  // The search keeps only what the roamers leave: advance 0 of a seed is found without them, not with them.
  std::vector<std::string> search = {"search4", "--game", "heartgold", "--encounter", "grass", "--location", "Route 6",
                                     "--ivs", "25-31/25-31/25-31/25-31/25-31/25-31", "--advances", "0-3", "--delays",
                                     "600-700"};
  const auto free = lines(cli(search).out);
  search.insert(search.end(), roamers.begin(), roamers.end());
  const auto taken = lines(cli(search).out);
  // The same search with roamers must find fewer rows, which also shows that some of the free ones
  // lay at advances 0 or 1.
  ASSERT_GT(free.size(), taken.size());
  for (std::size_t i = 1; i < taken.size() && i < 60; ++i) {
    const std::string seed = taken[i].substr(0, 8);
    // stoi stops at the first comma, so it reads the advance and ignores the columns after it.
    const int advance = std::stoi(taken[i].substr(9));
    const std::string roamed = lines(cli({"roamers", seed, "--raikou", "0", "--entei", "0"}).out).at(1);
    // The last cell of the roamers row is the number of draws used. An advance equal to it is the
    // first one the player can have, hence GE and not GT.
    EXPECT_GE(advance, std::stoi(roamed.substr(roamed.rfind(',') + 1))) << taken[i];
  }
}

TEST(CliGen4, BadUsageNamesTheArgument) {
  // This base has neither --encounter nor --location, so a case can leave one out and expect it to
  // be named.
  const std::vector<std::string> wild = {"wild4", "0", "--game", "platinum"};
  const auto with = [](std::vector<std::string> base, std::vector<std::string> more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
  };
  // Where one option can be refused for several reasons, the expected text includes the reason, as
  // in "--masuda: needs --tid and --sid". Many cases sit just past a limit: an IV of 32, five IVs
  // where six are needed, two grass slots where there are twelve, a delay range of 9-1 that runs
  // backwards, or --sid without --tid.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"wild4", "0", "--game", "ruby", "--encounter", "grass", "--location", "Route 101"}, "--game"},
      {with(wild, {"--encounter", "grass"}), "--location"},
      {with(wild, {"--location", "Route 222"}), "--encounter"},
      {with(wild, {"--encounter", "grass", "--location", "Route 222", "--slots", kRoute222Grass}), "--location"},
      {with(wild, {"--encounter", "rock-smash", "--slots", "74:10-15,74:10-15", "--rate", "20"}), "--encounter"},
      {with(wild, {"--encounter", "grass", "--location", "Rute 222"}), "--location"},
      {{"wild4", "0", "--game", "heartgold", "--encounter", "grass", "--location", "813"}, "Safari Zone"},
      {with(wild, {"--encounter", "grass", "--slots", "125:39,419:40"}), "--slots"},
      {with(wild, {"--encounter", "grass", "--slots", "125:39-41,419:40,125:41,441:38,278:38,81:39,404:38,404:40,"
                                                     "279:40,82:41,279:40,82:41"}), "--slots"},
      {with(wild, {"--encounter", "old-rod", "--slots", "129:5-10,129:5-10,129:5-10,129:5-10,129:5-10"}), "--rate"},
      {with(wild, {"--encounter", "old-rod", "--slots", "0:5,129:5,129:5,129:5,129:5", "--rate", "25"}), "--slots"},
      {with(wild, {"--encounter", "grass", "--location", "Route 222", "--rate", "20"}), "--rate"},
      {with(wild, {"--encounter", "grass", "--location", "Route 222", "--feebas"}), "--feebas"},
      {with(wild, {"--encounter", "super-rod", "--location", "Route 222", "--feebas"}), "--feebas"},
      {with(wild, {"--encounter", "super-rod", "--location", "Route 222", "--rod-bonus", "20"}), "--rod-bonus"},
      {with(wild, {"--encounter", "grass", "--location", "Route 222", "--lead", "synchronize"}), "--lead"},
      {with(wild, {"--encounter", "grass", "--location", "Route 222", "--lead", "charm"}), "--lead"},
      {with(wild, {"--encounter", "grass", "--location", "Route 222", "--tid", "1"}), "--sid"},
      // What depends on the trainer's IDs is never worked out for 0/0.
      {{"egg4-held", "0", "--game", "diamond", "--masuda"}, "--masuda: needs --tid and --sid"},
      {{"egg4-held", "0", "--game", "diamond", "--shiny"}, "--shiny: needs --tid and --sid"},
      {{"search4", "--game", "platinum", "--encounter", "grass", "--location", "Route 222", "--ivs", "31/31/31/31/31/31",
        "--shiny"}, "--shiny: needs --tid and --sid"},
      {{"wild4", "0", "--game", "platinum", "--encounter", "radar", "--location", "Route 201", "--species", "Starly",
        "--level", "3", "--shiny-patch"}, "--shiny-patch: needs --tid and --sid"},
      // The radar and the honey trees take the species that can come there.
      {{"wild4", "0", "--game", "platinum", "--encounter", "radar", "--species", "Starly", "--level", "3"}, "--location"},
      {{"wild4", "0", "--game", "platinum", "--encounter", "radar", "--location", "Route 201", "--species", "Magikarp",
        "--level", "3"}, "Magikarp does not appear in Route 201's grass"},
      {{"search4", "--game", "platinum", "--encounter", "radar", "--location", "Route 201", "--species", "493",
        "--level", "100", "--ivs", "31/31/31/31/31/31"}, "--species: Arceus"},
      {{"wild4", "0", "--game", "platinum", "--encounter", "radar", "--location", "Route 201", "--species", "Starly",
        "--level", "30"}, "--level: Starly appears in Route 201's grass at levels 2-3"},
      {{"wild4", "0", "--game", "platinum", "--encounter", "honey-tree", "--species", "ピカチュウ"}, "comes to no honey tree"},
      {{"egg4-search", "--game", "diamond", "--date", "2010-01-01", "--time", "00:00", "--delays", "600-601",
        "--parent-a", "31/31/31/31/31/31", "--parent-b", "0/0/0/0/0/0", "--masuda"}, "--masuda: needs --tid and --sid"},
      // Options the game does not have.
      {{"wild4", "0", "--game", "heartgold", "--encounter", "grass", "--location", "Route 6", "--radar"}, "--radar"},
      {{"wild4", "0", "--game", "heartgold", "--encounter", "grass", "--location", "Route 6", "--dual-slot", "ruby"},
       "--dual-slot"},
      {with(wild, {"--encounter", "grass", "--location", "Route 222", "--radio", "hoenn"}), "--radio"},
      {{"encounters", "--game", "emerald", "--location", "Route 111", "--encounter", "land", "--swarm"}, "--swarm"},
      {with(wild, {"--encounter", "grass", "--slots", kRoute222Grass, "--rate", "20"}), "--rate"},
      {{"frame", "0", "--max-frame", "5"}, "--origins"},
      {{"frame", "0", "--limit", "3"}, "--origins"},
      {{"search3", "--game", "emerald", "--method", "1", "--species", "493", "--ivs", "31/31/31/31/31/31"}, "--species"},
      {{"search3", "--game", "ruby", "--method", "1", "--species", "380", "--ivs", "31/31/31/31/31/31", "--initial",
        "1FFFF"},
       "--initial"},
      {{"static4", "0", "--game", "diamond", "--species", "Pikachuu"}, "--species"},
      {{"static4", "0", "--game", "diamond"}, "--species"},
      {{"static4", "--game", "diamond", "--species", "490"}, "SEED"},
      {{"static4", "0", "--game", "diamond", "--species", "490", "--lead", "synchronize:3"}, "--lead"},
      {{"static4", "0", "--game", "diamond", "--species", "490", "--method", "k"}, "--method"},
      {{"static4", "0", "--game", "heartgold", "--species", "243", "--method", "j"}, "--method"},
      {{"static4", "0", "--game", "heartgold", "--species", "243", "--method", "2"}, "--method"},
      {{"static4", "0", "--game", "heartgold", "--list"}, "--list"},
      {{"wild4", "0", "--game", "heartgold", "--encounter", "honey-tree", "--species", "446"}, "--encounter"},
      {{"wild4", "0", "--game", "platinum", "--encounter", "honey-tree"}, "--species"},
      {{"wild4", "0", "--game", "platinum", "--encounter", "radar", "--species", "25"}, "--level"},
      {{"wild4", "0", "--game", "platinum", "--encounter", "honey-tree", "--species", "25", "--tree", "3"}, "--species"},
      {{"wild4", "0", "--game", "platinum", "--encounter", "honey-tree", "--species", "415", "--tree", "99"}, "--tree"},
      {{"wild4", "0", "--game", "platinum", "--encounter", "honey-tree", "--species", "415", "--chain", "3"}, "--chain"},
      {{"wild4", "0", "--game", "platinum", "--encounter", "grass", "--location", "Route 222", "--shiny-patch"},
       "--shiny-patch"},
      {{"honey-trees", "--sid", "3"}, "--tid"},
      {{"static4", "0", "--game", "platinum", "--species", "25", "--hatched", "--tid", "1", "--sid", "2"}, "--hatched"},
      {{"static4", "0", "--game", "platinum", "--species", "490", "--hatched"}, "--hatched"},
      {{"honey-slather", "0", "--game", "soulsilver", "--tree", "0"}, "--game"},
      {{"honey-slather", "0", "--game", "pearl", "--tree", "0", "--same-tree", "C"}, "--same-tree"},
      {{"radar-patches", "0", "--chain", "5", "--grass", "45"}, "--grass"},
      {{"radar-patches", "0"}, "--chain"},
      {{"chained-sid", "--tid", "1", "--pids", "xyz"}, "--pids"},
      {{"chained-sid", "--tid", "1"}, "--pids"},
      {{"chained-sid", "--tid", "1", "--catch", "7/29/18/14/23/22:せっかち:0:M"}, "--species"},
      {{"chained-sid", "--tid", "1", "--species", "130", "--catch", "7/29/18/14/23/22:せっかち:2:M"}, "--catch"},
      {{"event4", "--game", "diamond"}, "SEED"},
      {{"event4", "0", "--game", "diamond", "--ivs", "31/31/31/31/31/31"}, "--ivs"},
      {{"event4", "--search", "--game", "diamond"}, "--ivs"},
      {{"search4", "--game", "diamond", "--encounter", "grass", "--location", "Route 201", "--method", "1", "--ivs",
        "31/31/31/31/31/31"}, "--method"},
      {{"search4", "--game", "diamond", "--species", "1", "--ivs", "31/31/31/31/31/31", "--delays", "0-70000"},
       "--delays"},
      {{"search4", "--game", "diamond", "--species", "1", "--ivs", "31/31/31/31/31/31", "--nature", "ようき,x"},
       "--nature"},
      {{"search4", "--game", "diamond", "--species", "1", "--encounter", "grass", "--ivs", "31/31/31/31/31/31"},
       "--species"},
      {{"egg4-held", "0", "--game", "emerald"}, "--game"},
      {{"egg4-held", "0", "--game", "diamond", "--species", "Nidoran"}, "--species"},
      {{"egg4-held", "0", "--game", "diamond", "--sid", "5"}, "--tid"},
      {{"egg4-held", "0", "--game", "diamond", "--species", "Mewtwo"}, "--species"},
      {{"egg4-held", "0", "--game", "diamond", "--species", "Ditto"}, "--species"},
      {{"egg4-held", "0", "--game", "diamond", "--species", "Raichu", "--incense"}, "--incense"},
      {{"egg4-held", "0", "--game", "diamond", "--incense"}, "--incense"},
      {{"egg4-pickup", "0", "--game", "diamond", "--parent-a", "31/31/31/31/31", "--parent-b", "0/0/0/0/0/0"},
       "--parent-a"},
      {{"egg4-pickup", "0", "--game", "diamond", "--parent-a", "31/31/31/31/31/31", "--parent-b", "0/0/0/0/0/32"},
       "--parent-b"},
      {{"egg4-shiny", "--tid", "1", "--sid", "2", "--date", "2010-04-01", "--time", "09:30"}, "--delays"},
      {{"egg4-shiny", "--tid", "1", "--sid", "2", "--date", "2010-04-01", "--time", "09:30", "--delays", "9-1"},
       "--delays"},
      {{"egg4-shiny", "--tid", "1", "--date", "2010-04-01", "--time", "09:30", "--delays", "1-9"}, "--sid"},
      {{"egg4-search", "--game", "diamond", "--date", "2010-04-01", "--time", "09:30", "--delays", "1-9", "--parent-a",
        "31/31/31/31/31/31", "--parent-b", "0/0/0/0/0/0", "--shiny"}, "--shiny"},
      {{"egg4-search", "--game", "emerald", "--date", "2010-04-01", "--time", "09:30", "--delays", "1-9", "--parent-a",
        "31/31/31/31/31/31", "--parent-b", "0/0/0/0/0/0"}, "--game"},
      {{"egg4-pickup-search", "--game", "diamond", "--date", "2010-04-01", "--time", "09:30", "--parent-a",
        "31/31/31/31/31/31", "--parent-b", "0/0/0/0/0/0"}, "--delays"},
      {{"calls", "0", "--raikou", "40"}, "--raikou"},
      {{"roamers", "0", "--lati", "23"}, "--lati"},
      {{"calls", "0", "--count", "-1"}, "--count"},
      {{"calibrate", "--date", "2026-05-28", "--time", "00:57:59", "--delay", "4634", "--game", "soulsilver", "--flips",
        "5"}, "--flips"},
      {{"calibrate", "--date", "2026-05-28", "--time", "00:57:59", "--delay", "4634", "--game", "heartgold", "--match",
        "EKX"}, "--match"},
      {{"calibrate", "--date", "2026-05-28", "--time", "00:57:59", "--delay", "4634", "--game", "heartgold", "--calls",
        "2", "--match", "EKP"}, "--match"},
      {{"calibrate", "--date", "2026-05-28", "--time", "00:57:59", "--delay", "4634", "--entei", "0"}, "--entei"},
  };
  for (const auto& [args, named] : cases) {
    const CliRun r = cli(args);
    // The expectations do not stop the loop, so one run shows every case that fails. The status
    // must be 2 and standard output empty, so no header may be printed before the arguments have
    // been checked.
    EXPECT_EQ(r.status, 2) << named;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace velmora
