// The tool windows, offscreen, used as a careless player would: typed text
// that names nothing, numbers out of range, old rows after a refused run,
// Tab in a table, long work, a fault inside a search, and texts that must
// not be cut or move the layout.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QComboBox>
#include <QCompleter>
#include <QAbstractItemView>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QMenu>
#include <QToolButton>
#include <QtTest>
#include <stdexcept>

#include "gen4/area.h"
#include "qt/common/application_setup.h"
#include "qt/gen4/timing/timing_window.h"
#include "qt/gen4/egg/egg_window.h"
#include "qt/common/fields.h"
#include <QRadioButton>
#include "qt/gen3/gen3_window.h"
#include "qt/common/filter_panel.h"
#include "qt/mainform/main_window.h"
#include "qt/common/place_picker.h"
#include "qt/common/profiles.h"
#include "qt/mainform/qt_form.h"
#include "qt/common/result_table.h"
#include "qt/common/search_runner.h"
#include "qt/common/species_picker.h"
#include "qt/timer/timer_window.h"
#include "qt/gen4/encounter_cells.h"
#include "qt/gen4/wild/wild_window.h"
#include "core/clock.h"
#include "mainform/tform1.h"

#include "qt/viewer/viewer_window.h"
#include <fstream>
#include "temp_dir.h"
#include "qt_program.h"

using namespace velmora;

class QtInputsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir settingsDir_;
  FixedClock clock_{DateTime{2009, 3, 15, 15, 30, 45}};


  // Types into a spin box as a player does: the old text selected, then keys.
  static void typeInto(QSpinBox* spin, const QString& text) {
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, text);
  }

  // Whether the combo's text fits the room its style leaves beside the arrow.
  static bool textFits(QComboBox* combo, const QString& text) {
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    opt.currentText = text;
    const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    return room.width() >= combo->fontMetrics().horizontalAdvance(text);
  }

  static QString textOf(QSpinBox* spin) { return spin->findChild<QLineEdit*>()->text(); }

  static void clickButton(QWidget* root, const QString& text) {
    for (QPushButton* b : root->findChildren<QPushButton*>())
      if (b->text() == text) return QTest::mouseClick(b, Qt::LeftButton);
    QFAIL(qPrintable("no button " + text));
  }

 private slots:
  void initTestCase() {
    prepareApplication(*static_cast<QApplication*>(QCoreApplication::instance()));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
  }

  // A place typed over a chosen one is the place used; text that names no
  // place is marked and runs nothing.
  void typedPlaceIsThePlaceUsed() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"Pt", data::Game::Platinum, 1, 2}});
    Program program(clock_);
    program.main.wild4Action()->trigger();
    Wild4Window* w = program.main.wild4Window();
    auto* place = w->findChild<PlacePicker*>("place");
    place->setPlace(data::findPlace(data::Game::Platinum, "Route 222")->number);
    w->findChild<QLineEdit*>("seed")->setText("4B0C02A8");
    w->findChild<QSpinBox*>("maxAdvance")->setValue(30);

    place->lineEdit()->setFocus();
    place->lineEdit()->selectAll();
    QTest::keyClicks(place->lineEdit(), "Route 201");
    runAndWait(w->generatorRunner());  // straight from the field to 生成
    const int route201 = data::findPlace(data::Game::Platinum, "Route 201")->number;
    QCOMPARE(place->place(), route201);
    const QStringList row30 = {"30", "○", "9", "ビッパ", "2", "A7766319", "むじゃき", "てんねん", "♀", "", "28", "18", "1", "21",
                               "24", "7", "ゴースト", "36", "", "中"};
    QCOMPARE(w->generatorTable()->model().rowCount(), 31);
    QCOMPARE(w->generatorTable()->model().row(30), row30);

    // With the suggestions open, the first click on 生成 runs the place the field shows.
    place->setPlace(data::findPlace(data::Game::Platinum, "Route 222")->number);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    place->lineEdit()->setFocus();
    place->lineEdit()->selectAll();
    QTest::keyClicks(place->lineEdit(), "Route 20");
    QTRY_VERIFY(place->completer()->popup()->isVisible());
    QTest::keyClicks(place->lineEdit(), "1");
    QSignalSpy done(w->generatorRunner(), &SearchRunner::finished);
    // While the list is open, a click anywhere goes to it first (as Qt routes it to a popup).
    QWidget* popup = place->completer()->popup();
    QPushButton* start = w->generatorRunner()->startButton();
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->mapFromGlobal(start->mapToGlobal(start->rect().center())));
    QVERIFY(done.count() > 0 || done.wait(5000));
    QVERIFY(!place->completer()->popup()->isVisible());
    QCOMPARE(place->place(), route201);
    QCOMPARE(w->generatorTable()->model().row(30), row30);

    place->lineEdit()->selectAll();
    QTest::keyClicks(place->lineEdit(), "Route 999");
    QTest::keyClick(place->lineEdit(), Qt::Key_Return);
    QCOMPARE(place->place(), 0);
    QVERIFY(!place->toolTip().isEmpty());
    QTest::mouseClick(w->generatorRunner()->startButton(), Qt::LeftButton);
    QVERIFY(!w->generatorRunner()->running());
    QCOMPARE(w->generatorTable()->model().rowCount(), 0);
    QVERIFY2(w->generatorTable()->note().contains("「場所」"), qPrintable(w->generatorTable()->note()));
    w->close();
  }

  // A refused input takes the rows (and what was said of them) away.
  void refusedInputClearsTheOldResults() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"D", data::Game::Diamond},
                                          data::TrainerProfile{"HG", data::Game::HeartGold}});
    Program program(clock_);
    program.main.timingAction()->trigger();
    Timing4Window* dp = program.main.timingWindow();

    const ToolWindow::RunTab& seeds = dp->seedTimesTab();
    seeds.page->findChild<QLineEdit*>("seedTimesSeed")->setText(QStringLiteral("0C1B0258"));
    QTest::mouseClick(seeds.page->findChild<QPushButton*>("seedTimesSearch"), Qt::LeftButton);
    QVERIFY(seeds.table->model().rowCount() > 0);
    seeds.page->findChild<QLineEdit*>("seedTimesSeed")->setText(QStringLiteral("０Ｃ１Ｂ０２５８"));  // full-width
    QTest::mouseClick(seeds.page->findChild<QPushButton*>("seedTimesSearch"), Qt::LeftButton);
    QCOMPARE(seeds.table->model().rowCount(), 0);
    for (QLabel* l : seeds.page->findChildren<QLabel*>()) QVERIFY(!l->text().startsWith("遅延 "));

    dp->profileBar()->choose(1);
    const ToolWindow::RunTab& roam = dp->roamersTab();
    roam.page->findChild<QLineEdit*>("roamersSeed")->setText("1234");
    roam.page->findChild<QCheckBox*>("roamersEntei")->setChecked(true);
    QTest::mouseClick(roam.page->findChild<QPushButton*>("roamersRun"), Qt::LeftButton);
    QCOMPARE(roam.table->model().rowCount(), 1);
    roam.page->findChild<QCheckBox*>("roamersRaikou")->setChecked(true);
    roam.page->findChild<QSpinBox*>("roamersRaikouPrevious")->setValue(40);
    QTest::mouseClick(roam.page->findChild<QPushButton*>("roamersRun"), Qt::LeftButton);
    QCOMPARE(roam.table->model().rowCount(), 0);

    dp->profileBar()->choose(0);
    const ToolWindow::RunTab& cal = dp->calibrationTab();
    setCalibrationTarget(cal, {2010, 4, 1, 9, 30, 15}, 700);
    cal.page->findChild<QLineEdit*>("calibrationHeard")->clear();
    runAndWait(cal.runner);
    QVERIFY(cal.table->model().rowCount() > 0);
    QVERIFY(!cal.table->note().isEmpty());
    dp->profileBar()->choose(1);
    QCOMPARE(cal.table->model().rowCount(), 0);
    QCOMPARE(cal.table->note(), QString());
    dp->close();
  }

  // A typed date or time that is none stays as typed, marked with the
  // reason, and blocks the run: never another date (2010-04-31 once became
  // 2010-04-03) nor the last value.
  void impossibleDatesAndTimesAreMarkedNotChanged() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"D", data::Game::Diamond, 12345, 54321}});
    Program program(clock_);
    program.main.egg4Action()->trigger();
    Egg4Window* w = program.main.egg4Window();
    w->findChild<QRadioButton*>("heldBySeed")->setChecked(true);
    w->tabs()->setCurrentIndex(0);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* date = w->findChild<QDateEdit*>("heldDate");
    auto* time = w->findChild<QTimeEdit*>("heldTime");
    const auto typeInto = [](QDateTimeEdit* field, const char* typed) {
      QTest::mouseClick(field->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(4, field->height() / 2));
      QVERIFY(field->hasFocus());
      QTest::keyClicks(field, typed);
    };
    typeInto(date, "2010-04-31");
    typeInto(time, "2460");  // leaves the date field
    QCOMPARE(date->findChild<QLineEdit*>()->text(), QString("2010-04-31"));
    QVERIFY(fieldProblem(date).contains("2010-04-31"));
    QTest::keyClick(time, Qt::Key_Tab);
    QCOMPARE(time->findChild<QLineEdit*>()->text(), QString("2460"));
    QVERIFY(fieldProblem(time).contains("2460"));
    QTest::mouseClick(w->heldRunner()->startButton(), Qt::LeftButton);
    QVERIFY(!w->heldRunner()->running());
    QCOMPARE(w->heldTable()->model().rowCount(), 0);
    QVERIFY2(w->heldTable()->note().contains(fieldName(date)), qPrintable(w->heldTable()->note()));
    // Fixed, the marks go and the run takes the typed values.
    typeInto(date, "2010-04-30");
    typeInto(time, "093015");
    QTest::keyClick(time, Qt::Key_Tab);
    QCOMPARE(fieldProblem(date), QString());
    QCOMPARE(fieldProblem(time), QString());
    QCOMPARE(date->date(), QDate(2010, 4, 30));
    QCOMPARE(time->time(), QTime(9, 30, 15));
    // Tab in selects the whole time: a value typed then replaces it.
    w->findChild<QSpinBox*>("heldDelay")->setFocus();
    QTest::keyClick(w->findChild<QSpinBox*>("heldDelay"), Qt::Key_Backtab);
    if (time->hasFocus()) {
      QTest::keyClicks(time, "0930");
      QCOMPARE(time->findChild<QLineEdit*>()->text(), QString("0930"));
    }
    w->close();
  }

  // A parent that cannot breed is marked and named, in both egg windows,
  // however often it is chosen (a second choice once cleared the mark).
  void aParentThatCannotBreedBlocksTheEggs() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"D", data::Game::Diamond, 12345, 54321},
                                          data::TrainerProfile{"E", data::Game::Emerald, 12345, 54321}});
    Program program(clock_);
    program.main.egg4Action()->trigger();
    Egg4Window* w = program.main.egg4Window();
    w->profileBar()->choose(0);
    auto* parent = w->findChild<SpeciesPicker*>("species");
    parent->setSpecies(150);
    parent->setSpecies(150);
    QVERIFY(fieldProblem(parent).contains("タマゴを作れません"));
    w->tabs()->setCurrentIndex(0);
    QTest::mouseClick(w->heldRunner()->startButton(), Qt::LeftButton);
    QVERIFY(!w->heldRunner()->running());
    QCOMPARE(w->heldTable()->model().rowCount(), 0);
    QVERIFY2(w->heldTable()->note().contains(fieldName(parent)), qPrintable(w->heldTable()->note()));
    parent->setSpecies(25);
    QCOMPARE(fieldProblem(parent), QString());
    w->close();

    program.main.gbaAction()->trigger();
    GbaWindow* gba = program.main.gbaWindow();
    gba->profileBar()->choose(1);
    auto* gbaParent = gba->findChild<SpeciesPicker*>("eggSpecies");
    for (const int species : {150, 132}) {  // Mewtwo; Ditto, whose egg is the other parent's
      gbaParent->setSpecies(species);
      gbaParent->setSpecies(species);
      QTest::mouseClick(gba->eggRunner()->startButton(), Qt::LeftButton);
      QVERIFY(!gba->eggRunner()->running());
      QVERIFY2(gba->eggTable()->note().contains(fieldName(gbaParent)), qPrintable(gba->eggTable()->note()));
      QVERIFY(!gba->eggTable()->note().contains("入力を確認してください"));
    }
    gbaParent->setSpecies(25);
    gba->close();
  }

  // Numbers out of range stay as typed, marked, and block the run: never
  // cut into another plausible number.
  void numbersOutOfRangeAreRefusedNotCut() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"E", data::Game::Emerald, 1, 2}});
    Program program(clock_);
    program.main.timingAction()->trigger();
    program.main.gbaAction()->trigger();
    Timing4Window* dp = program.main.timingWindow();
    GbaWindow* gba = program.main.gbaWindow();
    struct Case {
      QWidget* window;
      const char* field;
      const char* typed;
    };
    const Case cases[] = {
        {gba, "idTid", "65536"},          {dp->ivTab().page, "ivMin0", "32"},
        {dp->statsTab().page, "statsEffort0", "999"}, {dp->calibrationTab().page, "calibrationDelay", "4294967296"},
        {dp->calibrationTab().page, "calibrationSecondRange", "86400"}, {dp->calibrationTab().page, "calibrationDelayRange", "100000"},
    };
    for (const Case& c : cases) {
      auto* spin = c.window->findChild<QSpinBox*>(c.field);
      QVERIFY2(spin, c.field);
      c.window->window()->activateWindow();
      typeInto(spin, c.typed);
      spin->clearFocus();  // leaving the field keeps the text
      QCOMPARE(textOf(spin), QString(c.typed));
      QVERIFY2(!spin->toolTip().isEmpty(), c.field);
      // Shown whole, and marked without a style sheet (which would take the arrows away).
      QVERIFY2(spin->width() >= spin->fontMetrics().horizontalAdvance(c.typed), c.field);
      QVERIFY2(spin->styleSheet().isEmpty(), c.field);
    }
    // The runs that read them refuse, naming the field.
    gba->tabs()->setCurrentWidget(gba->idTable()->parentWidget());
    QTest::mouseClick(gba->idRunner()->startButton(), Qt::LeftButton);
    QVERIFY(!gba->idRunner()->running());
    QVERIFY2(gba->idTable()->note().contains("「表ID」"), qPrintable(gba->idTable()->note()));
    QTest::mouseClick(dp->calibrationTab().page->findChild<QPushButton*>("calibrationRun"), Qt::LeftButton);
    QCOMPARE(dp->calibrationTab().table->model().rowCount(), 0);
    QVERIFY(dp->calibrationTab().table->note().contains("「遅延」"));
    QTest::mouseClick(dp->ivTab().page->findChild<QPushButton*>("ivSearch"), Qt::LeftButton);
    QVERIFY(!dp->ivTab().runner->running());
    // Fixed, the field runs again.
    typeInto(gba->findChild<QSpinBox*>("idTid"), "16384");
    gba->findChild<QSpinBox*>("idMaxAdvance")->setValue(5);
    runAndWait(gba->idRunner());
    QCOMPARE(gba->idTable()->model().rowCount(), 6);

    // The profile dialog keeps the profile's ID until the typed one is whole.
    ProfileDialog dialog(0);
    static_cast<QDialog&>(dialog).show();
    auto* tid = dialog.findChild<QSpinBox*>("profileTid");
    typeInto(tid, "99999");
    QCOMPARE(textOf(tid), QString("99999"));
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), 0);  // not accepted
    QVERIFY(!tid->toolTip().isEmpty());
    QCOMPARE(dialog.profiles()[0].tid, 1);
    gba->close();
    dp->close();
  }

  // The profile dialog offers 2スロット for Diamond, Pearl and Platinum and
  // ラジオ for HeartGold and SoulSilver only, and keeps none for the others.
  void profileSettingsFitTheGame() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"P", data::Game::Platinum, 1, 2}});
    ProfileDialog dialog(0);
    auto* game = dialog.findChild<QComboBox*>("profileGame");
    auto* dual = dialog.findChild<QComboBox*>("profileDualSlot");
    auto* radio = dialog.findChild<QComboBox*>("profileRadio");
    const std::pair<data::Game, std::pair<bool, bool>> cases[] = {
        {data::Game::Platinum, {true, false}}, {data::Game::HeartGold, {false, true}}, {data::Game::Emerald, {false, false}}};
    for (const auto& [g, enabled] : cases) {
      game->setCurrentIndex(game->findData(static_cast<int>(g)));
      QCOMPARE(dual->isEnabled(), enabled.first);
      QCOMPARE(radio->isEnabled(), enabled.second);
    }
    dual->setCurrentIndex(1);  // chosen under Platinum, then the game changed
    game->setCurrentIndex(game->findData(static_cast<int>(data::Game::HeartGold)));
    radio->setCurrentIndex(2);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.profiles()[0].dualSlot, data::EncounterSettings::DualSlot::None);
    QCOMPARE(dialog.profiles()[0].radio, data::EncounterSettings::Radio::Sinnoh);
  }

  // The GBA search of a stationary creature without one says so where the
  // search is, naming the field on the other tab.
  void gbaSearchNamesTheFieldOnAnotherTab() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"E", data::Game::Emerald, 1, 2}});
    Program program(clock_);
    program.main.gbaAction()->trigger();
    GbaWindow* w = program.main.gbaWindow();
    w->findChild<QComboBox*>("initialMode")->setCurrentIndex(0);
    w->findChild<QComboBox*>("searchTarget")->setCurrentIndex(0);
    QCOMPARE(w->findChild<SpeciesPicker*>("species")->species(), 0);
    QTest::mouseClick(w->searchRunner()->startButton(), Qt::LeftButton);
    QVERIFY(!w->searchRunner()->running());
    QVERIFY2(w->searchTable()->note().contains("「ポケモン」（固定シンボル）"), qPrintable(w->searchTable()->note()));
    w->close();
  }

  // The 性格 list stays open while natures are ticked, by click or key.
  void natureListStaysOpenWhileTicking() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"E", data::Game::Emerald, 1, 2}});
    Program program(clock_);
    program.main.gbaAction()->trigger();
    GbaWindow* w = program.main.gbaWindow();
    auto* panel = w->findChild<FilterPanel*>();
    panel->setNatures(0);
    QMenu* menu = w->findChild<QToolButton*>("natures")->menu();
    menu->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QList<QAction*> actions = menu->actions();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(actions[3]).center());
    QVERIFY(menu->isVisible());
    menu->setActiveAction(actions[10]);
    QTest::keyClick(menu, Qt::Key_Space);
    QVERIFY(menu->isVisible());
    QCOMPARE(panel->natures(), (1u << 3) | (1u << 10));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(actions[3]).center());
    QCOMPARE(panel->natures(), 1u << 10);
    menu->close();
    panel->setNatures(0);
    w->close();
  }

  // A name the games spell with a typographic apostrophe is found from a
  // keyboard's; a name that finds nothing marks the picker and blocks the run.
  void speciesPickerFindsOrMarks() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"E", data::Game::Emerald, 1, 2}});
    Program program(clock_);
    program.main.gbaAction()->trigger();
    GbaWindow* w = program.main.gbaWindow();
    auto* picker = w->findChild<SpeciesPicker*>("species");
    const auto type = [&](const QString& text) {
      picker->lineEdit()->setText(text);
      emit picker->lineEdit()->editingFinished();
    };
    type("Farfetch'd");
    QCOMPARE(picker->species(), 83);
    QVERIFY(fieldProblem(picker).isEmpty());
    type("Farfetchdd");
    QVERIFY2(fieldProblem(picker).contains("1〜493"), qPrintable(fieldProblem(picker)));
    w->findChild<QComboBox*>("searchTarget")->setCurrentIndex(0);
    QTest::mouseClick(w->searchRunner()->startButton(), Qt::LeftButton);
    QVERIFY(!w->searchRunner()->running());
    QVERIFY2(w->searchTable()->note().contains("「ポケモン」（固定シンボル）"), qPrintable(w->searchTable()->note()));
    type("カモネギ");
    QVERIFY(fieldProblem(picker).isEmpty());
    w->close();
  }

  // A genderless species' shiny eggs have no gender.
  void shinyEggsOfAGenderlessSpecies() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"SS", data::Game::SoulSilver, 12345, 54321}});
    Program program(clock_);
    program.main.egg4Action()->trigger();
    Egg4Window* w = program.main.egg4Window();
    w->findChild<QCheckBox*>("masuda")->setChecked(true);
    w->findChild<SpeciesPicker*>("species")->setSpecies(81);  // Magnemite
    w->tabs()->setCurrentIndex(2);
    w->findChild<QDateEdit*>("shinyDate")->setDate(QDate(2010, 4, 1));
    w->findChild<QTimeEdit*>("shinyMinute")->setTime(QTime(9, 30));
    w->findChild<QSpinBox*>("shinyMinDelay")->setValue(600);
    w->findChild<QSpinBox*>("shinyMaxDelay")->setValue(700);
    w->findChild<QComboBox*>("shinyGender")->setCurrentIndex(0);
    runAndWait(w->shinyRunner());
    ResultModel& rows = w->shinyTable()->model();
    QVERIFY(rows.rowCount() > 0);
    for (int r = 0; r < rows.rowCount(); ++r) QCOMPARE(rows.row(r)[8], QString("-"));  // 性別
    w->close();
  }

  // Tab leaves a result table for the next control; it is no trap.
  void tabLeavesAResultTable() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"Pt", data::Game::Platinum, 1, 2}});
    Program program(clock_);
    program.main.wild4Action()->trigger();
    Wild4Window* w = program.main.wild4Window();
    w->findChild<QLineEdit*>("seed")->setText("0");
    w->findChild<PlacePicker*>("place")->setPlace(data::findPlace(data::Game::Platinum, "Route 201")->number);
    w->findChild<QSpinBox*>("maxAdvance")->setValue(50);
    runAndWait(w->generatorRunner());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTableView* view = w->generatorTable()->view();
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != view);
    w->close();
  }

  // Work that can give millions of rows runs on the worker, with 中止.
  void longWorkRunsOffTheWindowsThread() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"E", data::Game::Emerald, 1, 2}});
    Program program(clock_);
    program.main.gbaAction()->trigger();
    program.main.timingAction()->trigger();
    GbaWindow* gba = program.main.gbaWindow();
    Timing4Window* dp = program.main.timingWindow();
    gba->findChild<QSpinBox*>("idMinAdvance")->setValue(0);
    gba->findChild<QSpinBox*>("idMaxAdvance")->setValue(10000000);
    dp->chatotTab().page->findChild<QLineEdit*>("chatotSeed")->setText("0");
    dp->chatotTab().page->findChild<QLineEdit*>("chatotHeard")->clear();
    dp->chatotTab().page->findChild<QSpinBox*>("chatotAdvances")->setValue(1000000);
    dp->trainerIdTab().page->findChild<QSpinBox*>("idMinDelay")->setValue(0);
    dp->trainerIdTab().page->findChild<QSpinBox*>("idMaxDelay")->setValue(2000000000);  // no cap on the span
    dp->calibrationTab().page->findChild<QLineEdit*>("calibrationHeard")->clear();
    dp->calibrationTab().page->findChild<QSpinBox*>("calibrationSecondRange")->setValue(120);
    dp->calibrationTab().page->findChild<QSpinBox*>("calibrationDelayRange")->setValue(1000);  // 482,000 seeds
    for (SearchRunner* runner : {gba->idRunner(), dp->chatotTab().runner, dp->trainerIdTab().runner,
                                 dp->calibrationTab().runner}) {
      QSignalSpy done(runner, &SearchRunner::finished);
      QTest::mouseClick(runner->startButton(), Qt::LeftButton);
      QVERIFY(runner->running());  // the click came back at once
      QTest::mouseClick(runner->stopButton(), Qt::LeftButton);
      QVERIFY(done.count() > 0 || done.wait(10000));
      QVERIFY(!runner->running());
    }
    QVERIFY2(dp->trainerIdTab().table->note().startsWith("中止しました"), qPrintable(dp->trainerIdTab().table->note()));
    gba->close();
    dp->close();
  }

  // A throw inside a search ends that search, with the reason, not the program.
  void aFaultInASearchEndsOnlyTheSearch() {
    QWidget host;
    auto* table = new ResultTable(&host);
    table->model().setColumns({{"n", ColumnKind::Decimal}});
    SearchRunner runner(table, &host);
    QSignalSpy done(&runner, &SearchRunner::finished);
    runner.start([](const SearchRunner::AddRow& add, const SearchControl&) -> bool {
      add({"1"});
      throw std::out_of_range("vector::_M_range_check");
    });
    QVERIFY(done.wait(10000));
    QVERIFY(!runner.running());
    QVERIFY2(table->note().contains("vector::_M_range_check"), qPrintable(table->note()));
    QVERIFY(runner.startButton()->isEnabled());
  }

  // A settings file of the earlier layout (combo boxes kept by index) is
  // read as it was meant, and kept by id from then on.
  void anOlderSettingsFileIsRead() {
    {
      QSettings old = QSettings(QSettings::IniFormat, QSettings::UserScope, "Velmora", "Velmora");
      old.clear();
      old.beginWriteArray("profiles", 1);
      old.setArrayIndex(0);
      old.setValue("name", "E");
      old.setValue("game", "emerald");
      old.setValue("tid", 12345);
      old.setValue("sid", 54321);
      old.endArray();
      old.setValue("gba/profileName", "E");
      old.setValue("gba/initialMode", 2);  // 入力
      old.setValue("gba/typedSeeds", "1C71C71C");
      old.setValue("gba/lead", 1);  // シンクロ
      old.setValue("gba/wildMethod", 2);  // H-4
      old.setValue("wild4/mode", 1);  // 固定シンボル
      old.setValue("wild4/time", 2);  // 夜
      old.setValue("wild4/seed", "4B0C02A8");
    }
    ProfileStore::instance().reload();
    Program program(clock_);
    program.main.gbaAction()->trigger();
    GbaWindow* gba = program.main.gbaWindow();
    QCOMPARE(gba->profileBar()->profile().tid, 12345);
    QCOMPARE(gba->findChild<QComboBox*>("initialMode")->currentText(), QString("入力"));
    QCOMPARE(gba->findChild<QLineEdit*>("typedSeeds")->text(), QString("1C71C71C"));
    QCOMPARE(gba->findChild<QComboBox*>("lead")->currentText(), QString("シンクロ"));
    QCOMPARE(gba->findChild<QComboBox*>("wildMethod")->currentText(), QString("H-4"));
    program.main.wild4Action()->trigger();
    Wild4Window* wild = program.main.wild4Window();
    QCOMPARE(wild->findChild<QComboBox*>("mode")->currentText(), QString("固定シンボル"));
    QCOMPARE(wild->findChild<QComboBox*>("time")->currentText(), QString("夜"));
    QCOMPARE(wild->findChild<QLineEdit*>("seed")->text(), QString("4B0C02A8"));
    gba->close();
    wild->close();
    {
      QSettings now = QSettings(QSettings::IniFormat, QSettings::UserScope, "Velmora", "Velmora");
      QCOMPARE(now.value("gba/lead").toString(), QString("id:synchronize"));
      QCOMPARE(now.value("gba/initialMode").toString(), QString("id:typed"));
      QCOMPARE(now.value("wild4/time").toString(), QString("id:night"));
    }
    GbaWindow again;
    QCOMPARE(again.findChild<QComboBox*>("lead")->currentText(), QString("シンクロ"));
    QCOMPARE(again.findChild<QComboBox*>("wildMethod")->currentText(), QString("H-4"));
  }

  // Texts are whole, choosing a place moves nothing, and the timer's bar
  // empties when a run stops and on F5.
  // Every field a run reads is named by its label (or what it is for), so a
  // note that blocks a run says which field: never by a placeholder, never nameless.
  void everyFieldHasAName() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"Pt", data::Game::Platinum, 12345, 54321}});
    Program program(clock_);
    program.main.timingAction()->trigger();
    program.main.wild4Action()->trigger();
    program.main.egg4Action()->trigger();
    program.main.gbaAction()->trigger();
    QStringList nameless;
    for (QWidget* window : std::initializer_list<QWidget*>{program.main.timingWindow(), program.main.wild4Window(),
                                                          program.main.egg4Window(), program.main.gbaWindow()}) {
      for (QWidget* f : window->findChildren<QWidget*>()) {
        if (f->objectName().isEmpty() || f->objectName().startsWith("qt_")) continue;
        const bool input = qobject_cast<QLineEdit*>(f) || qobject_cast<QAbstractSpinBox*>(f) || qobject_cast<QComboBox*>(f);
        if (!input || qobject_cast<QLineEdit*>(f->parentWidget())) continue;
        if (qobject_cast<QLineEdit*>(f) && (qobject_cast<QAbstractSpinBox*>(f->parentWidget()) || qobject_cast<QComboBox*>(f->parentWidget())))
          continue;
        const QString name = fieldName(f);
        const auto* edit = qobject_cast<QLineEdit*>(f);
        const QString placeholder = edit ? edit->placeholderText() : QString();
        if (!name.startsWith("「") || (!placeholder.isEmpty() && name.startsWith("「" + placeholder + "」")))
          nameless << window->objectName() + "/" + f->objectName() + " " + name;
      }
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join("\n")));
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
  }

  // A note that blocks a run names the field by its label and tab, and goes
  // when its cause goes.
  void blockingNotesNameTheFieldAndGoWithTheirCause() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"HG", data::Game::HeartGold, 12345, 54321},
                                          data::TrainerProfile{"E", data::Game::Emerald, 1, 2}});
    Program program(clock_);
    program.main.wild4Action()->trigger();
    Wild4Window* w = program.main.wild4Window();
    w->profileBar()->choose(0);
    w->tabs()->setCurrentWidget(w->slatherTable()->parentWidget());
    w->findChild<QLineEdit*>("slatherSeed")->setText("0");
    QTest::mouseClick(w->slatherRunner()->startButton(), Qt::LeftButton);
    QVERIFY2(w->slatherTable()->note().contains("「木」（ミツの木）: ミツの木はダイヤモンド・パール・プラチナだけです"),
             qPrintable(w->slatherTable()->note()));
    // A GBA profile blocks the run; back on a Generation 4 one, the note goes.
    w->profileBar()->choose(1);
    w->tabs()->setCurrentIndex(0);
    QTest::mouseClick(w->generatorRunner()->startButton(), Qt::LeftButton);
    QVERIFY(!w->generatorTable()->note().isEmpty());
    w->profileBar()->choose(0);
    QCOMPARE(w->generatorTable()->note(), QString());
    w->close();
  }

  // A seed, a date or a time is never cut, not in the bold target row of
  // 補正 with a wide range, and a viewer's column names show whole.
  void seedsDatesAndTimesAreNeverCut() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"D", data::Game::Diamond, 12345, 54321}});
    Program program(clock_);
    program.main.timingAction()->trigger();
    Timing4Window* dp = program.main.timingWindow();
    const ToolWindow::RunTab& cal = dp->calibrationTab();
    dp->tabs()->setCurrentWidget(cal.page);
    setCalibrationTarget(cal, {2026, 12, 31, 0, 0, 59}, 600);
    cal.page->findChild<QSpinBox*>("calibrationSecondRange")->setValue(120);
    cal.page->findChild<QSpinBox*>("calibrationDelayRange")->setValue(1000);
    cal.page->findChild<QLineEdit*>("calibrationHeard")->clear();
    runAndWait(cal.runner);
    QTableView* view = cal.table->view();
    QAbstractItemModel* m = view->model();
    QVERIFY(m->rowCount() > 1000);
    QFont bold = view->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    for (int c = 0; c < m->columnCount(); ++c) {
      const QString title = m->headerData(c, Qt::Horizontal).toString();
      if (title != "日付" && title != "時刻" && title != "シード") continue;
      int widest = 0;
      for (int r = 0; r < m->rowCount(); r += 97) widest = std::max(widest, fm.horizontalAdvance(m->index(r, c).data().toString()));
      QVERIFY2(view->columnWidth(c) >= widest + 6, qPrintable(title));
    }
    dp->close();

    TempWorkingDirectory dir;
    std::ofstream("ids.csv") << "date,time,delay,initial_seed,tid,sid,tsv\n2000-01-01,00:00:00,5000,00000000,1,2,3\n";
    program.main.viewerAction()->trigger();
    ViewerWindow* viewer = program.main.viewer();
    QVERIFY(viewer->openFile(QFileInfo("ids.csv").absoluteFilePath()));
    auto* column = viewer->findChild<QComboBox*>("column");
    for (int i = 0; i < column->count(); ++i) QVERIFY2(textFits(column, column->itemText(i)), qPrintable(column->itemText(i)));
    viewer->close();
  }

  void textsAreWholeAndTheLayoutStill() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"HG1", data::Game::HeartGold, 12345, 54321}});
    Program program(clock_);
    program.main.wild4Action()->trigger();
    Wild4Window* w = program.main.wild4Window();
    QComboBox* profile = w->profileBar()->combo();
    QVERIFY(profile->currentText().endsWith("）"));
    QVERIFY(textFits(profile, profile->currentText()));
    const int tabsTop = w->tabs()->mapTo(w, QPoint(0, 0)).y();
    w->findChild<PlacePicker*>("place")->setPlace(data::findPlace(data::Game::HeartGold, "Route 29")->number);
    QApplication::processEvents();
    QCOMPARE(w->tabs()->mapTo(w, QPoint(0, 0)).y(), tabsTop);
    w->close();

    // In the GBA window the same profile is marked, and still whole.
    program.main.gbaAction()->trigger();
    GbaWindow* gba = program.main.gbaWindow();
    QVERIFY(!gba->profileBar()->combo()->toolTip().isEmpty());
    QVERIFY(textFits(gba->profileBar()->combo(), gba->profileBar()->combo()->currentText()));
    auto* initial = gba->findChild<QComboBox*>("initialMode");
    for (int i = 0; i < initial->count(); ++i) QVERIFY(textFits(initial, initial->itemText(i)));
    program.main.gbaWindow()->close();

    // At its least size a window still shows its dates, times and choices whole.
    program.main.egg4Action()->trigger();
    Egg4Window* egg = program.main.egg4Window();
    egg->resize(100, 100);
    QApplication::processEvents();
    for (QWidget* field : egg->findChildren<QWidget*>())
      if (qobject_cast<QDateTimeEdit*>(field) || qobject_cast<QComboBox*>(field) || qobject_cast<QCheckBox*>(field))
        QVERIFY2(field->width() >= field->sizeHint().width(), qPrintable(field->objectName()));
    egg->close();

    program.main.timerAction()->trigger();
    TimerWindow* timer = program.main.timerWindow();
    auto* bar = timer->findChild<QProgressBar*>();
    timer->findChild<QComboBox*>("mode")->setCurrentIndex(2);
    timer->findChild<QLineEdit*>("customPhases")->setText("5000");
    timer->startOrStop();
    QTest::qWait(300);
    QVERIFY(bar->value() > 0);
    timer->startOrStop();
    QCOMPARE(bar->value(), 0);
    timer->startOrStop();
    QTest::qWait(300);
    timer->reset();
    QCOMPARE(bar->value(), 0);
    timer->close();
  }
};

QTEST_MAIN(QtInputsTest)
#include "qt_inputs_test.moc"
