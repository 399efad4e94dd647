// What the window suites share: the program as it starts (the main form,
// its window and its logic), and a run clicked and waited for.
#pragma once

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include "core/clock.h"
#include "mainform/tform1.h"
#include "qt/common/result_table.h"
#include "qt/common/search_runner.h"
#include "qt/common/tool_window.h"
#include "qt/mainform/main_window.h"
#include "qt/mainform/qt_form.h"

namespace velmora {

struct Program {
  explicit Program(const Clock& clock) : form(new QtForm), main(form), logic(*form, clock) {
    form->setEvents(&logic);
    logic.FormCreate();
  }
  QtForm* form;
  MainWindow main;
  TForm1 logic;
};

// Clicks the runner's start button and waits for the run to end.
// The timing window's 補正 target, set as a player types it.
inline void setCalibrationTarget(const ToolWindow::RunTab& cal, const ClockTime& t, int delay) {
  cal.page->findChild<QDateEdit*>("calibrationDate")->setDate(QDate(t.year, t.month, t.day));
  cal.page->findChild<QTimeEdit*>("calibrationTime")->setTime(QTime(t.hour, t.minute, t.second));
  cal.page->findChild<QSpinBox*>("calibrationDelay")->setValue(delay);
}

inline void runAndWait(SearchRunner* runner) {
  QSignalSpy done(runner, &SearchRunner::finished);
  QTest::mouseClick(runner->startButton(), Qt::LeftButton);
  QVERIFY(done.count() > 0 || done.wait(10000));
}

// Makes row r of the table current and clicks the row action with that text.
inline void clickRowAction(ResultTable* table, int r, const QString& text) {
  table->view()->selectRow(r);
  QPushButton* button = nullptr;
  for (QPushButton* b : table->findChildren<QPushButton*>())
    if (b->text() == text) button = b;
  QVERIFY2(button && button->isEnabled(), qPrintable(text));
  QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace velmora
