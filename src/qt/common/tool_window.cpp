#include "qt/common/tool_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

#include "qt/common/fields.h"
#include "qt/common/result_table.h"
#include "qt/common/search_runner.h"
#include "qt/common/search_threads.h"

namespace velmora {

ToolWindow::ToolWindow(const QString& group, const QString& title, ProfileGames games, QWidget* parent)
    : QWidget(parent, Qt::Window), group_(group) {
  setWindowTitle(title);
  profile_ = new ProfileBar(group + "/profileName", games, this);
  tabs_ = new QTabWidget(this);
  layout_ = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(profile_, 1);
  top->addWidget(SearchThreads::makeChooser(this));
  layout_->addLayout(top);
  layout_->addWidget(tabs_, 1);
  // Rows of another game are not this profile's: they go when the game does.
  shownGame_ = profile_->profile().game;
  connect(profile_, &ProfileBar::profileChanged, this, [this] {
    // A note that a run was blocked (by a profile of the other console, say) goes with its cause.
    for (ResultTable* t : tables_) t->clearBlocked();
    const data::Game game = profile_->profile().game;
    if (game == shownGame_) return;
    shownGame_ = game;
    const QString why = tr("プロファイルのソフトが変わったので、結果を消しました");
    for (SearchRunner* r : runners_) r->discard(why);  // late rows of a running search are dropped too
    for (ResultTable* t : tables_) {
      if (t->model().rowCount() == 0) continue;
      t->model().clear();
      t->setNote(why);
    }
  });
}

ToolWindow::~ToolWindow() {
  if (!save_) keepFields();  // a window with keepers of its own has kept its fields already
}

void ToolWindow::keepWith(std::function<void(QSettings&)> save, std::function<void(QSettings&)> restore) {
  save_ = std::move(save);
  restore_ = std::move(restore);
}

void ToolWindow::addAboveTabs(QWidget* widget) { layout_->insertWidget(layout_->indexOf(tabs_), widget); }

void ToolWindow::addAboveTabs(QLayout* layout) { layout_->insertLayout(layout_->indexOf(tabs_), layout); }

ToolWindow::RunTab ToolWindow::addRunTab(const QString& title, const QString& startText, std::function<void()> start,
                                         Work work) {
  RunTab tab;
  tab.page = new QWidget;
  tab.layout = new QVBoxLayout(tab.page);
  tab.table = new ResultTable(tab.page);
  if (work == Work::OnWorker) {
    tab.runner = new SearchRunner(tab.table, tab.page, startText);
    tab.start = tab.runner->startButton();
    tab.bar = tab.runner->controls();
    runners_.push_back(tab.runner);
  } else {
    tab.start = new QPushButton(startText, tab.page);
    tab.start->setDefault(true);
    tab.bar = new QHBoxLayout;
    tab.bar->addStretch(1);
    tab.bar->addWidget(tab.start);
  }
  tables_.push_back(tab.table);
  connect(tab.start, &QPushButton::clicked, this, std::move(start));
  tabs_->addTab(tab.page, title);
  return tab;
}

void ToolWindow::finishRunTab(const RunTab& tab) {
  tab.layout->addLayout(tab.bar);
  tab.layout->addWidget(tab.table, 1);
}

void ToolWindow::restoreKeptFields() {
  QSettings s = settingsFile();
  if (restore_) restore_(s);
  else restoreFields(s, group_, this);
  if (keepTab_) tabs_->setCurrentIndex(s.value(group_ + "/tab", 0).toInt());
}

void ToolWindow::keepFields() const {
  QSettings s = settingsFile();
  if (save_) save_(s);
  else saveFields(s, group_, this);
  if (keepTab_) s.setValue(group_ + "/tab", tabs_->currentIndex());
  s.setValue(group_ + "/windowGeometry", saveGeometry());
}

void ToolWindow::showEvent(QShowEvent* event) {
  // The size and place it had when last closed, once its own default size is set.
  if (!shownOnce_) {
    shownOnce_ = true;
    const QByteArray kept = settingsFile().value(group_ + "/windowGeometry").toByteArray();
    if (!kept.isEmpty()) restoreGeometry(kept);
  }
  QWidget::showEvent(event);
}

void ToolWindow::closeEvent(QCloseEvent* event) {
  for (SearchRunner* r : runners_) r->cancel();
  keepFields();
  event->accept();
}

}  // namespace velmora
