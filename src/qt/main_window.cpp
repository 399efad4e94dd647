/*
 * Puts the form into a window with a menu bar, whose entries open a timing window, a result viewer
 * and an about box. The two tool windows are made at their first use and then kept, so a later
 * call brings the same window forward.
 */
#include "qt/main_window.h"

#include <QMenuBar>
#include <QMessageBox>

#include "qt/dp_window.h"
#include "qt/viewer_window.h"
#include "qt/qt_form.h"
#include "version.h"

namespace velmora {

// setCentralWidget() makes the form a child of this window, which then deletes it; form_ is only a
// pointer for later use.
MainWindow::MainWindow(QtForm* form) : form_(form) {
  setWindowTitle(form->windowTitle());
  setCentralWidget(form);
  QMenu* tools = menuBar()->addMenu(QStringLiteral("ツール(&T)"));
  dpWindowAction_ = tools->addAction(QStringLiteral("DPの日時とシード…"), this, [this] { openDpWindow(); });
  viewerAction_ = tools->addAction(QStringLiteral("結果ビューア…"), this, [this] { openViewer(); });
  QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
  aboutAction_ = help->addAction(QStringLiteral("Velmoraについて…"), this, [this] { showAbout(); });
  // The client area below the menu is the form's own size.
  resize(form->width(), form->height() + menuBar()->sizeHint().height());
}

void MainWindow::openDpWindow() {
  // The new window gets the form to work with and this window as its Qt parent, which owns it.
  if (!dpWindow_) dpWindow_ = new DpWindow(*form_, this);
  dpWindow_->show();
  dpWindow_->raise();
  dpWindow_->activateWindow();
}

void MainWindow::openViewer() {
  if (!viewer_) viewer_ = new ViewerWindow(form_, this);
  viewer_->show();
  viewer_->raise();
  viewer_->activateWindow();
}

void MainWindow::showAbout() {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Velmoraについて"),
                  QStringLiteral("<b>Velmora %1</b><p>GBAとダイヤモンド・パールの乱数計算機</p>"
                                 "<p>MIT License<br>Copyright (c) 2026 the Velmora developers</p>")
                      .arg(QString::fromUtf8(kVersion)),
                  QMessageBox::Ok, this);
  box.setIconPixmap(windowIcon().pixmap(64, 64));
  box.exec();
}

}  // namespace velmora
