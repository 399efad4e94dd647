// 補正: the seeds around a target date, time and delay, each with its coin
// flips (Diamond, Pearl, Platinum) or its roamers and Elm's calls
// (HeartGold, SoulSilver), kept to those that begin as the player saw or
// heard them.
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "gen4/encounter.h"
#include "gen4/hgss_calls.h"
#include "gen4/seed_times.h"
#include "qt/common/fields.h"
#include "qt/common/result_table.h"
#include "qt/common/search_runner.h"
#include "qt/gen4/timing/roamer_box.h"
#include "qt/gen4/timing/timing_window.h"

namespace velmora {
namespace {

// Flips as the window shows them: 表 for heads, 裏 for tails.
QString shownFlips(const std::string& hts) {
  QString out;
  // Any character other than H counts as tails, so the input must hold flips only; "HTH" becomes
  // 表裏表.
  for (char c : hts) out += c == 'H' ? QObject::tr("表") : QObject::tr("裏");
  return out;
}

}  // namespace

// Creates and places the fields but leaves the count and result labels without text and the table
// without columns. showCalibrationGame fills those in, so it has to run before the tab is of use.
void Timing4Window::makeCalibrationTab() {
  // ±120 seconds and ±1000 delays are 482,000 seeds: the worker lists them.
  calibration_ = addRunTab(tr("補正"), tr("計算"), [this] { calibrate(); });
  QWidget* tab = calibration_.page;
  calibration_.start->setObjectName("calibrationRun");
  calibrationDate_ = makeDateEdit(tab, "calibrationDate");
  calibrationTime_ = makeTimeEdit(tab, "calibrationTime", true);
  // 0x7FFFFFFF is 2,147,483,647, the largest value a spin box can hold; showCalibration cuts
  // larger delays down to it.
  calibrationDelay_ = makeSpin(tab, "calibrationDelay", 0, 0x7FFFFFFF, 600);
  secondRange_ = makeSpin(tab, "calibrationSecondRange", 0, 120, 1);  // at most 241 × 2001 seeds: a blink
  // A range counts both ways and includes the target itself: ±10 delays are 21 values and ±1
  // second is 3, so the defaults give 63 seeds, and the limits give 241 × 2001 = 482,241.
  delayRange_ = makeSpin(tab, "calibrationDelayRange", 0, 1000, 10);
  count_ = makeSpin(tab, "calibrationCount", 1, 200, 20);
  // The visible labels run on across the two boxes as one phrase, so each box gets a full name of
  // its own for screen readers.
  secondRange_->setAccessibleName(tr("範囲（秒）"));
  delayRange_->setAccessibleName(tr("範囲（遅延）"));
  heard_ = new QLineEdit(tab);
  heard_->setObjectName("calibrationHeard");
  heard_->setMinimumWidth(320);
  calibrationRoamers_ = new RoamerBox(QStringLiteral("calibration"), tab);
  legend_ = new QLabel(tr("E＝%1　K＝%2　P＝%3　（かっこ内は徘徊ポケモンが使った分）")
                           .arg(fromUtf8(gen4::callLabel('E')), fromUtf8(gen4::callLabel('K')), fromUtf8(gen4::callLabel('P'))),
                       tab);
  countLabel_ = new QLabel(tab);
  // This label and the next two are members because their text or visibility changes with the
  // game; the buddy ties each of the first two to its field, as the row is put together by hand.
  countLabel_->setBuddy(count_);
  heardLabel_ = new QLabel(tab);
  heardLabel_->setBuddy(heard_);
  roamerLabel_ = new QLabel(tr("徘徊"), tab);

  calibration_.layout->addLayout(fieldRow(tab, {{tr("日時"), calibrationDate_}, {QString(), calibrationTime_},
                                                {tr("遅延"), calibrationDelay_}}));
  calibration_.layout->addLayout(fieldRow(tab, {{tr("範囲 ±"), secondRange_}, {tr("秒、遅延 ±"), delayRange_}}));
  auto* roamerRow = new QHBoxLayout;
  roamerRow->addWidget(roamerLabel_);
  roamerRow->addWidget(calibrationRoamers_, 1);
  calibration_.layout->addLayout(roamerRow);
  auto* heardRow = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{countLabel_, count_, heardLabel_, heard_}) heardRow->addWidget(w);
  heardRow->addStretch(1);
  calibration_.layout->addLayout(heardRow);
  calibration_.layout->addWidget(legend_);

