// The Generation 4 encounter window, offscreen: from the menu, its rows
// against the core's for the chosen profile and encounter, bad input marked,
// a search row back to its seed's times, and profiles and fields kept.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QRadioButton>
#include <QTimeEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QtTest>

#include "core/data/pokedex.h"
#include "gen4/area.h"
#include "qt/common/application_setup.h"
#include "qt/gen4/timing/timing_window.h"
#include "qt/mainform/main_window.h"
#include "qt/common/place_picker.h"
#include "qt/common/profiles.h"
#include "qt/mainform/qt_form.h"
#include "qt/common/result_table.h"
#include "qt/common/search_runner.h"
#include "qt/gen4/encounter_cells.h"
#include "qt/gen4/wild/wild_window.h"
#include "qt/gen4/egg/egg_window.h"
#include "qt/gen3/gen3_window.h"
#include "qt/timer/timer_window.h"
#include "qt/viewer/viewer_window.h"
#include "qt/viewer/result_file_model.h"
#include <QLabel>
#include "qt/common/fields.h"
#include "core/work/parallel_search.h"
#include "qt/common/filter_panel.h"
#include "qt/common/species_picker.h"
#include "gen4/seed_times.h"
#include "gen4/egg.h"
#include "core/clock.h"
#include "mainform/tform1.h"

#include "qt_program.h"

using namespace velmora;

// Qt Test runs the private slots one after another in a single process, so state passes from test
// to test: the profiles in ProfileStore and the fields a window saves when it closes. A test whose
// numbers rest on a field therefore sets it first, and some put values back at their end. A new
// test should do the same and not count on the defaults of a fresh window.
class QtGen4Test : public QObject {
  Q_OBJECT

 private:
  // Lives as long as the test object, so that settings written by one Program can be read by the
  // next; the folder is deleted with it.
  QTemporaryDir settingsDir_;
  // The time stands still for the programs built on it. The egg window's date fields do not follow
  // it: their test compares them with the computer's own date.
  FixedClock clock_{DateTime{2009, 3, 15, 15, 30, 45}};


 private slots:
  // Qt Test calls the slot of this name once, before the first test.
  void initTestCase() {
    // The cast holds because QTEST_MAIN builds a QApplication in a program that uses widgets.
    prepareApplication(*static_cast<QApplication*>(QCoreApplication::instance()));
    // The path counts for QSettings objects made afterwards with this format and scope, so it has
    // to be set before a test opens a window or the settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
  }

  // Goes round in a circle. Rows generated from a known seed are compared with the core's, the IVs
  // of one of them become the filter of a search, the search has to return that same row, and the
  // row's button opens the timing window on the seed. Blocked runs are tried on the way, once for
  // a bad seed and once for a profile of the wrong game.
  void generatesTheCoresRowsAndSearchesBackToTheSeed() {
    data::TrainerProfile hg{"HG", data::Game::HeartGold, 12345, 54321};
    // The IDs come back in the Roller below. The two must agree, since the expected rows are
    // worked out for this trainer.
    ProfileStore::instance().setProfiles({data::TrainerProfile{}, hg});
    Program program(clock_);
    program.main.wild4Action()->trigger();
    Wild4Window* w = program.main.wild4Window();
    QVERIFY(w && w->isVisible());
    // Index 0 is the default profile, 1 is HeartGold.
    w->profileBar()->choose(1);

    const int route6 = data::findPlace(data::Game::HeartGold, "Route 6")->number;
    w->findChild<PlacePicker*>("place")->setPlace(route6);
    auto* kind = w->findChild<QComboBox*>("kind");
    // Route 6's grass from seed 0, cell by cell: the creatures of PokeFinder's
    // published rows (Test/Gen4/wild4.json @ 7ff8847, generateMethodK).
    kind->setCurrentIndex(kind->findData(static_cast<int>(data::EncounterKind::Grass)));
    w->findChild<QLineEdit*>("seed")->setText("0");
    // Both ends count, so a maximum of 1 gives advances 0 and 1.
    w->findChild<QSpinBox*>("maxAdvance")->setValue(1);
    runAndWait(w->generatorRunner());
    // The PID explains several cells. 3080375D leaves 24 when divided by 25, which is きまぐれ; its
    // low byte 0x5D = 93 is below 127, so a ポッポ is ♀; its lowest bit is 1, so it has the second
    // ability. In the next row FC3367DB leaves 5, ずぶとい, and 0xDB = 219 makes it ♂.
    QCOMPARE(w->generatorTable()->model().row(0), (QStringList{"0", "○", "0", "ポッポ", "13", "3080375D", "きまぐれ", "ちどりあし", "♀", "",
                                                               "28", "3", "16", "7", "18", "27", "ゴースト", "66", "", "E"}));
    QCOMPARE(w->generatorTable()->model().row(1), (QStringList{"1", "○", "5", "ポッポ", "14", "FC3367DB", "ずぶとい", "ちどりあし", "♂", "",
                                                               "12", "25", "27", "2", "31", "30", "みず", "68", "", "P"}));
    kind->setCurrentIndex(kind->findData(static_cast<int>(data::EncounterKind::Headbutt)));
    // The entries of this box stand in the order of the enum, so the enum value serves as the
    // index. The nature box counts from がんばりや = 0, which makes 13 ようき, the nature the Roller below
    // is given.
    w->findChild<QComboBox*>("lead")->setCurrentIndex(static_cast<int>(gen4::LeadKind::Synchronize));
    w->findChild<QComboBox*>("syncNature")->setCurrentIndex(13);
    auto* seed = w->findChild<QLineEdit*>("seed");
    // Not a hexadecimal number. The button is clicked directly here, because a blocked run never
    // starts and there is nothing to wait for.
    seed->setText("xyz");
    w->findChild<QSpinBox*>("maxAdvance")->setValue(200);
    QTest::mouseClick(w->generatorRunner()->startButton(), Qt::LeftButton);
    QVERIFY(!seed->toolTip().isEmpty());  // marked, nothing run
    QVERIFY(!w->generatorRunner()->running());

    // The second byte of a seed is the hour and the low half holds the delay: 0C is 12 o'clock and
    // 02A8 is 680. The search further down uses that low half.
    seed->setText("4B0C02A8");
    runAndWait(w->generatorRunner());
    QVERIFY(seed->toolTip().isEmpty());
    const gen4::Encounter headbutt = *gen4::wildEncounter(data::Game::HeartGold, route6, data::EncounterKind::Headbutt);
    // The same encounter, lead, nature and IDs as set in the window, so that any difference in the
    // rows comes from the window.
    const gen4::Roller roller(headbutt, {gen4::LeadKind::Synchronize, 13}, {12345, 54321});
    const auto rows = gen4::encounterRows(roller, 0x4B0C02A8, 0, 200);
    ResultModel& model = w->generatorTable()->model();
    // Advances 0 to 200, both counted.
    QCOMPARE(model.rowCount(), 201);
    // B30E645F leaves 13 when divided by 25, so the nature is ようき, the one the lead was set to.
    QCOMPARE(model.row(120), (QStringList{"120", "○", "2", "クヌギダマ", "12", "B30E645F", "ようき", "がんじょう", "♀", "", "22", "12", "4",
                                          "20", "20", "29", "ひこう", "30", "", "E"}));
    // Only the PID is compared for all 201 rows; the remaining cells are checked in full on row
    // 120.
    for (int r = 0; r < 201; ++r) QCOMPARE(model.row(r)[5], seedHex(rows[static_cast<std::size_t>(r)].pid));

    // The exact IVs of advance 120, searched back over the seeds of that low half.
    const EncounterRow& target = rows[120];
    for (int k = 0; k < 6; ++k) {
      // The filter boxes are numbered in the order shown on screen, the core's array is not.
      // kDisplayOrder turns a screen position into the core's index; without it the stats would
      // land in each other's boxes.
      const int iv = static_cast<int>(target.ivs[static_cast<std::size_t>(kDisplayOrder[static_cast<std::size_t>(k)])]);
      // Equal minimum and maximum pin the stat to one value. With all six pinned, the search can
      // return only rows with exactly this spread.
      w->findChild<QSpinBox*>(QStringLiteral("min%1").arg(k))->setValue(iv);
      w->findChild<QSpinBox*>(QStringLiteral("max%1").arg(k))->setValue(iv);
    }
    w->tabs()->setCurrentIndex(1);
    w->findChild<QSpinBox*>("searchMaxAdvance")->setValue(200);
    // One delay only, 680, keeps the search to seeds whose low half is 02A8. The maximum advance
    // of 200 has to reach 120 for the row to be found.
    w->findChild<QSpinBox*>("minDelay")->setValue(0x02A8);
    w->findChild<QSpinBox*>("maxDelay")->setValue(0x02A8);
    runAndWait(w->searchRunner());
    ResultModel& found = w->searchTable()->model();
    // Other seeds can give the same IVs, so the row is looked for by its seed and advance and not
    // expected in a fixed place.
    int at = -1;
    for (int r = 0; r < found.rowCount(); ++r)
      if (found.row(r).mid(0, 2) == QStringList({"4B0C02A8", "120"})) at = r;
    QVERIFY(at >= 0);
    // A search row is the seed followed by the generator's cells, so dropping the first cell must
    // leave row 120 as it was.
    QCOMPARE(found.row(at).mid(1), model.row(120));  // the generator's own row

    // シード→日時へ opens the timing window on that seed.
    w->searchTable()->view()->selectRow(at);
    // The row buttons are found by their caption, so a changed caption shows up here as a timing
    // window that is missing.
    for (QPushButton* b : w->searchTable()->findChildren<QPushButton*>())
      if (b->text() == "シード→日時へ") QTest::mouseClick(b, Qt::LeftButton);
    Timing4Window* dp = program.main.timingWindow();
    QVERIFY(dp && dp->isVisible());
    QCOMPARE(dp->seedTimesTab().page->findChild<QLineEdit*>("seedTimesSeed")->text(), QString("4B0C02A8"));
    // …searched at once, with the row's advance said beside the delay.
    QVERIFY(dp->seedTimesTab().table->model().rowCount() > 0);
    QVERIFY2(dp->seedTimesTab().page->findChild<QLabel*>()->text().contains("このシードから 120 消費"),
             qPrintable(dp->seedTimesTab().page->findChild<QLabel*>()->text()));

    // A GBA profile is marked on the bar and runs nothing; the places stay HeartGold's.
    ProfileStore::instance().setProfiles({hg, data::TrainerProfile{"R", data::Game::Ruby, 1, 2}});
    // The list was replaced, so index 1 is now Ruby and HeartGold has moved to 0.
    w->profileBar()->choose(1);
    QVERIFY(!w->profileBar()->combo()->toolTip().isEmpty());
    QCOMPARE(w->findChild<PlacePicker*>("place")->place(), route6);
    // Back from the search tab to the generator, whose start button must refuse the Ruby profile
    // as well.
    w->tabs()->setCurrentIndex(0);
    QTest::mouseClick(w->generatorRunner()->startButton(), Qt::LeftButton);
    QVERIFY(!w->generatorRunner()->running());
    w->profileBar()->choose(0);
    QVERIFY(w->profileBar()->combo()->toolTip().isEmpty());
    w->close();
  }

