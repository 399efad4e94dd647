#include "qt/common/fields.h"
#include "qt/gen4/timing/timing_window.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QSpinBox>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gen4/encounter.h"
#include "qt/common/profiles.h"
#include "qt/common/result_table.h"

namespace velmora {
DpWindow::DpWindow(Form& mainForm, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("DpWindow");
  setWindowTitle(QStringLiteral("第4世代の日時とシード"));
  tabs_ = new QTabWidget(this);
  seedTab_ = new SeedTimesTab(mainForm);
  calibrationTab_ = new CalibrationTab(mainForm);
  ivTab_ = new IvSeedsTab(mainForm);
  trainerIdTab_ = new TrainerIdTab(mainForm);
  chatotTab_ = new ChatotTab(mainForm);
  statsTab_ = new StatsTab;
  roamersTab_ = new RoamersTab;
  tabs_->addTab(seedTab_, QStringLiteral("シード→日時"));
  tabs_->addTab(calibrationTab_, QStringLiteral("補正"));
  tabs_->addTab(ivTab_, QStringLiteral("個体値→シード"));
  tabs_->addTab(trainerIdTab_, QStringLiteral("トレーナーID"));
  tabs_->addTab(chatotTab_, QStringLiteral("ペラップ"));
  tabs_->addTab(statsTab_, QStringLiteral("ステータス→個体値"));
  tabs_->addTab(roamersTab_, QStringLiteral("徘徊"));
  profile_ = new ProfileBar(QStringLiteral("dp/profileName"), ProfileGames::Generation4, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(profile_);
  layout->addWidget(tabs_);

  // A row of one tab feeds another: a date, time and delay to calibrate
  // around; a seed to find the times of.
  connect(seedTab_, &SeedTimesTab::calibrate, this, [this](const ClockTime& t, qint64 delay) {
    calibrationTab_->setTarget(t, delay);
    tabs_->setCurrentWidget(calibrationTab_);
  });
  const auto toSeedTab = [this](const QString& hex) {
    seedTab_->setSeed(hex);
    tabs_->setCurrentWidget(seedTab_);
  };
  connect(calibrationTab_, &CalibrationTab::seedChosen, this, toSeedTab);
  connect(trainerIdTab_, &TrainerIdTab::calibrate, this, [this](const ClockTime& t, qint64 delay) {
    calibrationTab_->setTarget(t, delay);
    tabs_->setCurrentWidget(calibrationTab_);
  });
  // A found trainer ID becomes a profile of the chosen profile's game.
  connect(trainerIdTab_, &TrainerIdTab::profileWanted, this, [this](int tid, int sid) {
    if (!profile_->fits()) return;
    data::TrainerProfile p = profile_->profile();
    p.tid = static_cast<std::uint16_t>(tid);
    p.sid = static_cast<std::uint16_t>(sid);
    p.name = QStringLiteral("ID %1").arg(tid).toStdString();
    profile_->choose(ProfileStore::instance().add(p));
  });
  connect(statsTab_, &StatsTab::rangesChosen, this, [this](const std::array<std::pair<int, int>, 6>& ranges) {
    ivTab_->setRanges(ranges);
    tabs_->setCurrentWidget(ivTab_);
  });
  connect(ivTab_, &IvSeedsTab::seedChosen, this, toSeedTab);

  // The profile's game decides how a seed is confirmed: coin flips, or the
  // roamers and Elm's calls.
  const auto showGame = [this] {
    const data::Game game = profile_->profile().game;
    calibrationTab_->setGame(game);
    chatotTab_->setGame(game);
    roamersTab_->setGame(game);
    tabs_->setTabVisible(tabs_->indexOf(roamersTab_), gen4::methodOf(game) == gen4::Method::K);
  };
  connect(profile_, &ProfileBar::profileChanged, this, showGame);
  showGame();

  QSettings settings = settingsFile();
  seedTab_->restore(settings);
  calibrationTab_->restore(settings);
  ivTab_->restore(settings);
  trainerIdTab_->restore(settings);
  chatotTab_->restore(settings);
  statsTab_->restore(settings);
  roamersTab_->restore(settings);
  tabs_->setCurrentIndex(settings.value("dp/tab", 0).toInt());
  resize(760, 560);
}

DpWindow::~DpWindow() { saveFields(); }

void DpWindow::saveFields() const {
  QSettings settings = settingsFile();
  seedTab_->save(settings);
  calibrationTab_->save(settings);
  ivTab_->save(settings);
  trainerIdTab_->save(settings);
  chatotTab_->save(settings);
  statsTab_->save(settings);
  roamersTab_->save(settings);
  settings.setValue("dp/tab", tabs_->currentIndex());
}

void DpWindow::closeEvent(QCloseEvent* event) {
  ivTab_->cancel();
  calibrationTab_->cancel();
  chatotTab_->cancel();
  trainerIdTab_->cancel();
  saveFields();
  event->accept();
}

}  // namespace velmora
