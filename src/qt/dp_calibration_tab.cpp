// 補正: the seeds around a target date, time and delay, each with its coin
// flips, kept to those whose flips begin as the player saw them.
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

#include "dp/seed_times.h"
#include "qt/dp_window.h"
#include "qt/result_table.h"
#include "shell/control_names.h"
#include "shell/form.h"

namespace velmora {
namespace {

// Flips as the window shows them: 表 for heads, 裏 for tails.
QString shownFlips(const std::string& hts) {
  // Anything but a capital H comes out as tails, so the input must already be in H and T form.
  QString out;
  for (char c : hts) out += c == 'H' ? QStringLiteral("表") : QStringLiteral("裏");
  return out;
}

}  // namespace

CalibrationTab::CalibrationTab(Form& mainForm, QWidget* parent) : QWidget(parent), mainForm_(mainForm) {
  date_ = makeDateEdit(this, "date");
  time_ = new QTimeEdit(this);
  time_->setObjectName("time");
  time_->setDisplayFormat("HH:mm:ss");
  // The upper bound is the largest int, which setTarget() reads back as its cap. The 600 here, and
  // the 1, 10 and 20 of the next spin boxes, appear again as fallbacks in restore(); change them
  // in both places.
  delay_ = makeSpin(this, "delay", 0, 0x7FFFFFFF, 600);
  secondRange_ = makeSpin(this, "secondRange", 0, 120, 1);  // at most 241 × 2001 seeds: a blink
  delayRange_ = makeSpin(this, "delayRange", 0, 1000, 10);
  flipCount_ = makeSpin(this, "flipCount", 1, 200, 20);
  flips_ = new QLineEdit(this);
  flips_->setObjectName("flips");
  flips_->setMinimumWidth(320);
  flips_->setPlaceholderText(QStringLiteral("見た結果: 表裏表… または HTH…（空なら全て）"));
  auto* run = new QPushButton(QStringLiteral("計算"), this);
  run->setObjectName("run");
  run->setDefault(true);

  auto* when = new QHBoxLayout;
  when->addWidget(date_);
  when->addWidget(time_);
  when->addStretch(1);
  auto* around = new QHBoxLayout;
  around->addWidget(secondRange_);
  around->addWidget(new QLabel(QStringLiteral("秒、遅延 ±"), this));
  around->addWidget(delayRange_);
  around->addStretch(1);
  auto* form = new QFormLayout;
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  form->addRow(QStringLiteral("日時"), when);
  form->addRow(QStringLiteral("遅延"), delay_);
  form->addRow(QStringLiteral("範囲 ±"), around);
  form->addRow(QStringLiteral("コイン回数"), flipCount_);
  form->addRow(QStringLiteral("コインの結果"), flips_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(run);

  table_ = new ResultTable(this);
  // run() fills its rows in this column order, and both row actions below take the seed as row[3],
  // so moving a column means changing all three.
  table_->model().setColumns({{QStringLiteral("日付")},
                              {QStringLiteral("時刻")},
                              {QStringLiteral("遅延"), ColumnKind::Decimal},
                              {QStringLiteral("シード"), ColumnKind::Hex},
                              {QStringLiteral("コイン")}});
  table_->addRowAction(QStringLiteral("シード→日時へ"), [this](const QStringList& row) { emit seedChosen(row[3]); });
  // The text goes in with 0x put before it, so a row showing 1234ABCD is handed over as
  // 0x1234ABCD.
  table_->addRowAction(QStringLiteral("ListSeedへ"), [this](const QStringList& row) {
    mainForm_.setTextQuietly(ctl::ListSeed, ("0x" + row[3]).toStdString());
  });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  layout->addWidget(table_, 1);
  // The button and Return in the flips field lead to the same run(); editing a field alone leaves
  // the rows as they are.
  connect(run, &QPushButton::clicked, this, [this] { this->run(); });
  connect(flips_, &QLineEdit::returnPressed, this, [this] { this->run(); });
}

// Only fills in the three fields; the table keeps its old rows until run() is called.
void CalibrationTab::setTarget(const ClockTime& t, qint64 delay) {
  date_->setDate(QDate(t.year, t.month, t.day));
  time_->setTime(QTime(t.hour, t.minute, t.second));
  // The cap is applied in 64 bits before the cast. A delay of 3000000000 becomes 2147483647 here,
  // where casting first would turn it negative.
  delay_->setValue(static_cast<int>(std::min<qint64>(delay, delay_->maximum())));
}

void CalibrationTab::run() {
  // Flips that do not parse end the run before anything is computed: the field is marked and the
  // rows of the last run stay in the table.
  const auto flips = parseFlips(flips_->text().toStdString());
  if (!flips) {
    markField(flips_, QStringLiteral("表・裏（または H・T）だけで入力してください"));
    return;
  }
  // Takes away the mark a failed attempt may have left.
  markField(flips_, {});
  CalibrationRequest r;
  const QDate d = date_->date();
  const QTime t = time_->time();
  r.target = {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
  r.delay = delay_->value();
  // Both ranges reach to either side of the target and include it. With 1 second and 10 delays
  // that is 3 × 21 = 63 seeds, before the flips thin them out.
  r.secondRange = secondRange_->value();
  r.delayRange = delayRange_->value();
  r.flipCount = flipCount_->value();
  r.flipPrefix = *flips;
  std::vector<QStringList> rows;
  // The calculation runs inside the click handler, so the window does not respond until it
  // returns. The limits set on the two range boxes are what bound that wait.
  for (const CalibrationRow& row : calibrate(r))
    rows.push_back({QString::fromStdString(dateText(row.time)), QString::fromStdString(timeText(row.time)),
                    QString::number(row.delay), seedHex(row.seed), shownFlips(row.flips)});
  table_->showRows(std::move(rows));
}

// Stores the inputs but not the rows. restore() reads the same key strings, so a key renamed in
// one must be renamed in the other, or the field falls back to its default.
void CalibrationTab::save(QSettings& s) const {
  s.setValue("dp/calibration/date", date_->date());
  s.setValue("dp/calibration/time", time_->time());
  s.setValue("dp/calibration/delay", delay_->value());
  s.setValue("dp/calibration/secondRange", secondRange_->value());
  s.setValue("dp/calibration/delayRange", delayRange_->value());
  s.setValue("dp/calibration/flipCount", flipCount_->value());
  s.setValue("dp/calibration/flips", flips_->text());
}

// With nothing stored yet, the target is today at midnight and the flips field is empty. The table
// is not filled from the restored values.
void CalibrationTab::restore(QSettings& s) {
  date_->setDate(s.value("dp/calibration/date", QDate::currentDate()).toDate());
  time_->setTime(s.value("dp/calibration/time", QTime(0, 0)).toTime());
  delay_->setValue(s.value("dp/calibration/delay", 600).toInt());
  secondRange_->setValue(s.value("dp/calibration/secondRange", 1).toInt());
  delayRange_->setValue(s.value("dp/calibration/delayRange", 10).toInt());
  flipCount_->setValue(s.value("dp/calibration/flipCount", 20).toInt());
  flips_->setText(s.value("dp/calibration/flips").toString());
}

}  // namespace velmora