  ResultTable* table = calibration_.table;
  table->addRowAction(tr("シード→日時へ"), [this](const RowFields& row) { showSeedTimes(seedHandOff(row[ColumnId::Seed], row)); });
  table->addRowAction(tr("タイマーへ（当たった値）"), [this](const RowFields& row) {
    emit hitToTimer(row[ColumnId::Delay].toLongLong(), clockTimeOfRow(row).second);
  });
  // Kept so that showCalibrationGame can hide it when the game has no calls. It passes
  // runRoamers_, the settings the rows were made with, and not what the roamer box holds now.
  toRoamers_ = table->addRowAction(tr("徘徊へ"), [this](const RowFields& row) { showRoamers(row[ColumnId::Seed], runRoamers_); });
  addToMainAction(calibration_, [](const RowFields& row) { return row[ColumnId::Seed]; });
  finishRunTab(calibration_);
  connect(heard_, &QLineEdit::returnPressed, this, [this] { calibrate(); });
  // The target's row may arrive at any point of the run, so the table moves to it only when the
  // runner has finished.
  connect(calibration_.runner, &SearchRunner::finished, this, [this] { calibration_.table->showMarked(); });
}

// Decides both the columns in showCalibrationGame and the kind of run in calibrate. The two must
// agree on the row type, so a change of game_ needs showCalibrationGame before the next run.
bool Timing4Window::byCalls() const { return gen4::methodOf(game_) == gen4::Method::K; }

void Timing4Window::showCalibrationGame() {
  const bool calls = byCalls();
  countLabel_->setText(calls ? tr("電話の回数") : tr("コイン回数"));
  heardLabel_->setText(calls ? tr("電話の結果") : tr("コインの結果"));
  heard_->setPlaceholderText(calls ? tr("聞いた電話: EKP… または 進化カントー…（空なら全て）")
                                   : tr("見た結果: 表裏表… または HTH…（空なら全て）"));
  // Comes after the new placeholder is set, because the text differs in length between flips and
  // calls.
  fitPlaceholder(heard_);
  for (QWidget* w : std::initializer_list<QWidget*>{roamerLabel_, calibrationRoamers_, legend_, toRoamers_}) w->setVisible(calls);
  calibrationRoamers_->setGame(game_);
  if (!calls) {
    using gen4::CalibrationRow;
    std::vector<TypedColumn<CalibrationRow>> columns = timeColumns<CalibrationRow>();
    columns.push_back(textColumn<CalibrationRow>(tr("コイン"), [](const CalibrationRow& row) { return shownFlips(row.flips); }));
    calibration_.table->model().setColumns(std::move(columns));
    return;
  }
  using gen4::CallCalibrationRow;
  std::vector<TypedColumn<CallCalibrationRow>> columns = timeColumns<CallCalibrationRow>();
  // The letters from call 0 up to the number the roamers used go in brackets before the calls
  // heard. With 3 skipped as KKP and KEKKP heard, the cell reads "(KKP) KEKKP"; with none skipped
  // it is just "KEKKP".
  columns.push_back(textColumn<CallCalibrationRow>(tr("電話"), [](const CallCalibrationRow& row) {
    const QString skipped = QString::fromStdString(gen4::callLetters(row.seed, 0, row.roamers.skips));
    const QString heard = QString::fromStdString(row.calls);
    return skipped.isEmpty() ? heard : QStringLiteral("(%1) %2").arg(skipped, heard);
  }));
  // The game is copied into the column, so the cell text stays tied to the game these columns were
  // made for.
  columns.push_back(textColumn<CallCalibrationRow>(
      tr("徘徊"), [game = game_](const CallCalibrationRow& row) { return roamerRoutesText(row.roamers, game); }));
  calibration_.table->model().setColumns(std::move(columns));
}

