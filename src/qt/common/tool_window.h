// The frame every tool window stands on: the profile bar at the top, tabs
// below it, the window's named fields kept in the settings file under its
// group (restored once the window's fields exist, kept when it closes or
// goes), and its runners stopped when it closes. A tab that runs work is
// its fields, a table and a runner: addRunTab makes the last two and wires
// the start button. A tab whose answer comes at once has a plain button and
// no runner.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "qt/common/profiles.h"

class QHBoxLayout;
class QPushButton;
class QSettings;
class QTabWidget;
class QVBoxLayout;

namespace velmora {

class ResultTable;
class SearchRunner;

class ToolWindow : public QWidget {
  Q_OBJECT
 public:
  ProfileBar* profileBar() const { return profile_; }
  QTabWidget* tabs() const { return tabs_; }

 protected:
  // group: where the settings file keeps the window's fields and profile.
  ToolWindow(const QString& group, const QString& title, ProfileGames games, QWidget* parent);
  ~ToolWindow() override;

 public:
  struct RunTab {
    QWidget* page = nullptr;
    QVBoxLayout* layout = nullptr;  // the tab's field rows go first; the bar and the table follow
    ResultTable* table = nullptr;
    SearchRunner* runner = nullptr;  // none for an instant tab
    QPushButton* start = nullptr;
    QHBoxLayout* bar = nullptr;  // the runner's bar, or the instant tab's button row
  };
  // Instant: the answer comes at once (a few rows), so no runner.
  enum class Work { OnWorker, Instant };

 protected:
  // A tab whose start button (startText) calls start. Its fields are added
  // to tab.layout before finishRunTab puts the bar and the table under them.
  RunTab addRunTab(const QString& title, const QString& startText, std::function<void()> start, Work work = Work::OnWorker);
  static void finishRunTab(const RunTab& tab);
  // The frame's layout: the profile bar, then what the window adds, then the tabs.
  void addAboveTabs(QWidget* widget);
  void addAboveTabs(QLayout* layout);
  // Restores the named fields: call once the window's fields exist.
  void restoreKeptFields();
  // A window whose tabs keep their fields under keys of their own: these
  // save and restore instead of the named fields. Its destructor calls
  // keepFields() itself, while its tabs still exist.
  void keepWith(std::function<void(QSettings&)> save, std::function<void(QSettings&)> restore);
  void keepFields() const;
  // The tab shown is kept too, and shown again when the window next opens.
  void keepCurrentTab() { keepTab_ = true; }
  // A runner the window did not make with addRunTab, stopped on close too.
  void addRunner(SearchRunner* runner) { runners_.push_back(runner); }
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QString group_;
  std::function<void(QSettings&)> save_, restore_;
  ProfileBar* profile_;
  QTabWidget* tabs_;
  QVBoxLayout* layout_;
  std::vector<SearchRunner*> runners_;
  std::vector<ResultTable*> tables_;
  data::Game shownGame_;  // the game the tables' rows belong to
  bool shownOnce_ = false;
  bool keepTab_ = false;
};

}  // namespace velmora
