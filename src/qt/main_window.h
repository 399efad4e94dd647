// The main window around the form: the form's 650 × 715 client area with a
// menu bar above it (ツール: the DP timing window; ヘルプ: About). The
// controls and their positions are the form's, untouched by the menu.
#pragma once

#include <QMainWindow>

namespace velmora {

class DpWindow;
class QtForm;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Takes the form as its central widget, and its title.
  explicit MainWindow(QtForm* form);

  QtForm& form() const { return *form_; }
  QAction* dpWindowAction() const { return dpWindowAction_; }
  QAction* aboutAction() const { return aboutAction_; }
  // The DP timing window, once the menu has opened it.
  DpWindow* dpWindow() const { return dpWindow_; }

 private:
  void openDpWindow();
  void showAbout();

  QtForm* form_;
  QAction* dpWindowAction_;
  QAction* aboutAction_;
  DpWindow* dpWindow_ = nullptr;
};

}  // namespace velmora