void Timing4Window::showCalibration(const ClockTime& t, qint64 delay) {
  tabs()->setCurrentWidget(calibration_.page);
  calibrationDate_->setDate(QDate(t.year, t.month, t.day));
  calibrationTime_->setTime(QTime(t.hour, t.minute, t.second));
  // The comparison is done in 64 bits before narrowing. A delay of 3,000,000,000 becomes
  // 2,147,483,647; cast directly it would wrap to -1,294,967,296, which the spin box would raise
  // to 0.
  calibrationDelay_->setValue(static_cast<int>(std::min<qint64>(delay, calibrationDelay_->maximum())));
  calibrate();
}

void Timing4Window::calibrate() {
  if (calibration_.runner->running()) return;
  const QDate d = calibrationDate_->date();
  const QTime t = calibrationTime_->time();
  const ClockTime target{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
  bool numbers = true;
  // readNumber stands left of && so that every field is read even after one has failed; the other
  // way round, the first bad field would hide the rest.
  for (QSpinBox* field : {calibrationDelay_, secondRange_, delayRange_, count_}) numbers = readNumber(field).has_value() && numbers;
  if (!numbers) return calibration_.runner->refuse({calibration_.page});
  // The target among its neighbours: shown marked, and current once found.
  calibration_.table->model().setMark({{ColumnId::Date, QString::fromStdString(dateText(target))},
                                       {ColumnId::Time, QString::fromStdString(timeText(target))},
                                       {ColumnId::Delay, QString::number(calibrationDelay_->value())}});
  // The number checks and the mark on the target above serve both kinds of run; only what was seen
  // or heard is parsed differently from here on.
  if (byCalls()) return calibrateByCalls(target);
  const auto flips = gen4::parseFlips(heard_->text().toStdString());
  // An empty message takes away the mark of an earlier attempt, so this runs whether or not the
  // flips could be parsed.
  markField(heard_, flips ? QString() : tr("表・裏（または H・T）だけで入力してください"));
  if (!flips) return calibration_.runner->refuse({calibration_.page});
  gen4::CalibrationRequest r;
  r.target = target;
  r.delay = calibrationDelay_->value();
  r.secondRange = secondRange_->value();
  r.delayRange = delayRange_->value();
  r.flipCount = count_->value();
  r.flipPrefix = *flips;
  using gen4::CalibrationRow;
  // The row type must be the one showCalibrationGame set the columns for. The request is copied
  // into the lambda, so changing the fields during the run has no effect on it.
  calibration_.runner->startChecked<CalibrationRow>(
      {calibration_.page},
      [r](const SearchRunner::AddRowOf<CalibrationRow>& add, const SearchControl& control) {
        return gen4::forEachCalibrationRow(r, add, control);
      });
}

// The calls as the table shows them: the roamers' letters in brackets, then
// the calls the player hears, "(KKP) KEKKP…".
void Timing4Window::calibrateByCalls(const ClockTime& target) {
  const auto calls = gen4::parseCalls(heard_->text().toStdString());
  markField(heard_, calls ? QString() : tr("E・K・P（または 進化・カントー・ポケルス）で入力してください"));
  // Read before the test, so that a mistake in the calls does not keep the roamer settings from
  // being checked too.
  const auto roamers = calibrationRoamers_->settings();
  if (!calls || !roamers) return calibration_.runner->refuse({calibration_.page});
  gen4::CallCalibrationRequest r;
  r.target = target;
  r.delay = calibrationDelay_->value();
  r.secondRange = secondRange_->value();
  r.delayRange = delayRange_->value();
  r.callCount = count_->value();
  r.callPrefix = *calls;
  r.roamers = *roamers;
  // Stored only once the run is accepted, so the 徘徊へ action goes with the rows about to be listed
  // and a refused attempt does not disturb it.
  runRoamers_ = *roamers;
  using gen4::CallCalibrationRow;
  calibration_.runner->startChecked<CallCalibrationRow>(
      {calibration_.page},
      [r](const SearchRunner::AddRowOf<CallCalibrationRow>& add, const SearchControl& control) {
        return gen4::forEachCallCalibrationRow(r, add, control);
      });
}

}  // namespace velmora
