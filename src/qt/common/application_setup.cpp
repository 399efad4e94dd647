#include "qt/common/application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <QWindow>

namespace velmora {
namespace {

bool japaneseLoaded = false;

QIcon applicationIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256}) icon.addFile(QStringLiteral(":/icons/velmora-%1.png").arg(size));
  return icon;
}

}  // namespace

void prepareApplication(QApplication& app) {
  QApplication::setApplicationName(QString::fromUtf8(kApplicationName));
  QGuiApplication::setDesktopFileName(QString::fromUtf8(kDesktopFileName));
  QApplication::setWindowIcon(applicationIcon());

  // The window is Japanese: so are the buttons of its message boxes.
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
    japaneseLoaded = true;
  }
}

bool japaneseQtTextsLoaded() { return japaneseLoaded; }

int execUntitled(QMessageBox& box) {
  // A window whose title is empty is given the program's name by the
  // platform; a blank keeps the title empty to the eye.
  box.setWindowTitle(QString());
  box.winId();
  if (QWindow* window = box.windowHandle()) window->setTitle(QStringLiteral(" "));
  return box.exec();
}

}  // namespace velmora
