#include "qt/mainform/main_window.h"

#include <QMenuBar>
#include <QTabWidget>
#include <QMessageBox>

#include "qt/gen4/timing/timing_window.h"
#include "qt/viewer/viewer_window.h"
#include "qt/gen4/egg/egg_window.h"
#include "qt/gen3/gen3_window.h"
#include "qt/common/result_table.h"
#include "qt/timer/timer_window.h"
#include "qt/gen4/wild/wild_window.h"
#include "qt/mainform/qt_form.h"
#include "version.h"

namespace velmora {

MainWindow::MainWindow(QtForm* form) : form_(form) {
  setWindowTitle(form->windowTitle());
  setCentralWidget(form);
  QMenu* tools = menuBar()->addMenu(QStringLiteral("ツール(&T)"));
  QMenu* gen4 = tools->addMenu(QStringLiteral("第4世代"));
  dpWindowAction_ = gen4->addAction(QStringLiteral("日時とシード…"), this, [this] { openDpWindow(); });
  wild4Action_ = gen4->addAction(QStringLiteral("野生・固定シンボル…"), this, [this] { openWild4Window(); });
  egg4Action_ = gen4->addAction(QStringLiteral("タマゴ…"), this, [this] { openEgg4Window(); });
  gbaAction_ = tools->addAction(QStringLiteral("第3世代 (GBA)…"), this, [this] { openGbaWindow(); });
  timerAction_ = tools->addAction(QStringLiteral("タイマー…"), this, [this] { openTimer(); });
  viewerAction_ = tools->addAction(QStringLiteral("結果ビューア…"), this, [this] { openViewer(); });
  QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
  aboutAction_ = help->addAction(QStringLiteral("Velmoraについて…"), this, [this] { showAbout(); });
  // The client area below the menu is the form's own size.
  resize(form->width(), form->height() + menuBar()->sizeHint().height());
}

namespace {

// Makes the window the first time (make() also wires it), then brings it forward.
template <class W, class Make>
W* present(W*& window, Make make) {
  if (!window) window = make();
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace

void MainWindow::openTimer() {
  present(timerWindow_, [this] { return new TimerWindow(this); });
}

void MainWindow::openDpWindow() {
  present(dpWindow_, [this] {
    auto* w = new DpWindow(*form_, this);
    // Rows with a date, a time and a delay go to the timer: the delay and the
    // second to aim at; a calibration row's are what the player hit.
    for (ResultTable* table : {w->seedTab()->table(), w->trainerIdTab()->table()})
      table->addRowAction(QStringLiteral("タイマーへ"), [this](const RowFields& row) {
        openTimer();
        timerWindow_->setGen4Target(row[QStringLiteral("遅延")].toLongLong(), clockTimeOfRow(row).second);
      });
    connect(w->calibrationTab(), &CalibrationTab::hitChosen, this, [this](qint64 delay, int second) {
      openTimer();
      timerWindow_->setGen4Hit(delay, second);
    });
    return w;
  });
}

void MainWindow::openWild4Window() {
  present(wild4Window_, [this] {
    auto* w = new Wild4Window(*form_, this);
    connect(w, &Wild4Window::seedToTimes, this, &MainWindow::showSeedTimes);
    return w;
  });
}

void MainWindow::showSeedTimes(const SeedHandOff& handOff) {
  openDpWindow();
  dpWindow_->tabs()->setCurrentWidget(dpWindow_->seedTab());
  dpWindow_->seedTab()->showSeed(handOff);
}

void MainWindow::openEgg4Window() {
  present(egg4Window_, [this] {
    auto* w = new Egg4Window(this);
    connect(w, &Egg4Window::seedToTimes, this, &MainWindow::showSeedTimes);
    for (ResultTable* table : {w->shinyTable(), w->pickupSearchTable(), w->pairTable()})
      table->addRowAction(QStringLiteral("タイマーへ"), [this](const RowFields& row) {
        openTimer();
        timerWindow_->setGen4Target(row[QStringLiteral("遅延")].toLongLong(), clockTimeOfRow(row).second);
      });
    connect(w, &Egg4Window::calibrate, this, [this](const ClockTime& t, qint64 delay) {
      openDpWindow();
      dpWindow_->tabs()->setCurrentWidget(dpWindow_->calibrationTab());
      dpWindow_->calibrationTab()->showTarget(t, delay);
    });
    return w;
  });
}

void MainWindow::openGbaWindow() {
  present(gbaWindow_, [this] {
    auto* w = new GbaWindow(this);
    // Rows with a frame go to the timer's target frame.
    for (ResultTable* table : {w->stationaryTable(), w->wildTable(), w->searchTable()})
      table->addRowAction(QStringLiteral("タイマーへ"), [this](const RowFields& row) {
        openTimer();
        timerWindow_->setGen3Target(row[QStringLiteral("フレーム")].toLongLong());
      });
    connect(w, &GbaWindow::eggTimer, this, [this](qint64 frame) {
      openTimer();
      timerWindow_->setGen3Target(frame);
    });
    return w;
  });
}

void MainWindow::openViewer() {
  present(viewer_, [this] {
    auto* w = new ViewerWindow(form_, this);
    connect(w, &ViewerWindow::seedToTimes, this, &MainWindow::showSeedTimes);
    connect(w, &ViewerWindow::gen4Timer, this, [this](qint64 delay, int second) {
      openTimer();
      timerWindow_->setGen4Target(delay, second);
    });
    connect(w, &ViewerWindow::gen3Timer, this, [this](qint64 frame) {
      openTimer();
      timerWindow_->setGen3Target(frame);
    });
    return w;
  });
}

void MainWindow::showAbout() {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Velmoraについて"),
                  QStringLiteral("<b>Velmora %1</b><p>GBAと第4世代の乱数計算機</p>"
                                 "<p>MIT License<br>Copyright (c) 2026 the Velmora developers</p>")
                      .arg(QString::fromUtf8(kVersion)),
                  QMessageBox::Ok, this);
  box.setIconPixmap(windowIcon().pixmap(64, 64));
  box.exec();
}

}  // namespace velmora
