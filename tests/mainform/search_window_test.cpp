#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <sys/mount.h>
#include <unistd.h>
#endif

#include "mainform/messages.h"
#include "temp_dir.h"
#include "core/text/cp932.h"
#include "window_fixture.h"

namespace velmora {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// Keeps every line ever appended to CheckMemo, the cleared ones too.
class LoggingForm : public MemoryForm {
 public:
  void appendLine(std::string_view memo, const std::string& line) override {
    if (memo == "CheckMemo") log.push_back(line);
    MemoryForm::appendLine(memo, line);
  }
  Lines log;
};

class SearchWindowTest : public WindowFixture<LoggingForm> {
 protected:
  std::vector<ShownBox> boxes() const { return form_.boxes(); }

  TempWorkingDirectory dir_;
};

const char* const kHeader = "性格値,性格,性別値,特性,HP,こうげき,ぼうぎょ,とくこう,とくぼう,すばやさ,めざぱタイプ,めざぱ威力,パターン,etc\r\n";

TEST_F(SearchWindowTest, ShinySearchWritesOutCsvWithProgressAndClosingLine) {
  form_.click("Button5");
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].kind, ShownBox::Confirm);
  EXPECT_EQ(boxes()[0].text, "ID:34132 裏ID:20589で処理を開始します。\nかなりの時間がかかりますが処理を開始しますか？");
  EXPECT_EQ(form_.memoLines("CheckMemo"), Lines{"色違い性格値個体値計算処理終了。結果はout.csvに出力されました。"});
  ASSERT_EQ(form_.log.size(), 3u + 49u + 1u);
  EXPECT_EQ(form_.log[0], "処理結果はout.csvに出力されます。エクセルなどに読み込ませてフィルタをかけたり並べ替えたりしてみてください");
  EXPECT_EQ(form_.log[1], "処理中・・・終わるときは強制終了してください。");
  EXPECT_EQ(form_.log[2], "約0%完了");
  EXPECT_EQ(form_.log[3], "約2%完了");
  EXPECT_EQ(form_.log[51], "約98%完了");
  EXPECT_EQ(form_.refreshCount(), 50);  // the window repaints at every progress line

  const std::string csv = readFile("out.csv");
  ASSERT_TRUE(csv.starts_with(toCp932(kHeader)));
  EXPECT_GT(csv.size(), std::string(kHeader).size() + 10000);  // ようき rows with IVs of 16 or more
}

TEST_F(SearchWindowTest, CancelLeavesThePreviousResultsAsTheyWere) {
  {
    std::ofstream old("out.csv", std::ios::binary);
    old << "finished search\r\n";
  }
  form_.answerConfirmations(false);
  form_.click("Button5");
  form_.click("Button8");
  EXPECT_EQ(readFile("out.csv"), "finished search\r\n");
  EXPECT_FALSE(fs::exists("Restricted.csv"));  // no file where there was none
  EXPECT_EQ(form_.memoLines("CheckMemo"), Lines{"計算間違いがあるかも"});
  EXPECT_EQ(boxes().size(), 2u);
}

TEST_F(SearchWindowTest, AFileThatCannotBeWrittenIsReportedBeforeAnyQuestion) {
  fs::create_directory("out.csv");
  fs::create_directory("Restricted.csv");
  form_.click("Button5");
  form_.click("Button8");
  ASSERT_EQ(boxes().size(), 2u);
  for (const auto& box : boxes()) {
    EXPECT_EQ(box.kind, ShownBox::Message);
    EXPECT_EQ(box.text, "出力用ファイルが作れません。別のアプリケーションなどで開いている場合は閉じてから再度試してみてください");
  }
  EXPECT_EQ(form_.memoLines("CheckMemo"), Lines{"計算間違いがあるかも"});
}

