#include "qt/mainform/qt_form.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <stdexcept>

#include "qt/common/application_setup.h"
#include "mainform/controls.h"

namespace velmora {
namespace {

QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
QString q(const char* s) { return QString::fromUtf8(s); }
std::string u(const QString& s) { return s.toUtf8().toStdString(); }

// The local files of a drag, or nothing when it carries anything else.
QStringList localFiles(const QMimeData* data) {
  QStringList files;
  if (!data || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) return {};
    files << url.toLocalFile();
  }
  return files;
}

// Another platform's fonts run wider than the ones the layout was made for:
// a caption that would be cut off gets a slightly smaller font instead.
void fitCaption(QAbstractButton* w) {
  // A push button's size hint has a minimum width of its own; only its text counts here.
  const bool push = qobject_cast<QPushButton*>(w) != nullptr;
  const auto needed = [&] {
    return push ? QFontMetrics(w->font()).horizontalAdvance(w->text()) + 8 : w->sizeHint().width();
  };
  QFont f = w->font();
  while (f.pixelSize() > 9 && needed() > w->width()) {
    f.setPixelSize(f.pixelSize() - 1);
    w->setFont(f);
  }
}

// The memos align their columns by counting code page 932 bytes: their font
// draws a full-width character exactly as wide as two half-width ones.
QFont memoFont() {
  QFont f;
  f.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP")});
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setPixelSize(12);
  return f;
}

// Group captions sit in the top frame line, as the layout's positions expect:
// the line runs through the middle of the caption, and the controls start
// below it.
const char* const kGroupStyle =
    "QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px;"
    " padding: 0px 2px; background-color: palette(window); }"
    // A memo's frame is two pixels wide, darker at the top and left, as a
    // sunken box: at a fractional scale (1.5) a one-pixel line next to the
    // scroll bar is lost to the rounding of the scroll bar's edge.
    "QPlainTextEdit { border-style: solid; border-width: 2px;"
    " border-color: palette(dark) palette(mid) palette(mid) palette(dark); }"
    "QPlainTextEdit:focus { border-color: palette(highlight); }";  // the memo's focus mark

// The check boxes of one group share one font: the largest that fits every
// caption of the group.
void shareSmallestFont(const std::vector<QCheckBox*>& boxes) {
  if (boxes.empty()) return;
  QFont smallest = boxes.front()->font();
  for (QCheckBox* box : boxes)
    if (box->font().pixelSize() < smallest.pixelSize()) smallest = box->font();
  for (QCheckBox* box : boxes) box->setFont(smallest);
}

}  // namespace

QtForm::QtForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(q(kWindowCaption));
  QFont f = font();
  f.setPixelSize(11);
  setFont(f);
  build();
  resize(kClientWidth, kClientHeight);
}

std::function<void()> QtForm::forwardClick(const std::string& name) {
  return [this, name] {
    if (events_) events_->clicked(name);
  };
}

std::function<void()> QtForm::forwardChange(const std::string& name) {
  return [this, name] {
    if (events_) events_->changed(name);
  };
}

