// Velmora: start-up of the window.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QDialog>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "qt/common/search_threads.h"
#include "qt/common/application_setup.h"
#include "qt/mainform/main_window.h"
#include "qt/mainform/qt_form.h"
#include "core/clock.h"
#include "mainform/controls.h"
#include "core/record/output_folder.h"
#include "mainform/tform1.h"
#include "version.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args == std::vector<std::string>{"--version"}) {
    std::printf("velmora %s\n", velmora::kVersion);
    return 0;
  }
  QApplication app(argc, argv);
  velmora::prepareApplication(app);
  // From the desktop's menu, output files go into ~/Velmora; from a
  // terminal, into the terminal's folder.
  if (std::find(args.begin(), args.end(), "--desktop") != args.end() &&
      velmora::enterDesktopOutputFolder(QFile::encodeName(QDir::homePath()).toStdString()).empty()) {
    QMessageBox box(QMessageBox::Warning, QString(),
                    QStringLiteral("出力用のフォルダ %1 を作れません。ファイルは %2 に書かれます。")
                        .arg(QDir::home().filePath(velmora::kDesktopOutputFolder), QDir::currentPath()));
    velmora::execUntitled(box);
  }
  try {
    auto* form = new velmora::QtForm;
    velmora::MainWindow mainWindow(form);  // owns the form: its client area, below the menu bar
    velmora::SystemClock clock;
    velmora::TForm1 window(*form, clock);
    // Its file searches use the cores the tool windows were set to.
    window.setSearchThreads(velmora::SearchThreads::instance().count());
    QObject::connect(&velmora::SearchThreads::instance(), &velmora::SearchThreads::changed, &mainWindow,
                     [&window](unsigned count) { window.setSearchThreads(count); });
    form->setEvents(&window);
    window.FormCreate();
    mainWindow.move(0, 0);
    mainWindow.show();

    // A second window that nothing uses; it is created and never shown.
    QDialog okRightDlg;
    okRightDlg.setWindowTitle(QString::fromUtf8(velmora::kDialogCaption));

    return app.exec();
  } catch (const std::exception& e) {
    QMessageBox box(QMessageBox::Critical, QString(), QString::fromUtf8(e.what()) + QLatin1Char('.'));
    velmora::execUntitled(box);
    return 1;
  }
}
