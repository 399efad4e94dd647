// Date and time fields that take a whole value typed at once: 2010-04-01,
// 2010/4/1 or 20100401; 9:30, 09:30:15 or 0930. A click selects the whole
// text, so typing replaces it; the arrows still step the section under the
// cursor. What is not a date or time of the range stays as typed, marked.
#pragma once

#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimeEdit>

#include "qt/common/fields.h"

namespace velmora {

// The date or time a typed text names (invalid when none).
QDate typedDate(const QString& text);
QTime typedTime(const QString& text, bool withSeconds);
// While typing: whether the text may still become a value (digits and these separators, not too long).
bool mayBecomeValue(const QString& input, const QString& separators, int longest);

// What both fields share:
// - the first click into the field (the one that gives it focus) selects it
//   all, as Tab does; a later click places the cursor as usual;
// - typed characters go into the text as in a line edit (the field reads a
//   whole value), while the arrows still step the section under the cursor;
// - a text that is no value of the field (2010-04-31, 24:60, 2010-04) stays
//   as typed, marked with the reason, so that the run that needs it is
//   blocked: it never turns back into the last value or into another one.
template <class Edit>
class WholeValueEdit : public Edit {
 public:
  explicit WholeValueEdit(QWidget* parent) : Edit(parent) {
    this->lineEdit()->installEventFilter(this);
    QObject::connect(this->lineEdit(), &QLineEdit::textChanged, this, [this] { showMark(); });
  }
  // Why the text is no value of the field, or empty.
  virtual QString problem() const = 0;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    Edit::focusInEvent(event);
    selectOnClick_ = event->reason() == Qt::MouseFocusReason;
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) this->lineEdit()->selectAll();
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == this->lineEdit() && event->type() == QEvent::MouseButtonRelease && selectOnClick_) {
      selectOnClick_ = false;
      this->lineEdit()->selectAll();
    }
    return Edit::eventFilter(watched, event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !problem().isEmpty()) {
      emit this->editingFinished();
      event->ignore();  // the window's default button still sees it
      return;
    }
    // Printable characters are typed as text, not into one section.
    if (!event->text().isEmpty() && event->text().at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
      return QAbstractSpinBox::keyPressEvent(event);
    Edit::keyPressEvent(event);
  }
  // Qt would put the last value back on leaving: a text that is none stays.
  void focusOutEvent(QFocusEvent* event) override {
    if (!problem().isEmpty()) {
      QWidget::focusOutEvent(event);
      this->lineEdit()->deselect();
      emit this->editingFinished();
      return;
    }
    Edit::focusOutEvent(event);
  }
  void hideEvent(QHideEvent* event) override {
    if (!problem().isEmpty()) return QWidget::hideEvent(event);
    Edit::hideEvent(event);
  }
  void fixup(QString& input) const override { input = this->dateTime().toString(this->displayFormat()); }

 private:
  void showMark() {
    // Only this field's own mark: another check may have marked it too.
    const QString now = problem();
    if (!now.isEmpty()) markField(this, now);
    else if (marked_) markField(this, {});
    marked_ = !now.isEmpty();
  }
  bool selectOnClick_ = false;
  bool marked_ = false;
};

class DateField : public WholeValueEdit<QDateEdit> {
 public:
  explicit DateField(QWidget* parent = nullptr) : WholeValueEdit(parent) {}
  QValidator::State validate(QString& input, int& pos) const override;
  QString problem() const override;

 protected:
  QDateTime dateTimeFromText(const QString& text) const override;
};

class TimeField : public WholeValueEdit<QTimeEdit> {
 public:
  TimeField(bool withSeconds, QWidget* parent = nullptr) : WholeValueEdit(parent), withSeconds_(withSeconds) {}
  QValidator::State validate(QString& input, int& pos) const override;
  QString problem() const override;

 protected:
  QDateTime dateTimeFromText(const QString& text) const override;

 private:
  bool withSeconds_;
};

}  // namespace velmora
