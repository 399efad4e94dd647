#include "qt/common/fields.h"
#include "qt/gen4/timing/timing_window.h"

#include <QDateEdit>
#include <QSpinBox>
#include <QSettings>
#include <QTabWidget>

#include "gen4/encounter.h"
#include "qt/common/profiles.h"
#include "qt/common/result_table.h"

namespace velmora {
DpWindow::DpWindow(Form& mainForm, QWidget* parent)
    : ToolWindow(QStringLiteral("dp"), QStringLiteral("第4世代の日時とシード"), ProfileGames::Generation4, parent) {
  setObjectName("DpWindow");
  seedTab_ = new SeedTimesTab(mainForm);
  calibrationTab_ = new CalibrationTab(mainForm);
  ivTab_ = new IvSeedsTab(mainForm);
  trainerIdTab_ = new TrainerIdTab(mainForm);
  chatotTab_ = new ChatotTab(mainForm);
  statsTab_ = new StatsTab;
  roamersTab_ = new RoamersTab;
  tabs()->addTab(seedTab_, QStringLiteral("シード→日時"));
  tabs()->addTab(calibrationTab_, QStringLiteral("補正"));
  tabs()->addTab(ivTab_, QStringLiteral("個体値→シード"));
  tabs()->addTab(trainerIdTab_, QStringLiteral("トレーナーID"));
  tabs()->addTab(chatotTab_, QStringLiteral("ペラップ"));
  tabs()->addTab(statsTab_, QStringLiteral("ステータス→個体値"));
  tabs()->addTab(roamersTab_, QStringLiteral("徘徊"));
  for (SearchRunner* r : {ivTab_->runner(), calibrationTab_->runner(), chatotTab_->runner(), trainerIdTab_->runner()})
    addRunner(r);

  // A row of one tab feeds another: a date, time and delay to calibrate
  // around; a seed to find the times of.
  connect(seedTab_, &SeedTimesTab::calibrate, this, [this](const ClockTime& t, qint64 delay) {
    tabs()->setCurrentWidget(calibrationTab_);
    calibrationTab_->showTarget(t, delay);
  });
  const auto toSeedTab = [this](const SeedHandOff& handOff) {
    tabs()->setCurrentWidget(seedTab_);
    seedTab_->showSeed(handOff);
  };
  connect(calibrationTab_, &CalibrationTab::seedChosen, this, toSeedTab);
  connect(calibrationTab_, &CalibrationTab::roamersWanted, this, [this](const QString& hex, const gen4::RoamerSettings& roamers) {
    tabs()->setCurrentWidget(roamersTab_);
    roamersTab_->showSeed(hex, roamers);
  });
  connect(trainerIdTab_, &TrainerIdTab::calibrate, this, [this](const ClockTime& t, qint64 delay) {
    tabs()->setCurrentWidget(calibrationTab_);
    calibrationTab_->showTarget(t, delay);
  });
  // A found trainer ID becomes a profile of the chosen profile's game.
  connect(trainerIdTab_, &TrainerIdTab::profileWanted, this, [this](int tid, int sid) {
    if (!profileBar()->fits()) return;
    data::TrainerProfile p = profileBar()->profile();
    p.tid = static_cast<std::uint16_t>(tid);
    p.sid = static_cast<std::uint16_t>(sid);
    p.name = QStringLiteral("ID %1").arg(tid).toStdString();
    profileBar()->choose(ProfileStore::instance().add(p));
  });
  connect(statsTab_, &StatsTab::rangesChosen, this, [this](const std::array<std::pair<int, int>, 6>& ranges) {
    ivTab_->setRanges(ranges);
    tabs()->setCurrentWidget(ivTab_);
  });
  connect(ivTab_, &IvSeedsTab::seedChosen, this, toSeedTab);

  // The profile's game decides how a seed is confirmed: coin flips, or the
  // roamers and Elm's calls.
  const auto showGame = [this] {
    const data::Game game = profileBar()->profile().game;
    calibrationTab_->setGame(game);
    chatotTab_->setGame(game);
    roamersTab_->setGame(game);
    tabs()->setTabVisible(tabs()->indexOf(roamersTab_), gen4::methodOf(game) == gen4::Method::K);
  };
  connect(profileBar(), &ProfileBar::profileChanged, this, showGame);
  showGame();

  // The tabs keep their fields under their own dp/… keys, as they always have.
  keepWith(
      [this](QSettings& settings) {
        seedTab_->save(settings);
        calibrationTab_->save(settings);
        ivTab_->save(settings);
        trainerIdTab_->save(settings);
        chatotTab_->save(settings);
        statsTab_->save(settings);
        roamersTab_->save(settings);
        settings.setValue("dp/tab", tabs()->currentIndex());
      },
      [this](QSettings& settings) {
        seedTab_->restore(settings);
        calibrationTab_->restore(settings);
        ivTab_->restore(settings);
        trainerIdTab_->restore(settings);
        chatotTab_->restore(settings);
        statsTab_->restore(settings);
        roamersTab_->restore(settings);
        tabs()->setCurrentIndex(settings.value("dp/tab", 0).toInt());
      });
  restoreKeptFields();
  resize(760, 560);
}

DpWindow::~DpWindow() { keepFields(); }

}  // namespace velmora
