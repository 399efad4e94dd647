#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "cli/cli_driver.h"

namespace velmora {
namespace {

struct CliRun {
  int status;
  std::string out, err;
};

CliRun cli(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int status = runCli(args, out, err);
  return {status, out.str(), err.str()};
}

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

TEST(Cli, AnErrorBoxEndsOnlyItsHandler) {
  const CliRun r = cli({"--set", "GIVHP=abc", "--click", "Button15", "--print", "Edit1", "--set", "GIVHP=0", "--click",
                     "Button15", "--print", "Edit1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "[error] 'abc' は整数ではありません.\n");
  EXPECT_EQ(r.out, "0x3FFFFFFF\n0x3FFFFFE0\n");
}

TEST(Cli, ClockSelectionsAndCheckBoxes) {
  const CliRun r = cli({"--now", "2009-12-31 23:59:59", "--print", "Edityy", "--print", "Editmm", "--print", "Editss",
                     "--set", "ListSync=ひかえめ", "--print", "ListSync", "--select", "NatureList=0", "--print",
                     "NatureList", "--tick", "Check4=1", "--print", "Check4", "--print", "Check5"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "2009\n12\n59\nひかえめ\n指定無し\n1\n0\n");
}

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
    EXPECT_EQ(r.status, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_EQ(r.out, "");
  }
}

TEST(Cli, ConsecutiveDropsAreOneDrop) {
  const std::string dir = testing::TempDir();
  const std::string record = dir + "/velmora_cli_record.pkm";
  {
    std::string bytes(136, '\0');
    const unsigned char pid[] = {0x71, 0x0B, 0xEA, 0x84}, ivs[] = {0x8A, 0x59, 0x70, 0x3A};
    std::copy(std::begin(pid), std::end(pid), bytes.begin());
    std::copy(std::begin(ivs), std::end(ivs), bytes.begin() + 56);
    std::ofstream(record, std::ios::binary) << bytes;
  }
  const std::string missing = dir + "/velmora_cli_missing.pkm";
  // One drop: the missing file ends it before the third file.
  CliRun r = cli({"--click", "Button7", "--drop", record, "--drop", missing, "--drop", record, "--print", "CheckMemo"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), record);
  EXPECT_NE(r.out.find("good : 84EA22A2\n"), std::string::npos);
  EXPECT_TRUE(r.out.ends_with(missing + "\n"));
  // Two drops: the second runs after the first ended.
  r = cli({"--click", "Button7", "--drop", missing, "--print", "ListSeed", "--drop", record, "--print", "CheckMemo"});
  EXPECT_NE(r.out.find(missing + "\n" + record + "\nPID: 84EA0B71 IVs: 3A70598A\n"), std::string::npos);
  std::remove(record.c_str());
}

TEST(Cli, TheInstalledBinaryWritesUtf8AndItsStatus) {
  const std::string command = std::string(VELMORA_CLI_PATH) + " --set GIVHP=x --click Button15 --print CheckMemo 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(output.find("[error] 'x' は整数ではありません.\n"), std::string::npos);
  EXPECT_NE(output.find("計算間違いがあるかも\n"), std::string::npos);
}

}  // namespace
}  // namespace velmora
