// The shiny PID search and the Restricted search into CSV files.
#include "rng/pid_search.h"
#include "shell/messages.h"
#include "shell/tform1.h"
#include "text/cp932_file.h"
#include "text/replacing_file.h"
#include "text/strprintf.h"

namespace velmora {
namespace {

const char* const kShinyChecks[9] = {"",            "ShinyCheck1", "ShinyCheck2", "ShinyCheck3", "ShinyCheck4",
                                     "ShinyCheck5", "ShinyCheck6", "ShinyCheck7", "ShinyCheck8"};

}  // namespace

void TForm1::readFilterFields(strShinyFilter& f, const FilterFields& fields) const {
  f.natureFilter = form_.text(fields.nature);
  f.abilityFilter = form_.text(fields.ability);
  f.genderLimit = static_cast<std::uint8_t>(readIntDef(fields.gender, 0) & 0xFF);
  for (std::size_t k = 0; k < 6; ++k) f.ivMin[k] = static_cast<std::uint8_t>(readIntDef(fields.ivMin[k], 16) & 0xFF);
  f.hiddenPowerTypeFilter = form_.text(fields.hiddenPowerType);
  f.hiddenPowerMin = readIntDef(fields.hiddenPowerMin, 0);
}

strShinyFilter TForm1::readShinyFilter() const {
  strShinyFilter f;
  readFilterFields(f, {"ShinyNatureFilter",
                       "ShinyAbilityFilter",
                       "ShinyGenderFilter",
                       {"ShinyIVHPFilter", "ShinyIVAtkFilter", "ShinyIVDefFilter", "ShinyIVAgiFilter",
                        "ShinyIVSAtkFilter", "ShinyIVSDefFilter"},
                       "ShinyIVHiddenPowerTypeFilter",
                       "ShinyIVHiddenPowerValueFilter"});
  for (int k = 1; k <= 8; ++k) f.patternEnabled[static_cast<std::size_t>(k)] = form_.checked(kShinyChecks[k]);
  return f;
}

// 全部: ticks the eight pattern boxes of the search.
void TForm1::Button2Click() {
  for (int k = 1; k <= 8; ++k) setChecked(kShinyChecks[k], true);
}

void TForm1::Button6Click() {
  form_.showMessage(
      "性格を「指定無し」にしていると、全ての性格値に対して計算を行うためものすごく時間がかかります。\n"
      "性格に何か指定されていたら処理時間が約25分の1になるので何か指定しておくことをおすすめします。\n"
      "性別値や特性を指定するとさらに速くなります");
}

bool TForm1::openSearchFile(Cp932File& file, const std::string& name) {
  if (file.create(name)) return true;
  form_.showMessage(kCannotCreateFile);
  return false;
}

bool TForm1::runSearch(Cp932File& file, const std::string& resultName,
                       const std::function<void(const ProgressLine&)>& search) {
  file.writeLine(kPidSearchHeader);
  file.flush();
  addLine("CheckMemo", "処理結果は" + resultName + "に出力されます。エクセルなどに読み込ませてフィルタをかけたり並べ替えたりしてみてください");
  addLine("CheckMemo", "処理中・・・終わるときは強制終了してください。");
  addLine("CheckMemo", "約0%完了");
  form_.refresh();
  search([this](const std::string& line) {
    addLine("CheckMemo", line);
    form_.refresh();
  });
  // A file that could not take every row is not reported as done.
  if (!file.close()) {
    form_.showMessage(kCannotCreateFile);
    return false;
  }
  form_.clearMemo("CheckMemo");
  return true;
}

// The shiny search. The old out.csv stays as it was until the search is
// agreed to: the file is only checked before the question.
void TForm1::Button5Click() {
  const std::string name = "out.csv";
  if (!canReplaceFile(name)) {
    form_.showMessage(kCannotCreateFile);
    return;
  }
  // The games' IDs are 16-bit: a typed ID is taken modulo 65536, so the low
  // half of a PID never spills into its high half.
  const auto tid = static_cast<u32>(readIntDef("TIDEdit", 1)) & 0xFFFFu;
  const auto sid = static_cast<u32>(readIntDef("SIDEdit", 1)) & 0xFFFFu;
  shinyFilter = readShinyFilter();
  if (!form_.confirm(strprintf("ID:%05u 裏ID:%05uで処理を開始します。\nかなりの時間がかかりますが処理を開始しますか？", tid, sid)))
    return;
  Cp932File file;
  if (!openSearchFile(file, name)) return;
  if (runSearch(file, name, [&](const ProgressLine& p) { searchShinyPids(tid, sid, shinyFilter, file, p); }))
    addLine("CheckMemo", "色違い性格値個体値計算処理終了。結果はout.csvに出力されました。");
}

// The Restricted search over seeds 0 to 0xEFFF, with the filters above it.
void TForm1::Button8Click() {
  const std::string name = "Restricted.csv";
  if (!canReplaceFile(name)) {
    form_.showMessage(kCannotCreateFile);
    return;
  }
  if (!form_.confirm("Restricted個体値検索処理を開始します\n"
                     "表示設定は上の色違いの物を流用しますが、パターンは○○ GBA Eventの物しか出てきません"
                     "（初期状態ではチェックが入ってないのでチェックを入れてください）\n"
                     "少し時間がかかりますが処理を開始しますか？"))
    return;
  Cp932File file;
  if (!openSearchFile(file, name)) return;
  shinyFilter = readShinyFilter();
  for (int flag : {1, 2, 3, 5, 6}) shinyFilter.patternEnabled[static_cast<std::size_t>(flag)] = false;  // event patterns only
  if (runSearch(file, name, [&](const ProgressLine& p) { searchRestrictedPids(shinyFilter, file, p); }))
    addLine("CheckMemo", "Restricted検索処理終了。結果はRestricted.csvに出力されました。");
}

}  // namespace velmora
