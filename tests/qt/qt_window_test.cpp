// The real window, offscreen: start texts, typing, clicks, memos, the error box.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QUrl>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QHeaderView>
#include <QtTest>
#include <fstream>

#include <QAbstractTextDocumentLayout>
#include <QDateEdit>
#include <QElapsedTimer>
#include <filesystem>
#include <QLabel>
#include <QTableWidget>
#include <QTimeEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QFile>
#include <QFileInfo>

#include "temp_dir.h"
#include "core/text/cp932.h"
#include "qt/common/application_setup.h"
#include "qt/common/search_runner.h"
#include "qt/gen4/timing/timing_window.h"
#include "qt/mainform/main_window.h"
#include "qt/mainform/qt_form.h"
#include "qt/viewer/paged_table.h"
#include "qt/common/place_picker.h"
#include "qt/common/species_picker.h"
#include "qt/viewer/result_file_model.h"
#include "qt/common/result_table.h"
#include "qt/viewer/viewer_window.h"
#include "mainform/controls.h"
#include "core/clock.h"
#include "mainform/tform1.h"

using namespace velmora;

class QtWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir settingsDir_;
  FixedClock clock_{DateTime{2009, 3, 15, 15, 30, 45}};
  QtForm* form_ = nullptr;
  TForm1* window_ = nullptr;

  template <class T>
  T* widget(const char* name) {
    auto* w = qobject_cast<T*>(form_->control(name));
    if (!w) qFatal("no control %s", name);
    return w;
  }

  // Types text as a user does: replaces the field's text key by key.
  void typeInto(const char* name, const QString& text) {
    QLineEdit* edit = qobject_cast<QLineEdit*>(form_->control(name));
    if (!edit) edit = widget<QComboBox>(name)->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    bool ascii = true;
    for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
      QTest::keyClicks(edit, text);
    } else {
      // Key events cannot carry Japanese text: it arrives as an input method commit.
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(edit, &commit);
    }
  }

  void click(const char* name) { QTest::mouseClick(widget<QAbstractButton>(name), Qt::LeftButton); }

  QStringList memo(const char* name) {
    QStringList lines;
    for (const auto& line : form_->memoLines(name)) lines << QString::fromStdString(line);
    return lines;
  }

  // Clicks a button whose handler shows a modal box; returns the box's icon,
  // title and text after closing it.
  struct Box {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title, text;
    bool shown = false;
  };
  Box clickExpectingBox(const char* name) {
    Box seen;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        seen = {box->icon(), box->windowTitle(), box->text(), true};
        box->button(QMessageBox::Ok)->click();
      }
    });
    poll.start();
    click(name);
    poll.stop();
    return seen;
  }

  // The window program as main() puts it together: the form inside the
  // main window with its menu bar, and the window logic on the form.
  struct Program {
    explicit Program(const Clock& clock) : form(new QtForm), main(form), logic(*form, clock) {
      form->setEvents(&logic);
      logic.FormCreate();
    }
    QtForm* form;  // owned by main
    MainWindow main;
    TForm1 logic;
  };

 private slots:
  void initTestCase() {
    prepareApplication(*static_cast<QApplication*>(QCoreApplication::instance()));
    // The tool windows remember their fields: here, in a folder of the test's own.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
  }

  void init() {
    form_ = new QtForm;
    window_ = new TForm1(*form_, clock_);
    form_->setEvents(window_);
    window_->FormCreate();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
  }

  void cleanup() {
    delete form_;
    delete window_;
  }

  void startsWithItsTextsInTheFirstView() {
    QCOMPARE(form_->windowTitle(), QString("Form1"));
    QCOMPARE(form_->size(), QSize(650, 715));
    QCOMPARE(widget<QComboBox>("ListIVNature")->currentText(), QString("がんばりや"));
    QCOMPARE(widget<QComboBox>("ListSync")->currentText(), QString("ようき"));
    QCOMPARE(widget<QComboBox>("ListSync")->currentIndex(), 13);
    QCOMPARE(widget<QLineEdit>("r4value")->text(), QString("0x25A"));
    QCOMPARE(widget<QLineEdit>("Edityy")->text(), QString("2009"));
    QCOMPARE(widget<QLineEdit>("Editmm")->text(), QString("03"));
    QCOMPARE(memo("ListMemo"), QStringList{"ListMemo"});
    QCOMPARE(memo("CheckMemo"), QStringList{"計算間違いがあるかも"});
    QVERIFY(widget<QCheckBox>("Check1")->isChecked());
    QVERIFY(!widget<QCheckBox>("Check4")->isChecked());
    QCOMPARE(widget<QPushButton>("Velmora")->text(), QString("個体値から性格値を逆算"));
    QVERIFY(!widget<QPushButton>("Button14")->isVisible());
    QVERIFY(!widget<QPushButton>("Button14")->isEnabled());

    // STEP-1, STEP-2, the offsets and ListMemo are in view; 乱数 lies to the right, the date row below.
    const QRect view = form_->findChild<QScrollArea*>()->viewport()->rect();
    auto inView = [&](const char* name) {
      QWidget* w = form_->control(name);
      const QRect r(w->mapTo(form_->findChild<QScrollArea*>()->viewport(), QPoint(0, 0)), w->size());
      return view.contains(r);
    };
    for (const char* name : {"GroupBox6", "GroupBox7", "GroupBox11", "ListMemo"}) QVERIFY2(inView(name), name);
    for (const char* name : {"GroupBox10", "GroupBox2", "GroupBox3", "Edityy"}) QVERIFY2(!inView(name), name);
  }

  void step1TypesIvsAndFindsTheSeed() {
    const std::pair<const char*, const char*> ivs[] = {{"ListHP", "10"},   {"ListAtk", "12"},  {"ListDef", "22"},
                                                        {"ListSAtk", "7"}, {"ListSDef", "29"}, {"ListAgi", "0"}};
    for (const auto& [field, value] : ivs) typeInto(field, value);
    widget<QComboBox>("ListIVNature")->setCurrentIndex(15);
    click("Button19");
    QCOMPARE(memo("ListMemo"), (QStringList{"ListMemo", "IVs 3a70598a , 0F",
                                            "候補1 = 2684AD1F , 性格 = 84EA0B71 ひかえめ, 特性値 = 2 性別値 = 113",
                                            QString(60, '-')}));
    QCOMPARE(widget<QLineEdit>("ListSeed")->text(), QString("0x2684AD1F"));
  }

  void aTypedNatureSelectsNoItem() {
    typeInto("ListIVNature", "ひかえめ!");
    QCOMPARE(widget<QComboBox>("ListIVNature")->currentText(), QString("ひかえめ!"));
    click("Button19");
    QCOMPARE(memo("ListMemo").value(1), QString("IVs 00000000 , FFFFFFFF"));
    QCOMPARE(widget<QLineEdit>("ListSeed")->text(), QString("見つからない"));
  }

  void aBadFieldShowsTheErrorBoxAndStops() {
    typeInto("ListDef", "abc");
    typeInto("ListSeed", "1234");
    const Box box = clickExpectingBox("Button19");
    QVERIFY(box.shown);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.title, QString());
    QCOMPARE(box.text, QString("'abc' は整数ではありません."));
    QCOMPARE(memo("ListMemo"), QStringList{"ListMemo"});
    QCOMPARE(widget<QLineEdit>("ListSeed")->text(), QString("1234"));
  }

  void settingsRecalculateAsTheUserChangesThem() {
    click("Velmora");
    QCOMPARE(memo("CheckMemo").size(), 17);
    typeInto("GenderValue", "5");  // drops the two lines of gender value 004
    QCOMPARE(memo("CheckMemo").size(), 15);
    typeInto("GenderValue", "255");
    QCOMPARE(memo("CheckMemo").size(), 1);
    typeInto("GenderValue", "0");

    // Picking the next nature with the keyboard: 指定無し -> がんばりや.
    auto* nature = widget<QComboBox>("NatureList");
    nature->setFocus();
    QTest::keyClick(nature, Qt::Key_Down);
    QCOMPARE(nature->currentText(), QString("がんばりや"));
    QCOMPARE(memo("CheckMemo"),
             (QStringList{"個体値 = 3FFFFFFF, HP 31, 攻撃 31, 防御 31, 特攻 31, 特防 31, 素早さ 31 ",
                          "性格値:4017276575 , 性格:00(がんばりや) , 特性２ , 性別値:159 , Non-Event D/P or GBA"}));

    // A check box the user ticks recalculates too.
    typeInto("NatureList", "指定無し");
    click("Check4");
    QVERIFY(memo("CheckMemo").join('\n').contains("Rare-GBA-Event"));
  }

  void listRowsReachTheMemoInOrder() {
    TempWorkingDirectory dir;
    typeInto("ListSeed", "0");
    widget<QComboBox>("ListType")->setCurrentIndex(0);  // シンクロ無し
    typeInto("ListNatureFilter", "指定無し");
    QElapsedTimer timer;
    timer.start();
    click("Button16");
    const QStringList lines = memo("ListMemo");
    qInfo("3,002 memo lines in %lld ms", static_cast<long long>(timer.elapsed()));
    QCOMPARE(lines.size(), 3002);
    QCOMPARE(lines.value(1), QString("00000回目,17,30,15,05,14,22,なまいき  ,むし      ,59,1,196"));
    QVERIFY(lines.value(3000).startsWith("02999回目,"));
    QVERIFY(QFile::exists("シンクロ無し Normal-DP +0.txt"));
  }

  void shinySearchAsksThenWritesOutCsv() {
    TempWorkingDirectory dir;
    const Box box = clickExpectingBox("Button5");  // the poll answers OK
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.text, QString("ID:34132 裏ID:20589で処理を開始します。\nかなりの時間がかかりますが処理を開始しますか？"));
    QCOMPARE(memo("CheckMemo"), QStringList{"色違い性格値個体値計算処理終了。結果はout.csvに出力されました。"});
    QVERIFY(QFileInfo("out.csv").size() > 1000);
  }

  void filesDroppedAnywhereReachTheWindow() {
    TempWorkingDirectory dir;
    QByteArray record(136, '\0');
    const unsigned char bytes[][2] = {{0, 0x71}, {1, 0x0B}, {2, 0xEA}, {3, 0x84}, {56, 0x8A}, {57, 0x59}, {58, 0x70}, {59, 0x3A}};
    for (const auto& [at, value] : bytes) record[at] = static_cast<char>(value);
    QFile file("rec.pkm");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(record);
    file.close();

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QFileInfo("rec.pkm").absoluteFilePath())});
    // Onto the memo itself, which would otherwise take the drop as text.
    QWidget* target = widget<QPlainTextEdit>("CheckMemo")->viewport();
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    const QStringList lines = memo("CheckMemo");
    QCOMPARE(lines.size(), 10);
    QVERIFY(lines.value(1).endsWith("/rec.pkm"));
    QCOMPARE(lines.value(2), QString("PID: 84EA0B71 IVs: 3A70598A"));
    QCOMPARE(lines.value(9), QString("ヒット　→　パターン25019 : A4190E61"));
  }

  void arrowsAndMemoButtons() {
    typeInto("GIVHP", "32");
    for (const char* f : {"GIVAtk", "GIVDef", "GIVSAtk", "GIVSDef", "GIVAgi"}) typeInto(f, "0");
    click("Button15");
    QCOMPARE(widget<QLineEdit>("Edit1")->text(), QString("0x00000020"));
    click("Button1");
    QCOMPARE(widget<QLineEdit>("GIVHP")->text(), QString("0"));
    QCOMPARE(widget<QLineEdit>("GIVAtk")->text(), QString("1"));

    form_->appendLine("CheckMemo", "two");
    click("Button4");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("計算間違いがあるかも\ntwo"));
    QVERIFY(widget<QPlainTextEdit>("CheckMemo")->textCursor().hasSelection());
    click("Button7");
    QVERIFY(memo("CheckMemo").isEmpty());
  }

  // Tab leaves both memos, and walks the whole window in reading order,
  // scrolling the right-hand groups and the date row into view.
  void tabWalksTheWindowAndLeavesTheMemos() {
    auto* scroll = form_->findChild<QScrollArea*>();
    QCOMPARE(scroll->focusPolicy(), Qt::NoFocus);
    widget<QLineEdit>(tabOrder().front())->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return form_->control(tabOrder().front())->hasFocus(); }));
    for (std::size_t k = 1; k < tabOrder().size(); ++k) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* expected = form_->control(tabOrder()[k]);
      QWidget* focused = QApplication::focusWidget();
      if (auto* combo = qobject_cast<QComboBox*>(expected)) expected = combo->lineEdit();
      QVERIFY2(focused == expected || focused == form_->control(tabOrder()[k]), tabOrder()[k]);
      const QRect shown(focused->mapTo(scroll->viewport(), QPoint(0, 0)), focused->size());
      QVERIFY2(scroll->viewport()->rect().intersects(shown), tabOrder()[k]);
    }
    for (const char* memoName : {"ListMemo", "CheckMemo"}) {
      const QString before = widget<QPlainTextEdit>(memoName)->toPlainText();
      widget<QPlainTextEdit>(memoName)->setFocus();
      QTest::keyClick(widget<QPlainTextEdit>(memoName), Qt::Key_Tab);
      QVERIFY2(!widget<QPlainTextEdit>(memoName)->hasFocus(), memoName);
      QCOMPARE(widget<QPlainTextEdit>(memoName)->toPlainText(), before);  // no tab typed
    }
  }

  // Memo columns are counted in code page 932 bytes: a full-width character
  // is drawn exactly as wide as two half-width ones, and long lines wrap.
  void memosAlignByBytesAndWrapLongLines() {
    auto* memo = widget<QPlainTextEdit>("ListMemo");
    const QFontInfo used(memo->font());
    if (!used.family().contains("IPAGothic") && !used.family().contains("Noto Sans Mono CJK"))
      QSKIP("neither IPAGothic nor Noto Sans Mono CJK JP is installed");
    const QFontMetrics metrics(memo->font());
    QCOMPARE(metrics.horizontalAdvance(QString("ようき    ")), metrics.horizontalAdvance(QString("がんばりや")));
    QCOMPARE(metrics.horizontalAdvance(QString("あ")), 2 * metrics.horizontalAdvance(QString("a")));
    form_->appendLine("ListMemo", std::string(400, '0'));
    form_->flushMemos();
    QCoreApplication::processEvents();
    QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
    QVERIFY(memo->document()->documentLayout()->documentSize().height() > 2);  // the long line took rows
  }

  // Every check box of a group has one font, and every caption fits its control.
  void captionsFitWithOneFontPerGroup() {
    for (const char* group : {"GroupBox1", "GroupBox5"}) {
      QList<QCheckBox*> boxes = widget<QGroupBox>(group)->findChildren<QCheckBox*>();
      QCOMPARE(boxes.size(), 8);
      for (QCheckBox* box : boxes) {
        QCOMPARE(box->font(), boxes.front()->font());
        QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->objectName()));
      }
    }
    for (const char* name : {"Button4", "Button8", "Button5", "z", "checkIV"}) {
      auto* button = widget<QPushButton>(name);
      QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) < button->width(), name);
    }
    QCOMPARE(widget<QPushButton>("Button4")->geometry(), QRect(1191, 685, 104, 21));
  }

  void theConfirmationSpeaksJapanese() {
    if (!japaneseQtTextsLoaded()) QSKIP("Qt's Japanese texts (qt6-translations-l10n) are not installed");
    TempWorkingDirectory dir;
    QString ok, cancel;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ok = box->button(QMessageBox::Ok)->text();
        cancel = box->button(QMessageBox::Cancel)->text();
        box->button(QMessageBox::Cancel)->click();
      }
    });
    poll.start();
    click("Button5");
    poll.stop();
    QCOMPARE(cancel, QString("キャンセル"));
    QVERIFY(!ok.isEmpty());
    QVERIFY(!QFile::exists("out.csv"));
  }

  // The DP window from the main window's menu: a seed's times into the
  // table, the main window's ListSeed taken, bad input marked, an IV search
  // run off the window's thread.
  void timingWindowFromTheMenu() {
    Program program(clock_);
    QtForm* form = program.form;
    MainWindow& main = program.main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QCOMPARE(form->size(), QSize(650, 715));  // the client area, below the menu bar
    main.timingAction()->trigger();
    Timing4Window* dp = main.timingWindow();
    QVERIFY(dp && dp->isVisible());

    const ToolWindow::RunTab& tab = dp->seedTimesTab();
    auto* seed = tab.page->findChild<QLineEdit*>("seedTimesSeed");
    form->setTextQuietly("ListSeed", "0x00000000");
    QTest::mouseClick(tab.page->findChild<QPushButton*>("seedTimesSeedFromMain"), Qt::LeftButton);
    QCOMPARE(seed->text(), QString("0x00000000"));
    tab.page->findChild<QSpinBox*>("seedTimesYear")->setValue(2000);
    tab.page->findChild<QSpinBox*>("seedTimesSecond")->setValue(0);
    QTest::mouseClick(tab.page->findChild<QPushButton*>("seedTimesSearch"), Qt::LeftButton);
    ResultModel& model = tab.table->model();
    QCOMPARE(model.rowCount(), 34);
    QCOMPARE(model.row(0), (QStringList{"2000-07-29", "00:53:00", "0", "00000000"}));
    QCOMPARE(model.row(33).mid(0, 2), (QStringList{"2000-12-21", "00:04:00"}));

    // Ctrl+C copies the selected rows as tab-separated text.
    QTableView* view = tab.table->view();
    view->setFocus();
    view->selectRow(0);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("2000-07-29\t00:53:00\t0\t00000000"));

    seed->setText("xyz");
    QTest::mouseClick(tab.page->findChild<QPushButton*>("seedTimesSearch"), Qt::LeftButton);
    QVERIFY(!seed->toolTip().isEmpty());  // the field says what is wrong
    QCOMPARE(model.rowCount(), 0);        // and the rows of the old seed go
    QVERIFY(tab.table->note().contains("「シード」"));

    const ToolWindow::RunTab& ivs = dp->ivTab();
    QSignalSpy done(ivs.runner, &SearchRunner::finished);
    QTest::mouseClick(ivs.page->findChild<QPushButton*>("ivSearch"), Qt::LeftButton);
    QVERIFY(done.wait(10000));
    QCOMPARE(ivs.table->model().rowCount(), 6);  // all six IVs 31, any nature
    dp->close();
  }

  // The IV search ends at its row limit exactly, and 中止 ends it promptly
  // and says so, even inside the walk of one chain over millions of advances.
  void timingIvSearchStopsAtItsLimitAndOnCancel() {
    Program program(clock_);
    program.main.timingAction()->trigger();
    const ToolWindow::RunTab& ivs = program.main.timingWindow()->ivTab();
    QSignalSpy done(ivs.runner, &SearchRunner::finished);
    const auto spin = [&](const char* name) { return ivs.page->findChild<QSpinBox*>(name); };
    for (int k = 0; k < 6; ++k) spin(qPrintable(QStringLiteral("ivMin%1").arg(k)))->setValue(0);
    ivs.page->findChild<QRadioButton*>("ivInitialMode")->setChecked(true);
    spin("ivMaxAdvance")->setValue(100000);
    spin("ivMinLowHalf")->setValue(0);
    spin("ivMaxLowHalf")->setValue(0xFFFF);
    ivs.runner->setRowLimit(2500);
    QTest::mouseClick(ivs.page->findChild<QPushButton*>("ivSearch"), Qt::LeftButton);
    QVERIFY(done.wait(20000));
    QCOMPARE(ivs.table->model().rowCount(), 2500);
    QCOMPARE(ivs.table->note(), QString("2500件で打ち切りました（範囲を狭めてください）"));

    // 32 combinations, each walked ten million advances back (low halves
    // too many to jump between): 中止 must end it while a chain is walked,
    // and the search must say it stopped.
    for (int k = 1; k < 6; ++k) spin(qPrintable(QStringLiteral("ivMin%1").arg(k)))->setValue(31);
    spin("ivMaxAdvance")->setValue(10000000);
    spin("ivMaxLowHalf")->setValue(2000);
    ivs.runner->setRowLimit(1000000);
    auto* bar = ivs.page->findChild<QProgressBar*>();
    QTest::mouseClick(ivs.page->findChild<QPushButton*>("ivSearch"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0, 20000);  // the bar follows the walk
    QTest::mouseClick(ivs.page->findChild<QPushButton*>("cancel"), Qt::LeftButton);
    QVERIFY(done.wait(20000));
    QVERIFY2(ivs.table->note().startsWith("中止しました（"), qPrintable(ivs.table->note()));
    QVERIFY(bar->value() < bar->maximum());
    program.main.timingWindow()->close();
  }

  // The tabs of trainer IDs, Chatot and stats, on the published vectors.
  void timingIdsChatotAndStats() {
    Program program(clock_);
    MainWindow& main = program.main;
    main.timingAction()->trigger();
    Timing4Window* dp = main.timingWindow();

    const ToolWindow::RunTab& ids = dp->trainerIdTab();
    ids.page->findChild<QLineEdit*>("idSeed")->setText("0A001AB7");
    QTest::mouseClick(ids.page->findChild<QPushButton*>("idShow"), Qt::LeftButton);
    QCOMPARE(ids.page->findChild<QLabel*>("idsOfSeed")->text(), QString("ID 12345　裏ID 48356　TSV 4507"));
    ids.page->findChild<QDateEdit*>("idDate")->setDate(QDate(2000, 1, 1));
    ids.page->findChild<QTimeEdit*>("idTime")->setTime(QTime(0, 0));
    ids.page->findChild<QSpinBox*>("idMinDelay")->setValue(5000);
    ids.page->findChild<QSpinBox*>("idMaxDelay")->setValue(7000);
    ids.page->findChild<QSpinBox*>("idTid")->setValue(12345);
    QSignalSpy idsDone(ids.runner, &SearchRunner::finished);
    QTest::mouseClick(ids.page->findChild<QPushButton*>("idFind"), Qt::LeftButton);
    QVERIFY(idsDone.wait(10000));
    QCOMPARE(ids.table->model().rowCount(), 2);
    QCOMPARE(ids.table->model().row(1), (QStringList{"2000-01-01", "00:00:24", "6945", "19001B21", "12345", "5327", "1182"}));

    const ToolWindow::RunTab& chatot = dp->chatotTab();
    chatot.page->findChild<QLineEdit*>("chatotSeed")->setText("0");
    chatot.page->findChild<QSpinBox*>("chatotAdvances")->setValue(11);
    QSignalSpy chatotDone(chatot.runner, &SearchRunner::finished);
    QTest::mouseClick(chatot.page->findChild<QPushButton*>("chatotRun"), Qt::LeftButton);
    QVERIFY(chatotDone.wait(10000));
    QStringList pitches;
    for (int r = 0; r < chatot.table->model().rowCount(); ++r) pitches << chatot.table->model().row(r)[2];
    QCOMPARE(pitches.join(' '), QString("0 29 57 55 44 8 49 24 88 47 88 33"));
    chatot.page->findChild<QLineEdit*>("chatotHeard")->setText("高,中,高,やや低");
    QTest::mouseClick(chatot.page->findChild<QPushButton*>("chatotRun"), Qt::LeftButton);
    QVERIFY(chatotDone.wait(10000));
    QCOMPARE(chatot.table->model().rowCount(), 1);
    QCOMPARE(chatot.table->model().row(0)[0], QString("8"));

    const ToolWindow::RunTab& stats = dp->statsTab();
    const int base[6] = {55, 50, 45, 135, 85, 120};
    for (int k = 0; k < 6; ++k) stats.page->findChild<QSpinBox*>(QString("statsBase%1").arg(k))->setValue(base[k]);
    stats.page->findChild<QComboBox*>("statsNature")->setCurrentIndex(15);  // ひかえめ
    auto* lines = stats.page->findChild<QTableWidget*>("statsLines");
    const QStringList rows[3] = {{"5", "22", "9", "11", "22", "15", "18"},
                                 {"10", "34", "13", "17", "38", "25", "32"},
                                 {"15", "46", "18", "23", "55", "35", "45"}};
    lines->setRowCount(3);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 7; ++c) lines->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    QTest::mouseClick(stats.page->findChild<QPushButton*>("statsRun"), Qt::LeftButton);
    QCOMPARE(stats.table->model().row(1).mid(0, 3), (QStringList{"攻撃", "0", "9"}));
    QTest::mouseClick(stats.page->findChild<QPushButton*>("statsToIvTab"), Qt::LeftButton);
    QCOMPARE(dp->tabs()->currentWidget(), dp->ivTab().page);
    QCOMPARE(dp->ivTab().page->findChild<QSpinBox*>("ivMin1")->value(), 0);
    QCOMPARE(dp->ivTab().page->findChild<QSpinBox*>("ivMax1")->value(), 9);
    QCOMPARE(dp->ivTab().page->findChild<QSpinBox*>("ivMin0")->value(), 30);

    lines->setItem(0, 3, new QTableWidgetItem("x"));  // bad input: marked, nothing runs
    QTest::mouseClick(stats.page->findChild<QPushButton*>("statsRun"), Qt::LeftButton);
    QVERIFY(!lines->toolTip().isEmpty());
    dp->close();
  }

  // The results viewer from the menu: a list file the window wrote, its
  // rows in the model, a filter and a sort, a file that cannot be shown.
  void viewerOpensFiltersAndSorts() {
    TempWorkingDirectory dir;
    Program program(clock_);
    QtForm* form = program.form;
    MainWindow& main = program.main;
    TForm1& logic = program.logic;
    form->setTextQuietly("ListSeed", "0");
    logic.clicked("Button16");  // the window's own lists, into this folder
    main.viewerAction()->trigger();
    ViewerWindow* viewer = main.viewer();
    QVERIFY(viewer && viewer->isVisible());

    QSignalSpy indexed(viewer, &ViewerWindow::indexed);
    QVERIFY(viewer->openFile(QFileInfo("補正無しリスト Normal-DP.txt").absoluteFilePath()));
    QVERIFY(indexed.count() > 0 || indexed.wait(5000));
    ResultFileModel& model = viewer->model();
    QCOMPARE(model.rows(), 3000u);
    QCOMPARE(model.columnCount(), 12);
    QCOMPARE(viewer->findChild<QLabel*>("header")->text(), QString("回数,H,A,B,C,D,S,性格,めざぱタイプ,めざぱ威力,特性値,性別値"));
    QCOMPARE(model.rowTexts(0).value(0), QString("00000回目"));

    QSignalSpy ready(viewer, &ViewerWindow::viewReady);
    viewer->addFilter(7, "ようき", "", "");  // 性格
    QVERIFY(ready.wait(5000));                // filters run off the window's thread
    viewer->addFilter(1, "", "25", "");      // H at least 25
    QVERIFY(ready.wait(5000));
    QVERIFY(model.rows() > 0 && model.rows() < 3000);
    for (std::uint64_t r = 0; r < model.rows(); ++r) {
      QVERIFY(model.rowTexts(r).value(7).startsWith("ようき"));
      QVERIFY(model.rowTexts(r).value(1).toInt() >= 25);
    }
    model.sort(11, Qt::DescendingOrder);  // 性別値
    QVERIFY(ready.wait(5000));
    for (std::uint64_t r = 1; r < model.rows(); ++r)
      QVERIFY(model.rowTexts(r - 1).value(11).toInt() >= model.rowTexts(r).value(11).toInt());
    QVERIFY(viewer->findChild<QLabel*>("counts")->text().startsWith("全 3000 行 / 表示 "));

    std::filesystem::create_directory("folder");
    QVERIFY(!viewer->openFile(QFileInfo("folder").absoluteFilePath()));
    QVERIFY(viewer->message().contains("フォルダは開けません"));
    QVERIFY(model.rows() > 0);  // the open file stays shown
    viewer->close();
  }

  // The species picker fills the stats tab's base stats from a Japanese or
  // English name or a number; the place picker lists a game's places.
  void speciesAndPlacePickers() {
    Program program(clock_);
    program.main.timingAction()->trigger();
    const ToolWindow::RunTab& stats = program.main.timingWindow()->statsTab();
    SpeciesPicker* picker = stats.page->findChild<SpeciesPicker*>("statsSpecies");
    const auto bases = [&] {
      QList<int> values;
      for (int k = 0; k < 6; ++k) values << stats.page->findChild<QSpinBox*>(QStringLiteral("statsBase%1").arg(k))->value();
      return values;
    };
    for (const QString& typed : {QString("ピカチュウ"), QString("pikachu"), QString("25")}) {
      picker->setSpecies(1);
      picker->setFocus();
      picker->lineEdit()->setText(typed);  // as typed (keyClicks sends Latin-1 only)
      QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
      QCOMPARE(picker->species(), 25);
      QCOMPARE(bases(), (QList<int>{35, 55, 30, 50, 40, 90}));
    }
    stats.page->findChild<QSpinBox*>("statsBase0")->setValue(36);  // still editable
    QCOMPARE(picker->species(), 25);

    PlacePicker places;
    places.setGame(data::Game::Platinum);
    QCOMPARE(static_cast<std::size_t>(places.count()), data::places(data::Game::Platinum).size());
    const int route = data::findPlace(data::Game::Platinum, "Route 222")->number;
    places.setPlace(route);
    QCOMPARE(places.currentText(), QString("222番道路　Route 222"));
    places.setGame(data::Game::Ruby);  // Ruby has no Route 222: nothing picked
    QCOMPARE(places.place(), 0);
    program.main.timingWindow()->close();
  }

  // Millions of empty lines: the table holds one page and its own scroll bar
  // walks them all; keys move the page and the selection is kept by row.
  void viewerShowsAFileOfMillionsOfEmptyLinesAPageAtATime() {
    TempWorkingDirectory dir;
    const std::uint64_t count = 5'000'000;
    { std::ofstream("empty-lines.txt", std::ios::binary) << "x\n" << std::string(count, '\n'); }
    ViewerWindow viewer;
    viewer.show();
    QSignalSpy indexed(&viewer, &ViewerWindow::indexed);
    QVERIFY(viewer.openFile(QFileInfo("empty-lines.txt").absoluteFilePath()));
    QVERIFY(indexed.count() > 0 || indexed.wait(20000));
    QCOMPARE(viewer.model().rows(), count + 1);
    PagedTable* table = viewer.table();
    const int page = table->pageRows();
    QVERIFY(viewer.view()->model()->rowCount() <= page);  // never a section per file row
    QVERIFY(viewer.view()->model()->rowCount() > 0);
    QCOMPARE(static_cast<std::uint64_t>(table->scrollBar()->maximum()), count + 1 - static_cast<std::uint64_t>(page));

    table->scrollBar()->setValue(table->scrollBar()->maximum());
    const int last = viewer.view()->model()->rowCount() - 1;
    QCOMPARE(viewer.view()->model()->headerData(last, Qt::Vertical).toULongLong(), count + 1);

    viewer.view()->setFocus();
    QTest::keyClick(viewer.view(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(table->top(), 0u);
    for (int k = 0; k < page + 2; ++k) QTest::keyClick(viewer.view(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(table->top(), 3u);  // the page followed the current row
    QCOMPARE(table->selectedRows().size(), static_cast<std::size_t>(page + 3));
    QTest::keyClick(viewer.view(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().count('\n'), page + 2);  // rows off the page too
    QTest::keyClick(viewer.view(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(table->selectedRows(), std::vector<std::uint64_t>{count});
    viewer.close();
  }

  // A file changed under the open view: rows appended join it where it
  // stands; a file emptied or deleted is closed and the counts say so; the
  // rows saved are those the file has.
  void viewerFollowsItsFileOnDisk() {
    TempWorkingDirectory dir;
    const auto write = [](const char* name, int from, int to, std::ios::openmode mode) {
      std::ofstream out(name, std::ios::binary | mode);
      for (int k = from; k < to; ++k) out << "row " << k << "\r\n";
    };
    write("rows.txt", 0, 3481, std::ios::trunc);
    ViewerWindow viewer;
    viewer.show();
    QSignalSpy indexed(&viewer, &ViewerWindow::indexed);
    QVERIFY(viewer.openFile(QFileInfo("rows.txt").absoluteFilePath()));
    QVERIFY(indexed.count() > 0 || indexed.wait(5000));
    PagedTable* table = viewer.table();
    table->scrollBar()->setValue(100);
    viewer.view()->selectRow(2);
    QCOMPARE(table->top(), 100u);
    QCOMPARE(table->selectedRows(), std::vector<std::uint64_t>{102});

    write("rows.txt", 3481, 3500, std::ios::app);
    viewer.checkFileOnDisk();
    QCOMPARE(viewer.model().rows(), 3500u);
    QCOMPARE(table->top(), 100u);
    QCOMPARE(table->selectedRows(), std::vector<std::uint64_t>{102});
    QCOMPARE(viewer.model().rowTexts(3499).join(','), QString("row 3499"));
    QVERIFY(viewer.message().contains("19 行が追加"));

    // Rewritten shorter: read again; saved rows are the new ones.
    write("rows.txt", 0, 10, std::ios::trunc);
    QVERIFY(viewer.saveViewTo(QFileInfo("saved.txt").absoluteFilePath()));
    QCOMPARE(viewer.model().rows(), 10u);
    QVERIFY(viewer.message().contains("10 行を保存"));
    QCOMPARE(QFileInfo("saved.txt").size(), QFileInfo("rows.txt").size());

    { std::ofstream emptied("rows.txt", std::ios::trunc); }  // : > rows.txt
    viewer.checkFileOnDisk();
    QVERIFY(!viewer.model().file());
    QCOMPARE(viewer.model().rows(), 0u);
    QVERIFY(viewer.message().contains("空のファイル"));
    QVERIFY(!viewer.saveViewTo(QFileInfo("saved2.txt").absoluteFilePath()));
    QVERIFY(!QFileInfo::exists("saved2.txt"));
    // …and read again once a search has written its rows into it.
    write("rows.txt", 0, 7, std::ios::trunc);
    viewer.checkFileOnDisk();
    QVERIFY(viewer.model().file());
    QTRY_VERIFY(viewer.model().indexed());
    QCOMPARE(viewer.model().rows(), 7u);

    QVERIFY(QFile::remove("rows.txt"));
    viewer.checkFileOnDisk();
    QVERIFY(!viewer.model().file());
    QVERIFY(viewer.message().contains("削除されたので閉じました"));
    write("rows.txt", 0, 5, std::ios::trunc);
    viewer.checkFileOnDisk();
    QVERIFY(viewer.model().file());

    // The window closed and opened again still follows the file.
    QTRY_VERIFY(viewer.model().indexed());
    viewer.close();
    write("rows.txt", 0, 3, std::ios::trunc);
    viewer.show();
    QTRY_COMPARE(viewer.model().rows(), 3u);
    viewer.close();
  }

  // Rows appended under a filter and a sort join them; the view stays on its rows.
  void viewerTakesAppendedRowsIntoItsFilterAndSort() {
    TempWorkingDirectory dir;
    const auto write = [](int from, int to, std::ios::openmode mode) {
      std::ofstream out("t.csv", std::ios::binary | mode);
      if (from == 0) out << "n,v\n";
      for (int k = from; k < to; ++k) out << k << ',' << (k * 7919) % 1000 << '\n';
    };
    write(0, 2000, std::ios::trunc);
    ViewerWindow viewer;
    viewer.show();
    QSignalSpy indexed(&viewer, &ViewerWindow::indexed);
    QVERIFY(viewer.openFile(QFileInfo("t.csv").absoluteFilePath()));
    QVERIFY(indexed.count() > 0 || indexed.wait(5000));
    QSignalSpy ready(&viewer, &ViewerWindow::viewReady);
    viewer.addFilter(1, "", "500", "");
    QVERIFY(ready.wait(5000));
    viewer.table()->view()->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
    viewer.model().sort(1, Qt::DescendingOrder);
    QVERIFY(ready.wait(5000));
    PagedTable* table = viewer.table();
    table->scrollBar()->setValue(300);
    const std::uint64_t topRow = viewer.model().fileRow(table->top());
    write(2000, 2100, std::ios::app);
    viewer.checkFileOnDisk();
    QVERIFY(ready.wait(5000));
    // Every row of v at least 500, sorted by v descending, the new ones among them.
    std::vector<std::uint64_t> expected;
    for (std::uint64_t k = 0; k < 2100; ++k)
      if ((k * 7919) % 1000 >= 500) expected.push_back(k);
    std::stable_sort(expected.begin(), expected.end(),
                     [](std::uint64_t a, std::uint64_t b) { return (a * 7919) % 1000 > (b * 7919) % 1000; });
    QCOMPARE(viewer.model().rows(), expected.size());
    for (std::size_t r = 0; r < expected.size(); ++r) QCOMPARE(viewer.model().fileRow(r), expected[r]);
    QCOMPARE(viewer.model().fileRow(table->top()), topRow);
    QVERIFY(viewer.message().contains("100 行が追加"));
    viewer.close();
  }

  // 検索の条件 keeps, of a wide search's file, exactly the rows a search with
  // the narrower fields writes.
  void viewerReadsTheSearchFilterLikeTheSearch() {
    TempWorkingDirectory dir;
    Program program(clock_);
    QtForm* form = program.form;
    MainWindow& main = program.main;
    TForm1& logic = program.logic;
    QTimer answer;  // the searches' confirmations
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(QMessageBox::Ok)->click();
    });
    answer.start();
    logic.clicked("Button5");  // ようき, IVs of 16 or more
    QVERIFY(QFile::rename("out.csv", "wide.csv"));
    form->setTextQuietly("ShinyIVHPFilter", "30");
    form->setTextQuietly("ShinyGenderFilter", "128");
    logic.clicked("Button5");
    answer.stop();

    main.viewerAction()->trigger();
    ViewerWindow* viewer = main.viewer();
    QSignalSpy indexed(viewer, &ViewerWindow::indexed);
    QVERIFY(viewer->openFile(QFileInfo("wide.csv").absoluteFilePath()));
    QVERIFY(indexed.count() > 0 || indexed.wait(5000));
    const std::uint64_t wide = viewer->model().rows();
    QSignalSpy ready(viewer, &ViewerWindow::viewReady);
    QTest::mouseClick(viewer->findChild<QPushButton*>("searchFilter"), Qt::LeftButton);
    QVERIFY(ready.wait(5000));
    QStringList kept;
    for (std::uint64_t r = 0; r < viewer->model().rows(); ++r) kept << viewer->model().rowTexts(r).join(',');
    QFile narrow("out.csv");
    QVERIFY(narrow.open(QIODevice::ReadOnly));
    QStringList written;
    for (const QByteArray& line : narrow.readAll().split('\n').mid(1))
      if (!line.trimmed().isEmpty()) {
        // The viewer shows the decimal 性格値 in hexadecimal, as every other table does.
        QStringList cells = QString::fromStdString(fromCp932(line.trimmed().toStdString())).split(',');
        cells[0] = QStringLiteral("%1").arg(cells[0].toULongLong(), 8, 16, QLatin1Char('0')).toUpper();
        written << cells.join(',');
      }
    QVERIFY(static_cast<std::uint64_t>(kept.size()) < wide);
    QCOMPARE(kept, written);
    viewer->close();
  }
};

QTEST_MAIN(QtWindowTest)
#include "qt_window_test.moc"
