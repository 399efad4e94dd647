// トレーナーID: the IDs a new game started with a seed gets, and the seconds
// and delays of a minute whose new game gets a wanted ID.
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "gen4/trainer_ids.h"
#include "qt/common/fields.h"
#include "qt/common/result_table.h"
#include "qt/common/search_runner.h"
#include "qt/gen4/timing/timing_window.h"

namespace velmora {

// Builds the tab's two halves: one reads a seed's IDs at once into a label, the other searches a
// minute for a wanted ID and fills the table. The seed half has three triggers, the 計算 button,
// Return in the field and the STEP-2 button's callback, and all of them end in showTrainerIds().
void Timing4Window::makeTrainerIdTab() {
  ids_ = addRunTab(tr("トレーナーID"), tr("検索"), [this] { findTrainerIds(); });
  QWidget* tab = ids_.page;
  ids_.start->setObjectName("idFind");
  // A seed's IDs.
  idSeed_ = new QLineEdit(tab);
  idSeed_->setObjectName("idSeed");
  idSeed_->setMinimumWidth(180);
  auto* show = new QPushButton(tr("計算"), tab);
  show->setObjectName("idShow");
  idsOfSeed_ = new QLabel(tab);
  idsOfSeed_->setObjectName("idsOfSeed");
  idsOfSeed_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QHBoxLayout* seedRow = fieldRow(tab, {{tr("シード"), idSeed_},
                                        {QString(), fromMainSeedButton(tab, idSeed_, [this] { showTrainerIds(); })},
                                        {QString(), show}});
  seedRow->addWidget(idsOfSeed_, 1);
  auto* ofSeed = new QGroupBox(tr("シードのID"), tab);
  ofSeed->setLayout(seedRow);

  // The finder.
  idDate_ = makeDateEdit(tab, "idDate");
  idTime_ = makeTimeEdit(tab, "idTime", false);
  minDelay_ = makeSpin(tab, "idMinDelay", 0, 0x7FFFFFFF, 5000);
  maxDelay_ = makeSpin(tab, "idMaxDelay", 0, 0x7FFFFFFF, 7000);
  tid_ = makeSpin(tab, "idTid", 0, 65535, 0);
  // -1 is the spin box's minimum, so the special text 指定なし stands in its place. 0 has to stay a
  // real secret ID, which is why "none" lies below it; findTrainerIds() tests for >= 0.
  sid_ = makeSpin(tab, "idSid", -1, 65535, -1);
  sid_->setSpecialValueText(tr("指定なし"));
  auto* finder = new QGroupBox(tr("IDの出る日時と遅延"), tab);
  auto* finderLayout = new QVBoxLayout(finder);
  QHBoxLayout* when = fieldRow(tab, {{tr("日時"), idDate_}, {QString(), idTime_}});
  // Inserted before the row's last item rather than appended, so the note stays next to the time
  // field.
  when->insertWidget(when->count() - 1, new QLabel(tr("の 0〜59秒"), tab));
  finderLayout->addLayout(when);
  finderLayout->addLayout(fieldRow(tab, {{tr("遅延"), minDelay_}, {tr("～"), maxDelay_}, {tr("ID"), tid_}, {tr("裏ID"), sid_}}));
  ids_.layout->addWidget(ofSeed);
  ids_.layout->addWidget(finder);

  using gen4::TrainerIdMatch;
  std::vector<TypedColumn<TrainerIdMatch>> columns = timeColumns<TrainerIdMatch>();
  // The ColumnId tags are what the row actions below read a row by. TSV carries none, as no action
  // here asks for it.
  columns.push_back(numberColumn<TrainerIdMatch>(tr("ID"), [](const TrainerIdMatch& m) { return m.ids.tid; }, ColumnId::Tid));
  columns.push_back(numberColumn<TrainerIdMatch>(tr("裏ID"), [](const TrainerIdMatch& m) { return m.ids.sid; }, ColumnId::Sid));
  columns.push_back(numberColumn<TrainerIdMatch>(tr("TSV"), [](const TrainerIdMatch& m) { return m.ids.tsv; }));
  ids_.table->model().setColumns(std::move(columns));
  ids_.table->addRowAction(tr("補正へ"), [this](const RowFields& row) {
    showCalibration(clockTimeOfRow(row), row[ColumnId::Delay].toLongLong());
  });
  addToMainAction(ids_, [](const RowFields& row) { return row[ColumnId::Seed]; });
  // A found trainer ID becomes a profile of the chosen profile's game.
  ids_.table->addRowAction(tr("プロファイルに登録"), [this](const RowFields& row) {
    if (!profileBar()->fits()) return;
    // Starts from a copy of the chosen profile, so its game and other fields carry over and just
    // the two IDs and the name are replaced.
    data::TrainerProfile p = profileBar()->profile();
    p.tid = static_cast<std::uint16_t>(row[ColumnId::Tid].toInt());
    p.sid = static_cast<std::uint16_t>(row[ColumnId::Sid].toInt());
    p.name = QStringLiteral("ID %1").arg(p.tid).toStdString();
    profileBar()->choose(ProfileStore::instance().add(p));
  });
  finishRunTab(ids_);
  connect(show, &QPushButton::clicked, this, [this] { showTrainerIds(); });
  connect(idSeed_, &QLineEdit::returnPressed, this, [this] { showTrainerIds(); });
}

// Computes directly on the calling thread, without the tab's runner. A seed that can't be read
// empties the label, so the IDs of an earlier seed don't stay beside the new text.
void Timing4Window::showTrainerIds() {
  const auto seed = readSeedField(idSeed_);
  if (!seed) return idsOfSeed_->clear();
  const gen4::TrainerIdPair ids = gen4::trainerIdsOfSeed(*seed);
  idsOfSeed_->setText(tr("ID %1　裏ID %2　TSV %3").arg(ids.tid).arg(ids.sid).arg(ids.tsv));
}

// Reads every field into the request before the search starts, and does nothing while a search is
// still running.
void Timing4Window::findTrainerIds() {
  if (ids_.runner->running()) return;
  const bool delays = readRange(minDelay_, maxDelay_);
  // The single & is deliberate: unlike && it evaluates both sides, so the second field is read
  // even when the first one fails.
  const bool ids = readNumber(tid_).has_value() & readNumber(sid_).has_value();
  if (!delays || !ids) return ids_.runner->refuse({ids_.page});
  gen4::TrainerIdRequest r;
  const QDate d = idDate_->date();
  const QTime t = idTime_->time();
  // Seconds are passed as 0 because the request names a whole minute; each match brings its own
  // second.
  r.minute = {d.year(), d.month(), d.day(), t.hour(), t.minute(), 0};
  r.minDelay = minDelay_->value();
  r.maxDelay = maxDelay_->value();
  r.tid = static_cast<u32>(tid_->value());
  // With 指定なし the value is -1 and r.sid keeps its default; casting -1 to u32 would ask for
  // 4294967295 instead.
  if (sid_->value() >= 0) r.sid = static_cast<u32>(sid_->value());
  // Any span of delays: the finder runs on the worker, with progress and 中止.
  ids_.runner->startChecked<gen4::TrainerIdMatch>(
      {ids_.page}, [r](const SearchRunner::AddRowOf<gen4::TrainerIdMatch>& add, const SearchControl& control) {
        // The request is captured by value: this runs on the worker after the method has returned,
        // and it must not touch the widgets.
        return gen4::forEachTrainerIdMatch(r, add, control);
      });
}

}  // namespace velmora
