// Velmora: start-up of the window.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <exception>

#include "qt/application_setup.h"
#include "qt/main_window.h"
#include "qt/qt_form.h"
#include "shell/clock.h"
#include "shell/controls.h"
#include "shell/tform1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  velmora::prepareApplication(app);
  try {
    auto* form = new velmora::QtForm;
    velmora::MainWindow mainWindow(form);  // owns the form: its client area, below the menu bar
    velmora::SystemClock clock;
    velmora::TForm1 window(*form, clock);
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
