/*
 * Runs velmora-cli's entry function inside the test process with a vector of arguments, then
 * checks the exit status and the two captured streams. The first half drives named controls with
 * options that act from left to right; the second half calls subcommands that mostly print CSV.
 * Status 0 means success, even when no row was found; 1 follows an error box; 2 means the
 * arguments were refused and standard output stayed empty. One test starts the built binary
 * through a shell instead, so it needs VELMORA_CLI_PATH and is left out on Windows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "cli/cli_driver.h"
#include "version.h"

namespace velmora {
namespace {

// Output and errors are kept apart, so a test can require that a note or an error never ends up
// among the printed results.
struct CliRun {
  int status;
  std::string out, err;
};

// The arguments start with the first option; there is no program name in front. The streams are
// local to the call, so no text carries over from one run to the next.
CliRun cli(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int status = runCli(args, out, err);
  return {status, out.str(), err.str()};
}

// The six values are packed five bits each, in the order HP, Atk, Def, Agi, SAtk, SDef from the
// lowest bit: 10 + (12<<5) + (22<<10) + (0<<15) + (7<<20) + (29<<25) = 0x3A70598A. The 0F beside
// it is the selected nature, 15. The candidate agrees with it: 0x84EA0B71 is 2229930865, which
// leaves 15 when divided by 25, and its low byte 0x71 is the 113 shown as the gender value.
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

// The first click fails on 'abc', yet the options after it still run: the second click clears the
// low five bits, turning 0x3FFFFFFF into 0x3FFFFFE0. That later success does not reset the status,
// which stays 1 for the whole run.
TEST(Cli, AnErrorBoxEndsOnlyItsHandler) {
  const CliRun r = cli({"--set", "GIVHP=abc", "--click", "Button15", "--print", "Edit1", "--set", "GIVHP=0", "--click",
                     "Button15", "--print", "Edit1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "[error] 'abc' は整数ではありません.\n");
  EXPECT_EQ(r.out, "0x3FFFFFFF\n0x3FFFFFE0\n");
}

// --now replaces the real clock, so the year, month and second fields have fixed values to
// compare. A list can be set by its text or selected by its index counted from zero, and a check
// box prints as 1 or 0.
TEST(Cli, ClockSelectionsAndCheckBoxes) {
  const CliRun r = cli({"--now", "2009-12-31 23:59:59", "--print", "Edityy", "--print", "Editmm", "--print", "Editss",
                     "--set", "ListSync=ひかえめ", "--print", "ListSync", "--select", "NatureList=0", "--print",
                     "NatureList", "--tick", "Check4=1", "--print", "Check4", "--print", "Check5"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "2009\n12\n59\nひかえめ\n指定無し\n1\n0\n");
}

// The last case starts with a valid --print. Its output must be missing too, which shows that the
// whole argument list is checked before the first action is carried out.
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
    // One case holds a single argument, so the message looks at the size before it reads args[1].
    EXPECT_EQ(r.status, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_EQ(r.out, "");
  }
}

// Drops that follow one another directly are handed over as one list of files, while another
// option between them splits the list. The difference shows when a file cannot be opened, because
// that ends the rest of its own drop but not a later one.
TEST(Cli, ConsecutiveDropsAreOneDrop) {
  const std::string dir = testing::TempDir();
  const std::string record = dir + "/velmora_cli_record.pkm";
  {
    // The record is 136 zero bytes except for two little-endian words: 71 0B EA 84 at offset 0
    // reads as PID 84EA0B71, and 8A 59 70 3A at offset 56 as IVs 3A70598A. These are the values
    // the second drop must print.
    std::string bytes(136, '\0');
    const unsigned char pid[] = {0x71, 0x0B, 0xEA, 0x84}, ivs[] = {0x8A, 0x59, 0x70, 0x3A};
    std::copy(std::begin(pid), std::end(pid), bytes.begin());
    std::copy(std::begin(ivs), std::end(ivs), bytes.begin() + 56);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the program opens the file.
    std::ofstream(record, std::ios::binary) << bytes;
  }
  // This path is never written, so opening it fails.
  const std::string missing = dir + "/velmora_cli_missing.pkm";
  // One drop: the missing file ends it before the third file.
  CliRun r = cli({"--click", "Button7", "--drop", record, "--drop", missing, "--drop", record, "--print", "CheckMemo"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), record);
  EXPECT_NE(r.out.find("good : 84EA22A2\n"), std::string::npos);
  // Had the third file been read, its text would follow the missing path. Ending on that path
  // proves that the drop stopped there.
  EXPECT_TRUE(r.out.ends_with(missing + "\n"));
  // Two drops: the second runs after the first ended.
  r = cli({"--click", "Button7", "--drop", missing, "--print", "ListSeed", "--drop", record, "--print", "CheckMemo"});
  // The --print between the two drops separates them. The memo keeps the line of the failed drop
  // and the record's lines are added below it, so both appear in one piece of text.
  EXPECT_NE(r.out.find(missing + "\n" + record + "\nPID: 84EA0B71 IVs: 3A70598A\n"), std::string::npos);
  std::remove(record.c_str());
}

#ifndef _WIN32  // the binary itself, through a shell
// The shell's 2>&1 puts both streams into one pipe. Their order there depends on buffering, so the
// two texts are searched for separately instead of comparing the whole output.
TEST(Cli, TheInstalledBinaryWritesUtf8AndItsStatus) {
  const std::string command = std::string(VELMORA_CLI_PATH) + " --set GIVHP=x --click Button15 --print CheckMemo 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  // A fatal check, since reading from a null pipe would crash the test program.
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // pclose returns a wait status; WEXITSTATUS takes the program's own exit code out of it.
  const int status = pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(output.find("[error] 'x' は整数ではありません.\n"), std::string::npos);
  EXPECT_NE(output.find("計算間違いがあるかも\n"), std::string::npos);
}
#endif


TEST(Cli, PrintsItsVersion) {
  const CliRun r = cli({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string("velmora-cli ") + kVersion + "\n");
}

// A calibrate row can be checked by hand. For 2026-05-28 00:57:54 and delay 4629, the top byte is
// 5*28 + 57 + 54 = 251 = FB, the next byte is the hour 00, and the low half is 4629 + 26 = 4655 =
// 122F, giving FB00122F. Ranges of 5 on both sides make 11 seconds times 11 delays, so 121 rows
// and the header give 122 lines. In --match, 表 stands for H and 裏 for T, so 裏表裏裏裏 accepts the
// first row's THTTT.
TEST(CliSubcommands, PrintCsvWithAHeaderLine) {
  struct Case {
    std::vector<std::string> args;
    std::string firstLines;  // the output begins so
    // Newlines in the whole output, header included; 0 leaves the count unchecked.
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
  const CliRun initial = cli({"initial-seeds", "--ivs", "31/31/31/31/31/31"});
  // The leading newline ties the match to the start of a row. The row sits somewhere in the
  // middle, so a prefix check could not reach it.
  EXPECT_NE(initial.out.find("\n52140289,113,F9426F72,ひかえめ,31,31,31,31,31,31\n"), std::string::npos);
  EXPECT_TRUE(cli({"current-seeds", "--help"}).out.starts_with("velmora-cli current-seeds --ivs"));
}

// The low half of the seed is the delay plus the years since 2000. With 5 there, 2009 would need a
// delay of 5 - 9 = -4, while 2000 to 2005 give delays from 5 down to 0. The run still counts as a
// success, and the note goes to the error stream so that the CSV stays readable.
TEST(CliSubcommands, AYearThatCannotGiveTheSeedPrintsTheHeaderAndANote) {
  const CliRun r = cli({"seed-to-time", "00000005", "--year", "2009"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "date,time,delay,seed\n");
  EXPECT_NE(r.err.find("the years 2000 to 2005 can"), std::string::npos) << r.err;
}

// The values are well formed but out of range, malformed, or absent: 30 February, a nine-digit
// seed, an IV of 32, a range whose ends are reversed. The message must be exactly one line and
// must name the argument at fault.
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
  };
  for (const auto& [args, named] : cases) {
    const CliRun r = cli(args);
    EXPECT_EQ(r.status, 2) << args[0] << " " << args[1];
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
  }
}


// The IV ranges come from intersecting what the three levels allow. HP 46 at level 15 from base 55
// needs (110 + IV) * 15 / 100 to round down to 21, so the IV is at least 30. Attack is lowered by
// the nature: 13 at level 10 means 15 before the cut, which leaves 0 to 9. For the trainer IDs,
// 12345 xor 48356 is 36061, and dropping its low three bits gives the tsv 4507.
TEST(CliSubcommands, TrainerIdsChatotAndIvRanges) {
  const std::string stats[] = {"--stats", "5:22/9/11/22/15/18", "--stats", "10:34/13/17/38/25/32", "--stats",
                               "15:46/18/23/55/35/45"};
  std::vector<std::string> ivRanges = {"iv-ranges", "--base", "55/50/45/135/85/120", "--nature", "ひかえめ"};
  ivRanges.insert(ivRanges.end(), std::begin(stats), std::end(stats));
  std::vector<std::string> asIvs = ivRanges;
  asIvs.insert(asIvs.end(), {"--format", "ivs"});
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
  // Element 6 is the level 5 entry. HP 99 is out of reach there: base 55 with an IV of 31 gives
  // 22. The cases above hold their own copies, so the change does not touch them.
  const CliRun none = cli(ivRanges);
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "stat,min,max\n");
  EXPECT_NE(none.err.find("no IV fits hp"), std::string::npos) << none.err;

  // A missing argument is reported by name just like a bad one: ids without a seed names SEED, and
  // iv-ranges without any stats names --stats.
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
