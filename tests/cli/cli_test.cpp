/*
 * Runs the velmora command line inside the test process and checks its exit status, standard
 * output and standard error. Status 0 is success, including a search that finds nothing; 2 is bad
 * usage, which leaves standard output empty; 1 is an error box or a failed write. Tables of
 * argument lists feed cli(), which captures both streams, while cliInto() replaces the output with
 * a FailingBuffer that refuses bytes. Outside Windows some tests also start the built binary
 * through a shell, to see its real exit status, its bytes and its behaviour on a full disk or a
 * closed pipe.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "cli/cli_driver.h"
#include "cli_run.h"
#include "timer/timer_phases.h"
#include "version.h"

namespace velmora {
namespace {

// Actions run in the order given, so the fields are filled before the click and printed after it.
// The six values pack into 3a70598a five bits each, from the lowest: HP 10, Atk 12, Def 22, Agi 0,
// SAtk 7, SDef 29. Selection 15 comes back as the nature, since 84EA0B71 modulo 25 is 15, and its
// low byte 0x71 is the 113 printed.
TEST(Cli, Step1FromTheCommandLine) {
  const CliRun r = cli({"--set", "ListHP=10", "--set", "ListAtk=12", "--set", "ListDef=22", "--set", "ListSAtk=7",
                     "--set", "ListSDef=29", "--set", "ListAgi=0", "--select", "ListIVNature=15", "--click",
                     "Button19", "--print", "ListMemo", "--print", "ListSeed"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "ListMemo\nIVs 3a70598a , 0F\n"
            "候補1 = 2684AD1F , 性格 = 84EA0B71 ひかえめ, 特性値 = 2 性別値 = 113\n" +
                std::string(60, '-') + "\n0x2684AD1F\n");
  EXPECT_EQ(r.err, "");
}

// The first click fails on "abc", so Edit1 still shows 0x3FFFFFFF, six values of 31. The actions
// after it still run: HP 0 then clears the low five bits, giving 0x3FFFFFE0. The status stays 1
// although the second click succeeds.
TEST(Cli, AnErrorBoxEndsOnlyItsHandler) {
  const CliRun r = cli({"--set", "GIVHP=abc", "--click", "Button15", "--print", "Edit1", "--set", "GIVHP=0", "--click",
                     "Button15", "--print", "Edit1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "[error] 'abc' は整数ではありません.\n");
  EXPECT_EQ(r.out, "0x3FFFFFFF\n0x3FFFFFE0\n");
}

// A fixed clock makes the date fields predictable. ListSync is set by its text and NatureList by
// its index, and both print as text; a check box prints as 1 or 0, and ticking Check4 leaves
// Check5 at 0.
TEST(Cli, ClockSelectionsAndCheckBoxes) {
  const CliRun r = cli({"--now", "2009-12-31 23:59:59", "--print", "Edityy", "--print", "Editmm", "--print", "Editss",
                     "--set", "ListSync=ひかえめ", "--print", "ListSync", "--select", "NatureList=0", "--print",
                     "NatureList", "--tick", "Check4=1", "--print", "Check4", "--print", "Check5"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "2009\n12\n59\nひかえめ\n指定無し\n1\n0\n");
}

// The whole command line is checked before its first action: the last case has a valid --print
// ahead of a bad --click, and still nothing may be printed.
TEST(Cli, BadUsageRunsNothing) {
  const std::vector<std::vector<std::string>> cases = {
      {"--click", "NoSuchButton"},
      {"--click", "ListHP"},             // not a button
      {"--click", "Button14"},           // hidden and disabled
      {"--set", "Button19=1"},           // a button has no text
      {"--select", "ListHP=1"},
      {"--select", "ListSync=26"},
      {"--select", "ListSync=one"},
      {"--tick", "Check1=2"},
      {"--print", "Button19"},
      {"--answer", "maybe"},
      {"--now", "yesterday"},
      {"--frobnicate", "x"},
      {"--print"},
      {"--print", "ListMemo", "--click", "Nope"},  // checked before anything runs
  };
  for (const auto& args : cases) {
    const CliRun r = cli(args);
    // The size test is needed because the case with a lone "--print" has no second argument to
    // show.
    EXPECT_EQ(r.status, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_EQ(r.out, "");
  }
}

// Neighbouring --drop options are gathered into one drop of several files, and another action
// between them splits it. The two runs below use the same files to show the difference.
TEST(Cli, ConsecutiveDropsAreOneDrop) {
  const std::string dir = testing::TempDir();
  const std::string record = dir + "/velmora_cli_record.pkm";
  {
    // A record of 136 zero bytes with two little-endian words filled in: the PID at offset 0 and
    // the packed IVs at offset 56. The bytes 71 0B EA 84 read back as 84EA0B71, and 8A 59 70 3A as
    // 3A70598A, the pair from the first test.
    std::string bytes(136, '\0');
    const unsigned char pid[] = {0x71, 0x0B, 0xEA, 0x84}, ivs[] = {0x8A, 0x59, 0x70, 0x3A};
    std::copy(std::begin(pid), std::end(pid), bytes.begin());
    std::copy(std::begin(ivs), std::end(ivs), bytes.begin() + 56);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the command line reads it.
    std::ofstream(record, std::ios::binary) << bytes;
  }
  // This file is not created here; its absence is what ends a drop.
  const std::string missing = dir + "/velmora_cli_missing.pkm";
  // One drop: the missing file ends it before the third file.
  CliRun r = cli({"--click", "Button7", "--drop", record, "--drop", missing, "--drop", record, "--print", "CheckMemo"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), record);
  EXPECT_NE(r.out.find("good : 84EA22A2\n"), std::string::npos);
  // The output ends with the missing file's path, so the third file, though readable, was not
  // reached.
  EXPECT_TRUE(r.out.ends_with(missing + "\n"));
  // Two drops: the second runs after the first ended.
  r = cli({"--click", "Button7", "--drop", missing, "--print", "ListSeed", "--drop", record, "--print", "CheckMemo"});
  // The --print in between separates the drops, so the record is handled even though the drop
  // before it ended at a missing file.
  EXPECT_NE(r.out.find(missing + "\n" + record + "\nPID: 84EA0B71 IVs: 3A70598A\n"), std::string::npos);
  std::remove(record.c_str());
}

#ifndef _WIN32  // the binary itself, through a shell
// Covers what the in-process runs cannot: the bytes a real process writes and the status it hands
// to the shell. Standard error is merged into the pipe so that one read sees the error text and
// the memo.
TEST(Cli, TheInstalledBinaryWritesUtf8AndItsStatus) {
  const std::string command = std::string(VELMORA_CLI_PATH) + " --set GIVHP=x --click Button15 --print CheckMemo 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // pclose gives a wait status, not the exit code, so it goes through WEXITSTATUS before the
  // comparison.
  const int status = pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(output.find("[error] 'x' は整数ではありません.\n"), std::string::npos);
  // The memo is still printed after the failed click, as in the in-process test.
  EXPECT_NE(output.find("計算間違いがあるかも\n"), std::string::npos);
}
#endif


TEST(Cli, PrintsItsVersion) {
  const CliRun r = cli({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string("velmora-cli ") + kVersion + "\n");
}

// Checks the start of each output and, where given, its length. In the calibrate case, 5 either
// way gives 11 seconds by 11 delays, 121 rows and a header, beginning at 00:57:54 with delay 4629.
// Its seed FB00122F follows from that row: 5 * 28 + 57 + 54 is 251, or FB; the hour gives 00; and
// 4629 + 26 is 122F.
TEST(CliSubcommands, PrintCsvWithAHeaderLine) {
  struct Case {
    std::vector<std::string> args;
    std::string firstLines;  // the output begins so
    // Counts newlines in the whole output, the header included; 0 leaves the count unchecked.
    std::size_t lines;
  } const cases[] = {
      {{"seed-to-time", "0x0", "--year", "2000", "--second", "0"},
       "date,time,delay,seed\n2000-07-29,00:53:00,0,00000000\n", 35},
      {{"coin-flips", "0"}, "THHTHHHHHHHTTHTTTTTH\n", 1},
      {{"calibrate", "--date", "2026-05-28", "--time", "00:57:59", "--delay", "4634", "--second-range", "5",
        "--delay-range", "5"},
       "date,time,delay,seed,flips\n2026-05-28,00:57:54,4629,FB00122F,THTTTHHHTTTHHHHHTHHT\n", 122},
      {{"calibrate", "--date", "2026-05-28", "--time", "00:57:59", "--delay", "4634", "--second-range", "5",
        "--delay-range", "5", "--match", "裏表裏裏裏"},
       "date,time,delay,seed,flips\n2026-05-28,00:57:54,4629,FB00122F,", 0},
      {{"current-seeds", "--ivs", "31/31/31/31/31/31", "--nature", "ひかえめ"},
       "current_seed,pid,nature,hp,atk,def,spa,spd,spe\n36E21E33,6937DA48,ひかえめ,31,31,31,31,31,31\n", 4},
      {{"current-seeds", "--ivs", "31/31/31/31/31/31", "--nature", "15"}, "current_seed,pid,nature", 4},
      {{"initial-seeds", "--ivs", "30-31/31/31/31/31/31", "--advances", "100-120"},
       "initial_seed,advance,pid,nature,hp,atk,def,spa,spd,spe\n", 0},
  };
  for (const auto& c : cases) {
    const CliRun r = cli(c.args);
    EXPECT_EQ(r.status, 0) << c.args[0] << ": " << r.err;
    EXPECT_TRUE(r.out.starts_with(c.firstLines)) << c.args[0] << ":\n" << r.out.substr(0, 300);
    if (c.lines) {
      EXPECT_EQ(static_cast<std::size_t>(std::count(r.out.begin(), r.out.end(), '\n')), c.lines) << c.args[0];
    }
  }
  // Without --advances the default range must still reach advance 113, where this known row lies.
  const CliRun initial = cli({"initial-seeds", "--ivs", "31/31/31/31/31/31"});
  EXPECT_NE(initial.out.find("\n52140289,113,F9426F72,ひかえめ,31,31,31,31,31,31\n"), std::string::npos);
  EXPECT_TRUE(cli({"current-seeds", "--help"}).out.starts_with("velmora-cli current-seeds --ivs"));
}

// The low half of a seed is the delay plus the years since 2000. For 00000005 the year 2009 would
// need a delay of 5 - 9, below zero, so 2005 is the last year that works. That is an empty answer
// rather than bad usage: status 0, with the note kept off standard output.
TEST(CliSubcommands, AYearThatCannotGiveTheSeedPrintsTheHeaderAndANote) {
  const CliRun r = cli({"seed-to-time", "00000005", "--year", "2009"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "date,time,delay,seed\n");
  EXPECT_NE(r.err.find("the years 2000 to 2005 can"), std::string::npos) << r.err;
}

// Holds refusals to one shape: status 2, no output, and a single line that names the argument or
// says what it must be. The cases sit just outside the limits, such as IV 32, nature 25, species
// 494 and years 1999 and 2100.
TEST(CliSubcommands, BadUsageNamesTheArgument) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"seed-to-time", "0", "--year", "1999"}, "--year"},
      {{"seed-to-time", "0", "--year", "2100"}, "--year"},
      {{"seed-to-time", "xyz", "--year", "2009"}, "SEED"},
      {{"seed-to-time", "0"}, "--year"},
      {{"seed-to-time", "0", "--year", "2009", "--frobnicate", "1"}, "--frobnicate"},
      {{"coin-flips", "123456789"}, "SEED"},
      {{"calibrate", "--date", "2026-02-30", "--time", "00:00:00", "--delay", "600"}, "--date"},
      {{"calibrate", "--date", "2026-05-28", "--time", "00:00:00", "--delay", "600", "--match", "HTX"}, "--match"},
      {{"current-seeds", "--ivs", "31/31/31/31/31/32"}, "--ivs"},
      {{"current-seeds", "--ivs", "31/31/31/31/31"}, "--ivs"},
      {{"current-seeds", "--ivs", "20-10/31/31/31/31/31"}, "--ivs"},
      {{"current-seeds", "--ivs", "31/31/31/31/31/31", "--nature", "25"}, "--nature"},
      {{"initial-seeds", "--ivs", "31/31/31/31/31/31", "--advances", "10-5"}, "--advances"},
      // What the argument must be, not guesses from its spelling.
      {{"current-seeds", "--ivs", "-1/31/31/31/31/31"}, "an IV is 0 to 31"},
      {{"species", "0"}, "a national number from 1 to 493"},
      {{"species", "494"}, "a national number from 1 to 493"},
      {{"species", "--", "-1"}, "a national number from 1 to 493"},
      {{"species", ""}, "SPECIES: empty"},
      {{"static4", "0", "--game", "diamond", "--species", "0"}, "a national number from 1 to 493"},
  };
  for (const auto& [args, named] : cases) {
    const CliRun r = cli(args);
    EXPECT_EQ(r.status, 2) << args[0] << " " << args[1];
    EXPECT_EQ(r.out, "");
    // Exactly one newline: a second message or an added usage text fails here.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
  }
  // A keyboard's apostrophe finds the species the games spell with a typographic one.
  EXPECT_EQ(lines(cli({"species", "Farfetch'd"}).out).at(1).substr(0, 3), "83,");
}


TEST(CliSubcommands, TrainerIdsChatotAndIvRanges) {
  // Each value is a level, a colon and six stats in the order HP, Atk, Def, SpA, SpD, Spe. Several
  // levels narrow the answer because an IV has to fit them all: HP 46 at level 15 needs an IV of
  // 30 or 31, and Atk 13 at level 10 limits that IV to 0 to 9.
  const std::string stats[] = {"--stats", "5:22/9/11/22/15/18", "--stats", "10:34/13/17/38/25/32", "--stats",
                               "15:46/18/23/55/35/45"};
  // The order of these elements matters: the end of the test overwrites element 6, which is the
  // first value after --stats.
  std::vector<std::string> ivRanges = {"iv-ranges", "--base", "55/50/45/135/85/120", "--nature", "ひかえめ"};
  ivRanges.insert(ivRanges.end(), std::begin(stats), std::end(stats));
  // The same question in another output form, one line shaped like the argument --ivs takes,
  // ranges included.
  std::vector<std::string> asIvs = ivRanges;
  asIvs.insert(asIvs.end(), {"--format", "ivs"});
  // The tsv column is tid xor sid, shifted right by three: 12345 xor 48356 is 36061, which gives
  // 4507. Naming the sid as well, 5327, leaves just the second of the two find-ids rows.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"ids", "0x0A001AB7"}, "tid,sid,tsv\n12345,48356,4507\n"},
      {{"find-ids", "--tid", "12345", "--date", "2000-01-01", "--time", "00:00", "--delays", "5000-7000"},
       "date,time,delay,seed,tid,sid,tsv\n2000-01-01,00:00:09,6839,0A001AB7,12345,48356,4507\n"
       "2000-01-01,00:00:24,6945,19001B21,12345,5327,1182\n"},
      {{"find-ids", "--tid", "12345", "--sid", "5327", "--date", "2000-01-01", "--time", "00:00", "--delays",
        "5000-7000"},
       "date,time,delay,seed,tid,sid,tsv\n2000-01-01,00:00:24,6945,19001B21,12345,5327,1182\n"},
      {{"chatot", "0", "--advances", "2"}, "advance,state,pitch,band\n0,00006073,0,L\n1,E97E7B6A,29,ML\n2,52713895,57,M\n"},
      {{"chatot", "0", "--advances", "11", "--match", "H,M,H"}, "advance,state,pitch,band\n8,"},
      {ivRanges, "stat,min,max\nhp,30,31\natk,0,9\ndef,30,31\nspa,30,31\nspd,30,31\nspe,30,31\n"},
      {asIvs, "30-31/0-9/30-31/30-31/30-31/30-31\n"},
  };
  for (const auto& [args, expected] : cases) {
    const CliRun r = cli(args);
    EXPECT_EQ(r.status, 0) << args[0] << ": " << r.err;
    EXPECT_TRUE(r.out.starts_with(expected)) << args[0] << ":\n" << r.out;
  }
  // No IV gives these stats: the header alone, and a note.
  ivRanges[6] = "5:99/9/11/22/15/18";
  // With base HP 55 the most a level 5 can show is 22, so the 99 put in above fits no IV. This is
  // again an empty answer with status 0, not an error.
  const CliRun none = cli(ivRanges);
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "stat,min,max\n");
  EXPECT_NE(none.err.find("no IV fits hp"), std::string::npos) << none.err;

  for (const auto& [args, named] : std::vector<std::pair<std::vector<std::string>, const char*>>{
           {{"ids"}, "SEED"},
           {{"find-ids", "--tid", "70000", "--date", "2000-01-01", "--time", "00:00", "--delays", "1-2"}, "--tid"},
           {{"find-ids", "--tid", "1", "--date", "2000-01-01", "--time", "25:00", "--delays", "1-2"}, "--time"},
           {{"chatot", "0", "--match", "Q"}, "--match"},
           {{"iv-ranges", "--base", "1/2/3", "--nature", "0", "--stats", "5:1/1/1/1/1/1"}, "--base"},
           {{"iv-ranges", "--base", "1/2/3/4/5/6", "--nature", "0"}, "--stats"},
       }) {
    const CliRun r = cli(args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A stream that takes `room` bytes and then fails, as a full disk or a
// closed pipe does; counts what it was offered.
class FailingBuffer : public std::streambuf {
 public:
  explicit FailingBuffer(std::size_t room) : room_(room) {}
  // Includes the refused byte, so with no room at all a single attempt already counts as 1.
  std::size_t offered = 0;

 protected:
  int_type overflow(int_type c) override {
    // An end-of-file argument carries no character to store. Answering with something other than
    // eof reports success without using up room.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    ++offered;
    // Tested before the decrement, because room_ is unsigned and would wrap from 0 to a huge
    // value, turning a full buffer into an endless one.
    if (room_ == 0) return traits_type::eof();
    --room_;
    return c;
  }

 private:
  // Bytes that can still be taken; it only goes down.
  std::size_t room_;
};

// Runs the command line with an output that fails after `room` bytes. Errors go to a separate
// stream that keeps working, so the message can be checked; the output field comes back empty
// because the buffer counts bytes without keeping them. Pass `offered` to learn how many were
// tried.
CliRun cliInto(std::size_t room, std::vector<std::string> args, std::size_t* offered = nullptr) {
  FailingBuffer buffer(room);
  std::ostream out(&buffer);
  std::ostringstream err;
  const int status = runCli(args, out, err);
  if (offered) *offered = buffer.offered;
  return {status, "", err.str()};
}

// Walks the program's own subcommand list, so a new subcommand is checked against the general
// help, the manual page and its own help without an edit here.
TEST(CliHelp, ListsEverySubcommandAndEachHasItsOwn) {
  const CliRun help = cli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  const std::string manPage = cli({"--man-subcommands"}).out;
  const auto subcommands = cliSubcommands();
  // A lower bound, so adding subcommands passes and losing some does not; it also keeps the loop
  // from passing on an empty list.
  EXPECT_GE(subcommands.size(), 36u);
  for (const auto& [name, summary] : subcommands) {
    // The space after the name keeps a longer name that begins the same way from matching.
    EXPECT_NE(help.out.find("\n  " + name + " "), std::string::npos) << name;
    // The manual page writes hyphens in the roff form, so seed-to-time is looked for as
    // seed\-to\-time.
    EXPECT_NE(manPage.find(".B " + std::regex_replace(name, std::regex("-"), "\\-") + "\n" + summary + "\n"), std::string::npos)
        << name;
    const CliRun own = cli({name, "--help"});
    EXPECT_EQ(own.status, 0) << name;
    EXPECT_TRUE(own.out.starts_with("velmora-cli " + name)) << own.out;
    EXPECT_NE(own.out.find("--help"), std::string::npos) << name;
  }
  // The synopsis is made from the options: a required one bare, the others in brackets.
  EXPECT_TRUE(cli({"seed-to-time", "--help"}).out.starts_with("velmora-cli seed-to-time SEED --year YEAR [--second S]\n"))
      << cli({"seed-to-time", "--help"}).out;
  EXPECT_NE(help.out.find("--click NAME"), std::string::npos);  // and the window driver's actions
  EXPECT_EQ(cli({"coin-flips", "--help"}).out.find("SEED SEED"), std::string::npos);  // a positional's name once
  // No arguments at all is bad usage: the text goes to standard error with status 2, unlike
  // --help, which prints to standard output with status 0.
  const CliRun bare = cli({});
  EXPECT_EQ(bare.status, 2);
  EXPECT_EQ(bare.out, "");
  EXPECT_TRUE(bare.err.starts_with("usage: velmora-cli")) << bare.err;
}

// Inputs a lenient number or date reader would let through: blanks in place of zeros, plus signs,
// "-0", seconds where only hh:mm is taken, an option given twice. It also covers options that
// contradict each other, such as three flips to match when only two are shown.
TEST(CliSubcommands, OnlyTheFixedFormsAndConsistentOptionsAreTaken) {
  const std::vector<std::string> calibrate = {"calibrate", "--date", "2026-05-28", "--time", "00:00:00", "--delay",
                                              "600"};
  // Appends options to a calibrate line that is otherwise complete, so a refusal can only come
  // from what was added.
  const auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> args = calibrate;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"find-ids", "--tid", "1", "--date", "2000-01-01", "--time", "00:00:00", "--delays", "1-2"}, "--time must be hh:mm: 00:00:00"},
      {{"calibrate", "--date", "2025- 1- 5", "--time", "00:00:00", "--delay", "600"}, "--date must be YYYY-MM-DD"},
      {{"calibrate", "--date", "2025-+1-05", "--time", "00:00:00", "--delay", "600"}, "--date must be YYYY-MM-DD"},
      {{"calibrate", "--date", "2026-05-28", "--time", " 1: 2: 3", "--delay", "600"}, "--time must be hh:mm:ss"},
      {{"calibrate", "--date", "2026-05-28", "--time", "00:00:00", "--delay", "+600"}, "--delay"},
      {{"calibrate", "--date", "2026-05-28", "--time", "00:00:00", "--delay", " 600"}, "--delay"},
      {with({"--flips", "2", "--match", "HTH"}), "--match has 3 flips, more than --flips 2"},
      {with({"--flips", "0", "--match", "H"}), "--match has 1 flips, more than --flips 0"},
      {{"chatot", "0", "--match", "X"}, "--match"},
      {{"coin-flips", "0", "--count", "5", "--count", "6"}, "--count"},
      {{"--now", "2025-+1-05 00:00:00", "--print", "Edityy"}, "--now"},
      {{"--now", "2025-01-05  0:00:00", "--print", "Edityy"}, "--now"},
      // No sign where nothing below 0 is taken, not even on a zero.
      {with({"--delay-range", "-0"}), "--delay-range"},
      {{"find-ids", "--tid", "-0", "--date", "2000-01-01", "--time", "00:00", "--delays", "1-2"}, "--tid"},
      {{"initial-seeds", "--ivs", "31/31/31/31/31/31", "--advances", "-0-3"}, "--advances"},
      // Names: which are taken, and every kind.
      {{"current-seeds", "--ivs", "31/31/31/31/31/31", "--nature", "jolly"}, "a nature's Japanese name"},
      {{"egg4-pickup", "0", "--game", "diamond", "--parent-a", "31/31/31/31/31/31", "--parent-b", "0/0/0/0/0/0",
        "--hidden-power", "ice"}, "a type's Japanese name"},
      {{"wild4", "0", "--game", "diamond", "--encounter", "Radar"}, "honey-tree or radar"},
      {{"chained-sid", "--tid", "1"}, "give --pids or --catch\n"},
      {{"chained-sid", "--tid", "1", "--species", "Magnemite", "--catch", "1/1/1/1/1/1:ようき:0:M"}, "genderless"},
      {{"coin-flips", "0", "extra1", "extra2", "extra3"}, "extra1 extra2 extra3"},
  };
  for (const auto& [args, said] : cases) {
    const CliRun r = cli(args);
    EXPECT_EQ(r.status, 2) << args[0] << " " << said;
    EXPECT_EQ(r.out, "") << said;  // nothing printed, not even a header
    EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), args[0] == "--now" ? 4 : 1) << r.err;  // + the usage
  }
}

// The delay 4294967295 is 2^32 - 1, so two more would wrap round to 0 and 1. The range has to be
// cut at the limit instead, leaving 4294967293 to 4294967295.
TEST(CliSubcommands, CalibrateKeepsItsDelaysInTheirRange) {
  const CliRun r = cli({"calibrate", "--date", "2026-05-28", "--time", "00:00:00", "--delay", "4294967295",
                        "--delay-range", "2", "--flips", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string line;
  // Drops the header, which has no delay to read.
  std::getline(lines, line);
  int rows = 0;
  while (std::getline(lines, line)) {
    ++rows;
    // The delay starts at column 20, after a date of 10 characters, a time of 8 and two commas. It
    // is read as 64 bits so that a value past the limit would show as too large.
    const auto delay = std::stoull(line.substr(20, line.find(',', 20) - 20));
    EXPECT_GE(delay, 4294967293u) << line;
    EXPECT_LE(delay, 4294967295u) << line;
  }
  EXPECT_EQ(rows, 9);  // three seconds, three delays: none past 2^32 - 1
  // The same cut at the low end: 1 - 5 stops at 0 while 1 + 5 stays 6. A second range of 0 keeps
  // one time, so there are seven rows and the header.
  const CliRun low = cli({"calibrate", "--date", "2026-05-28", "--time", "00:00:00", "--delay", "1", "--delay-range",
                          "5", "--second-range", "0"});
  EXPECT_EQ(std::count(low.out.begin(), low.out.end(), '\n'), 1 + 7);  // delays 0 to 6
}

TEST(CliOutput, AFailedWriteStopsTheWorkAndSaysSoOnce) {
  // Each would print for hours, or gigabytes, if the failed output did not stop it.
  const std::vector<std::vector<std::string>> cases = {
      {"coin-flips", "0"},
      {"--version"},
      {"--help"},
      {"--set", "ListHP=10", "--print", "ListHP"},
      {"current-seeds", "--ivs", "0-31/0-31/0-31/0-31/0-31/0-31"},
      {"initial-seeds", "--ivs", "0-31/0-31/0-31/0-31/0-31/0-31", "--advances", "0-4294967295", "--delays", "0-65535"},
      {"calibrate", "--date", "2026-05-28", "--time", "00:00:00", "--delay", "5000", "--delay-range", "100000",
       "--second-range", "86400"},
      {"find-ids", "--tid", "0", "--date", "2000-01-01", "--time", "00:00", "--delays", "0-4294967295"},
      {"chatot", "0", "--advances", "10000000"},
      // Every pickup of the cycle with one held egg: streamed, never held whole.
      {"egg3", "--game", "emerald", "--held-advances", "0-0", "--pickup-advances", "0-4294967295", "--method", "normal",
       "--parent-a", "31/31/31/0/0/0", "--parent-b", "0/0/0/31/31/31"},
  };
  for (const auto& args : cases) {
    std::size_t offered = 0;
    // With room for 0 bytes the very first one is refused, so even the short outputs, --version
    // and the single flip line, have to notice the failure.
    const CliRun r = cliInto(0, args, &offered);
    // A failed write is status 1, apart from the 2 of bad usage, since the arguments themselves
    // were right.
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_TRUE(r.err.starts_with("velmora-cli: cannot write the output")) << args[0] << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_LT(offered, 4096u) << args[0];  // the first failed row ended it
  }
}

// Calls runCli directly because the last argument, which says that standard error is a terminal,
// has to be set. The progress line belongs to standard error alone: the rows must be the same with
// and without it.
TEST(CliOutput, LongSearchesShowAProgressLineOnATerminal) {
  std::ostringstream out, err;
  const std::vector<std::string> args = {"find-ids", "--tid", "12345", "--date", "2000-01-01", "--time", "00:00",
                                         "--delays", "5000-7000"};
  ASSERT_EQ(runCli(args, out, err, {true}), 0);
  EXPECT_NE(err.str().find("\rvelmora-cli find-ids: 100.0 %"), std::string::npos) << err.str();
  EXPECT_TRUE(err.str().ends_with("\r")) << "the line is wiped at the end";
  EXPECT_EQ(cli(args).err, "");  // and nothing when stderr is not a terminal
  EXPECT_EQ(cli(args).out, out.str());
}

#ifndef _WIN32
// Runs a script and gives its exit code, or -1 when the shell did not exit normally. It asks for
// bash by name because PIPESTATUS is not in a plain sh. The script is wrapped in single quotes, so
// it must not contain any.
int shellStatus(const std::string& script) {
  const int status = std::system(("bash -c '" + script + "' >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An ignored SIGPIPE is inherited by the program, so writing after head has left returns an error
// instead of killing the process. A pipeline normally reports its last command, here head;
// PIPESTATUS[0] picks out the program's own status.
TEST(CliOutput, TheBinaryReportsAFullDiskAndStopsAtAClosedPipe) {
  // Hides the cli() helper within this test; here the name is the path of the binary.
  const std::string cli = VELMORA_CLI_PATH;
  EXPECT_EQ(shellStatus(cli + " coin-flips 0 > /dev/full"), 1);
  EXPECT_EQ(shellStatus(cli + " --version > /dev/full"), 1);
  // SIGPIPE ignored: the closed pipe is a write error, which ends the search.
  EXPECT_EQ(shellStatus("trap \"\" PIPE; " + cli +
                        " current-seeds --ivs 0-31/0-31/0-31/0-31/0-31/0-31 | head -c 100; exit ${PIPESTATUS[0]}"),
            1);
}
#endif

TEST(CliData, ANameFindsItsPlaceOrListsThePlacesItFits) {
  // Asks for one kind of encounter at one place, so the checks below differ only in game, name and
  // kind.
  const auto run = [](const char* game, const char* location, const char* kind) {
    return cli({"encounters", "--game", game, "--location", location, "--encounter", kind});
  };
  // One area of the name has the kind: the name is enough.
  EXPECT_EQ(run("firered", "Route 2", "grass").status, 0);
  // The generator has to resolve a place name as the encounters listing does. A single advance is
  // enough, as only the status matters.
  EXPECT_EQ(cli({"wild3", "0", "--game", "emerald", "--method", "1", "--encounter", "old-rod", "--location", "Route 119",
                 "--advances", "0-0"}).status,
            0);
  // Surf fits one area of this name, so the name and the number 385 must print the same table;
  // grass, below, fits several and is refused.
  EXPECT_EQ(run("emerald", "Shoal Cave", "surf").out, run("emerald", "385", "surf").out);
  // Several: refused with their numbers and names.
  const CliRun several = run("emerald", "Shoal Cave", "grass");
  EXPECT_EQ(several.status, 2);
  for (const char* part : {"385 Shoal Cave (high tide)", "386 Shoal Cave (B1F)", "1206 Shoal Cave (B3F)"})
    EXPECT_NE(several.err.find(part), std::string::npos) << several.err;
  // None: the names that begin with what was typed come first.
  EXPECT_NE(run("platinum", "Route 22", "grass").err.find("nearest names are Route 22"), std::string::npos);
}

// The timer's phases and calibration, by the window's arithmetic, for every
// console; impossible phases are bad usage naming the option.
TEST(CliTimer, PhasesAndCalibrationAsTheWindowHasThem) {
  using namespace timer;
  const std::pair<const char*, Console> consoles4[] = {{"nds", Console::Nds}, {"dsi", Console::Dsi}, {"3ds", Console::ThreeDs}};
  for (const auto& [id, console] : consoles4) {
    // The fields repeat the options passed below. Expected phases come from the timer code itself,
    // so the loop checks that options and console arrive intact; the literal numbers after the
    // loops pin the arithmetic.
    Gen4Timer t;
    t.targetDelay = 5000;
    t.targetSecond = 20;
    t.calibratedDelay = 610;
    t.calibratedSecond = 13;
    t.minimumMs = 20000;
    t.fps = framesPerSecond(console);
    const auto p = gen4Phases(t);
    EXPECT_EQ(cli({"timer", "gen4", "--delay", "5000", "--second", "20", "--calibrated-delay", "610",
                   "--calibrated-second", "13", "--min-length", "20000", "--console", id}).out,
              "phase,milliseconds\n1," + std::to_string(*p[0]) + "\n2," + std::to_string(*p[1]) + "\n");
    // With a hit given, the command prints the new calibration in place of the phases. The delay
    // is corrected and the second, 13, is passed through.
    EXPECT_EQ(cli({"timer", "gen4", "--delay", "5000", "--second", "20", "--calibrated-delay", "610",
                   "--calibrated-second", "13", "--console", id, "--hit-delay", "5012"}).out,
              "calibrated_delay,calibrated_second\n" + std::to_string(gen4Calibrated(t, 5012)) + ",13\n");
  }
  const std::pair<const char*, Console> consoles3[] = {{"gba", Console::Gba}, {"nds-slot2", Console::NdsSlot2}};
  for (const auto& [id, console] : consoles3) {
    // Filled in order: the pre-timer, the target frame, the calibration and the frame rate.
    // Swapping two of them would still compile.
    const Gen3Timer t{4000, 2500, 12, framesPerSecond(console)};
    const auto p = gen3Phases(t);
    EXPECT_EQ(cli({"timer", "gen3", "--frame", "2500", "--pre-timer", "4000", "--calibration", "12", "--console", id}).out,
              "phase,milliseconds\n1,4000\n2," + std::to_string(*p[1]) + "\n");
    // The command prints a whole number, so the cast cuts the expected value to one as well.
    EXPECT_EQ(cli({"timer", "gen3", "--frame", "2500", "--pre-timer", "4000", "--calibration", "12", "--console", id,
                   "--hit-frame", "2497"}).out,
              "calibration\n" + std::to_string(static_cast<std::int64_t>(gen3Calibrated(t, 2497))) + "\n");
  }
  // The defaults: calibrated delay 500, second 14, DS, 14 s; pre-timer 5 s, GBA.
  EXPECT_EQ(cli({"timer", "gen4", "--delay", "600", "--second", "50"}).out, "phase,milliseconds\n1,34521\n2,15679\n");
  // Phase 1 is the default pre-timer alone. Phase 2 is 1000 frames at the GBA's rate of about
  // 59.73 a second, which rounds to 16743 ms.
  EXPECT_EQ(cli({"timer", "gen3", "--frame", "1000"}).out, "phase,milliseconds\n1,5000\n2,16743\n");

  // Three sorts of refusal: options of the other mode, such as --hit-frame with gen4; values that
  // leave a phase impossible; and hits whose resulting calibration could not be used in a next
  // run.
  const std::pair<std::vector<std::string>, const char*> bad[] = {
      {{"timer", "gen4", "--delay", "0", "--second", "50", "--calibrated-delay", "999999"}, "--delay"},
      {{"timer", "gen4", "--delay", "400000", "--second", "50"}, "--delay"},
      {{"timer", "gen4", "--delay", "5000", "--second", "0", "--min-length", "0"}, "--min-length"},
      {{"timer", "gen3", "--frame", "10", "--calibration", "-5000"}, "--calibration"},
      {{"timer", "gen4", "--second", "50"}, "--delay"},
      {{"timer", "gen4", "--delay", "600", "--second", "60"}, "--second"},
      {{"timer", "gen4", "--delay", "600", "--second", "50", "--hit-frame", "3"}, "--hit-frame"},
      {{"timer", "gen3", "--frame", "100", "--console", "3ds"}, "--console"},
      {{"timer", "gen3", "--frame", "100", "--min-length", "0"}, "--min-length"},
      {{"timer", "gen5"}, "MODE"},
      // Hits whose calibration the timer could not take back, one rule for both.
      {{"timer", "gen4", "--delay", "600", "--second", "50", "--hit-delay", "10000000"}, "--hit-delay: a hit of 10000000"},
      {{"timer", "gen4", "--delay", "600", "--second", "50", "--hit-delay", "5000"}, "phase 2 would be below zero"},
      {{"timer", "gen3", "--frame", "1000", "--hit-frame", "2000000000"}, "--hit-frame: a hit of 2000000000"},
      {{"timer", "gen4", "--delay", "600", "--second", "50", "--hit-delay", "0"}, "--hit-delay"},
      {{"timer", "gen3", "--frame", "1000", "--hit-frame", "0"}, "--hit-frame"},
      {{"timer", "gen4", "--delay", "600", "--second", "50", "--console", ""}, "--console: empty"},
  };
  for (const auto& [args, named] : bad) {
    const CliRun r = cli(args);
    EXPECT_EQ(r.status, 2) << named;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
  }
}

// Species and places can be given by number or by name in either language. The expected texts are
// beginnings of the output, so long tables are pinned by their header and first rows. A species
// with one type leaves type2 empty, hence the comma that ends Pikachu's row.
TEST(CliData, SpeciesEncountersAndLocations) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"species", "25"},
       "number,name_ja,name_en,hp,atk,def,spa,spd,spe,gender_threshold,type1,type2\n"
       "25,ピカチュウ,Pikachu,35,55,30,50,40,90,127,electric,\n"},
      {{"species", "コイル"}, "number,name_ja,name_en,hp,atk,def,spa,spd,spe,gender_threshold,type1,type2\n"
                            "81,コイル,Magnemite,25,35,70,95,55,45,255,electric,steel\n"},
      {{"encounters", "--game", "platinum", "--location", "Route 222", "--encounter", "surf"},
       "slot,species,name_ja,min_level,max_level\n0,72,メノクラゲ,30,40\n1,278,キャモメ,30,40\n2,73,ドククラゲ,30,50\n"
       "3,73,ドククラゲ,30,50\n4,279,ペリッパー,30,50\n"},
      {{"encounters", "--game", "platinum", "--location", "201番道路", "--encounter", "grass", "--swarm", "--radar"},
       "slot,species,name_ja,min_level,max_level\n0,84,ドードー,2,2\n"},
      {{"locations", "--game", "platinum"}, "number,name_en,name_ja,kinds\n1,Canalave City,ミオシティ,surf old-rod"},
      {{"iv-ranges", "--species", "ピカチュウ", "--nature", "がんばりや", "--stats", "50:110/75/50/70/60/110"},
       "stat,min,max\nhp,"},
  };
  for (const auto& [args, expected] : cases) {
    const CliRun r = cli(args);
    EXPECT_EQ(r.status, 0) << args[0] << ": " << r.err;
    EXPECT_TRUE(r.out.starts_with(expected)) << args[0] << ":\n" << r.out;
  }
  // A place whose name holds a comma is quoted.
  EXPECT_NE(cli({"locations", "--game", "platinum"}).out.find(",\"Route 204 (south, towards Jubilife City)\",204番道路 みなみ コトブキシティがわ,"),
            std::string::npos);
  // --species gives the same answer as the base stats typed out.
  EXPECT_EQ(cli({"iv-ranges", "--species", "25", "--nature", "0", "--stats", "50:110/75/50/70/60/110"}).out,
            cli({"iv-ranges", "--base", "35/55/30/50/40/90", "--nature", "0", "--stats", "50:110/75/50/70/60/110"}).out);

  // A name that is not found must come back with suggestions, and a place without the kind asked
  // for with the kinds it has. For iv-ranges, --base and --species exclude each other, yet one of
  // them is required.
  const std::pair<std::vector<std::string>, const char*> bad[] = {
      {{"species", "Pikachuu"}, "Pikachu, Pichu"},  // the nearest names
      {{"species", "494"}, "SPECIES"},
      {{"encounters", "--game", "platinum", "--location", "Rute 222", "--encounter", "grass"}, "Route 222"},
      {{"encounters", "--game", "ruby", "--location", "Route 101", "--encounter", "surf"}, "it has grass"},
      {{"encounters", "--game", "ruby", "--location", "Route 101", "--encounter", "grass", "--time", "day"}, "--time"},
      {{"encounters", "--game", "crystal", "--location", "Route 1", "--encounter", "grass"}, "--game"},
      {{"encounters", "--game", "ruby", "--location", "Route 101", "--encounter", "walk"}, "--encounter"},
      {{"iv-ranges", "--nature", "0", "--stats", "5:1/1/1/1/1/1"}, "--species"},
      {{"iv-ranges", "--base", "1/2/3/4/5/6", "--species", "1", "--nature", "0", "--stats", "5:1/1/1/1/1/1"}, "--species"},
  };
  for (const auto& [args, named] : bad) {
    const CliRun r = cli(args);
    EXPECT_EQ(r.status, 2) << args[0] << " " << named;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace velmora
