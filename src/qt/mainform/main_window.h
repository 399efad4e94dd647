// The main window around the form: the form's 650 × 715 client area with a
// menu bar above it (ツール: the Generation 4 windows and the results viewer;
// ヘルプ: About). The controls and their positions are the form's, untouched
// by the menu.
#pragma once

#include <QMainWindow>

#include "qt/common/seed_hand_off.h"
#include "qt/viewer/viewer_window.h"

namespace velmora {

class ResultTable;
class Timing4Window;
class Wild4Window;
class Egg4Window;
class GbaWindow;
class TimerWindow;
class QtForm;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Takes the form as its central widget, and its title.
  explicit MainWindow(QtForm* form);

  QtForm& form() const { return *form_; }
  QAction* timingAction() const { return timingAction_; }
  QAction* wild4Action() const { return wild4Action_; }
  QAction* egg4Action() const { return egg4Action_; }
  QAction* gbaAction() const { return gbaAction_; }
  QAction* timerAction() const { return timerAction_; }
  QAction* aboutAction() const { return aboutAction_; }
  QAction* viewerAction() const { return viewerAction_; }
  // The results viewer, once the menu has opened it.
  ViewerWindow* viewer() const { return viewer_; }
  // The Generation 4 timing window, once the menu has opened it.
  Timing4Window* timingWindow() const { return timingWindow_; }
  Wild4Window* wild4Window() const { return wild4Window_; }
  Egg4Window* egg4Window() const { return egg4Window_; }
  GbaWindow* gbaWindow() const { return gbaWindow_; }
  TimerWindow* timerWindow() const { return timerWindow_; }

 private:
  void openTimingWindow();
  void openWild4Window();
  void openEgg4Window();
  void openGbaWindow();
  void openTimer();
  // The timing window's シード→日時 tab on a seed.
  void showSeedTimes(const SeedHandOff& handOff);
  void openViewer();
  void showAbout();
  // The tool windows' hand-offs to the form: a row's seed into STEP-2, and
  // the shiny search's filter for the viewer.
  void setStep2Seed(const QString& hex);
  SearchFilterTexts shinySearchFilter() const;
  // タイマーへ on a table whose rows have a date, a time and a delay.
  void addTimerAction(ResultTable* table);

  QtForm* form_;
  QAction* timingAction_;
  QAction* wild4Action_;
  QAction* egg4Action_;
  QAction* gbaAction_;
  QAction* timerAction_;
  QAction* aboutAction_;
  QAction* viewerAction_;
  Timing4Window* timingWindow_ = nullptr;
  Wild4Window* wild4Window_ = nullptr;
  Egg4Window* egg4Window_ = nullptr;
  GbaWindow* gbaWindow_ = nullptr;
  TimerWindow* timerWindow_ = nullptr;
  ViewerWindow* viewer_ = nullptr;
};

}  // namespace velmora
