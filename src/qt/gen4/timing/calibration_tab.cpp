// 補正: the seeds around a target date, time and delay, each with its coin
// flips (Diamond, Pearl, Platinum) or its roamers and Elm's calls
// (HeartGold, SoulSilver), kept to those that begin as the player saw or
// heard them.
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "gen4/seed_times.h"
#include "gen4/encounter.h"
#include "gen4/hgss_calls.h"
#include "qt/gen4/timing/timing_window.h"
#include "qt/common/fields.h"
#include "qt/common/result_table.h"
#include "qt/gen4/timing/roamer_box.h"
#include "mainform/control_names.h"
#include "mainform/form.h"

namespace velmora {
namespace {

// Flips as the window shows them: 表 for heads, 裏 for tails.
QString shownFlips(const std::string& hts) {
  QString out;
  for (char c : hts) out += c == 'H' ? QStringLiteral("表") : QStringLiteral("裏");
  return out;
}

}  // namespace

CalibrationTab::CalibrationTab(Form& mainForm, QWidget* parent) : QWidget(parent), mainForm_(mainForm) {
  date_ = makeDateEdit(this, "date");
  time_ = makeTimeEdit(this, "time", true);
  delay_ = makeSpin(this, "delay", 0, 0x7FFFFFFF, 600);
  secondRange_ = makeSpin(this, "secondRange", 0, 120, 1);  // at most 241 × 2001 seeds: a blink
  delayRange_ = makeSpin(this, "delayRange", 0, 1000, 10);
  flipCount_ = makeSpin(this, "flipCount", 1, 200, 20);
  secondRange_->setAccessibleName(QStringLiteral("範囲（秒）"));
  delayRange_->setAccessibleName(QStringLiteral("範囲（遅延）"));
  flips_ = new QLineEdit(this);
  flips_->setObjectName("flips");
  flips_->setMinimumWidth(320);
  roamers_ = new RoamerBox(QStringLiteral("calibration"), this);
  legend_ = new QLabel(QStringLiteral("E＝%1　K＝%2　P＝%3　（かっこ内は徘徊ポケモンが使った分）")
                           .arg(QString::fromUtf8(gen4::callLabel('E').data()), QString::fromUtf8(gen4::callLabel('K').data()),
                                QString::fromUtf8(gen4::callLabel('P').data())),
                       this);

  auto* when = new QHBoxLayout;
  when->addWidget(date_);
  when->addWidget(time_);
  when->addStretch(1);
  auto* around = new QHBoxLayout;
  around->addWidget(secondRange_);
  around->addWidget(new QLabel(QStringLiteral("秒、遅延 ±"), this));
  around->addWidget(delayRange_);
  around->addStretch(1);
  countLabel_ = new QLabel(this);
  heardLabel_ = new QLabel(this);
  roamerLabel_ = new QLabel(QStringLiteral("徘徊"), this);
  auto* form = new QFormLayout;
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  form->addRow(QStringLiteral("日時"), when);
  form->addRow(QStringLiteral("遅延"), delay_);
  form->addRow(QStringLiteral("範囲 ±"), around);
  form->addRow(roamerLabel_, roamers_);
  form->addRow(countLabel_, flipCount_);
  form->addRow(heardLabel_, flips_);
  form->addRow(QString(), legend_);
  table_ = new ResultTable(this);
  // ±120 seconds and ±1000 delays are 482,000 seeds: the worker lists them.
  runner_ = new SearchRunner(table_, this, QStringLiteral("計算"));
  runner_->startButton()->setObjectName("run");
  table_->addRowAction(QStringLiteral("シード→日時へ"),
                       [this](const RowFields& row) { emit seedChosen(seedHandOff(row[QStringLiteral("シード")], row)); });
  table_->addRowAction(QStringLiteral("タイマーへ（当たった値）"), [this](const RowFields& row) {
    emit hitChosen(row[QStringLiteral("遅延")].toLongLong(), clockTimeOfRow(row).second);
  });
  toRoamers_ = table_->addRowAction(QStringLiteral("徘徊へ"), [this](const RowFields& row) {
    emit roamersWanted(row[QStringLiteral("シード")], runRoamers_);
  });
  table_->addRowAction(QStringLiteral("STEP-2のシードへ"), [this](const RowFields& row) {
    mainForm_.setTextQuietly(ctl::ListSeed, ("0x" + row[QStringLiteral("シード")]).toStdString());
  });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(runner_->controls());
  layout->addWidget(table_, 1);
  connect(runner_->startButton(), &QPushButton::clicked, this, [this] { this->run(); });
  connect(flips_, &QLineEdit::returnPressed, this, [this] { this->run(); });
  connect(runner_, &SearchRunner::finished, this, [this] { table_->showMarked(); });
  setGame(game_);
}

bool CalibrationTab::byCalls() const { return gen4::methodOf(game_) == gen4::Method::K; }

void CalibrationTab::setGame(data::Game game) {
  game_ = game;
  const bool calls = byCalls();
  countLabel_->setText(calls ? QStringLiteral("電話の回数") : QStringLiteral("コイン回数"));
  heardLabel_->setText(calls ? QStringLiteral("電話の結果") : QStringLiteral("コインの結果"));
  flips_->setPlaceholderText(calls ? QStringLiteral("聞いた電話: EKP… または 進化カントー…（空なら全て）")
                                   : QStringLiteral("見た結果: 表裏表… または HTH…（空なら全て）"));
  fitPlaceholder(flips_);
  for (QWidget* w : std::initializer_list<QWidget*>{roamerLabel_, roamers_, legend_, toRoamers_}) w->setVisible(calls);
  roamers_->setGame(game);
  std::vector<Column> columns = {{QStringLiteral("日付")},
                                 {QStringLiteral("時刻")},
                                 {QStringLiteral("遅延"), ColumnKind::Decimal},
                                 {QStringLiteral("シード"), ColumnKind::Hex},
                                 {calls ? QStringLiteral("電話") : QStringLiteral("コイン")}};
  if (calls) columns.push_back({QStringLiteral("徘徊")});
  if (table_->model().columns().size() != columns.size()) table_->model().setColumns(columns);
}

void CalibrationTab::setTarget(const ClockTime& t, qint64 delay) {
  date_->setDate(QDate(t.year, t.month, t.day));
  time_->setTime(QTime(t.hour, t.minute, t.second));
  delay_->setValue(static_cast<int>(std::min<qint64>(delay, delay_->maximum())));
}

void CalibrationTab::showTarget(const ClockTime& t, qint64 delay) {
  setTarget(t, delay);
  run();
}

void CalibrationTab::run() {
  if (runner_->running()) return;
  const QDate d = date_->date();
  const QTime t = time_->time();
  const ClockTime target{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
  bool numbers = true;
  for (QSpinBox* field : {delay_, secondRange_, delayRange_, flipCount_}) numbers = readNumber(field).has_value() && numbers;
  if (!numbers) return runner_->refuse({this});
  // The target among its neighbours: shown marked, and current once found.
  table_->model().setMark({{QStringLiteral("日付"), QString::fromStdString(dateText(target))},
                           {QStringLiteral("時刻"), QString::fromStdString(timeText(target))},
                           {QStringLiteral("遅延"), QString::number(delay_->value())}});
  if (byCalls()) return runByCalls(target);
  const auto flips = gen4::parseFlips(flips_->text().toStdString());
  if (!flips) {
    markField(flips_, QStringLiteral("表・裏（または H・T）だけで入力してください"));
    return runner_->refuse({this});
  }
  markField(flips_, {});
  gen4::CalibrationRequest r;
  r.target = target;
  r.delay = delay_->value();
  r.secondRange = secondRange_->value();
  r.delayRange = delayRange_->value();
  r.flipCount = flipCount_->value();
  r.flipPrefix = *flips;
  std::vector<TypedColumn<gen4::CalibrationRow>> columns = timeColumns<gen4::CalibrationRow>();
  columns.push_back(textColumn<gen4::CalibrationRow>(QStringLiteral("コイン"), [](const gen4::CalibrationRow& row) { return shownFlips(row.flips); }));
  table_->model().setColumns(std::move(columns));
  runner_->startChecked<gen4::CalibrationRow>({this}, [r](const SearchRunner::AddRowOf<gen4::CalibrationRow>& add,
                                                    const SearchControl& control) {
    return gen4::forEachCalibrationRow(r, add, control);
  });
}

// The calls as the table shows them: the roamers' letters in brackets, then
// the calls the player hears, "(KKP) KEKKP…".
void CalibrationTab::runByCalls(const ClockTime& target) {
  const auto calls = gen4::parseCalls(flips_->text().toStdString());
  markField(flips_, calls ? QString() : QStringLiteral("E・K・P（または 進化・カントー・ポケルス）で入力してください"));
  const auto roamers = roamers_->settings();
  if (!calls || !roamers) return runner_->refuse({this});
  gen4::CallCalibrationRequest r;
  r.target = target;
  r.delay = delay_->value();
  r.secondRange = secondRange_->value();
  r.delayRange = delayRange_->value();
  r.callCount = flipCount_->value();
  r.callPrefix = *calls;
  r.roamers = *roamers;
  runRoamers_ = *roamers;
  using gen4::CallCalibrationRow;
  std::vector<TypedColumn<CallCalibrationRow>> columns = timeColumns<CallCalibrationRow>();
  columns.push_back(textColumn<CallCalibrationRow>(QStringLiteral("電話"), [](const CallCalibrationRow& row) {
    const QString skipped = QString::fromStdString(gen4::callLetters(row.seed, 0, row.roamers.skips));
    const QString heard = QString::fromStdString(row.calls);
    return skipped.isEmpty() ? heard : QStringLiteral("(%1) %2").arg(skipped, heard);
  }));
  columns.push_back(textColumn<CallCalibrationRow>(
      QStringLiteral("徘徊"), [game = game_](const CallCalibrationRow& row) { return roamerRoutesText(row.roamers, game); }));
  table_->model().setColumns(std::move(columns));
  runner_->startChecked<CallCalibrationRow>({this}, [r](const SearchRunner::AddRowOf<CallCalibrationRow>& add,
                                                        const SearchControl& control) {
    return gen4::forEachCallCalibrationRow(r, add, control);
  });
}

void CalibrationTab::save(QSettings& s) const {
  s.setValue("dp/calibration/date", date_->date());
  s.setValue("dp/calibration/time", time_->time());
  s.setValue("dp/calibration/delay", delay_->value());
  s.setValue("dp/calibration/secondRange", secondRange_->value());
  s.setValue("dp/calibration/delayRange", delayRange_->value());
  s.setValue("dp/calibration/flipCount", flipCount_->value());
  s.setValue("dp/calibration/flips", flips_->text());
  roamers_->save(s, QStringLiteral("dp/calibration/roamers"));
}

void CalibrationTab::restore(QSettings& s) {
  date_->setDate(s.value("dp/calibration/date", QDate::currentDate()).toDate());
  time_->setTime(s.value("dp/calibration/time", QTime(0, 0)).toTime());
  delay_->setValue(s.value("dp/calibration/delay", 600).toInt());
  secondRange_->setValue(s.value("dp/calibration/secondRange", 1).toInt());
  delayRange_->setValue(s.value("dp/calibration/delayRange", 10).toInt());
  flipCount_->setValue(s.value("dp/calibration/flipCount", 20).toInt());
  flips_->setText(s.value("dp/calibration/flips").toString());
  roamers_->restore(s, QStringLiteral("dp/calibration/roamers"));
}

}  // namespace velmora
