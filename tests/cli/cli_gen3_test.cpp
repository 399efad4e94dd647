// velmora-cli's GBA subcommands: published frames, origins, clock seeds,
// IDs and wild rows through the command line, the search against wild3,
// bad usage.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cli_run.h"

namespace velmora {
namespace {

// Compares the whole of standard output for each command line, so a changed header, column order,
// digit width or final newline fails just as a wrong number does.
TEST(CliGba, FramesSeedsIdsAndRows) {
  // Several expected numbers can be checked by hand. 05A0 is 1440, the minutes of one day. The tsv
  // of 59774 and 0 is 59774 / 8 = 7471, and that of 16384 and 37787 is (16384 xor 37787) / 8 =
  // 54171 / 8 = 6771, both rounded down. PID 3C5ACFFA is 1012584442, which leaves 17 when divided
  // by 25, the index of れいせい, and being even it gives ability 0.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"frame", "EA55834D"}, "initial,frame\n00000000,475\n"},
      {{"frame", "40000000", "--origins", "--limit", "1"}, "initial,frame\n00001AA5,66861\n"},
      {{"frame", "3C5ACFFA", "--pid"}, "initial,seed,frame\n00000000,4718D1C0,1307696576\n00000000,D80B78FF,2651346653\n"},
      {{"rs-seed", "--date", "2000-01-01", "--time", "00:00"}, "seed\n05A0\n"},
      {{"ids3", "--game", "ruby", "--seed", "0", "--advances", "0-0"}, "advance,tid,sid,tsv\n0,59774,0,7471\n"},
      {{"ids3", "--game", "firered", "--tid", "16384", "--advances", "0-0"}, "advance,tid,sid,tsv\n0,16384,37787,6771\n"},
      {{"wild3", "1C71C71C", "--game", "emerald", "--method", "1", "--encounter", "land", "--location", "Route 111",
        "--advances", "0-0", "--tid", "12345", "--sid", "54321"},
       "frame,slot,level,species,pid,nature,ability,gender,shiny,hp,atk,def,spa,spd,spe\n"
       "0,3,21,328,3C5ACFFA,れいせい,0,M,0,12,31,4,27,8,20\n"},
      // Slot 0 of Liptoo Chamber is a C: the 67th PID pair is the first that shows it.
      {{"wild3", "0", "--game", "firered", "--method", "1", "--encounter", "land", "--location", "Liptoo Chamber",
        "--advances", "0-0"},
       "frame,slot,level,species,pid,nature,ability,gender,shiny,hp,atk,def,spa,spd,spe\n"
       "0,0,25,201,7BE7EBA6,おくびょう,0,-,-,20,30,10,29,1,9\n"},  // no trainer: the shiny column is "-"
  };
  for (const auto& [args, expected] : cases) {
    const CliRun r = cli(args);
    EXPECT_EQ(r.status, 0) << args[0] << ": " << r.err;
    EXPECT_EQ(r.out, expected) << args[0];
  }
  // The first case puts EA55834D 475 frames after 0. With --from the count starts at EA55834D
  // itself, and the initial column shows that state instead of 00000000.
  EXPECT_EQ(lines(cli({"frame", "7700E49D", "--from", "EA55834D"}).out)[1], "EA55834D,784");
  const auto times = lines(cli({"rs-times", "4000", "--year", "2009"}).out);
  // Seven times and the header. This has to be an ASSERT, since times[7] is read below and a
  // shorter list would be indexed past its end.
  ASSERT_EQ(times.size(), 8u);
  EXPECT_EQ(times[1], "2009-01-02,02:48");
  EXPECT_EQ(times[7], "2009-11-16,10:47");
}

TEST(CliGba, SearchRowsAreTheGeneratorsRowsAtTheirFrames) {
  // The options that search3 and wild3 share are written once, so both commands describe the same
  // encounter. The subcommand goes in at the front and what only one of them takes at the end.
  const std::vector<std::string> what = {"--game", "emerald", "--method", "2", "--encounter", "land",
                                         "--location", "Route 111", "--lead", "synchronize:ひかえめ"};
  auto search = what;
  search.insert(search.begin(), "search3");
  search.insert(search.end(), {"--ivs", "31/31/31/0-31/0-31/0-31", "--max-frame", "200000"});
  const CliRun found = cli(search);
  ASSERT_EQ(found.status, 0) << found.err;
  const auto rows = lines(found.out);
  // At least two rows are needed, or the check of the frame order would have nothing to compare.
  ASSERT_GT(rows.size(), 2u);
  EXPECT_EQ(rows[0], "initial,frame,slot,level,species,pid,nature,ability,gender,shiny,hp,atk,def,spa,spd,spe");
  long previous = -1;
  // Seven rows at most are checked, since each one costs a further run of the generator.
  for (std::size_t i = 1; i < rows.size() && i < 8; ++i) {
    // The initial state is eight hex digits and a comma, so the text from index 9 on is the frame
    // and the columns that wild3 prints too.
    const std::string rest = rows[i].substr(9);
    const std::string frame = rest.substr(0, rest.find(','));
    EXPECT_GT(std::stol(frame), previous);  // sorted by frame
    previous = std::stol(frame);
    auto generate = what;
    generate.insert(generate.begin(), {"wild3", rows[i].substr(0, 8)});
    // A range such as 475-475 holds one advance, so wild3 answers with its header and a single
    // row. The IV ranges are not passed on: the generator has to reach the searched values by
    // itself.
    generate.insert(generate.end(), {"--advances", frame + "-" + frame});
    const auto generated = lines(cli(generate).out);
    ASSERT_EQ(generated.size(), 2u);
    EXPECT_EQ(generated[1], rest);
  }
  // A limit keeps the lowest frames, in frame order, and says what it cut.
  search.insert(search.end(), {"--limit", "2"});
  const CliRun cut = cli(search);
  ASSERT_EQ(cut.status, 0) << cut.err;
  const auto kept = lines(cut.out);
  ASSERT_EQ(kept.size(), 3u);
  // The three-argument equal reads as many lines of rows as kept has: the header and the first two
  // rows of the search without a limit.
  EXPECT_TRUE(std::equal(kept.begin(), kept.end(), rows.begin()));
  // The count leaves out the header line. The notice goes to the error stream while the status
  // stays 0, so the CSV on standard output can still be parsed.
  EXPECT_EQ(cut.err, "velmora-cli search3: " + std::to_string(rows.size() - 1) +
                         " rows found; only the 2 with the lowest frames are printed (raise --limit for more)\n");
}

TEST(CliGba, GrassAndLandNameTheSameKindEverywhere) {
  // One GBA game and one Generation 4 game. Both streams are compared, so even a refusal has to
  // read the same whichever of the two words was typed.
  for (const std::string game : {"emerald", "platinum"}) {
    const CliRun grass = cli({"encounters", "--game", game, "--location", "Route 111", "--encounter", "grass"});
    const CliRun land = cli({"encounters", "--game", game, "--location", "Route 111", "--encounter", "land"});
    EXPECT_EQ(grass.out, land.out) << game;
    EXPECT_EQ(grass.err, land.err) << game;
  }
  const std::vector<std::string> wild = {"wild3", "0", "--game", "emerald", "--method", "1", "--location", "Route 111"};
  auto withKind = [&](const char* kind) {
    auto args = wild;
    args.insert(args.end(), {"--encounter", kind});
    return cli(args);
  };
  const CliRun land = withKind("land");
  // The run must have succeeded before the outputs are compared: two failed runs would both print
  // nothing and look equal.
  ASSERT_EQ(land.status, 0) << land.err;
  EXPECT_EQ(withKind("grass").out, land.out);
}

// egg3's rows are the core's held eggs paired with its pickups, in its
// columns; egg3-shiny's are the shiny ones of egg3's held eggs.
TEST(CliGba, EggRows) {
  // Three held advances are paired with one pickup advance. The PID, nature, ability and gender
  // change with the held advance, while the IVs stay the same because they come from the pickup.
  // An IV followed by a letter was inherited from that parent, so 0B is parent B's 0. The last egg
  // is M, as a ニドラン♀ can also have male young.
  EXPECT_EQ(cli({"egg3", "--game", "emerald", "--held-advances", "0-2", "--pickup-advances", "5-5", "--method", "normal",
                 "--parent-a", "31/31/31/31/31/31", "--parent-b", "0/0/0/0/0/0", "--species", "ニドラン♀", "--tid",
                 "12345", "--sid", "54321"}).out,
            "held_advance,pickup_advance,redraws,pid,nature,ability,gender,shiny,hp,atk,def,spa,spd,spe\n"
            "0,5,0,41C6618E,れいせい,0,F,0,12,22,24,0B,11,0B\n"
            "1,5,0,838C1693,ひかえめ,1,F,0,12,22,24,0B,11,0B\n"
            "2,5,0,C553CFB9,れいせい,1,M,0,12,22,24,0B,11,0B\n");
  // Two held advances are asked for but one row is expected: advance 1 yields no egg, and the
  // pairing prints nothing for it. Here 31A is parent A's 31, and the shiny column is "-" because
  // no trainer was given.
  EXPECT_EQ(cli({"egg3", "--game", "ruby", "--held-seed", "0", "--held-advances", "0-1", "--pickup-seed", "0",
                 "--pickup-advances", "5-5", "--method", "mixed", "--parent-a", "31/31/31/31/31/31", "--parent-b",
                 "0/0/0/0/0/0"}).out,
            "held_advance,pickup_advance,redraws,pid,nature,ability,gender,shiny,hp,atk,def,spa,spd,spe\n"
            "0,5,0,E2CCE97F,おくびょう,1,M,-,5,30,0B,0B,31A,27\n");
  const auto shiny = lines(cli({"egg3-shiny", "--game", "emerald", "--held-advances", "0-20000", "--redraws", "0-2",
                                "--tid", "12345", "--sid", "54321"}).out);
  ASSERT_GT(shiny.size(), 1u);
  EXPECT_EQ(shiny[0], "held_advance,redraws,pid,nature,ability,gender");
  // Splits at commas. An empty cell in the middle is kept, but getline reports nothing after a
  // final comma, so an empty last cell would be dropped.
  const auto cells = [](const std::string& line) {
    std::vector<std::string> f;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, ',');) f.push_back(cell);
    return f;
  };
  const auto found = cells(shiny[1]);  // held_advance,redraws,pid,...
  // Narrowing the held advance, the redraw count and the pickup advance to one value each leaves
  // the header and one egg, the one that egg3-shiny reported.
  const auto egg = lines(cli({"egg3", "--game", "emerald", "--held-advances", found[0] + "-" + found[0], "--redraws",
                              found[1] + "-" + found[1], "--pickup-advances", "0-0", "--method", "normal", "--parent-a",
                              "31/31/31/31/31/31", "--parent-b", "0/0/0/0/0/0", "--tid", "12345", "--sid", "54321"}).out);
  ASSERT_EQ(egg.size(), 2u);
  // The PID is cell 3 here and cell 2 in egg3-shiny, because egg3 has a pickup_advance column in
  // between.
  EXPECT_EQ(cells(egg[1])[3], found[2]);
  EXPECT_EQ(cells(egg[1])[7], "1");
}

