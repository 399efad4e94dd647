// Date and time fields that take a whole value typed at once: 2010-04-01,
// 2010/4/1 or 20100401; 9:30, 09:30:15 or 0930. A click selects the whole
// text, so typing replaces it; the arrows still step the section under the
// cursor. What is not a date of the range goes back to the last one on leaving.
#pragma once

#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimeEdit>

namespace velmora {

// The date or time a typed text names (invalid when none).
QDate typedDate(const QString& text);
QTime typedTime(const QString& text, bool withSeconds);
// While typing: whether the text may still become a value (digits and these separators, not too long).
bool mayBecomeValue(const QString& input, const QString& separators, int longest);

// What both fields share: the first click into the field (the one that
// gives it focus) selects it all; a later click places the cursor as usual.
// The click lands on the field's line edit, watched here.
template <class Edit>
class WholeValueEdit : public Edit {
 public:
  explicit WholeValueEdit(QWidget* parent) : Edit(parent) { this->lineEdit()->installEventFilter(this); }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    Edit::focusInEvent(event);
    selectOnClick_ = event->reason() == Qt::MouseFocusReason;
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == this->lineEdit() && event->type() == QEvent::MouseButtonRelease && selectOnClick_) {
      selectOnClick_ = false;
      this->lineEdit()->selectAll();
    }
    return Edit::eventFilter(watched, event);
  }
  // The typed text reverts to the field's value when it is not one.
  void fixup(QString& input) const override { input = this->dateTime().toString(this->displayFormat()); }

 private:
  bool selectOnClick_ = false;
};

class DateField : public WholeValueEdit<QDateEdit> {
 public:
  explicit DateField(QWidget* parent = nullptr) : WholeValueEdit(parent) {}
  QValidator::State validate(QString& input, int& pos) const override;

 protected:
  QDateTime dateTimeFromText(const QString& text) const override;
};

class TimeField : public WholeValueEdit<QTimeEdit> {
 public:
  TimeField(bool withSeconds, QWidget* parent = nullptr) : WholeValueEdit(parent), withSeconds_(withSeconds) {}
  QValidator::State validate(QString& input, int& pos) const override;

 protected:
  QDateTime dateTimeFromText(const QString& text) const override;

 private:
  bool withSeconds_;
};

}  // namespace velmora