  // The cores the searches use are one setting for every window, and the
  // rows of a run on one core are the rows of a run on all of them.
  void theCoreCountIsOneSettingAndChangesNoRow() {
    // This test and the ones after it bring their own profiles, as the store still holds those of
    // the test before.
    ProfileStore::instance().setProfiles({data::TrainerProfile{"P", data::Game::Platinum, 12345, 54321}});
    Program program(clock_);
    program.main.wild4Action()->trigger();
    program.main.egg4Action()->trigger();
    Wild4Window* w = program.main.wild4Window();
    auto* wildCores = w->findChild<QSpinBox*>("searchThreads");
    // Both windows name the box alike, so each is looked up from its own window.
    auto* eggCores = program.main.egg4Window()->findChild<QSpinBox*>("searchThreads");
    QVERIFY(wildCores && eggCores);
    // This holds only while no number of cores has been saved, so no earlier test may change the
    // box.
    QCOMPARE(static_cast<unsigned>(wildCores->value()), machineThreads());  // all of them at first
    wildCores->setValue(1);
    QCOMPARE(eggCores->value(), 1);
    // The value is in the settings as soon as it changes, with no window closed in between.
    QCOMPARE(settingsFile().value("search/threads").toInt(), 1);

    w->tabs()->setCurrentIndex(0);
    w->findChild<PlacePicker*>("place")->setPlace(data::findPlace(data::Game::Platinum, "Route 222")->number);
    auto* kind = w->findChild<QComboBox*>("kind");
    kind->setCurrentIndex(kind->findData(static_cast<int>(data::EncounterKind::Grass)));
    w->findChild<QComboBox*>("lead")->setCurrentIndex(0);
    w->findChild<QLineEdit*>("seed")->setText("4B0C02A8");
    w->findChild<QSpinBox*>("minAdvance")->setValue(0);
    for (int k = 0; k < 6; ++k) {  // every row: no IV filter left from an earlier run
      w->findChild<QSpinBox*>(QStringLiteral("min%1").arg(k))->setValue(0);
      w->findChild<QSpinBox*>(QStringLiteral("max%1").arg(k))->setValue(31);
    }
    // Both ends count, so this makes 30001 rows.
    w->findChild<QSpinBox*>("maxAdvance")->setValue(30000);
    runAndWait(w->generatorRunner());
    ResultModel& model = w->generatorTable()->model();
    QCOMPARE(model.rowCount(), 30001);
    std::vector<QStringList> one;
    // The rows are copied out, since the second run fills the same model and would replace them.
    for (int r = 0; r < model.rowCount(); ++r) one.push_back(model.row(r));
    eggCores->setValue(2);
    // The box goes no higher than the cores of the machine: with a single core the 2 set in the
    // egg window is held to 1.
    QCOMPARE(wildCores->value(), std::min(2, static_cast<int>(machineThreads())));
    runAndWait(w->generatorRunner());
    QCOMPARE(model.rowCount(), 30001);
    // Row is compared with row of the same number, so the order counts too: whatever the cores
    // produce has to be put together in the order of the advances.
    for (int r = 0; r < model.rowCount(); ++r) QCOMPARE(model.row(r), one[static_cast<std::size_t>(r)]);
    w->close();
    program.main.egg4Window()->close();
  }

