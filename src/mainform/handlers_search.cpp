// The shiny PID search and the Restricted search into CSV files. Each is
// check, confirm, write, report: the old file stays as it was until the
// search is agreed to and has written every row.
#include "mainform/pid_search.h"
#include "mainform/messages.h"
#include "mainform/tform1.h"
#include "core/text/replacing_file.h"
#include "core/text/strprintf.h"

namespace velmora {

void TForm1::readFilterFields(strShinyFilter& f, const ctl::FilterFields& fields) const {
  f.natureFilter = form_.text(fields.nature);
  f.abilityFilter = form_.text(fields.ability);
  f.genderLimit = static_cast<std::uint8_t>(readIntDef(fields.gender, 0) & 0xFF);
  for (std::size_t k = 0; k < 6; ++k) f.ivMin[k] = static_cast<std::uint8_t>(readIntDef(fields.ivMin[k], 16) & 0xFF);
  f.hiddenPowerTypeFilter = form_.text(fields.hiddenPowerType);
  f.hiddenPowerMin = readIntDef(fields.hiddenPowerMin, 0);
}

strShinyFilter TForm1::readShinyFilter() const {
  strShinyFilter f;
  readFilterFields(f, ctl::ShinyFilters);
  for (std::size_t k = 1; k <= 8; ++k) f.patternEnabled[k] = form_.checked(ctl::ShinyChecks[k]);
  return f;
}

// 全部: ticks the eight pattern boxes of the search.
void TForm1::Button2Click() {
  for (std::size_t k = 1; k <= 8; ++k) setChecked(ctl::ShinyChecks[k], true);
}

void TForm1::Button6Click() {
  form_.showMessage(
      "性格を「指定無し」にしていると、全ての性格値に対して計算を行うためものすごく時間がかかります。\n"
      "性格に何か指定されていたら処理時間が約25分の1になるので何か指定しておくことをおすすめします。\n"
      "性別値や特性を指定するとさらに速くなります");
}

template <class Write>
void TForm1::runSearch(const std::string& fileName, const std::string& closingLine, Write&& write) {
  const SearchReport report{
      [&] {
        addLine(ctl::CheckMemo, "処理結果は" + fileName +
                                    "に出力されます。エクセルなどに読み込ませてフィルタをかけたり並べ替えたりしてみてください");
        addLine(ctl::CheckMemo, "処理中・・・終わるときは強制終了してください。");
        addLine(ctl::CheckMemo, "約0%完了");
        form_.refresh();
      },
      [&](const std::string& line) {
        addLine(ctl::CheckMemo, line);
        form_.refresh();
      },
      searchThreads_};
  // A file that could not take every row is not reported as done, and the
  // message names the cause when it is the folder or the disk.
  if (const SearchFileResult result = write(fileName, report); result != SearchFileResult::Written) {
    form_.showMessage(outputFailureMessage(result.failure));
    return;
  }
  form_.clearMemo(ctl::CheckMemo);
  addLine(ctl::CheckMemo, closingLine);
}

// The shiny search.
void TForm1::Button5Click() {
  if (const OutputFailure failure = replaceCheck("out.csv"); failure != OutputFailure::None) {
    form_.showMessage(outputFailureMessage(failure));
    return;
  }
  const TrainerIds ids = readTrainerIds(IdRange::SixteenBit);
  shinyFilter_ = readShinyFilter();
  if (!form_.confirm(strprintf("ID:%05u 裏ID:%05uで処理を開始します。\nかなりの時間がかかりますが処理を開始しますか？",
                               ids.tid, ids.sid)))
    return;
  const CandidateFilter filter(shinyFilter_, GenderBound::AtLeast);
  runSearch("out.csv", "色違い性格値個体値計算処理終了。結果はout.csvに出力されました。",
            [&](const std::string& path, const SearchReport& report) {
              return writeShinySearch(path, ids.tid, ids.sid, filter, report);
            });
}

// The Restricted search over seeds 0 to 0xEFFF, with the filters above it.
void TForm1::Button8Click() {
  if (const OutputFailure failure = replaceCheck("Restricted.csv"); failure != OutputFailure::None) {
    form_.showMessage(outputFailureMessage(failure));
    return;
  }
  if (!form_.confirm("Restricted個体値検索処理を開始します\n"
                     "表示設定は上の色違いの物を流用しますが、パターンは○○ GBA Eventの物しか出てきません"
                     "（初期状態ではチェックが入ってないのでチェックを入れてください）\n"
                     "少し時間がかかりますが処理を開始しますか？"))
    return;
  shinyFilter_ = readShinyFilter();
  for (int flag : {1, 2, 3, 5, 6}) shinyFilter_.patternEnabled[static_cast<std::size_t>(flag)] = false;  // event patterns only
  const CandidateFilter filter(shinyFilter_, GenderBound::AtLeast);
  runSearch("Restricted.csv", "Restricted検索処理終了。結果はRestricted.csvに出力されました。",
            [&](const std::string& path, const SearchReport& report) { return writeRestrictedSearch(path, filter, report); });
}

}  // namespace velmora