void QtForm::build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setFocusPolicy(Qt::NoFocus);  // it shows no focus mark: Tab passes it by
  layout->addWidget(scroll_);
  auto* canvas = new QWidget;
  canvas->setFont(font());  // the window's font, before the controls measure their captions
  canvas->setFixedSize(kLayoutWidth, kLayoutHeight);
  canvas->setStyleSheet(QString::fromUtf8(kGroupStyle));
  std::map<std::string, std::vector<QCheckBox*>> checkBoxesOfGroup;

  for (const ControlSpec& entry : controlTable()) {
    QWidget* parent = canvas;
    if (*entry.parent) parent = controls_.at(entry.parent);
    const std::string name = entry.name;
    QWidget* w = nullptr;
    switch (entry.kind) {
      case ControlKind::Group:
        w = new QGroupBox(q(entry.text), parent);
        break;
      case ControlKind::Label:
        w = new QLabel(q(entry.text), parent);
        break;
      case ControlKind::Edit: {
        auto* edit = new QLineEdit(q(entry.text), parent);
        connect(edit, &QLineEdit::textEdited, this, forwardChange(name));
        w = edit;
        break;
      }
      case ControlKind::Combo: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setMaxVisibleItems(26);
        for (const auto& item : itemsOf(entry.items)) combo->addItem(q(item));
        const int index = combo->findText(q(entry.text), Qt::MatchExactly);
        combo->setCurrentIndex(index);
        if (index < 0) combo->setEditText(q(entry.text));
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, forwardChange(name));
        connect(combo, &QComboBox::activated, this, forwardChange(name));
        w = combo;
        break;
      }
      case ControlKind::CheckBox: {
        auto* box = new QCheckBox(q(entry.text), parent);
        box->setChecked(entry.checked);
        connect(box, &QCheckBox::clicked, this, forwardClick(name));
        checkBoxesOfGroup[entry.parent].push_back(box);
        w = box;
        break;
      }
      case ControlKind::Button: {
        auto* button = new QPushButton(q(entry.text), parent);
        connect(button, &QPushButton::clicked, this, forwardClick(name));
        w = button;
        break;
      }
      case ControlKind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setFont(memoFont());
        memo->setPlainText(q(entry.text));
        // A vertical scroll bar only: long lines wrap, at a blank where there
        // is one.
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setTabChangesFocus(true);  // Tab moves on, as everywhere in the window
        // Files dropped on a memo go to the window, not into its text.
        memo->setAcceptDrops(false);
        memo->viewport()->setAcceptDrops(false);
        w = memo;
        break;
      }
    }
    w->setObjectName(q(entry.name));
    // Every control holds the window's font itself: the group style would
    // otherwise hand the controls inside a group the application's default.
    if (entry.kind != ControlKind::Memo) w->setFont(canvas->font());
    w->setGeometry(entry.x, entry.y, entry.width, entry.height);
    w->setVisible(entry.visible);
    w->setEnabled(entry.enabled);
    controls_.emplace(name, w);
  }
  // Captions are measured as they will be drawn, with the group style applied.
  canvas->ensurePolished();
  for (auto& [name, w] : controls_)
    if (auto* button = qobject_cast<QAbstractButton*>(w)) fitCaption(button);
  for (const auto& [group, boxes] : checkBoxesOfGroup) shareSmallestFont(boxes);
  QWidget* previous = nullptr;
  for (const char* name : tabOrder()) {
    QWidget* w = controls_.at(name);
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
  scroll_->setWidget(canvas);
}

