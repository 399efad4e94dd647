// Output files against hostile names and failing disks: nothing hangs, and
// the previous results survive every failure.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "mainform/messages.h"
#include "temp_dir.h"
#include "core/text/cp932_file.h"
#include "core/text/replacing_file.h"
#include "test_files.h"
#include "window_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

const char* const kCannotCreate =
    "出力用ファイルが作れません。別のアプリケーションなどで開いている場合は閉じてから再度試してみてください";

// The exit code, or -1 when the shell did not exit normally, and standard output and error in one
// string.
struct CliRun {
  int status;
  std::string output;
};

// velmora-cli in the working folder, stopped after 30 s: a hang fails the test
// instead of stalling the suite.
CliRun cliWithin30s(const std::string& args) {
  // The arguments go to the shell unquoted, so a value in them must not contain spaces.
  const std::string command = "timeout -s KILL 30 " + std::string(VELMORA_CLI_PATH) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[512];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // The output is read to its end first, so the program cannot block on a full pipe. The result
  // has the form waitpid gives, hence the macros.
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Every output, the way a click writes it, and the arguments of that click.
struct OutputCase {
  const char* file;
  const char* args;
};
// Button16 appears twice: once for the Synchronize file of the default nature, once for the plain
// list written after all 25 natures.
const OutputCase kOutputs[] = {
    {"seed.txt", "--set ListSeed=0 --click Button10"},
    {"シンクロ有り(13 - ようき) Normal-DP + 0.txt", "--click Button16"},
    {"補正無しリスト Normal-DP.txt", "--select ListSync=25 --click Button16"},
    {"out.csv", "--click Button5"},
    {"Restricted.csv", "--click Button8"},
};

// Opening a FIFO for writing normally waits for a reader, and none ever comes here. The program
// must refuse it, report the usual message, still exit with 0, and leave the FIFO in place with no
// unfinished file beside it.
TEST(OutputFiles, AFifoNamedLikeAnOutputIsReportedAndNothingHangs) {
  for (const auto& c : kOutputs) {
    TempWorkingDirectory dir;
    ASSERT_EQ(mkfifo(c.file, 0666), 0);
    const CliRun r = cliWithin30s(c.args);
    EXPECT_EQ(r.status, 0) << c.file << ": " << r.output;
    EXPECT_NE(r.output.find(std::string("[message] ") + kCannotCreate), std::string::npos) << c.file;
    EXPECT_EQ(r.output.find("[confirm]"), std::string::npos) << c.file << ": reported before any question";
    EXPECT_TRUE(fs::is_fifo(c.file)) << c.file;
    EXPECT_TRUE(unfinishedFiles().empty()) << c.file;
  }
}

TEST(OutputFiles, ALinkIsWrittenThroughToItsTargetEvenWhenItDanglesYet) {
  for (const auto& c : kOutputs) {
    TempWorkingDirectory dir;
    fs::create_directory("kept");
    // The target does not exist, so writing has to create it inside "kept" while the link itself
    // stays a link.
    fs::create_symlink("kept/results.txt", c.file);  // nothing there yet
    const CliRun r = cliWithin30s(c.args);
    EXPECT_EQ(r.output.find("[message]"), std::string::npos) << c.file << ": " << r.output;
    EXPECT_TRUE(fs::is_symlink(c.file)) << c.file;
    EXPECT_GT(fs::file_size("kept/results.txt"), 10u) << c.file;
    // Leftovers are looked for in the target's folder, not in the link's.
    EXPECT_TRUE(unfinishedFiles("kept").empty()) << c.file;
  }
}

TEST_F(WindowTest, AFailedWriteKeepsThePreviousFileWhole) {
  TempWorkingDirectory dir;
  form_.type("ListSeed", "0");
  form_.type("ShinyNatureFilter", "指定無し");  // rows enough to pass the limit
  form_.type("ShinyIVHPFilter", "0");
  for (const auto& c : kOutputs) writeOld(c.file);
  {
    // Lists and trace pass 64 KiB by far: a list row takes about 60 bytes, so 3000 rows need some
    // 180000. The inner block ends the limit before the results are checked.
    SmallFileLimit limit(64 * 1024);
    form_.click("Button10");
    form_.click("Button16");
    // The second click covers the plain list as the table names it, after all natures.
    form_.pick("ListSync", 25);
    form_.click("Button16");
    form_.click("Button5");
    form_.click("Button2");  // the event patterns too, for Restricted rows enough
    form_.click("Button8");
  }
  // Every old file must still be whole, although each click tried to replace one or more of them.
  for (const auto& c : kOutputs) EXPECT_EQ(readFile(c.file), "old results\r\n") << c.file;
  EXPECT_TRUE(unfinishedFiles().empty());
  std::size_t reports = 0;
  for (const auto& box : form_.boxes())
    reports += box.kind == ShownBox::Message && (box.text == kCannotCreate || box.text == kDiskFull);
  // Five clicks write files, and at least one report is expected for each. Failing to create and
  // running out of space both count.
  EXPECT_GE(reports, 5u);
}

TEST(OutputFiles, AKilledSearchLeavesTheOldFileAndAnUnfinishedOneNamedSo) {
  TempWorkingDirectory dir;
  // The old content lets the test tell an untouched file from a partly replaced one.
  writeOld("out.csv");
  const pid_t child = fork();
  if (child == 0) {
    // The widest search: seconds of writing.
    execl(VELMORA_CLI_PATH, VELMORA_CLI_PATH, "--set", "ShinyNatureFilter=指定無し", "--set", "ShinyIVHPFilter=0",
          "--set", "ShinyIVAtkFilter=0", "--set", "ShinyIVDefFilter=0", "--set", "ShinyIVSAtkFilter=0", "--set",
          "ShinyIVSDefFilter=0", "--set", "ShinyIVAgiFilter=0", "--click", "Button2", "--click", "Button5",
          static_cast<char*>(nullptr));
    // Reached only if execl fails. _exit ends the child without running the test program's exit
    // handlers a second time.
    _exit(127);
  }
  // Killed once the new rows have started to arrive.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  bool writing = false;
  // Polls until an unfinished file has grown past 100000 bytes, so the kill lands in the middle of
  // writing; the deadline bounds the wait.
  while (!writing && std::chrono::steady_clock::now() < deadline) {
    for (const auto& name : unfinishedFiles()) {
      std::error_code ec;
      writing = writing || fs::file_size(name, ec) > 100000;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // SIGKILL cannot be caught, so the program gets no chance to tidy up. Killing and reaping come
  // before the assertion, which could otherwise leave the child running.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  ASSERT_TRUE(writing);
  EXPECT_EQ(readFile("out.csv"), "old results\r\n");
  const auto stray = unfinishedFiles();
  // Exactly one leftover, whose name shows both the output it belongs to and that it is
  // incomplete.
  ASSERT_EQ(stray.size(), 1u);
  EXPECT_TRUE(stray[0].starts_with("out.csv.velmora-unfinished-")) << stray[0];
}

}  // namespace
}  // namespace velmora