#ifndef _WIN32  // a full disk through the file size limit
TEST_F(SearchWindowTest, AFullDiskIsNotReportedAsDone) {
  { std::ofstream("out.csv", std::ios::binary) << "finished search\r\n"; }
  {
    SmallFileLimit fullDisk(4096);  // the header fits, the rows do not
    form_.click("Button5");
  }
  EXPECT_EQ(readFile("out.csv"), "finished search\r\n");
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[1].kind, ShownBox::Message);
  EXPECT_EQ(boxes()[1].text, kDiskFull);  // the cause, not another application
  EXPECT_EQ(form_.memoLines("CheckMemo").back(), "約98%完了");  // no closing line
}

// A folder that takes no file is named as such, before any question, for
// the searches and the trace; a file held by something else keeps its text.
TEST_F(SearchWindowTest, AReadOnlyFolderIsNamedAsTheCause) {
  fs::create_directory("readonly");
  // As root permissions do not stop a write: a read-only file system does.
  const bool mounted = geteuid() == 0 && ::mount("tmpfs", "readonly", "tmpfs", MS_RDONLY, "size=64k") == 0;
  if (!mounted && geteuid() == 0) GTEST_SKIP() << "no read-only mount here";
  if (!mounted) fs::permissions("readonly", fs::perms::owner_read | fs::perms::owner_exec);
  fs::current_path("readonly");
  form_.click("Button5");
  form_.click("Button8");
  form_.type("ListSeed", "0");
  form_.click("Button10");
  fs::current_path("..");
  if (mounted) ::umount("readonly");
  else fs::permissions("readonly", fs::perms::owner_all);
  ASSERT_EQ(boxes().size(), 3u);
  for (const auto& box : boxes()) {
    EXPECT_EQ(box.kind, ShownBox::Message);
    EXPECT_EQ(box.text, kFolderReadOnly);
  }
}
#endif

TEST_F(SearchWindowTest, IdsAreSixteenBitNumbers) {
  form_.answerConfirmations(false);
  const std::pair<const char*, const char*> cases[] = {{"70000", "ID:04464"}, {"-1", "ID:65535"}, {"x", "ID:00001"}};
  for (const auto& [typed, shown] : cases) {
    form_.type("TIDEdit", typed);
    form_.click("Button5");
    EXPECT_TRUE(boxes().back().text.starts_with(std::string(shown) + " 裏ID:20589")) << typed;
  }
}

TEST_F(SearchWindowTest, RestrictedSearchUsesTheEventPatternsOfTheGroup) {
  form_.click("Button8");  // the event boxes are unticked at the start: header only
  EXPECT_EQ(boxes()[0].text,
            "Restricted個体値検索処理を開始します\n表示設定は上の色違いの物を流用しますが、パターンは○○ GBA Eventの物しか出てきません"
            "（初期状態ではチェックが入ってないのでチェックを入れてください）\n少し時間がかかりますが処理を開始しますか？");
  EXPECT_EQ(readFile("Restricted.csv"), toCp932(kHeader));
  EXPECT_EQ(form_.memoLines("CheckMemo"), Lines{"Restricted検索処理終了。結果はRestricted.csvに出力されました。"});
  EXPECT_EQ(form_.log[3], "Restrict PID検索中... 約2%完了");  // at once, for seed 0

  form_.click("Button2");  // 全部
  for (int k = 1; k <= 8; ++k) EXPECT_TRUE(form_.checked("ShinyCheck" + std::to_string(k)));
  form_.click("Button8");
  const std::string csv = readFile("Restricted.csv");
  EXPECT_GT(csv.size(), toCp932(kHeader).size());
  EXPECT_EQ(csv.find("Normal"), std::string::npos);
  EXPECT_EQ(csv.find("UnRestricted"), std::string::npos);
}

TEST_F(SearchWindowTest, WarningButton) {
  form_.click("Button6");
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text,
            "性格を「指定無し」にしていると、全ての性格値に対して計算を行うためものすごく時間がかかります。\n"
            "性格に何か指定されていたら処理時間が約25分の1になるので何か指定しておくことをおすすめします。\n"
            "性別値や特性を指定するとさらに速くなります");
}

}  // namespace
}  // namespace velmora