TEST(CliGba, BadUsageNamesTheArgument) {
  // A complete egg3 command line. For Ruby, Sapphire and Emerald an appended option is then the
  // one thing to refuse; for FireRed the line is refused as it stands, for want of a seed.
  const auto egg = [](const char* game) {
    return std::vector<std::string>{"egg3", "--game", game, "--held-advances", "0-9", "--pickup-advances", "0-9",
                                    "--method", "normal", "--parent-a", "31/31/31/31/31/31", "--parent-b",
                                    "0/0/0/0/0/0"};
  };
  const std::vector<std::string> wild = {"wild3", "0", "--game", "emerald", "--method", "1"};
  // Takes the base by value, so wild and the egg lines can be extended again and again without one
  // case leaking into the next.
  const auto with = [](std::vector<std::string> base, std::vector<std::string> more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
  };
  // The second half is text that the error message must contain: mostly the option's name, and a
  // longer piece where the reason matters too. Seeds are read as hex, so 10000 is 65536, the first
  // value that no longer fits 16 bits.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"frame", "xyz"}, "TARGET"},
      {{"frame", "0", "--from", "1", "--origins"}, "--from"},
      {{"rs-seed", "--date", "2000-02-30", "--time", "00:00"}, "--date"},
      {{"rs-times", "10000", "--year", "2000"}, "SEED"},
      {{"wild3", "0", "--game", "diamond", "--method", "1", "--encounter", "land", "--location", "Route 101"}, "--game"},
      {with(wild, {"--encounter", "field", "--location", "Route 101"}), "--encounter"},
      {{"wild3", "0", "--game", "emerald", "--method", "3", "--encounter", "land", "--location", "Route 101"}, "--method"},
      {with(wild, {"--encounter", "land"}), "--location"},
      {with(wild, {"--encounter", "rock-smash", "--slots", "74:10,74:10,74:10,74:10,74:10"}), "--rock-rate"},
      {{"wild3", "0", "--game", "firered", "--method", "1", "--encounter", "rock-smash", "--slots",
        "74:10,74:10,74:10,74:10,74:10", "--rock-rate", "20"}, "--rock-rate"},
      {with(wild, {"--encounter", "land", "--location", "Route 101", "--route119", "on"}), "--route119"},
      {with(wild, {"--encounter", "super-rod", "--location", "Route 110", "--route119", "on"}), "--route119"},
      {with(wild, {"--encounter", "land", "--location", "Route 101", "--safari"}), "--safari"},
      {with(wild, {"--encounter", "land", "--location", "Route 101", "--lead", "keen-eye"}), "--lead"},
      {with(wild, {"--encounter", "land", "--slots", "261:12"}), "--slots"},
      {{"ids3", "--game", "ruby", "--tid", "5"}, "--seed"},
      {{"ids3", "--game", "emerald", "--seed", "5"}, "--tid"},
      {{"ids3", "--game", "ruby", "--seed", "10000"}, "--seed"},
      {{"search3", "--game", "firered", "--method", "1", "--species", "1", "--ivs", "31/31/31/31/31/31"}, "--initial"},
      {{"search3", "--game", "emerald", "--method", "1", "--species", "1", "--ivs", "31/31/31/31/31/31", "--shiny"},
       "--tid"},
      // Eggs: options of the other games, parents that cannot breed, the finder outside Emerald.
      {with(egg("ruby"), {"--redraws", "0-1"}), "--redraws"},
      {with(egg("ruby"), {"--calibration", "20"}), "--calibration"},
      {with(egg("ruby"), {"--everstone", "ようき"}), "--everstone"},
      {with(egg("emerald"), {"--held-seed", "5"}), "--held-seed"},
      // One rule for a GBA initial seed: Ruby/Sapphire 16 bits, FireRed/LeafGreen given.
      {with(egg("ruby"), {"--held-seed", "FFFFFFFF"}), "--held-seed: Ruby/Sapphire seeds have 16 bits"},
      {with(egg("sapphire"), {"--pickup-seed", "10000"}), "--pickup-seed: Ruby/Sapphire seeds have 16 bits"},
      {egg("firered"), "--held-seed: FireRed and LeafGreen need their initial seed"},
      {with(egg("emerald"), {"--species", "0"}), "1 to 386"},
      {with(egg("emerald"), {"--species", "Turtwig"}), "not in these games"},
      {with(egg("emerald"), {"--pickup-seed", "5"}), "--pickup-seed"},
      {{"egg3", "--game", "emerald", "--held-advances", "0-9", "--pickup-advances", "0-9", "--method", "mixed",
        "--parent-a", "31/31/31/31/31/31", "--parent-b", "0/0/0/0/0/0"}, "--method"},
      {with(egg("emerald"), {"--compatibility", "60"}), "--compatibility"},
      {with(egg("emerald"), {"--species", "Mewtwo"}), "--species"},
      {with(egg("emerald"), {"--species", "Lucario"}), "--species"},
      {with(egg("emerald"), {"--species", "Snorlax", "--incense"}), "--incense"},
      {with(egg("emerald"), {"--shiny"}), "--shiny"},
      {{"egg3-shiny", "--game", "ruby", "--held-advances", "0-9", "--tid", "1", "--sid", "2"}, "--game"},
      {{"egg3-shiny", "--game", "emerald", "--held-advances", "0-9"}, "--tid"},
  };
  for (const auto& [args, named] : cases) {
    const CliRun r = cli(args);
    // Bad usage has its own status, 2. Standard output must stay empty, and the message must be
    // exactly one line, which the count of newlines checks.
    EXPECT_EQ(r.status, 2) << named;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
  }
  // Ruby/Sapphire's default seed is the dry battery's everywhere, and a repeated seed is one seed.
  EXPECT_EQ(cli(with(egg("ruby"), {})).out, cli(with(egg("ruby"), {"--held-seed", "5A0", "--pickup-seed", "5A0"})).out);
  const std::vector<std::string> mew = {"search3", "--game", "ruby", "--method", "1", "--species", "Mew", "--ivs",
                                        "20-31/20-31/20-31/20-31/20-31/20-31", "--max-frame", "200000"};
  const CliRun twice = cli(with(mew, {"--initial", "5A0,0,5A0"}));
  ASSERT_EQ(twice.status, 0) << twice.err;
  // Without this the comparison below could pass on two outputs that hold nothing but a header.
  EXPECT_GT(lines(twice.out).size(), 1u);
  EXPECT_EQ(twice.out, cli(with(mew, {"--initial", "5A0,0"})).out);
  EXPECT_EQ(cli(mew).out, cli(with(mew, {"--initial", "5A0"})).out);
  // A lead outside Emerald changes no draw: refused, not ignored.
  const CliRun lead = cli({"wild3", "0", "--game", "ruby", "--method", "1", "--encounter", "land", "--location",
                           "Route 101", "--lead", "pressure", "--advances", "0-0"});
  EXPECT_EQ(lead.status, 2);
  // The start of the message is compared, not just some part of it, so the program and subcommand
  // prefix is fixed here as well.
  EXPECT_TRUE(lead.err.starts_with("velmora-cli wild3: --lead: only in Emerald")) << lead.err;
}

}  // namespace
}  // namespace velmora
