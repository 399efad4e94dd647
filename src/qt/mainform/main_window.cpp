/*
 * Puts the form into the main window and connects the tool windows opened from its menu. Each tool
 * window is made at its first use, and its signals are connected in the same step. Seeds, delays
 * and frames pass from one tool to another through this class, which opens the receiving window
 * before it sets anything there. The form holds the STEP-2 seed that the tools write to, and it
 * supplies the viewer with its search filters.
 */
#include "qt/mainform/main_window.h"

#include <QMenuBar>
#include <QTabWidget>
#include <QMessageBox>

#include "qt/gen4/timing/timing_window.h"
#include "qt/viewer/viewer_window.h"
#include "qt/gen4/egg/egg_window.h"
#include "qt/gen3/gen3_window.h"
#include "qt/common/fields.h"
#include "qt/common/result_table.h"
#include "qt/timer/timer_window.h"
#include "qt/gen4/wild/wild_window.h"
#include "qt/mainform/qt_form.h"
#include "core/text/conversions.h"
#include "mainform/candidate_filter.h"
#include "mainform/control_names.h"
#include "version.h"

namespace velmora {

// setCentralWidget() makes the form a child of this window, which then deletes it. The menu
// actions only open windows, so none of the tools is built until it is asked for.
MainWindow::MainWindow(QtForm* form) : form_(form) {
  setWindowTitle(form->windowTitle());
  setCentralWidget(form);
  QMenu* tools = menuBar()->addMenu(QStringLiteral("ツール(&T)"));
  QMenu* gen4 = tools->addMenu(QStringLiteral("第4世代"));
  timingAction_ = gen4->addAction(QStringLiteral("日時とシード…"), this, [this] { openTimingWindow(); });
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
  // window refers to the caller's member, so the pointer stored here is found again by the next
  // call. Because make() runs only while it is null, its connections are not made a second time.
  // The member is still null while make() runs.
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

// The common end of the seedToMain signals of the timing, wild and viewer windows. The timing
// window reads the same field back through its seed source.
void MainWindow::setStep2Seed(const QString& hex) { form_->setTextQuietly(ctl::ListSeed, hex.toStdString()); }

void MainWindow::addTimerAction(ResultTable* table) {
  // The table must have a delay column and rows that clockTimeOfRow() can read. The timer has to
  // be opened first, since timerWindow_ is null until then. Only the second of the clock time is
  // passed on.
  table->addRowAction(QStringLiteral("タイマーへ"), [this](const RowFields& row) {
    openTimer();
    timerWindow_->setGen4Target(row[ColumnId::Delay].toLongLong(), clockTimeOfRow(row).second);
  });
}

void MainWindow::openTimingWindow() {
  present(timingWindow_, [this] {
    auto* w = new Timing4Window(this);
    // Passes a function and not the text, so the timing window gets what the field holds when it
    // asks, not what it held when the window was made.
    w->setMainSeedSource([this] { return QString::fromStdString(form_->text(ctl::ListSeed)); });
    connect(w, &Timing4Window::seedToMain, this, &MainWindow::setStep2Seed);
    // Rows with a date, a time and a delay go to the timer: the delay and the
    // second to aim at; a calibration row's are what the player hit.
    for (ResultTable* table : {w->seedTimesTab().table, w->trainerIdTab().table}) addTimerAction(table);
    // A hit goes to setGen4Hit(), apart from the target that the row action sets, so the timer can
    // tell what was reached from what was aimed at.
    connect(w, &Timing4Window::hitToTimer, this, [this](qint64 delay, int second) {
      openTimer();
      timerWindow_->setGen4Hit(delay, second);
    });
    return w;
  });
}

void MainWindow::openWild4Window() {
  present(wild4Window_, [this] {
    auto* w = new Wild4Window(this);
    connect(w, &Wild4Window::seedToTimes, this, &MainWindow::showSeedTimes);
    connect(w, &Wild4Window::seedToMain, this, &MainWindow::setStep2Seed);
    return w;
  });
}

// Used by the wild, egg and viewer windows. The timing window may not exist yet, so it is opened
// before the seed is handed over.
void MainWindow::showSeedTimes(const SeedHandOff& handOff) {
  openTimingWindow();
  timingWindow_->showSeedTimes(handOff);
}

void MainWindow::openEgg4Window() {
  present(egg4Window_, [this] {
    auto* w = new Egg4Window(this);
    connect(w, &Egg4Window::seedToTimes, this, &MainWindow::showSeedTimes);
    for (ResultTable* table : {w->shinyTable(), w->pickupSearchTable(), w->pairTable()}) addTimerAction(table);
    // A calibration takes the whole clock time and the delay to the timing window, not to the
    // timer.
    connect(w, &Egg4Window::calibrate, this, [this](const ClockTime& t, qint64 delay) {
      openTimingWindow();
      timingWindow_->showCalibration(t, delay);
    });
    return w;
  });
}

// The Generation 3 tools count in frames, so their rows and the egg signal set a single target
// frame, where the Generation 4 ones set a delay and a second.
void MainWindow::openGbaWindow() {
  present(gbaWindow_, [this] {
    auto* w = new GbaWindow(this);
    // Rows with a frame go to the timer's target frame.
    for (ResultTable* table : {w->stationaryTable(), w->wildTable(), w->searchTable()})
      table->addRowAction(QStringLiteral("タイマーへ"), [this](const RowFields& row) {
        openTimer();
        timerWindow_->setGen3Target(row[ColumnId::Frame].toLongLong());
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
    auto* w = new ViewerWindow(this);
    // The viewer gets a function, so the filters are read from the form at the time it asks for
    // them.
    w->linkMainWindow([this] { return shinySearchFilter(); });
    connect(w, &ViewerWindow::seedToMain, this, &MainWindow::setStep2Seed);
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

// Copies the form's shiny search filters for the viewer. A choice left at kAny becomes an empty
// text, so the viewer need not know the form's word for it.
SearchFilterTexts MainWindow::shinySearchFilter() const {
  const ctl::FilterFields& f = ctl::ShinyFilters;
  const auto choice = [this](const char* field) {
    const std::string text = form_->text(field);
    return text == kAny ? QString() : QString::fromStdString(text);
  };
  // The low byte of each number, as the search reads its fields.
  const auto number = [this](const char* field, int fallback) { return StrToIntDef(form_->text(field), fallback) & 0xFF; };
  SearchFilterTexts t;
  t.nature = choice(f.nature);
  t.ability = choice(f.ability);
  t.hiddenPowerType = choice(f.hiddenPowerType);
  t.gender = number(f.gender, 0);
  // Text that is not a number counts as 16 here, but as 0 for the gender above. Only the low byte
  // is kept: 300 becomes 44, and -1 becomes 255.
  for (std::size_t slot = 0; slot < 6; ++slot) t.ivMin[slot] = number(f.ivMin[slot], 16);
  // This one is read without the cut to a byte, so 300 stays 300.
  t.hiddenPowerMin = StrToIntDef(form_->text(f.hiddenPowerMin), 0);
  return t;
}

void MainWindow::showAbout() {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Velmoraについて"),
                  QStringLiteral("<b>Velmora %1</b><p>GBAと第4世代の乱数計算機</p>"
                                 "<p>MIT License<br>Copyright (c) 2026 the Velmora developers</p>")
                      .arg(QString::fromUtf8(kVersion)),
                  QMessageBox::Ok, this);
  box.setIconPixmap(windowIcon().pixmap(64, 64));
  // exec() returns only when the box is closed, so the box can live on the stack.
  box.exec();
}

}  // namespace velmora
