// トレーナーID: the IDs a new game started with a seed gets, and the seconds
// and delays of a minute whose new game gets a wanted ID.
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "gen4/seed_times.h"
#include "gen4/trainer_ids.h"
#include "qt/gen4/timing/timing_window.h"
#include "qt/common/fields.h"
#include "qt/common/search_runner.h"
#include "qt/common/result_table.h"
#include "mainform/control_names.h"
#include "mainform/form.h"

namespace velmora {

TrainerIdTab::TrainerIdTab(Form& mainForm, QWidget* parent) : QWidget(parent), mainForm_(mainForm) {
  // A seed's IDs.
  seed_ = new QLineEdit(this);
  seed_->setObjectName("seed");
  seed_->setMinimumWidth(180);
  auto* fromList = new QPushButton(QStringLiteral("STEP-2のシードから"), this);
  auto* show = new QPushButton(QStringLiteral("計算"), this);
  show->setObjectName("showIds");
  ids_ = new QLabel(this);
  ids_->setObjectName("ids");
  ids_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* seedRow = new QHBoxLayout;
  seedRow->addWidget(new QLabel(QStringLiteral("シード"), this));
  seedRow->addWidget(seed_);
  seedRow->addWidget(fromList);
  seedRow->addWidget(show);
  seedRow->addWidget(ids_, 1);
  auto* ofSeed = new QGroupBox(QStringLiteral("シードのID"), this);
  ofSeed->setLayout(seedRow);

  // The finder.
  date_ = makeDateEdit(this, "date");
  time_ = makeTimeEdit(this, "time", false);
  minDelay_ = makeSpin(this, "minDelay", 0, 0x7FFFFFFF, 5000);
  maxDelay_ = makeSpin(this, "maxDelay", 0, 0x7FFFFFFF, 7000);
  tid_ = makeSpin(this, "tid", 0, 65535, 0);
  sid_ = makeSpin(this, "sid", -1, 65535, -1);
  sid_->setSpecialValueText(QStringLiteral("指定無し"));
  minDelay_->setAccessibleName(QStringLiteral("遅延（最小）"));
  maxDelay_->setAccessibleName(QStringLiteral("遅延（最大）"));
  tid_->setAccessibleName(QStringLiteral("ID"));
  sid_->setAccessibleName(QStringLiteral("裏ID"));
  auto* when = new QHBoxLayout;
  when->addWidget(date_);
  when->addWidget(time_);
  when->addWidget(new QLabel(QStringLiteral("の 0〜59秒"), this));
  when->addStretch(1);
  auto* delays = new QHBoxLayout;
  delays->addWidget(minDelay_);
  delays->addWidget(new QLabel(QStringLiteral("〜"), this));
  delays->addWidget(maxDelay_);
  delays->addStretch(1);
  auto* ids = new QHBoxLayout;
  ids->addWidget(tid_);
  ids->addWidget(new QLabel(QStringLiteral("裏ID"), this));
  ids->addWidget(sid_);
  ids->addStretch(1);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("日時"), when);
  form->addRow(QStringLiteral("遅延"), delays);
  form->addRow(QStringLiteral("ID"), ids);
  auto* finder = new QGroupBox(QStringLiteral("IDの出る日時と遅延"), this);