QWidget* QtForm::control(std::string_view name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

template <class T>
T* QtForm::as(std::string_view name) const {
  T* w = qobject_cast<T*>(control(name));
  if (!w) throw std::logic_error("no such control: " + std::string(name));
  return w;
}

QPlainTextEdit* QtForm::memo(std::string_view name) const { return as<QPlainTextEdit>(name); }

std::string QtForm::text(std::string_view name) const {
  if (auto* combo = qobject_cast<QComboBox*>(control(name))) return u(combo->currentText());
  return u(as<QLineEdit>(name)->text());
}

void QtForm::setTextQuietly(std::string_view name, const std::string& text) {
  if (auto* combo = qobject_cast<QComboBox*>(control(name))) {
    const int index = combo->findText(q(text), Qt::MatchExactly);
    combo->setCurrentIndex(index);
    if (index < 0) combo->setEditText(q(text));
    return;
  }
  as<QLineEdit>(name)->setText(q(text));
}

int QtForm::itemIndex(std::string_view name) const {
  // A text the user typed over the selection leaves no item selected.
  auto* combo = as<QComboBox>(name);
  const int index = combo->currentIndex();
  return index >= 0 && combo->itemText(index) == combo->currentText() ? index : -1;
}

void QtForm::setItemIndex(std::string_view name, int index) {
  auto* combo = as<QComboBox>(name);
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

bool QtForm::checked(std::string_view name) const { return as<QCheckBox>(name)->isChecked(); }

void QtForm::setCheckedQuietly(std::string_view name, bool checked) { as<QCheckBox>(name)->setChecked(checked); }

void QtForm::appendLine(std::string_view name, const std::string& line) {
  memo(name);  // a memo of that name must exist
  auto it = pendingLines_.find(name);
  if (it == pendingLines_.end()) it = pendingLines_.emplace(std::string(name), QStringList()).first;
  it->second << q(line);
  if (!flushScheduled_) {
    flushScheduled_ = true;
    QTimer::singleShot(0, this, [this] { flushMemos(); });
  }
}

void QtForm::flushMemo(const std::string& name) {
  auto it = pendingLines_.find(name);
  if (it == pendingLines_.end() || it->second.isEmpty()) return;
  memo(name)->appendPlainText(it->second.join(QLatin1Char('\n')));
  it->second.clear();
}

void QtForm::flushMemos() {
  flushScheduled_ = false;
  for (auto& [name, lines] : pendingLines_) flushMemo(name);
}

void QtForm::clearMemo(std::string_view name) {
  if (auto it = pendingLines_.find(name); it != pendingLines_.end()) it->second.clear();
  memo(name)->clear();
}

void QtForm::selectAllAndCopy(std::string_view name) {
  flushMemos();
  memo(name)->selectAll();
  memo(name)->copy();
}

std::vector<std::string> QtForm::memoLines(std::string_view name) {
  flushMemos();
  std::vector<std::string> lines;
  const QString all = memo(name)->toPlainText();
  if (all.isEmpty() && memo(name)->document()->blockCount() <= 1) return lines;
  for (const QString& line : all.split(QLatin1Char('\n'))) lines.push_back(u(line));
  return lines;
}

void QtForm::showMessage(const std::string& text) {
  flushMemos();  // what the handler wrote so far shows behind the box
  QMessageBox box(QMessageBox::NoIcon, QString(), q(text), QMessageBox::Ok, this);
  execUntitled(box);
}

bool QtForm::confirm(const std::string& text) {
  flushMemos();
  QMessageBox box(QMessageBox::Question, QString(), q(text), QMessageBox::Ok | QMessageBox::Cancel, this);
  return execUntitled(box) == QMessageBox::Ok;
}

void QtForm::showError(const std::string& text) {
  flushMemos();
  QMessageBox box(QMessageBox::Critical, QString(), q(text), QMessageBox::Ok, this);
  execUntitled(box);
}

void QtForm::refresh() {
  flushMemos();
  // Paints and handles the window system, but leaves clicks and keys queued
  // until the handler is done, as a busy window does.
  busy_ = true;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  busy_ = false;
}

void QtForm::acceptDroppedFiles() {
  if (acceptsDrops_) return;
  acceptsDrops_ = true;
  setAcceptDrops(true);
  // A field or memo under the pointer would take the drop as text: every
  // control hands file drops to the window instead.
  for (auto& [name, w] : controls_) {
    w->installEventFilter(this);
    if (auto* memoWidget = qobject_cast<QPlainTextEdit*>(w)) memoWidget->viewport()->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(w)) combo->lineEdit()->installEventFilter(this);
  }
  installEventFilter(this);  // drops on labels, groups and the background reach the window itself
}

bool QtForm::eventFilter(QObject* watched, QEvent* event) {
  if (busy_ && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
                event->type() == QEvent::Drop)) {
    event->ignore();  // a drop while a search repaints would run inside it
    return true;
  }
  if (acceptsDrops_) {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (localFiles(drag->mimeData()).isEmpty()) break;
        drag->acceptProposedAction();
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = localFiles(drop->mimeData());
        if (files.isEmpty()) break;
        drop->acceptProposedAction();
        std::vector<std::string> paths;
        for (const QString& f : files) paths.push_back(QFile::encodeName(f).toStdString());
        if (events_) events_->filesDropped(paths);
        return true;
      }
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace velmora
