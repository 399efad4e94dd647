// Output files: replaced only when whole, with the old file's permissions;
// names that cannot be replaced; links followed; the desktop's folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/record/output_folder.h"
#include "core/text/cp932_file.h"
#include "core/text/replacing_file.h"
#include "temp_dir.h"
#include "test_files.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The same write is done twice, first abandoned and then closed, so that close() is shown to be
// what puts the new text in place.
TEST(ReplacingFile, ReplacesOnlyWhenClosedAndKeepsThePermissions) {
  TempWorkingDirectory dir;
  writeOld("seed.txt");
  chmod("seed.txt", 0640);
  {
    Cp932File file;
    ASSERT_TRUE(file.create("seed.txt"));
    file.writeLine("新しい");
    file.flush();
    // Even after a flush the new text is only in the unfinished file, and a reader of seed.txt
    // sees the old results whole.
    EXPECT_EQ(readFile("seed.txt"), "old results\r\n");  // still the old one while writing
    EXPECT_EQ(unfinishedFiles().size(), 1u);
  }  // never closed: abandoned
  EXPECT_EQ(readFile("seed.txt"), "old results\r\n");
  EXPECT_TRUE(unfinishedFiles().empty());

  Cp932File file;
  ASSERT_TRUE(file.create("seed.txt"));
  file.writeLine("新しい");
  ASSERT_TRUE(file.close());
  // The three characters take two CP932 bytes each, and writeLine ends the line with CR LF.
  EXPECT_EQ(readFile("seed.txt"), "\x90\x56\x82\xB5\x82\xA2\r\n");
  // Mode 0640, set on the old file above, must carry over to the file that takes its place.
  EXPECT_EQ(fs::status("seed.txt").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(unfinishedFiles().empty());
}

TEST(ReplacingFile, NamesThatCannotBeReplaced) {
  TempWorkingDirectory dir;
  fs::create_directory("folder");
  fs::create_symlink("/dev/null", "device");
  fs::create_symlink("loop-b", "loop-a");
  fs::create_symlink("loop-a", "loop-b");
  // A folder, a link to a device, a ring of links that never reaches a file, and a name in a
  // folder that does not exist. The check and the real open have to agree on each, and the ring
  // must not keep either one busy forever.
  for (const char* name : {"folder", "device", "loop-a", "missing-folder/out.csv"}) {
    EXPECT_FALSE(canReplaceFile(name)) << name;
    ReplacingFile file;
    EXPECT_FALSE(file.open(name)) << name;
  }
  EXPECT_TRUE(canReplaceFile("new.csv"));
  EXPECT_FALSE(fs::exists("new.csv"));  // the check leaves nothing behind
  EXPECT_TRUE(unfinishedFiles().empty());
}

TEST(ReplacingFile, RelativeLinksAreFollowedFromTheirOwnFolder) {
  TempWorkingDirectory dir;
  fs::create_directories("a/b");
  fs::create_symlink("b/target.txt", "a/link.txt");
  fs::create_symlink("a/link.txt", "out.csv");
  // out.csv leads to a/link.txt, whose own target b/target.txt counts from a/, not from the
  // working directory. The target does not exist yet, and the path is still worked out.
  EXPECT_EQ(outputTarget("out.csv"), "a/b/target.txt");
}


TEST(OutputFolder, FromTheDesktopFilesGoIntoVelmoraInTheHomeFolder) {
  TempWorkingDirectory dir;
  const std::string home = (dir.path() / "home").string();
  fs::create_directory(home);
  const std::string folder = enterDesktopOutputFolder(home);
  EXPECT_EQ(folder, home + "/Velmora");
  EXPECT_EQ(fs::current_path(), fs::path(folder));
  // Entering the folder changed the working directory, so the test steps back out before it enters
  // the folder a second time.
  fs::current_path(dir.path());
  EXPECT_EQ(enterDesktopOutputFolder(home), folder);  // an existing folder is used as it is

  std::ofstream(home + "/blocked") << "a file, not a folder";
  const fs::path before = fs::current_path();
  // The home path given here is a regular file, so no folder can be made inside it. The empty
  // result tells the caller that the working directory was left alone.
  EXPECT_EQ(enterDesktopOutputFolder(home + "/blocked"), "");  // cannot be made: nothing changes
  EXPECT_EQ(fs::current_path(), before);
}

}  // namespace
}  // namespace velmora