  table_ = new ResultTable(this);
  runner_ = new SearchRunner(table_, this);
  runner_->startButton()->setObjectName("find");
  form->addRow(runner_->controls());
  finder->setLayout(form);
  table_->model().setColumns({{QStringLiteral("日付")},
                              {QStringLiteral("時刻")},
                              {QStringLiteral("遅延"), ColumnKind::Decimal},
                              {QStringLiteral("シード"), ColumnKind::Hex},
                              {QStringLiteral("ID"), ColumnKind::Decimal},
                              {QStringLiteral("裏ID"), ColumnKind::Decimal},
                              {QStringLiteral("TSV"), ColumnKind::Decimal}});
  table_->addRowAction(QStringLiteral("補正へ"),
                       [this](const RowFields& row) { emit calibrate(clockTimeOfRow(row), row[QStringLiteral("遅延")].toLongLong()); });
  table_->addRowAction(QStringLiteral("STEP-2のシードへ"), [this](const RowFields& row) {
    mainForm_.setTextQuietly(ctl::ListSeed, ("0x" + row[QStringLiteral("シード")]).toStdString());
  });
  table_->addRowAction(QStringLiteral("プロファイルに登録"), [this](const RowFields& row) {
    emit profileWanted(row[QStringLiteral("ID")].toInt(), row[QStringLiteral("裏ID")].toInt());
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ofSeed);
  layout->addWidget(finder);
  layout->addWidget(table_, 1);
  connect(fromList, &QPushButton::clicked, this, [this] {
    seed_->setText(QString::fromStdString(mainForm_.text(ctl::ListSeed)));
    showIds();
  });
  connect(show, &QPushButton::clicked, this, [this] { showIds(); });
  connect(seed_, &QLineEdit::returnPressed, this, [this] { showIds(); });
  connect(runner_->startButton(), &QPushButton::clicked, this, [this] { this->find(); });
}

void TrainerIdTab::showIds() {
  const auto seed = parseSeedText(seed_->text());
  if (!seed) {
    markField(seed_, QStringLiteral("シードは16進数で8桁まで（0x は付けても付けなくても構いません）"));
    ids_->clear();
    return;
  }
  markField(seed_, {});
  const gen4::TrainerIdPair ids = gen4::trainerIdsOfSeed(*seed);
  ids_->setText(QStringLiteral("ID %1　裏ID %2　TSV %3").arg(ids.tid).arg(ids.sid).arg(ids.tsv));
}

void TrainerIdTab::find() {
  if (runner_->running()) return;
  const bool delays = readRange(minDelay_, maxDelay_);
  const bool ids = readNumber(tid_).has_value() & readNumber(sid_).has_value();
  if (!delays || !ids) return runner_->refuse({this});
  const int lo = minDelay_->value(), hi = maxDelay_->value();
  gen4::TrainerIdRequest s;
  const QDate d = date_->date();
  const QTime t = time_->time();
  s.minute = {d.year(), d.month(), d.day(), t.hour(), t.minute(), 0};
  s.minDelay = lo;
  s.maxDelay = hi;
  s.tid = static_cast<u32>(tid_->value());
  if (sid_->value() >= 0) s.sid = static_cast<u32>(sid_->value());
  // Any span of delays: the finder runs on the worker, with progress and 中止.
  std::vector<TypedColumn<gen4::TrainerIdMatch>> columns = timeColumns<gen4::TrainerIdMatch>();
  columns.push_back(numberColumn<gen4::TrainerIdMatch>(QStringLiteral("ID"), [](const gen4::TrainerIdMatch& m) { return m.ids.tid; }));
  columns.push_back(numberColumn<gen4::TrainerIdMatch>(QStringLiteral("裏ID"), [](const gen4::TrainerIdMatch& m) { return m.ids.sid; }));
  columns.push_back(numberColumn<gen4::TrainerIdMatch>(QStringLiteral("TSV"), [](const gen4::TrainerIdMatch& m) { return m.ids.tsv; }));
  table_->model().setColumns(std::move(columns));
  runner_->startChecked<gen4::TrainerIdMatch>({this}, [s](const SearchRunner::AddRowOf<gen4::TrainerIdMatch>& add,
                                                    const SearchControl& control) {
    return gen4::forEachTrainerIdMatch(s, add, control);
  });
}

void TrainerIdTab::save(QSettings& s) const {
  s.setValue("dp/ids/seed", seed_->text());
  s.setValue("dp/ids/date", date_->date());
  s.setValue("dp/ids/time", time_->time());
  s.setValue("dp/ids/minDelay", minDelay_->value());
  s.setValue("dp/ids/maxDelay", maxDelay_->value());
  s.setValue("dp/ids/tid", tid_->value());
  s.setValue("dp/ids/sid", sid_->value());
}

void TrainerIdTab::restore(QSettings& s) {
  seed_->setText(s.value("dp/ids/seed").toString());
  date_->setDate(s.value("dp/ids/date", QDate::currentDate()).toDate());
  time_->setTime(s.value("dp/ids/time", QTime(0, 0)).toTime());
  minDelay_->setValue(s.value("dp/ids/minDelay", 5000).toInt());
  maxDelay_->setValue(s.value("dp/ids/maxDelay", 7000).toInt());
  tid_->setValue(s.value("dp/ids/tid", 0).toInt());
  sid_->setValue(s.value("dp/ids/sid", -1).toInt());
}

}  // namespace velmora
