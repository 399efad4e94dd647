#include "qt/gen4/timing/timing_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>

#include "gen4/encounter.h"
#include "qt/common/fields.h"
#include "qt/common/result_table.h"
#include "qt/gen4/timing/timing_settings.h"

namespace velmora {
namespace {

// The window's group, once an older Velmora's keys are moved into it: before
// the frame reads the profile kept there.
QString timingGroup() {
  QSettings s = settingsFile();
  moveOldTimingSettings(s);
  return QString::fromLatin1(kTimingGroup);
}

}  // namespace

Timing4Window::Timing4Window(QWidget* parent)
    : ToolWindow(timingGroup(), tr("第4世代の日時とシード"), ProfileGames::Generation4, parent) {
  setObjectName("Timing4Window");
  makeSeedTimesTab();
  makeCalibrationTab();
  makeIvTab();
  makeTrainerIdTab();
  makeChatotTab();
  makeStatsTab();
  makeRoamersTab();
  connect(profileBar(), &ProfileBar::profileChanged, this, [this] { showGame(); });
  game_ = profileBar()->profile().game;
  showCalibrationGame();
  showGame();
  keepCurrentTab();
  restoreKeptFields();
  resize(760, 560);
}

// The profile's game decides how a seed is confirmed (coin flips, or the
// roamers and Elm's calls), what Chatot's rows show, and whether 徘徊 is there.
void Timing4Window::showGame() {
  const data::Game game = profileBar()->profile().game;
  const bool changed = game != game_;
  game_ = game;
  if (changed) showCalibrationGame();
  tabs()->setTabVisible(tabs()->indexOf(roamers_.page), byCalls());
}

QPushButton* Timing4Window::fromMainSeedButton(QWidget* tab, QLineEdit* seed, std::function<void()> then) {
  auto* button = new QPushButton(tr("STEP-2のシードから"), tab);
  button->setObjectName(seed->objectName() + "FromMain");
  connect(button, &QPushButton::clicked, this, [this, seed, then = std::move(then)] {
    if (!mainSeed_) return;
    seed->setText(mainSeed_());
    markField(seed, {});
    if (then) then();
  });
  return button;
}

void Timing4Window::addToMainAction(const RunTab& tab, std::function<QString(const RowFields&)> seed) {
  tab.table->addRowAction(tr("STEP-2のシードへ"), [this, seed = std::move(seed)](const RowFields& row) { emit seedToMain("0x" + seed(row)); });
}

}  // namespace velmora
