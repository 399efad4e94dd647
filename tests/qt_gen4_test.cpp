// The Generation 4 encounter window, offscreen: from the menu, its rows
// against the core's for the chosen profile and encounter, bad input marked,
// a search row back to its seed's times, and profiles and fields kept.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "gen4/area.h"
#include "qt/application_setup.h"
#include "qt/dp_window.h"
#include "qt/main_window.h"
#include "qt/place_picker.h"
#include "qt/profiles.h"
#include "qt/qt_form.h"
#include "qt/result_table.h"
#include "qt/search_runner.h"
#include "qt/wild4/encounter_cells.h"
#include "qt/wild4/wild4_window.h"
#include "shell/clock.h"
#include "shell/tform1.h"

using namespace velmora;

// Drives the window from its menu action to its result tables and holds what it shows against rows
// computed directly by the gen4 core. One test generates rows from a known seed, feeds one row's
// IVs into the search, and expects the same seed back. The other registers a profile, types a
// seed, tears the program down and starts a second one to see what was kept. Both share the
// profile store singleton and one temporary settings directory, so each sets its own profile list
// first.
class QtGen4Test : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir settingsDir_;
  FixedClock clock_{DateTime{2009, 3, 15, 15, 30, 45}};

  struct Program {
    // Members initialise in declaration order, so form must stay declared ahead of main and logic,
    // which both receive it. Destruction runs in reverse, with logic going first.
    explicit Program(const Clock& clock) : form(new QtForm), main(form), logic(*form, clock) {
      form->setEvents(&logic);
      logic.FormCreate();
    }
    QtForm* form;
    MainWindow main;
    TForm1 logic;
  };

  static void runAndWait(SearchRunner* runner) {
    // The spy is connected before the click, since a short run may finish before wait() is
    // reached; a nonzero count covers that case.
    QSignalSpy done(runner, &SearchRunner::finished);
    QTest::mouseClick(runner->startButton(), Qt::LeftButton);
    QVERIFY(done.count() > 0 || done.wait(10000));
  }

 private slots:
  // Qt Test calls this once before the test slots, so settings go to the temporary directory
  // before a program is built.
  void initTestCase() {
    prepareApplication(*static_cast<QApplication*>(QCoreApplication::instance()));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
  }

  void generatesTheCoresRowsAndSearchesBackToTheSeed() {
    data::TrainerProfile hg{"HG", data::Game::HeartGold, 12345, 54321};
    ProfileStore::instance().setProfiles({data::TrainerProfile{}, hg});
    Program program(clock_);
    program.main.wild4Action()->trigger();
    Wild4Window* w = program.main.wild4Window();
    QVERIFY(w && w->isVisible());
    // Index 1 is the HeartGold profile; the blank one sits at 0.
    w->profileBar()->choose(1);

    const int route6 = data::findPlace(data::Game::HeartGold, "Route 6")->number;
    w->findChild<PlacePicker*>("place")->setPlace(route6);
    auto* kind = w->findChild<QComboBox*>("kind");
    // The kind is looked up by its item data, while the lead below is set by position, so that
    // list must keep the order of LeadKind.
    kind->setCurrentIndex(kind->findData(static_cast<int>(data::EncounterKind::Headbutt)));
    w->findChild<QComboBox*>("lead")->setCurrentIndex(static_cast<int>(gen4::LeadKind::Synchronize));
    w->findChild<QComboBox*>("syncNature")->setCurrentIndex(13);
    auto* seed = w->findChild<QLineEdit*>("seed");
    seed->setText("xyz");
    w->findChild<QSpinBox*>("maxAdvance")->setValue(200);
    // Clicked directly rather than through runAndWait, which would wait ten seconds for a finish
    // that never comes.
    QTest::mouseClick(w->generatorRunner()->startButton(), Qt::LeftButton);
    QVERIFY(!seed->toolTip().isEmpty());  // marked, nothing run
    QVERIFY(!w->generatorRunner()->running());

    seed->setText("4B0C02A8");
    runAndWait(w->generatorRunner());
    QVERIFY(seed->toolTip().isEmpty());
    const gen4::Encounter headbutt = *gen4::wildEncounter(data::Game::HeartGold, route6, data::EncounterKind::Headbutt);
    // The lead, nature 13 and both IDs repeat what the form and profile hold; a change to one
    // needs the other.
    const gen4::EncounterRoller roller(headbutt, {gen4::LeadKind::Synchronize, 13}, {12345, 54321});
    const auto rows = gen4::encounterRows(roller, 0x4B0C02A8, 0, 200);
    ResultModel& model = w->generatorTable()->model();
    // Both ends count: advances 0 to 200 make 201 rows, so rows[120] below is advance 120.
    QCOMPARE(model.rowCount(), 201);
    for (int r = 0; r < 201; ++r) QCOMPARE(model.row(r), encounterCells(rows[static_cast<std::size_t>(r)], headbutt));

    // The exact IVs of advance 120, searched back over the seeds of that low half.
    const gen4::EncounterRow& target = rows[120];
    // Spin box k follows display order, so kDisplayOrder gives the index into ivs. Equal minimum
    // and maximum leave one value per stat.
    for (int k = 0; k < 6; ++k) {
      const int iv = static_cast<int>(target.ivs[static_cast<std::size_t>(kDisplayOrder[static_cast<std::size_t>(k)])]);
      w->findChild<QSpinBox*>(QStringLiteral("min%1").arg(k))->setValue(iv);
      w->findChild<QSpinBox*>(QStringLiteral("max%1").arg(k))->setValue(iv);
    }
    w->tabs()->setCurrentIndex(1);
    w->findChild<QSpinBox*>("searchMaxAdvance")->setValue(200);
    // 0x02A8, or 680, is the low half of 4B0C02A8.
    w->findChild<QSpinBox*>("minDelay")->setValue(0x02A8);
    w->findChild<QSpinBox*>("maxDelay")->setValue(0x02A8);
    runAndWait(w->searchRunner());
    ResultModel& found = w->searchTable()->model();
    int at = -1;
    for (int r = 0; r < found.rowCount(); ++r)
      if (found.row(r).mid(0, 2) == QStringList({"4B0C02A8", "120"})) at = r;
    QVERIFY(at >= 0);
    // Search rows put the seed in front of the generator's cells, so dropping the first cell
    // leaves the same row.
    QCOMPARE(found.row(at).mid(1), encounterCells(target, headbutt));

    // シード→日時へ opens the timing window on that seed.
    w->searchTable()->view()->selectRow(at);
    for (QPushButton* b : w->searchTable()->findChildren<QPushButton*>())
      if (b->text() == "シード→日時へ") QTest::mouseClick(b, Qt::LeftButton);
    DpWindow* dp = program.main.dpWindow();
    QVERIFY(dp && dp->isVisible());
    QCOMPARE(dp->seedTab()->findChild<QLineEdit*>("seed")->text(), QString("4B0C02A8"));
    w->close();
  }

  void keepsProfilesAndFields() {
    ProfileStore::instance().setProfiles({data::TrainerProfile{"Pt", data::Game::Platinum, 1, 2}});
    {
      // The inner scope destroys this program before the profiles are reloaded and the next one
      // starts.
      Program program(clock_);
      program.main.dpWindowAction()->trigger();
      DpWindow* dp = program.main.dpWindow();
      // A trainer ID row becomes a profile of the chosen profile's game.
      TrainerIdTab* ids = dp->trainerIdTab();
      ids->table()->model().setColumns({{"日付"}, {"時刻"}, {"遅延"}, {"シード"}, {"ID"}, {"裏ID"}, {"TSV"}});
      // Cells follow the column order set above; the low half of the seed, 0x1388, is the delay of
      // 5000.
      ids->table()->model().append({{"2009-03-15", "15:30:45", "5000", "0C0F1388", "12345", "54321", "3"}});
      ids->table()->view()->selectRow(0);
      for (QPushButton* b : ids->table()->findChildren<QPushButton*>())
        if (b->text() == "プロファイルに登録") QTest::mouseClick(b, Qt::LeftButton);
      QCOMPARE(dp->profileBar()->profile().tid, 12345);
      QCOMPARE(dp->profileBar()->profile().game, data::Game::Platinum);

      program.main.wild4Action()->trigger();
      program.main.wild4Window()->findChild<QLineEdit*>("seed")->setText("1234ABCD");
      program.main.wild4Window()->close();
    }
    ProfileStore::instance().reload();
    const auto& kept = ProfileStore::instance().profiles();
    QCOMPARE(kept.size(), std::size_t{2});
    QCOMPARE(kept[1].sid, 54321);
    QCOMPARE(kept[1].game, data::Game::Platinum);
    Program again(clock_);
    again.main.wild4Action()->trigger();
    QCOMPARE(again.main.wild4Window()->findChild<QLineEdit*>("seed")->text(), QString("1234ABCD"));
    // The encounter window comes up on the first profile, although the timing window had moved to
    // the newly registered one.
    QCOMPARE(again.main.wild4Window()->profileBar()->profile().name, kept[0].name);
  }
};

// Supplies the main function and the QApplication that initTestCase casts to.
QTEST_MAIN(QtGen4Test)
#include "qt_gen4_test.moc"