  // The seed's hour picks the table where the place changes with the time:
  // the search keeps the hours of 時間帯's band and says so.
  void theWildSearchKeepsTheHoursOfTheBand() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"Pt", data::Game::Platinum, 1, 2}});
    Program program(clock_);
    program.main.wild4Action()->trigger();
    Wild4Window* w = program.main.wild4Window();
    auto* mode = w->findChild<QComboBox*>("mode");
    // The mode is picked by its data and not by its position, since a window opens in the mode it
    // was last closed in.
    mode->setCurrentIndex(mode->findData("wild"));
    w->findChild<PlacePicker*>("place")->setPlace(data::findPlace(data::Game::Platinum, "Route 222")->number);
    auto* kind = w->findChild<QComboBox*>("kind");
    kind->setCurrentIndex(kind->findData(static_cast<int>(data::EncounterKind::Grass)));
    w->findChild<QComboBox*>("lead")->setCurrentIndex(0);
    for (int k = 0; k < 6; ++k) {
      // IVs of 28 to 31 in all six stats keep the list short, yet long enough for the check on
      // more than 20 rows.
      w->findChild<QSpinBox*>(QStringLiteral("min%1").arg(k))->setValue(28);
      w->findChild<QSpinBox*>(QStringLiteral("max%1").arg(k))->setValue(31);
    }
    w->tabs()->setCurrentIndex(1);
    w->findChild<QSpinBox*>("searchMinAdvance")->setValue(0);
    w->findChild<QSpinBox*>("searchMaxAdvance")->setValue(200);
    w->findChild<QSpinBox*>("minDelay")->setValue(600);
    w->findChild<QSpinBox*>("maxDelay")->setValue(900);
    auto* time = w->findChild<QComboBox*>("time");
    QVERIFY(time->isEnabled());
    // A band past midnight counts on from 24: night is 20 to 27, so it ends with the hour 3.
    for (const auto& [band, first, last] : {std::tuple("night", 20, 27), std::tuple("day", 10, 19)}) {
      time->setCurrentIndex(time->findData(band));
      QVERIFY(w->findChild<QLabel*>("hoursNote")->text().contains(time->currentText()));
      runAndWait(w->searchRunner());
      ResultModel& found = w->searchTable()->model();
      // Without rows the loop below would pass without having checked a single hour.
      QVERIFY(found.rowCount() > 20);
      for (int r = 0; r < found.rowCount(); ++r) {
        // Characters 2 and 3 of the seed are its second byte, the hour: 0C in 4B0C02A8 is 12.
        const int hour = found.row(r)[0].mid(2, 2).toInt(nullptr, 16);
        // The second half takes the hours after midnight: 3 + 24 = 27 still belongs to the night,
        // 4 + 24 = 28 does not. For the day, which ends at 19, that half can never be true.
        QVERIFY2((hour >= first && hour <= last) || hour + 24 <= last, qPrintable(found.row(r)[0]));
      }
    }
    // Surfing keeps all day: no note, every hour.
    kind->setCurrentIndex(kind->findData(static_cast<int>(data::EncounterKind::Surf)));
    QVERIFY(w->findChild<QLabel*>("hoursNote")->text().isEmpty());
    kind->setCurrentIndex(kind->findData(static_cast<int>(data::EncounterKind::Grass)));  // as the next tests expect
    w->close();
  }

  // HeartGold/SoulSilver's roamers draw first at load: the generator's rows
  // start after their draws, and the box is there only for those games.
  void theRoamersDrawsComeFirst() {
    // Two games in the list, because the boxes for the roamers must come and go with the game.
    ProfileStore::instance().setProfiles({data::TrainerProfile{"HG", data::Game::HeartGold, 1, 2},
                                          data::TrainerProfile{"Pt", data::Game::Platinum, 1, 2}});
    Program program(clock_);
    program.main.wild4Action()->trigger();
    Wild4Window* w = program.main.wild4Window();
    w->profileBar()->choose(0);
    auto* mode = w->findChild<QComboBox*>("mode");
    mode->setCurrentIndex(mode->findData("wild"));
    w->findChild<PlacePicker*>("place")->setPlace(data::findPlace(data::Game::HeartGold, "Route 6")->number);
    auto* kind = w->findChild<QComboBox*>("kind");
    kind->setCurrentIndex(kind->findData(static_cast<int>(data::EncounterKind::Grass)));
    for (int k = 0; k < 6; ++k) {
      w->findChild<QSpinBox*>(QStringLiteral("min%1").arg(k))->setValue(0);
      w->findChild<QSpinBox*>(QStringLiteral("max%1").arg(k))->setValue(31);
    }
    // The hour byte 4B is no hour of a day; the generator takes a seed as a plain number and does
    // not ask for a date behind it.
    w->findChild<QLineEdit*>("seed")->setText("4B4B4B4B");
    w->findChild<QSpinBox*>("minAdvance")->setValue(0);
    w->findChild<QSpinBox*>("maxAdvance")->setValue(5);
    auto* raikou = w->findChild<QCheckBox*>("wildRoamersRaikou");
    auto* entei = w->findChild<QCheckBox*>("wildRoamersEntei");
    // isVisibleTo asks whether the box itself has been hidden inside the window, whether or not
    // the window is on screen at that moment.
    QVERIFY(raikou->isVisibleTo(w));
    raikou->setChecked(true);
    entei->setChecked(true);
    w->tabs()->setCurrentIndex(0);
    runAndWait(w->generatorRunner());
    // Advances 0 to 5 would be six rows. Each of the two roamers takes one draw, so the list
    // starts at 2 and has four.
    QCOMPARE(w->generatorTable()->model().rowCount(), 4);  // advances 0 and 1 are the roamers'
    QCOMPARE(w->generatorTable()->model().row(0)[0], QString("2"));
    // The ticks are taken out again so that a later run for HeartGold starts at advance 0.
    raikou->setChecked(false);
    entei->setChecked(false);
    w->profileBar()->choose(1);
    QVERIFY(!raikou->isVisibleTo(w));
    w->profileBar()->choose(0);  // as the next tests expect
    w->close();
  }

  // A stationary creature is made by its list's method: Method 1 turns the
  // lead off, and 生成方式 overrides.
  void stationaryCreaturesFollowTheirMethod() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"D", data::Game::Diamond, 1, 2}});
    Program program(clock_);
    program.main.wild4Action()->trigger();
    Wild4Window* w = program.main.wild4Window();
    auto* mode = w->findChild<QComboBox*>("mode");
    mode->setCurrentIndex(mode->findData("stationary"));
    // 490 is Manaphy, whose list entry uses Method 1.
    w->findChild<SpeciesPicker*>("species")->setSpecies(490);
    auto* lead = w->findChild<QComboBox*>("lead");
    auto* method = w->findChild<QComboBox*>("stationaryMethod");
    QVERIFY(!lead->isEnabled());
    QVERIFY(w->findChild<QLabel*>("stationaryNote")->text().contains("Method 1"));
    auto* hatched = w->findChild<QCheckBox*>("hatchedManaphy");
    QVERIFY(hatched->isEnabled());  // the Manaphy egg's alone
    hatched->setChecked(false);
    w->findChild<QLineEdit*>("seed")->setText("0");
    w->findChild<QSpinBox*>("minAdvance")->setValue(0);
    // Minimum and maximum 0 leave the one row the two helpers below read.
    w->findChild<QSpinBox*>("maxAdvance")->setValue(0);
    for (int k = 0; k < 6; ++k) {  // the filter as another test may have left it
      w->findChild<QSpinBox*>(QStringLiteral("min%1").arg(k))->setValue(0);
      w->findChild<QSpinBox*>(QStringLiteral("max%1").arg(k))->setValue(31);
    }
    ResultModel& rows = w->generatorTable()->model();
    // Looks the column up by its title, as the columns differ from mode to mode. It reads the
    // model anew on each call, so it can be used again after the next run; a title that is not
    // there gives an empty string.
    const auto pid = [&] {
      for (std::size_t c = 0; c < rows.columns().size(); ++c)
        if (rows.columns()[c].title == "性格値") return rows.row(0)[static_cast<int>(c)];
      return QString();
    };
    runAndWait(w->generatorRunner());
    QCOMPARE(rows.rowCount(), 1);
    // Seed 0 goes on to 00006073 and then E97E7B6A. Their upper halves are 0000 and E97E; the
    // first is the low half of the PID and the second the high half.
    QCOMPARE(pid(), QString("E97E0000"));  // draws 1-4 of seed 0
    // The row shows the list's level and the ability by name (Manaphy has one).
    const auto cell = [&](const QString& title) {
      for (std::size_t c = 0; c < rows.columns().size(); ++c)
        if (rows.columns()[c].title == title) return rows.row(0)[static_cast<int>(c)];
      return QString();
    };
    QCOMPARE(cell("Lv"), QString("1"));
    // The lowest bit of E97E0000 is 0, which selects the first ability.
    QCOMPARE(cell("特性"), QString::fromUtf8(data::species(490)->abilitiesJa[0]));
    // Choosing the method by hand overrides the list. The lead counts in this one, so its box
    // comes back to life, and in Diamond the note names Method J.
    method->setCurrentIndex(method->findData("lcg"));
    QVERIFY(lead->isEnabled());
    QVERIFY(w->findChild<QLabel*>("stationaryNote")->text().contains("Method J"));
    runAndWait(w->generatorRunner());
    // Same seed and same advance, but the draws are used in another way, so the PID must not be
    // the Method 1 one.
    QVERIFY(pid() != QString("E97E0000"));
    w->close();
  }

  // ミツの木 and ポケトレ beside the other kinds, and the tabs for slathering
  // and Mystery Gift: each the core's rows.
  void honeyRadarAndGiftsInTheWildWindow() {
    // The IDs matter beyond shininess here: they decide which trees can give ゴンベ.
    ProfileStore::instance().setProfiles({data::TrainerProfile{"Pt", data::Game::Platinum, 12345, 54321}});
    Program program(clock_);
    program.main.wild4Action()->trigger();
    Wild4Window* w = program.main.wild4Window();
    for (int k = 0; k < 6; ++k) {  // the filter as another test may have left it
      w->findChild<QSpinBox*>(QStringLiteral("min%1").arg(k))->setValue(0);
      w->findChild<QSpinBox*>(QStringLiteral("max%1").arg(k))->setValue(31);
    }
    auto* mode = w->findChild<QComboBox*>("mode");
    mode->setCurrentIndex(mode->findData("honey"));
    auto* tree = w->findChild<QComboBox*>("honeyTree");
    tree->setCurrentIndex(tree->findData(15));  // Route 221: a Munchlax tree of these IDs
    QVERIFY(w->findChild<QLabel*>("honeyNote")->text().contains("ゴンベの出る木"));
    // 446 is ゴンベ. The choice stays while the tree changes below, and that is what makes the second
    // run impossible.
    w->findChild<SpeciesPicker*>("species")->setSpecies(446);
    w->findChild<QComboBox*>("lead")->setCurrentIndex(0);
    w->findChild<QLineEdit*>("seed")->setText("0");
    w->findChild<QSpinBox*>("minAdvance")->setValue(0);
    w->findChild<QSpinBox*>("maxAdvance")->setValue(20);
    w->tabs()->setCurrentIndex(0);
    runAndWait(w->generatorRunner());
    QCOMPARE(w->generatorTable()->model().rowCount(), 21);
    // 7ABC993D leaves 24 when divided by 25, きまぐれ. Its low byte 0x3D = 61 is not below 31, the
    // limit for a species with one female in eight, so it is ♂, and the odd PID gives the second
    // ability.
    QCOMPARE(w->generatorTable()->model().row(7), (QStringList{"7", "ゴンベ", "9", "7ABC993D", "きまぐれ", "あついしぼう", "♂", "", "7", "29",
                                                               "18", "14", "23", "22", "ほのお", "68", "たべのこし", "やや低"}));
    tree->setCurrentIndex(tree->findData(16));  // Route 222: no Munchlax there
    QTest::mouseClick(w->generatorRunner()->startButton(), Qt::LeftButton);
    QVERIFY(!w->generatorRunner()->running());
    // The mark is on the species and not on the tree, which is the field changed last.
    QVERIFY(!fieldProblem(w->findChild<SpeciesPicker*>("species")).isEmpty());

    // The radar takes a species of the place's grass at one of its levels; the tree's mark went with ミツの木.
    mode->setCurrentIndex(mode->findData("radar"));
    auto* species = w->findChild<SpeciesPicker*>("species");
    // A mark set in one mode must not stay behind in the next, where the same picker is used under
    // other rules.
    QCOMPARE(fieldProblem(species), QString());
    auto* place = w->findChild<PlacePicker*>("place");
    QVERIFY(place->isVisible());
    place->setPlace(data::findPlace(data::Game::Platinum, "Iron Island (1F)")->number);
    w->findChild<QSpinBox*>("radarLevel")->setValue(30);
    w->findChild<QCheckBox*>("shinyPatch")->setChecked(true);
    species->setSpecies(493);  // Arceus is in no grass
    QTest::mouseClick(w->generatorRunner()->startButton(), Qt::LeftButton);
    QVERIFY(!w->generatorRunner()->running());
    // The note under the table names the field at fault, so the reason can be read there as well
    // as on the field.
    QVERIFY(w->generatorTable()->note().contains(fieldName(species)));
    // 41, ズバット, does live in this grass, so from here only the level stands in the way. At level
    // 60 the mark tells which level would do, and with 30 the run goes through.
    species->setSpecies(41);
    w->findChild<QSpinBox*>("radarLevel")->setValue(60);
    QTest::mouseClick(w->generatorRunner()->startButton(), Qt::LeftButton);
    QVERIFY(!w->generatorRunner()->running());
    QVERIFY(fieldProblem(w->findChild<QSpinBox*>("radarLevel")).contains("Lv30"));
    w->findChild<QSpinBox*>("radarLevel")->setValue(30);
    runAndWait(w->generatorRunner());
    // B7865388 leaves 11 when divided by 25, which is せっかち.
    QCOMPARE(w->generatorTable()->model().row(0).mid(0, 5), (QStringList{"0", "ズバット", "30", "B7865388", "せっかち"}));

    // Slathering Route 205 South: the rows of Platinum's honey_tree.c, draw by draw.
    w->tabs()->setCurrentWidget(w->slatherTable()->parentWidget()->parentWidget());
    w->findChild<QLineEdit*>("slatherSeed")->setText("0");
    auto* slatherTree = w->findChild<QComboBox*>("slatherTree");
    slatherTree->setCurrentIndex(slatherTree->findData(0));
    w->findChild<QSpinBox*>("slatherMin")->setValue(0);
    w->findChild<QSpinBox*>("slatherMax")->setValue(4);
    runAndWait(w->slatherRunner());
    QCOMPARE(w->slatherTable()->model().row(1), (QStringList{"1", "A", "2", "ミノムッチ", "19"}));
    QVERIFY(w->findChild<QLabel*>("munchlaxTrees")->text().contains("221番道路"));

    // Mystery Gift: seed 0's IVs; the search finds them back.
    w->findChild<QLineEdit*>("giftSeed")->setText("0");
    w->findChild<QSpinBox*>("giftMin")->setValue(0);
    w->findChild<QSpinBox*>("giftMax")->setValue(2);
    runAndWait(w->giftRunner());
    // Advance 1 uses the second and third draws of seed 0, E97E and 5271. Five bits at a time from
    // the bottom, E97E gives 30, 11, 26 for HP, Atk and Def, and 5271 gives 17, 19, 20 for Spe,
    // SpA and SpD. The row shows Spe last.
    QCOMPARE(w->giftTable()->model().row(1).mid(0, 7), (QStringList{"1", "30", "11", "26", "19", "20", "17"}));
    // The IVs of row 1 in screen order, as the filter boxes are numbered.
    const int ivs[6] = {30, 11, 26, 19, 20, 17};
    for (int k = 0; k < 6; ++k) {
      w->findChild<QSpinBox*>(QStringLiteral("min%1").arg(k))->setValue(ivs[k]);
      w->findChild<QSpinBox*>(QStringLiteral("max%1").arg(k))->setValue(ivs[k]);
    }
    w->findChild<QSpinBox*>("giftSearchMin")->setValue(0);
    w->findChild<QSpinBox*>("giftSearchMax")->setValue(5);
    w->findChild<QSpinBox*>("giftMinDelay")->setValue(0);  // seed 0: delay 0 in 2000
    w->findChild<QSpinBox*>("giftMaxDelay")->setValue(0);
    w->tabs()->setCurrentWidget(w->giftSearchTable()->parentWidget()->parentWidget());
    runAndWait(w->giftSearchRunner());
    ResultModel& gifts = w->giftSearchTable()->model();
    bool seedZero = false;
    for (int r = 0; r < gifts.rowCount(); ++r) {
      // A row of this table is seed, advance and then the IVs, so the six cells from the third on
      // must be the spread asked for in each row found.
      QCOMPARE(gifts.row(r).mid(2, 6), (QStringList{"30", "11", "26", "19", "20", "17"}));
      // Other seeds may give the same spread, so it is enough that seed 0 with advance 1 is among
      // the rows.
      seedZero = seedZero || gifts.row(r).mid(0, 2) == QStringList({"00000000", "1"});
    }
    QVERIFY(seedZero);
    w->close();
  }

  // The picker names the parent; the rows are of its egg, and a parent
  // that cannot breed blocks the run.
  // A window opens at the size it had when it was closed.
  void windowsKeepTheirSize() {
    {
      // The first Program ends with this block, so the second can know the size only from the
      // settings.
      Program program(clock_);
      program.main.gbaAction()->trigger();
      // An odd size that a window would hardly have by itself.
      program.main.gbaWindow()->resize(1111, 777);
      program.main.gbaWindow()->close();
    }
    Program again(clock_);
    again.main.gbaAction()->trigger();
    QCOMPARE(again.main.gbaWindow()->size(), QSize(1111, 777));
    again.main.gbaWindow()->close();
  }

  // A profile of another game while a search runs: the search stops and
  // every row it still hands over is dropped; the table says why.
  void aRunOfTheOldGameLeavesNoRows() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"Pt", data::Game::Platinum, 1, 2},
                                          data::TrainerProfile{"HG", data::Game::HeartGold, 3, 4}});
    Program program(clock_);
    program.main.egg4Action()->trigger();
    Egg4Window* w = program.main.egg4Window();
    w->profileBar()->choose(0);
    // 0 means that no species is chosen.
    w->findChild<SpeciesPicker*>("species")->setSpecies(0);
    w->tabs()->setCurrentWidget(w->pairTable()->parentWidget());
    // All 65536 delays with a thousand advances on each side make the search long enough to be
    // still at work when the profile changes below.
    w->findChild<QSpinBox*>("pairMinDelay")->setValue(0);
    w->findChild<QSpinBox*>("pairMaxDelay")->setValue(65535);
    w->findChild<QSpinBox*>("pairHeldMaxAdvance")->setValue(1000);
    w->findChild<QSpinBox*>("pairPickupMaxAdvance")->setValue(1000);
    // The spy has to exist before the click, or a run that ends early could finish unseen.
    QSignalSpy done(w->pairRunner(), &SearchRunner::finished);
    QTest::mouseClick(w->pairRunner()->startButton(), Qt::LeftButton);
    // Waits for real rows, so that the empty table further down shows that rows were removed and
    // not that none had come.
    QTRY_VERIFY(w->pairTable()->model().rowCount() > 0);
    // No parent chosen: the egg is one half male, half female, and the column says so.
    const ResultModel& rows = w->pairTable()->model();
    for (std::size_t c = 0; c < rows.columns().size(); ++c)
      if (rows.columns()[c].title == "ポケモン") QCOMPARE(rows.row(0)[static_cast<int>(c)], QString("（♂♀半々）"));
    w->profileBar()->choose(1);
    // The signal may have been sent during the change of profile. wait() only sees signals that
    // come after it is called, so the count is looked at first.
    QVERIFY(done.count() > 0 || done.wait(10000));
    QTest::qWait(300);  // anything still queued by the worker
    // The rows shown before the change are gone and none handed over late has been added; the
    // progress bar is back at 0 as well, and the next run can be started.
    QCOMPARE(w->pairTable()->model().rowCount(), 0);
    QCOMPARE(w->pairTable()->note(), QString("プロファイルのソフトが変わったので、結果を消しました"));
    QCOMPARE(w->pairRunner()->progressBar()->value(), 0);
    QVERIFY(w->pairRunner()->startButton()->isEnabled());
    w->findChild<QSpinBox*>("pairMaxDelay")->setValue(1000);  // as the other tests expect
    w->findChild<QSpinBox*>("pairMinDelay")->setValue(600);
    w->findChild<QSpinBox*>("pairHeldMaxAdvance")->setValue(20);
    w->findChild<QSpinBox*>("pairPickupMaxAdvance")->setValue(20);
    w->close();
  }

  // One active profile: choosing one in a window moves every window to it,
  // a window opened later starts on it, and rows of another game go.
  void oneActiveProfileAcrossWindows() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"Pt", data::Game::Platinum, 1, 2},
                                          data::TrainerProfile{"HG", data::Game::HeartGold, 3, 4}});
    Program program(clock_);
    program.main.wild4Action()->trigger();
    Wild4Window* wild = program.main.wild4Window();
    // Choosing here makes Platinum the active profile, and the egg window opened later has to
    // start on it.
    wild->profileBar()->choose(0);
    wild->findChild<QComboBox*>("mode")->setCurrentIndex(wild->findChild<QComboBox*>("mode")->findData("wild"));
    wild->findChild<PlacePicker*>("place")->setPlace(data::findPlace(data::Game::Platinum, "Route 201")->number);
    // Fields that give a few rows for certain: six advances and an open IV filter. Rows have to be
    // there for the last check to mean anything.
    wild->findChild<QLineEdit*>("seed")->setText("0");
    wild->findChild<QSpinBox*>("minAdvance")->setValue(0);
    wild->findChild<QSpinBox*>("maxAdvance")->setValue(5);
    for (int k = 0; k < 6; ++k) {
      wild->findChild<QSpinBox*>(QStringLiteral("min%1").arg(k))->setValue(0);
      wild->findChild<QSpinBox*>(QStringLiteral("max%1").arg(k))->setValue(31);
    }
    wild->tabs()->setCurrentIndex(0);
    runAndWait(wild->generatorRunner());
    QVERIFY(wild->generatorTable()->model().rowCount() > 0);
    program.main.egg4Action()->trigger();
    Egg4Window* egg = program.main.egg4Window();
    QCOMPARE(egg->profileBar()->profile().name, std::string("Pt"));  // opened on the active one
    // Chosen in the egg window alone; the wild window is never touched, yet must change its bar
    // and drop its rows.
    egg->profileBar()->choose(1);
    QCOMPARE(wild->profileBar()->profile().name, std::string("HG"));  // the open window follows
    QCOMPARE(wild->generatorTable()->model().rowCount(), 0);          // Platinum's rows are gone
    egg->close();
    wild->close();
  }

  void eggWindowTakesTheParentAndShowsItsEgg() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"Pt", data::Game::Platinum, 1, 2}});
    Program program(clock_);
    program.main.egg4Action()->trigger();
    Egg4Window* w = program.main.egg4Window();
    auto* species = w->findChild<SpeciesPicker*>("species");
    auto* incense = w->findChild<QCheckBox*>("incense");
    auto* egg = w->findChild<QLabel*>("eggSpecies");
    // Four advances from seed 0 are enough, as only the species cell of the first row is looked
    // at.
    w->findChild<QLineEdit*>("heldSeed")->setText("0");
    w->findChild<QSpinBox*>("heldMaxAdvance")->setValue(3);
    struct Case {
      int parent;
      bool incense;
      QString egg;  // empty: the field is marked
    };
    // 26 gives the first stage of its line. 202 gives its own kind, or ソーナノ when the parent holds
    // the incense. 490 lays another species altogether. 150 and 132 give no egg as the chosen
    // parent, so their text is empty and the field is marked.
    const Case cases[] = {{26, false, "タマゴ: ピチュー"}, {202, false, "タマゴ: ソーナンス"},
                          {202, true, "タマゴ: ソーナノ"}, {490, false, "タマゴ: フィオネ"},
                          {150, false, ""}, {132, false, ""}};
    for (const Case& c : cases) {
      species->setSpecies(c.parent);
      incense->setChecked(c.incense);
      // Of these parents only 202 has an egg that depends on the incense, so the box is open for
      // it alone.
      QCOMPARE(incense->isEnabled(), c.parent == 202);
      QCOMPARE(egg->text(), c.egg);
      // The text and the mark exclude each other: either an egg is named or the field is at fault.
      QCOMPARE(fieldProblem(species).isEmpty(), !c.egg.isEmpty());
      QTest::mouseClick(w->heldRunner()->startButton(), Qt::LeftButton);
      if (c.egg.isEmpty()) {
        QVERIFY(!w->heldRunner()->running());
        continue;
      }
      // A run goes on in the background after the click, so the end is waited for before the row
      // is read.
      QTRY_VERIFY(!w->heldRunner()->running());
      // "タマゴ: " is five characters long; what follows is the name the table must show.
      QCOMPARE(w->heldTable()->model().row(0)[6], c.egg.mid(5));
    }
    species->setCurrentText("");
    // Setting the text from code does not send the signal a user sends by leaving the field, so it
    // is sent by hand to make the picker read the empty text.
    species->lineEdit()->editingFinished();
    QCOMPARE(species->species(), 0);
    QVERIFY(egg->text().isEmpty() && fieldProblem(species).isEmpty());
    w->close();
  }

  // A date field starts on today, and keeps what was chosen once the window closes.
  void eggDatesStartTodayAndAreKept() {
    // Earlier tests have closed egg windows and so saved their dates; without this the fields
    // would open on those and not on today.
    settingsFile().remove("egg4");
    {
      // Ends with the block, so that the second Program has to read the date and the time from the
      // settings.
      Program program(clock_);
      program.main.egg4Action()->trigger();
      Egg4Window* w = program.main.egg4Window();
      for (const char* name : {"heldDate", "pickupDate", "shinyDate"})
        QCOMPARE(w->findChild<QDateEdit*>(name)->date(), QDate::currentDate());
      w->findChild<QDateEdit*>("shinyDate")->setDate(QDate(2010, 4, 1));
      w->findChild<QTimeEdit*>("shinyMinute")->setTime(QTime(9, 30));
      w->close();
    }
    Program again(clock_);
    again.main.egg4Action()->trigger();
    QCOMPARE(again.main.egg4Window()->findChild<QDateEdit*>("shinyDate")->date(), QDate(2010, 4, 1));
    QCOMPARE(again.main.egg4Window()->findChild<QTimeEdit*>("shinyMinute")->time(), QTime(9, 30));
    again.main.egg4Window()->close();
  }

  void eggWindowListsHeldAndPickedUpEggsAndFindsShinyOnes() {
    // SoulSilver takes part in several results below: Method K for the picked up eggs and the
    // phone call letter in their last column.
    ProfileStore::instance().setProfiles({data::TrainerProfile{"SS", data::Game::SoulSilver, 12345, 54321}});
    Program program(clock_);
    program.main.egg4Action()->trigger();
    Egg4Window* w = program.main.egg4Window();
    QVERIFY(w && w->isVisible());
    w->findChild<QCheckBox*>("masuda")->setChecked(true);
    w->findChild<SpeciesPicker*>("species")->setSpecies(29);

    // 性格値 from a date, time and delay: the seed is the clock's.
    // The date and the time are typed whole after one click; typing them
    // chooses 日時.
    w->findChild<QRadioButton*>("heldBySeed")->setChecked(true);
    w->tabs()->setCurrentIndex(0);
    w->activateWindow();
    // Only the active window has a field with the focus, so hasFocus() and the typed keys depend
    // on this wait.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The date is typed with its slashes and the time as six digits in a row. The field must move
    // from hour to minute to second by itself, making 09:30:15.
    for (auto [name, typed] : {std::pair{"heldDate", "2010/4/1"}, std::pair{"heldTime", "093015"}}) {
      auto* field = w->findChild<QDateTimeEdit*>(name);
      // Four pixels from the left edge hits the first section, the year or the hour, so the typing
      // starts there.
      QTest::mouseClick(field->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(4, field->height() / 2));
      QVERIFY(field->hasFocus());
      QTest::keyClicks(field, typed);
    }
    QCOMPARE(w->findChild<QDateEdit*>("heldDate")->date(), QDate(2010, 4, 1));
    QVERIFY(w->findChild<QRadioButton*>("heldByTime")->isChecked());
    QCOMPARE(w->findChild<QDateEdit*>("heldDate")->date(), QDate(2010, 4, 1));
    QCOMPARE(w->findChild<QTimeEdit*>("heldTime")->time(), QTime(9, 30, 15));
    w->findChild<QSpinBox*>("heldDelay")->setValue(700);
    w->findChild<QSpinBox*>("heldMaxAdvance")->setValue(300);
    runAndWait(w->heldRunner());
    // The top byte is month times day plus minute plus second, 4 + 30 + 15 = 49 = 0x31. The hour 9
    // comes next, and the low half is the delay plus the years since 2000, 710 = 0x02C6. The seed
    // is 310902C6.
    const u32 seed = gen4::clockSeed({2010, 4, 1, 9, 30, 15}, 700);
    // A run by date and time writes the seed it used into the seed field.
    QCOMPARE(w->findChild<QLineEdit*>("heldSeed")->text(), seedHex(seed));
    // The braces hold the same egg as the window: masuda ticked, the profile's IDs and species 29.
    const auto eggs = gen4::heldEggs(seed, 0, 300, {true, {12345, 54321}, 29});
    ResultModel& held = w->heldTable()->model();
    QCOMPARE(held.rowCount(), 301);
    for (int r = 0; r < 301; ++r) {
      const gen4::HeldEgg& e = eggs[static_cast<std::size_t>(r)];
      QCOMPARE(held.row(r).mid(0, 3), (QStringList{QString::number(r), seedHex(e.pid), QString::number(e.rerolls)}));
      // One parent of 29 can have either sex of egg as a species of its own, so the name is taken
      // from each egg: 32 is ニドラン♂, otherwise 29.
      QCOMPARE(held.row(r)[6], e.species == 32 ? QString("ニドラン♂") : QString("ニドラン♀"));
      QCOMPARE(held.row(r)[7], e.shiny ? QString("★") : QString());
    }

    // 個体値: the inherited IVs are marked with their parent.
    w->tabs()->setCurrentIndex(1);
    // It takes a date, a time and a delay too.
    w->findChild<QRadioButton*>("pickupByTime")->setChecked(true);
    w->findChild<QDateEdit*>("pickupDate")->setDate(QDate(2010, 4, 1));
    w->findChild<QTimeEdit*>("pickupTime")->setTime(QTime(9, 30, 15));
    w->findChild<QSpinBox*>("pickupDelay")->setValue(700);
    runAndWait(w->pickupRunner());
    // The same date, time and delay as on the first tab, so the same seed.
    QCOMPARE(w->findChild<QLineEdit*>("pickupSeed")->text(), seedHex(seed));
    w->findChild<QRadioButton*>("pickupBySeed")->setChecked(true);
    w->findChild<QLineEdit*>("pickupSeed")->setText("0");
    w->findChild<QSpinBox*>("pickupMaxAdvance")->setValue(40);
    // Parent B is set to 0 throughout, while parent A is expected to stand at 31. An inherited IV
    // then tells by its value which parent it is from.
    for (int k = 0; k < 6; ++k) w->findChild<QSpinBox*>(QStringLiteral("parentB%1").arg(k))->setValue(0);
    runAndWait(w->pickupRunner());
    const auto picked = gen4::pickedUpEggs(0, 0, 40, gen4::Method::K, Ivs{31, 31, 31, 31, 31, 31}, Ivs{});
    ResultModel& ivs = w->pickupTable()->model();
    QCOMPARE(ivs.rowCount(), 41);
    for (int r = 0; r < 41; ++r)
      for (std::size_t k = 0; k < 6; ++k) {
        // From screen order to the order of the core's array, as for the filter boxes.
        const auto slot = static_cast<std::size_t>(kDisplayOrder[k]);
        const gen4::PickedUpEgg& e = picked[static_cast<std::size_t>(r)];
        // The cell is the number with a space and the letter of the parent, or the number alone
        // when the IV is the egg's own. Other checks on these cells have to split the letter off.
        const QString mark = e.from[slot] == gen4::Inherited::A   ? QString(" A")
                             : e.from[slot] == gen4::Inherited::B ? QString(" B")
                                                                  : QString();
        QCOMPARE(ivs.row(r)[static_cast<int>(k) + 1], QString::number(e.ivs[slot]) + mark);
      }
    // The last column is the letter of the call that tells the player where the generator stands.
    QCOMPARE(ivs.row(0).last(), QString(QChar::fromLatin1(gen4::callLetter(picked[0].firstState))));

    // 色違い検索: the finder's rows, and one on to 補正.
    w->tabs()->setCurrentIndex(2);
    w->findChild<QDateEdit*>("shinyDate")->setDate(QDate(2010, 4, 1));
    w->findChild<QTimeEdit*>("shinyMinute")->setTime(QTime(9, 30));
    w->findChild<QSpinBox*>("shinyMinDelay")->setValue(600);
    w->findChild<QSpinBox*>("shinyMaxDelay")->setValue(700);
    runAndWait(w->shinyRunner());
    gen4::ShinyEggRequest s;
    // The window asks for a date and a minute only, so the second is 0 here and the finder goes
    // through the minute itself.
    s.when = {{2010, 4, 1, 9, 30, 0}, 600, 700};
    s.egg.masuda = true;
    s.egg.trainer = {12345, 54321};
    s.egg.species = 29;
    int expected = 0;
    // The core is asked the same question just to count its answers; the empty braces are a filter
    // that lets every egg pass.
    gen4::forEachShinyEgg(s, {}, [&](const gen4::ShinyEgg&) { ++expected; });
    QVERIFY(expected > 0);
    QCOMPARE(w->shinyTable()->model().rowCount(), expected);
    // The button works on the selected row, so a row has to be selected before it is clicked.
    w->shinyTable()->view()->selectRow(0);
    for (QPushButton* b : w->shinyTable()->findChildren<QPushButton*>())
      if (b->text() == "補正へ") QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(program.main.timingWindow() && program.main.timingWindow()->isVisible());
    QCOMPARE(program.main.timingWindow()->tabs()->currentWidget(), program.main.timingWindow()->calibrationTab().page);
    // …which calculates at once, the row's own time marked among its neighbours.
    ResultTable* calibration = program.main.timingWindow()->calibrationTab().table;
    // firstMarked() is -1 until a marked row is there. The calculation was started by the button
    // and not by this test, so it is waited for here, for up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(calibration->model().firstMarked() >= 0, 10000);
    // The first four cells, date, time, delay and seed, are laid out alike in both tables.
    QCOMPARE(calibration->model().row(calibration->model().firstMarked()).mid(0, 4),
             w->shinyTable()->model().row(0).mid(0, 4));

    // 個体値検索 and 組み合わせ検索: the core's searches of the minute, with
    // the profile's game, IDs and the window's egg.
    const auto set = [w](const QString& name, int value) { w->findChild<QSpinBox*>(name)->setValue(value); };
    // The two tabs name their fields alike after a prefix of their own, so one loop fills both.
    for (const QString prefix : {"pickupSearch", "pair"}) {
      w->findChild<QDateEdit*>(prefix + "Date")->setDate(QDate(2010, 4, 1));
      w->findChild<QTimeEdit*>(prefix + "Minute")->setTime(QTime(9, 30));
      set(prefix + "MinDelay", 600);
      set(prefix + "MaxDelay", 700);
      for (int k = 0; k < 6; ++k) {
        set(prefix + QStringLiteral("ParentB%1").arg(k), 0);
        set(prefix + QStringLiteral("IvMin%1").arg(k), k == 0 ? 20 : 0);
      }
    }
    set("pickupSearchMaxAdvance", 10);
    w->tabs()->setCurrentIndex(3);
    runAndWait(w->pickupSearchRunner());
    gen4::PickupSearchRequest ps;
    // Only the first IV has a limit, 20 to 31, matching the 20 set for k = 0 in the loop above.
    gen4::PickedUpEggFilter strong;
    ps.when = {{2010, 4, 1, 9, 30, 0}, 600, 700};
    ps.maxAdvance = 10;
    ps.method = gen4::Method::K;
    // The window's parent A is left at 31, and parent B is 0 both there and in a request that does
    // not set it.
    ps.parentA = Ivs{31, 31, 31, 31, 31, 31};
    strong.ivs[0] = {20, 31};
    QStringList pickups;
    // Each result becomes a short text of delay, advance and first IV. They are kept in the order
    // the core finds them, which is the order the table must have.
    gen4::forEachPickupOfMinute(ps, strong, [&](const gen4::TimedPickup& e) {
      pickups << QStringLiteral("%1 %2 %3").arg(e.delay).arg(e.egg.advance).arg(e.egg.ivs[0]);
    });
    ResultModel& found = w->pickupSearchTable()->model();
    QCOMPARE(found.rowCount(), pickups.size());
    // Every 37th row is enough once the number of rows agrees: a row missing or out of place moves
    // those after it.
    for (int r = 0; r < found.rowCount(); r += 37)
      QCOMPARE(QStringLiteral("%1 %2 %3").arg(found.row(r)[2], found.row(r)[4], found.row(r)[5].split(' ')[0]), pickups[r]);

    // Pairs are held eggs times picked up eggs and grow fast. Asking for shiny ones alone and
    // small advances keeps the list short enough to compare whole.
    w->findChild<QCheckBox*>("pairShinyOnly")->setChecked(true);
    set("pairHeldMaxAdvance", 30);
    set("pairPickupMaxAdvance", 5);
    w->tabs()->setCurrentIndex(4);
    runAndWait(w->pairRunner());
    gen4::EggPairRequest pair;
    // The same minute and delays as for the search before, since the loop gave both tabs equal
    // values.
    pair.when = ps.when;
    pair.maxHeld = 30;
    pair.maxPickup = 5;
    pair.held = {true, {12345, 54321}, 29};
    pair.method = gen4::Method::K;
    pair.parentA = ps.parentA;
    gen4::EggPairFilter pairFilter;
    pairFilter.held.shinyOnly = true;
    // The pair filter reuses the IV limit, so a pair needs a shiny held egg and a first IV of at
    // least 20.
    pairFilter.pickup = strong;
    QStringList pairs;
    gen4::forEachEggPair(pair, pairFilter, [&](const gen4::EggPair& e) {
      pairs << QStringLiteral("%1 %2 %3").arg(seedHex(e.held.pid)).arg(e.pickup.advance).arg(e.pickup.ivs[0]);
    });
    // Two empty lists would agree as well, so there has to be something to compare.
    QVERIFY(!pairs.isEmpty());
    ResultModel& both = w->pairTable()->model();
    QCOMPARE(both.rowCount(), pairs.size());
    // Finds a column by its title, or -1 if there is none. This table joins the cells of both
    // eggs, so titles are surer than counted positions.
    const auto column = [&both](const QString& title) {
      for (int c = 0; c < both.columnCount(); ++c)
        if (both.columns()[static_cast<std::size_t>(c)].title == title) return c;
      return -1;
    };
    for (int r = 0; r < both.rowCount(); ++r)
      QCOMPARE(QStringLiteral("%1 %2 %3").arg(both.row(r)[column("性格値")], both.row(r)[column("受け取り")],
                                              both.row(r)[column("HP")].split(' ')[0]),
               pairs[r]);
    // The tick would be saved when the window closes and would thin out the pair search of a later
    // test.
    w->findChild<QCheckBox*>("pairShinyOnly")->setChecked(false);
    w->close();
  }

  void heartGoldCalibratesByRoamersAndCalls() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"D", data::Game::Diamond},
                                          data::TrainerProfile{"HG", data::Game::HeartGold}});
    Program program(clock_);
    program.main.timingAction()->trigger();
    Timing4Window* dp = program.main.timingWindow();
    QCOMPARE(dp->windowTitle(), QString("第4世代の日時とシード"));
    // The index can be taken once for both games, because the tab is hidden and not removed.
    const int roamersTab = dp->tabs()->indexOf(dp->roamersTab().page);
    dp->profileBar()->choose(0);
    QVERIFY(!dp->tabs()->isTabVisible(roamersTab));
    dp->profileBar()->choose(1);
    QVERIFY(dp->tabs()->isTabVisible(roamersTab));

    const ToolWindow::RunTab& cal = dp->calibrationTab();
    // 5 x 28 + 57 + 59 = 256, which leaves 00 in the top byte. The hour is 0, and 4634 + 26 years
    // = 4660 = 0x1234, so the target's seed is 00001234, the one looked for below.
    setCalibrationTarget(cal, {2026, 5, 28, 0, 57, 59}, 4634);
    for (const char* name : {"calibrationRaikou", "calibrationEntei", "calibrationLati"})
      cal.page->findChild<QCheckBox*>(name)->setChecked(true);
    auto* heard = cal.page->findChild<QLineEdit*>("calibrationHeard");
    // Five calls, written as words and letters mixed: カントー is K and 進化 is E, so the calls are
    // KEKKP.
    heard->setText("カントー進化KKP");
    runAndWait(cal.runner);
    ResultModel& rows = cal.table->model();
    // The last column depends on the game: the roamers' routes here, the coin flips once Diamond
    // is chosen.
    QCOMPARE(rows.columns().back().title, QString("徘徊"));
    int at = -1;
    for (int r = 0; r < rows.rowCount(); ++r) {
      // The calls heard have to stand right after the bracket, so rows with another beginning must
      // have been left out.
      QVERIFY(rows.row(r)[4].contains(") KEKKP"));
      // More than one time can lead to the same seed, and at keeps the last such row. It need not
      // be the marked one.
      if (rows.row(r)[3] == "00001234") at = r;
    }
    QVERIFY(at >= 0);
    QCOMPARE(rows.row(at)[4], QString("(KKP) KEKKPPEEKPPEPEPKEPPE"));
    QCOMPARE(rows.row(at)[5], QString("ライコウ 42　エンテイ 30　ラティアス 17"));
    // The target is marked among its neighbours and made current.
    const int target = cal.table->model().firstMarked();
    QVERIFY(target >= 0);
    // The marked row is found by its date, time and delay, not by its seed, which neighbours can
    // share.
    QCOMPARE(rows.row(target).mid(0, 3), (QStringList{"2026-05-28", "00:57:59", "4634"}));
    QCOMPARE(cal.table->view()->currentIndex().row(), target);
    QCOMPARE(rows.data(rows.index(target, 0), Qt::FontRole).value<QFont>().bold(), true);

    // The row's seed and roamers go to 徘徊, its delay and second to the
    // timer as the value hit, its seed to シード→日時 with its own row marked.
    clickRowAction(cal.table, at, "徘徊へ");
    QCOMPARE(dp->tabs()->currentWidget(), dp->roamersTab().page);
    // 42, 30 and 17 are the routes the row named for ライコウ, エンテイ and ラティアス.
    QCOMPARE(dp->roamersTab().table->model().row(0).mid(0, 4), (QStringList{"00001234", "42", "30", "17"}));
    // A copy, so that it can still be compared after the actions below have changed what the
    // windows show.
    const QStringList hit = rows.row(at);
    clickRowAction(cal.table, at, "タイマーへ（当たった値）");
    TimerWindow* timer = program.main.findChild<TimerWindow*>();
    QVERIFY(timer && timer->isVisible());
    QCOMPARE(timer->findChild<QSpinBox*>("delayHit")->value(), hit[2].toInt());
    // The second is the last two characters of the time cell.
    QCOMPARE(timer->findChild<QSpinBox*>("secondHit")->value(), hit[1].right(2).toInt());
    timer->close();
    // -1 lifts the limit on the second, so more than one time is listed and the mark has something
    // to pick from.
    dp->seedTimesTab().page->findChild<QSpinBox*>("seedTimesSecond")->setValue(-1);
    clickRowAction(cal.table, at, "シード→日時へ");
    QCOMPARE(dp->tabs()->currentWidget(), dp->seedTimesTab().page);
    ResultModel& times = dp->seedTimesTab().table->model();
    QVERIFY(times.rowCount() > 1);
    const int chosen = times.firstMarked();
    QVERIFY(chosen >= 0);
    // The times are listed with the same first four cells, so the marked one must be the very row
    // that was sent.
    QCOMPARE(times.row(chosen), hit.mid(0, 4));
    QCOMPARE(dp->seedTimesTab().table->view()->currentIndex().row(), chosen);
    // A previous route the roamer cannot have is marked, and a call that is no call.
    cal.page->findChild<QSpinBox*>("calibrationRaikouPrevious")->setValue(40);
    QTest::mouseClick(cal.page->findChild<QPushButton*>("calibrationRun"), Qt::LeftButton);
    QVERIFY(!cal.page->findChild<QSpinBox*>("calibrationRaikouPrevious")->toolTip().isEmpty());
    cal.page->findChild<QSpinBox*>("calibrationRaikouPrevious")->setValue(0);
    // 表 is a coin flip, which belongs to Diamond and its kin and means nothing as a call in
    // HeartGold.
    heard->setText("表");
    QTest::mouseClick(cal.page->findChild<QPushButton*>("calibrationRun"), Qt::LeftButton);
    QVERIFY(!heard->toolTip().isEmpty());

    // ペラップ carries each advance's call; 徘徊 shows one seed.
    const ToolWindow::RunTab& chatot = dp->chatotTab();
    chatot.page->findChild<QLineEdit*>("chatotSeed")->setText("0");
    // An empty field leaves every advance in the list, so rows 0 and 1 are advances 0 and 1.
    chatot.page->findChild<QLineEdit*>("chatotHeard")->clear();
    runAndWait(chatot.runner);
    // The first two draws of seed 0 are 0 and 0xE97E = 59774. Divided by 3 they leave 0 and 2,
    // which are the letters E and P; the wild window ends its rows for seed 0 with the same two.
    QCOMPARE(chatot.table->model().row(0).last(), QString("E"));
    QCOMPARE(chatot.table->model().row(1).last(), QString("P"));
    const ToolWindow::RunTab& roam = dp->roamersTab();
    roam.page->findChild<QLineEdit*>("roamersSeed")->setText("1234");
    roam.page->findChild<QCheckBox*>("roamersRaikou")->setChecked(false);
    roam.page->findChild<QCheckBox*>("roamersEntei")->setChecked(true);
    roam.page->findChild<QCheckBox*>("roamersLati")->setChecked(false);
    QTest::mouseClick(roam.page->findChild<QPushButton*>("roamersRun"), Qt::LeftButton);
    // With エンテイ alone the first draw is his, so he gets route 42, which ライコウ had when all three
    // were drawn. The last cell counts the one draw used.
    QCOMPARE(roam.table->model().row(0).mid(0, 5), (QStringList{"00001234", "-", "42", "-", "1"}));

    // Back to Diamond: coin flips again.
    dp->profileBar()->choose(0);
    QCOMPARE(cal.table->model().columns().back().title, QString("コイン"));
    dp->close();
  }

  // The viewer opens a tool window's CSVで保存… (code page 932) and
  // velmora-cli's output (UTF-8) as tables, and sends a row on to
  // シード→日時 (its own row marked), STEP-2 and the timer.
  void viewerOpensVelmorasCsvsAndSendsRowsOn() {
    QTemporaryDir dir;
    Program program(clock_);
    program.main.timingAction()->trigger();
    Timing4Window* dp = program.main.timingWindow();
    // The table stays open beside the viewer. It is where the CSV comes from and later where the
    // viewer sends its row.
    const ToolWindow::RunTab& seeds = dp->seedTimesTab();
    seeds.page->findChild<QSpinBox*>("seedTimesSecond")->setValue(-1);
    seeds.page->findChild<QSpinBox*>("seedTimesYear")->setValue(2010);
    // Hour 3, and 0x02A8 = 680 less the ten years since 2000 is a delay of 670.
    seeds.page->findChild<QLineEdit*>("seedTimesSeed")->setText(QStringLiteral("0A0302A8"));
    dp->searchSeedTimes();
    ResultModel& times = seeds.table->model();
    // Row 2 is used all the way through, so at least that many rows are needed, with others around
    // it.
    QVERIFY(times.rowCount() > 3);
    const QString windowCsv = dir.filePath("times.csv");
    QVERIFY(seeds.table->saveCsv(windowCsv));
    QVERIFY(seeds.table->proposedSaveName().endsWith("第4世代の日時とシード_シード→日時.csv"));

    program.main.viewerAction()->trigger();
    ViewerWindow* viewer = program.main.viewer();
    // Made before the file is opened, since the index may be ready before the next line is
    // reached.
    QSignalSpy indexed(viewer, &ViewerWindow::indexed);
    QVERIFY(viewer->openFile(windowCsv));
    QVERIFY(indexed.count() > 0 || indexed.wait(5000));
    // openFile only says that the file could be opened; the rows can be counted once indexing is
    // over.
    QCOMPARE(viewer->model().rows(), static_cast<std::uint64_t>(times.rowCount()));
    QCOMPARE(viewer->model().rowTexts(2), times.row(2));
    QCOMPARE(viewer->findChild<QComboBox*>("column")->itemText(3), QString("シード"));
    QCOMPARE(viewer->proposedSaveName(), QDir(dir.path()).filePath("times_表示中.csv"));
    viewer->view()->selectRow(2);
    // Another seed is put in and searched, so the old seed and its rows can only come back through
    // the viewer.
    seeds.page->findChild<QLineEdit*>("seedTimesSeed")->setText(QStringLiteral("0"));
    dp->searchSeedTimes();
    QVERIFY(viewer->sendToSeedTimes());
    QCOMPARE(seeds.page->findChild<QLineEdit*>("seedTimesSeed")->text(), QString("0A0302A8"));
    // The same seed and year give the same rows as were saved, so the mark must be on row 2 again.
    QCOMPARE(times.firstMarked(), 2);
    QVERIFY(viewer->sendToTimer());
    TimerWindow* timer = program.main.findChild<TimerWindow*>();
    QVERIFY(timer);
    // Column 2 is the delay and the end of column 1 the second, as in the saved table.
    QCOMPARE(timer->findChild<QSpinBox*>("targetDelay")->value(), times.row(2)[2].toInt());
    QCOMPARE(timer->findChild<QSpinBox*>("targetSecond")->value(), times.row(2)[1].right(2).toInt());
    timer->close();

    // velmora-cli's search4, as it prints it.
    const QString cliCsv = dir.filePath("search4.csv");
    {
      // The block closes the file before the viewer opens it, so that both rows are on disk.
      QFile f(cliCsv);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("initial_seed,advance,pid,nature,ability,gender,shiny,hp,atk,def,spa,spd,spe,hidden_power,power,call\n"
              "5D0A0281,20,963AEDA4,きまぐれ,0,-,-,20,20,20,25,20,23,むし,35,MH\n"
              "DD0A0281,42,163A6DA4,わんぱく,0,-,-,20,20,20,25,20,23,むし,35,H\n");
    }
    QVERIFY(viewer->openFile(cliCsv));
    // The first file has already counted one signal, so the second needs more than one.
    QVERIFY(indexed.count() > 1 || indexed.wait(5000));
    QCOMPARE(viewer->model().rowTexts(1).mid(0, 4), (QStringList{"DD0A0281", "42", "163A6DA4", "わんぱく"}));
    // Column 3 is the nature. Of the two rows only the first is きまぐれ, so one is left.
    viewer->addFilter(3, "きまぐれ", {}, {});
    QSignalSpy ready(viewer, &ViewerWindow::viewReady);
    QVERIFY(ready.count() > 0 || ready.wait(5000));
    QCOMPARE(viewer->model().rows(), 1u);
    viewer->view()->selectRow(0);
    QVERIFY(viewer->sendToStep2());
    // STEP-2 takes its seed as text with 0x in front, while the tool windows write plain digits.
    QCOMPARE(QString::fromStdString(program.form->text("ListSeed")), QString("0x5D0A0281"));
    QVERIFY(viewer->sendToSeedTimes());
    // The advance of the row, 20, goes along with the seed and is told beside the list.
    QVERIFY2(seeds.page->findChild<QLabel*>()->text().contains("このシードから 20 消費"), qPrintable(seeds.page->findChild<QLabel*>()->text()));
    QVERIFY(!viewer->sendToTimer());  // no delay, time or frame
    viewer->close();
    dp->close();
  }

  // タマゴ: Emerald's held eggs with their pickup IVs, the same rows as the
  // core's; Ruby's seeds and mixed; a row's held frame to the timer.
  void gbaEggTabPairsHeldAndPickup() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"E", data::Game::Emerald, 12345, 54321},
                                          data::TrainerProfile{"R", data::Game::Ruby, 12345, 54321}});
    Program program(clock_);
    program.main.gbaAction()->trigger();
    GbaWindow* w = program.main.gbaWindow();
    w->profileBar()->choose(0);
    // Sets a number field by name. The names built in the loop below are temporary, which is fine
    // because the pointer is used only during the call.
    const auto spin = [w](const char* name, int value) { w->findChild<QSpinBox*>(name)->setValue(value); };
    // Held frames 0 to 2 with the single pickup frame 5 and no redraws make exactly three rows.
    spin("eggHeldMin", 0);
    spin("eggHeldMax", 2);
    spin("eggPickupMin", 5);
    spin("eggPickupMax", 5);
    spin("eggCalibration", 18);
    spin("eggRedrawMin", 0);
    spin("eggRedrawMax", 0);
    for (int k = 0; k < 6; ++k) {
      // Parent A all 31 and parent B all 0, so an inherited IV shows where it came from. eggmin
      // and eggmax are the egg tab's own filter, apart from the window's min and max.
      spin(QStringLiteral("eggParentA%1").arg(k).toUtf8().constData(), 31);
      spin(QStringLiteral("eggParentB%1").arg(k).toUtf8().constData(), 0);
      spin(QStringLiteral("eggmin%1").arg(k).toUtf8().constData(), 0);
      spin(QStringLiteral("eggmax%1").arg(k).toUtf8().constData(), 31);
    }
    auto* method = w->findChild<QComboBox*>("eggMethod");
    method->setCurrentIndex(method->findData("normal"));
    w->findChild<QComboBox*>("eggEverstone")->setCurrentIndex(0);
    w->findChild<SpeciesPicker*>("eggSpecies")->setSpecies(29);
    QCOMPARE(w->findChild<QLabel*>("eggShown")->text(), QString("タマゴ: ニドラン♀"));
    // One filter applies, and only that one is shown: on the egg tab its own, not the window's.
    const auto shownFilters = [w] {
      QList<FilterPanel*> shown;
      for (FilterPanel* f : w->findChildren<FilterPanel*>())
        if (f->isVisibleTo(w)) shown << f;
      return shown;
    };
    w->tabs()->setCurrentWidget(w->eggTable()->parentWidget());
    QCOMPARE(shownFilters().size(), 1);
    // One shown filter could still be the wrong one, so its place is checked as well: inside the
    // egg page here, outside it on the wild tab.
    QVERIFY(w->eggTable()->parentWidget()->isAncestorOf(shownFilters().front()));
    w->tabs()->setCurrentWidget(w->wildTable()->parentWidget());
    QCOMPARE(shownFilters().size(), 1);
    QVERIFY(!w->eggTable()->parentWidget()->isAncestorOf(shownFilters().front()));
    runAndWait(w->eggRunner());
    ResultModel& rows = w->eggTable()->model();
    QCOMPARE(rows.rowCount(), 3);
    // The cells are held frame, pickup frame, redraws, PID and an empty one where a star would be.
    QCOMPARE(rows.row(2).mid(0, 5), (QStringList{"2", "5", "0", "C553CFB9", ""}));
    // The low half CFB9 is at least 8000, so bit 15 is set and the egg is ♂, though the parent
    // chosen is 29.
    QCOMPARE(rows.row(2)[8], QString("ニドラン♂"));  // PID bit 15
    // The two zeros marked B come from parent B, whose IVs are all 0; the other four are the egg's
    // own.
    QCOMPARE(rows.row(2).mid(9, 6), (QStringList{"12", "22", "24", "0 B", "11", "0 B"}));

    // Mixed is not Emerald's; Ruby has it, and takes its seeds.
    method->setCurrentIndex(method->findData("mixed"));
    // The mark comes with the choice, before a run is tried.
    QVERIFY(!fieldProblem(method).isEmpty());
    QTest::mouseClick(w->eggRunner()->startButton(), Qt::LeftButton);
    QVERIFY(!w->eggRunner()->running());
    // Changing the game must judge the method anew, with no need to choose it again.
    w->profileBar()->choose(1);
    QVERIFY(fieldProblem(method).isEmpty());
    QVERIFY(!w->findChild<QSpinBox*>("eggCalibration")->isEnabled());
    w->findChild<QLineEdit*>("eggHeldSeed")->setText("0");
    w->findChild<QLineEdit*>("eggPickupSeed")->setText("0");
    spin("eggHeldMax", 1);
    runAndWait(w->eggRunner());
    QCOMPARE(rows.rowCount(), 1);
    // Of held frames 0 and 1 only one gives an egg. The low half E97F is the second draw of seed
    // 0, E97E, plus one.
    QCOMPARE(rows.row(0)[3], QString("E2CCE97F"));

    // The held egg's frame goes to the timer.
    w->profileBar()->choose(0);
    // Mixed has to go before Emerald can run again, as the box keeps its choice when the profile
    // changes.
    method->setCurrentIndex(method->findData("normal"));
    spin("eggHeldMax", 2);
    runAndWait(w->eggRunner());
    w->eggTable()->view()->selectRow(1);
    for (QPushButton* b : w->eggTable()->findChildren<QPushButton*>())
      if (b->text() == "タイマーへ（預かり）") QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(program.main.timerWindow());
    // Row 1 is held frame 1, and the calibration of 18 set above is added to it, so the timer gets
    // 19.
    QCOMPARE(program.main.timerWindow()->findChild<QSpinBox*>("targetFrame")->value(), 1 + 18);
    QCOMPARE(program.main.timerWindow()->findChild<QComboBox*>("console")->currentData().toString(), QString("gba"));
    w->close();
  }

  void gbaWindowGivesFramesRowsIdsAndSearches() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"E", data::Game::Emerald, 12345, 54321}});
    Program program(clock_);
    program.main.gbaAction()->trigger();
    GbaWindow* w = program.main.gbaWindow();
    QVERIFY(w && w->isVisible());

    // フレーム: from Emerald's seed 0.
    w->findChild<QLineEdit*>("target")->setText("EA55834D");
    // The first of the two kinds of target: Emerald starts from seed 0, so the answer is a seed
    // and the frames from there.
    runAndWait(w->frameRunner());
    QCOMPARE(w->frameTable()->model().row(0), (QStringList{"00000000", "475"}));
    // A stationary creature's PID: each state its draws follow, fewest frames first.
    w->findChild<QComboBox*>("targetKind")->setCurrentIndex(1);
    w->findChild<QLineEdit*>("target")->setText("3C5ACFFA");
    runAndWait(w->frameRunner());
    // The same PID can come from two different states, so there are two rows, each with the state
    // and its distance from seed 0.
    QCOMPARE(w->frameTable()->model().rowCount(), 2);
    QCOMPARE(w->frameTable()->model().row(0), (QStringList{"00000000", "4718D1C0", "1307696576"}));
    w->findChild<QComboBox*>("targetKind")->setCurrentIndex(0);

    // 野生 from a typed seed: the published row of Route 111.
    w->findChild<QComboBox*>("initialMode")->setCurrentIndex(2);
    // The typed seed stays for the FireRed part below, which runs without setting it again.
    w->findChild<QLineEdit*>("typedSeeds")->setText("1C71C71C");
    w->findChild<PlacePicker*>("place")->setPlace(data::findPlace(data::Game::Emerald, "Route 111")->number);
    w->findChild<QSpinBox*>("wildMaxFrame")->setValue(10);
    runAndWait(w->wildRunner());
    const QStringList first = w->wildTable()->model().row(0);
    // The cells are seed, frame, slot, level, species and PID.
    QCOMPARE(first.mid(0, 6), (QStringList{"1C71C71C", "0", "3", "21", "ナックラー", "3C5ACFFA"}));
    // The generators take the filter above the tabs: frame 0's HP only.
    const int allRows = w->wildTable()->model().rowCount();
    auto* hpMin = w->findChild<QSpinBox*>("min0");
    auto* hpMax = w->findChild<QSpinBox*>("max0");
    // Starts at -1, so the check after the loop also fails when no column has the title.
    int hpColumn = -1;
    for (std::size_t c = 0; c < w->wildTable()->model().columns().size(); ++c)
      if (w->wildTable()->model().columns()[c].title == "HP") hpColumn = static_cast<int>(c);
    QVERIFY(hpColumn > 0);
    const int hp = first[hpColumn].toInt();
    hpMin->setValue(hp);
    hpMax->setValue(hp);
    runAndWait(w->wildRunner());
    // Frame 0 has this HP itself, so at least one row must be left, and fewer than before shows
    // that the filter did something.
    QVERIFY(w->wildTable()->model().rowCount() >= 1 && w->wildTable()->model().rowCount() < allRows);
    for (int r = 0; r < w->wildTable()->model().rowCount(); ++r)
      QCOMPARE(w->wildTable()->model().row(r)[hpColumn].toInt(), hp);
    // Opened again, or the Unown rows below would be thinned out.
    hpMin->setValue(0);
    hpMax->setValue(31);

    // A Tanoby chamber names each Unown's letter, the one of its slot.
    data::TrainerProfile fireRed;
    fireRed.name = "FR";
    fireRed.game = data::Game::FireRed;
    // The window is open while the list changes, so it has to take up the new game at once.
    ProfileStore::instance().setProfiles({fireRed});
    w->findChild<PlacePicker*>("place")->setPlace(data::findPlace(data::Game::FireRed, "Liptoo Chamber")->number);
    runAndWait(w->wildRunner());
    // One letter for each of the twelve encounter slots: C for slots 0 to 2, D for 3 to 5, H for 6
    // to 8, U for 9 and 10, O for 11.
    const QString liptoo = "CCCDDDHHHUUO";
    ResultModel& unown = w->wildTable()->model();
    // Frames 0 to 10 of the one typed seed.
    QCOMPARE(unown.rowCount(), 11);
    QVERIFY(!w->findChild<QComboBox*>("lead")->isEnabled());  // leads work in Emerald only
    // Only Ruby and Sapphire take their seed from the clock; the mark goes with the mode.
    auto* initialMode = w->findChild<QComboBox*>("initialMode");
    QVERIFY(initialMode->toolTip().isEmpty());
    // Index 1 is the clock, which FireRed does not use, so the box is marked; index 2 is the typed
    // seed again.
    initialMode->setCurrentIndex(1);
    QVERIFY(!initialMode->toolTip().isEmpty());
    initialMode->setCurrentIndex(2);
    QVERIFY(initialMode->toolTip().isEmpty());
    // Cell 2 of a row is the slot, and the letter at that place in the string has to follow the
    // name.
    for (int r = 0; r < unown.rowCount(); ++r)
      QCOMPARE(unown.row(r)[4], QString("アンノーン ") + liptoo[unown.row(r)[2].toInt()]);
    data::TrainerProfile emerald = fireRed;
    emerald.game = data::Game::Emerald;
    ProfileStore::instance().setProfiles({emerald});

    // ID: Emerald's secret IDs after the trainer ID.
    w->findChild<QSpinBox*>("idTid")->setValue(16384);
    w->findChild<QSpinBox*>("idMaxAdvance")->setValue(5);
    runAndWait(w->idRunner());
    // The last cell follows from the two IDs: 16384 xor 37787 is 54171, and an eighth of that,
    // rounded down, is 6771.
    QCOMPARE(w->idTable()->model().row(0), (QStringList{"0", "16384", "37787", "6771"}));

    // 検索: a stationary Latias over the whole cycle from seed 0.
    w->findChild<QComboBox*>("initialMode")->setCurrentIndex(0);
    w->findChild<SpeciesPicker*>("species")->setSpecies(380);
    // The maximum is still 31, so each IV may be 30 or 31, a chance of 1 in 16. For six that is 1
    // in 2^24, so the 2^32 frames of a whole cycle hold about 256 such rows. That is why more than
    // 100 are asked for.
    for (int k = 0; k < 6; ++k) w->findChild<QSpinBox*>(QStringLiteral("min%1").arg(k))->setValue(30);
    w->findChild<QCheckBox*>("wholeCycle")->setChecked(true);
    runAndWait(w->searchRunner());
    ResultModel& found = w->searchTable()->model();
    QVERIFY(found.rowCount() > 100);
    const int all = found.rowCount();
    for (int r = 0; r < found.rowCount(); ++r) {
      QCOMPARE(found.row(r)[0], QString("00000000"));
      for (int k = 0; k < 6; ++k) QVERIFY(found.row(r)[7 + k].toInt() >= 30);
      // Frames of a whole cycle go beyond a 32-bit int, so they are read as 64-bit numbers; as
      // texts they would not sort by size.
      if (r > 0) QVERIFY(found.row(r)[1].toLongLong() > found.row(r - 1)[1].toLongLong());  // frame order
    }
    // A limit keeps the lowest frames and says how many were found.
    const QStringList lowest = found.row(9);
    w->searchRunner()->setRowLimit(10);
    runAndWait(w->searchRunner());
    QCOMPARE(found.rowCount(), 10);
    QCOMPARE(found.row(9), lowest);
    // The note still gives the full number, so the search has to count beyond the rows it keeps.
    QCOMPARE(w->searchTable()->note(), QStringLiteral("%1件中10件を表示しています（範囲を狭めてください）").arg(all));
    // A profile of Generation 4 is marked, not searched.
    ProfileStore::instance().setProfiles({data::TrainerProfile{}});
    // Called directly, as there would be no run to wait for; the profile must stop it.
    w->listIds();
    QVERIFY(!w->idRunner()->running());
    QVERIFY(!w->profileBar()->combo()->toolTip().isEmpty());
    w->close();
  }

  void timerPlansRunsAndLearnsFromAHit() {
    Program program(clock_);
    program.main.timerAction()->trigger();
    TimerWindow* timer = program.main.timerWindow();
    QVERIFY(timer && timer->isVisible());
    timer->findChild<QComboBox*>("mode")->setCurrentIndex(0);  // another test may have left it on 第3世代
    timer->findChild<QComboBox*>("console")->setCurrentIndex(timer->findChild<QComboBox*>("console")->findData("nds"));
    // Puts the calibration back to its defaults, on which the times in the next line rest.
    timer->reset();
    // The two phases add up to 50.200 seconds; the calibration only moves the border between them.
    QCOMPARE(timer->status()->text(), QString("フェーズ: 34.521 / 15.679 秒　分前: 0"));

    // A delay hit updates the calibration and the phases at once; a wrong
    // second is explained, not calibrated.
    timer->findChild<QSpinBox*>("delayHit")->setValue(400);
    timer->findChild<QSpinBox*>("secondHit")->setValue(49);
    timer->activateWindow();
    // A key only gets to the window once it is active.
    QVERIFY(QTest::qWaitForWindowActive(timer));
    QTest::keyClick(timer, Qt::Key_F6);
    QCOMPARE(timer->findChild<QSpinBox*>("calibratedDelay")->value(), 300);
    // The border has moved by 34.521 - 31.178 = 3.343 seconds, about 200 frames at 59.83 a second,
    // and the sum is still 50.200.
    QCOMPARE(timer->status()->text(), QString("フェーズ: 31.178 / 19.022 秒　分前: 0"));
    QVERIFY(timer->note()->text().contains("補正では直りません"));
    // The hit is used up: left in the field, a second press would apply it again.
    QCOMPARE(timer->findChild<QSpinBox*>("delayHit")->value(), 0);

    // A target the calibration puts in the past marks the target delay and
    // keeps Start off; a possible one clears the mark.
    auto* delay = timer->findChild<QSpinBox*>("targetDelay");
    auto* start = timer->findChild<QPushButton*>("start");
    // A calibration this large cannot be made up for by any wait, which is what puts the target in
    // the past.
    timer->findChild<QSpinBox*>("calibratedDelay")->setValue(999999);
    delay->setValue(0);
    QVERIFY(fieldProblem(delay).contains("目標の遅延を"));
    QVERIFY(!start->isEnabled());
    QCOMPARE(timer->status()->text(), fieldProblem(delay));
    // Called directly, because the button is off. The start has to be refused here too, and not by
    // the button alone.
    timer->startOrStop();
    QVERIFY(!timer->running());
    timer->findChild<QSpinBox*>("calibratedDelay")->setValue(300);
    delay->setValue(600);
    QVERIFY(fieldProblem(delay).isEmpty());
    QVERIFY(start->isEnabled());

    // From a result row: the DP window's seed tab gives the delay and the second.
    program.main.timingAction()->trigger();
    const ToolWindow::RunTab& seeds = program.main.timingWindow()->seedTimesTab();
    seeds.page->findChild<QLineEdit*>("seedTimesSeed")->setText(QStringLiteral("0C1B0258"));
    seeds.page->findChild<QSpinBox*>("seedTimesYear")->setValue(2010);
    QTest::mouseClick(seeds.page->findChild<QPushButton*>("seedTimesSearch"), Qt::LeftButton);
    QVERIFY(seeds.table->model().rowCount() > 0);
    // A copy of the row's cells, compared with the timer after the button has sent them.
    const QStringList row = seeds.table->model().row(0);
    seeds.table->view()->selectRow(0);
    for (QPushButton* b : seeds.table->findChildren<QPushButton*>())
      if (b->text() == "タイマーへ") QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(timer->findChild<QSpinBox*>("targetDelay")->value(), row[2].toInt());
    QCOMPARE(timer->findChild<QSpinBox*>("targetSecond")->value(), row[1].right(2).toInt());

    // A custom run of two short phases runs to its end on Space.
    timer->findChild<QComboBox*>("mode")->setCurrentIndex(2);
    // Milliseconds, so the whole run takes half a second and the wait of three seconds leaves
    // room.
    timer->findChild<QLineEdit*>("customPhases")->setText("300, 200");
    QSignalSpy done(timer, &TimerWindow::finished);
    timer->activateWindow();
    timer->startOrStop();
    QVERIFY(timer->running());
    QVERIFY(done.wait(3000));
    QVERIFY(!timer->running());
    QCOMPARE(timer->findChild<QProgressBar*>()->value(), 0);  // no fill left behind
    // Generation 3's variable target: once set, the open phase ends the
    // target frame's length after its own start.
    timer->findChild<QComboBox*>("mode")->setCurrentIndex(1);
    timer->findChild<QSpinBox*>("preTimer")->setValue(100);
    timer->findChild<QSpinBox*>("targetFrame")->setValue(50);
    timer->findChild<QCheckBox*>("variableTarget")->setChecked(true);
    timer->startOrStop();
    // The pre-timer of 100 ms is over by now, and the phase that follows is open: it has no end
    // until the target is set, so the timer must still be running.
    QTest::qWait(300);
    QVERIFY(timer->running());
    // 50 frames are less than a second from the start of the open phase, so the end comes well
    // within the three seconds. The same spy serves again, since wait() looks for a new signal.
    timer->setTargetWhileRunning();
    QVERIFY(done.wait(3000));
    timer->findChild<QCheckBox*>("variableTarget")->setChecked(false);
    timer->findChild<QComboBox*>("mode")->setCurrentIndex(2);
    // Typed but not applied, to show below that a hit is not saved while the mode and the
    // calibration are.
    timer->findChild<QSpinBox*>("delayHit")->setValue(5);
    timer->close();

    // Kept: settings and calibrations; not kept: what was hit.
    TimerWindow again;
    QCOMPARE(again.findChild<QSpinBox*>("calibratedDelay")->value(), 300);
    QCOMPARE(again.findChild<QComboBox*>("mode")->currentIndex(), 2);
    QCOMPARE(again.findChild<QSpinBox*>("delayHit")->value(), 0);
  }

  // An older Velmora kept the timing window's fields under dp/…, one key a
  // field: they are read once into the window's own, and the window keeps
  // them from then on.
  void timingWindowReadsOldSettings() {
    {
      // Writes what has been set when it goes out of scope, before the windows below are built.
      QSettings s = settingsFile();
      // Keys of the window's own may be left from earlier tests, and the old ones have to be what
      // is read.
      s.remove("timing4");
      s.setValue("dp/seed", "EB0614CD");
      s.setValue("dp/year", 2025);
      s.setValue("dp/calibration/date", QDate(2010, 4, 1));
      s.setValue("dp/calibration/time", QTime(9, 30, 15));
      // The roamers were numbered from 0, so roams1 and previous1 belong to エンテイ, as the check
      // below expects.
      s.setValue("dp/calibration/roamers/roams1", true);
      s.setValue("dp/calibration/roamers/previous1", 30);
      s.setValue("dp/iv/nature", 4);  // 指定なし, then the natures from がんばりや: いじっぱり
      s.setValue("dp/iv/initial", true);
      s.setValue("dp/iv/max2", 9);
      s.setValue("dp/stats/hiddenPower", 0);
      // One line of seven numbers separated by spaces, one for each cell of the row; the last, 18,
      // is looked at in column 6.
      s.setValue("dp/stats/lines", QStringList{"5 22 9 11 22 15 18"});
      s.setValue("dp/tab", 2);
      s.setValue("dp/profileName", "Pt");
    }
    ProfileStore::instance().setProfiles({data::TrainerProfile{"D", data::Game::Diamond, 1, 2},
                                          data::TrainerProfile{"Pt", data::Game::Platinum, 3, 4}});
    // With no active profile the window has to go by the saved name. Pt stands second in the list,
    // so falling back on the first would show up as D.
    ProfileStore::instance().setActive({});
    // The same checks for both windows. A failed QCOMPARE leaves only this function, not the test,
    // but the test still counts as failed.
    const auto check = [](Timing4Window* w) {
      QCOMPARE(w->findChild<QLineEdit*>("seedTimesSeed")->text(), QString("EB0614CD"));
      QCOMPARE(w->findChild<QSpinBox*>("seedTimesYear")->value(), 2025);
      QCOMPARE(w->findChild<QDateEdit*>("calibrationDate")->date(), QDate(2010, 4, 1));
      QCOMPARE(w->findChild<QTimeEdit*>("calibrationTime")->time(), QTime(9, 30, 15));
      QVERIFY(w->findChild<QCheckBox*>("calibrationEntei")->isChecked());
      QCOMPARE(w->findChild<QSpinBox*>("calibrationEnteiPrevious")->value(), 30);
      QCOMPARE(w->findChild<QComboBox*>("ivNature")->currentText(), QString("いじっぱり"));
      QVERIFY(w->findChild<QRadioButton*>("ivInitialMode")->isChecked());
      QCOMPARE(w->findChild<QSpinBox*>("ivMax2")->value(), 9);
      QCOMPARE(w->findChild<QComboBox*>("statsHiddenPower")->currentIndex(), 0);
      QCOMPARE(w->findChild<QTableWidget*>("statsLines")->item(0, 6)->text(), QString("18"));
      // The old number 2 has to lead to the page for IVs, so the page is compared and not the
      // index.
      QCOMPARE(w->tabs()->currentWidget(), w->ivTab().page);
      QCOMPARE(QString::fromStdString(w->profileBar()->profile().name), QString("Pt"));
    };
    {
      Timing4Window first;
      check(&first);
    }
    // The old group is gone after one reading, so the second window cannot be living on it.
    QVERIFY(!settingsFile().childGroups().contains("dp"));
    Timing4Window again;  // from its own keys now
    check(&again);
  }

  void keepsProfilesAndFields() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"Pt", data::Game::Platinum, 1, 2}});
    {
      Program program(clock_);
      program.main.timingAction()->trigger();
      Timing4Window* dp = program.main.timingWindow();
      // A trainer ID row becomes a profile of the chosen profile's game.
      const ToolWindow::RunTab& ids = dp->trainerIdTab();
      // The table is filled by hand in place of a search. The ColumnId says what a cell holds,
      // which gives the row's button its date, seed and IDs whatever the titles are.
      ids.table->model().setColumns({{"日付", ColumnKind::Text, ColumnId::Date}, {"時刻", ColumnKind::Text, ColumnId::Time},
                                    {"遅延", ColumnKind::Decimal, ColumnId::Delay}, {"シード", ColumnKind::Hex, ColumnId::Seed},
                                    {"ID", ColumnKind::Decimal, ColumnId::Tid}, {"裏ID", ColumnKind::Decimal, ColumnId::Sid}, {"TSV"}});
      // Made-up cells: the test needs just the two IDs, so the others do not have to fit together.
      ids.table->model().append({{"2009-03-15", "15:30:45", "5000", "0C0F1388", "12345", "54321", "3"}});
      ids.table->view()->selectRow(0);
      for (QPushButton* b : ids.table->findChildren<QPushButton*>())
        if (b->text() == "プロファイルに登録") QTest::mouseClick(b, Qt::LeftButton);
      // The new profile is chosen at once; its IDs come from the row and its game from Pt, which
      // was chosen before.
      QCOMPARE(dp->profileBar()->profile().tid, 12345);
      QCOMPARE(dp->profileBar()->profile().game, data::Game::Platinum);

      program.main.wild4Action()->trigger();
      program.main.wild4Window()->findChild<QLineEdit*>("seed")->setText("1234ABCD");
      program.main.wild4Window()->close();
    }
    // Drops what is in memory and reads the saved profiles, so the checks below see what a new
    // start would see.
    ProfileStore::instance().reload();
    const auto& kept = ProfileStore::instance().profiles();
    QCOMPARE(kept.size(), std::size_t{2});
    QCOMPARE(kept[1].sid, 54321);
    QCOMPARE(kept[1].game, data::Game::Platinum);
    Program again(clock_);
    again.main.wild4Action()->trigger();
    QCOMPARE(again.main.wild4Window()->findChild<QLineEdit*>("seed")->text(), QString("1234ABCD"));
    // The profile chosen last in any window (the one just registered) is the active one.
    QCOMPARE(again.main.wild4Window()->profileBar()->profile().name, kept[1].name);
  }
};

// Makes the main function with its QApplication and runs the slots. The moc file has to be
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(QtGen4Test)
#include "qt_gen4_test.moc"
