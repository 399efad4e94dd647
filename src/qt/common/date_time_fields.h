// Date and time fields that take a whole value typed at once: 2010-04-01,
// 2010/4/1 or 20100401; 9:30, 09:30:15 or 0930. A click selects the whole
// text, so typing replaces it; the arrows still step the section under the
// cursor. What is not a date of the range goes back to the last one on leaving.
#pragma once

#include <QDateEdit>
#include <QTimeEdit>

class QLineEdit;

namespace velmora {

class DateField : public QDateEdit {
  Q_OBJECT
 public:
  explicit DateField(QWidget* parent = nullptr);
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 protected:
  QDateTime dateTimeFromText(const QString& text) const override;
  void focusInEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool selectOnClick_ = false;
};

class TimeField : public QTimeEdit {
  Q_OBJECT
 public:
  TimeField(bool withSeconds, QWidget* parent = nullptr);
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 protected:
  QDateTime dateTimeFromText(const QString& text) const override;
  void focusInEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool withSeconds_;
  bool selectOnClick_ = false;
};

// The first click into a field selects it all, so typing replaces it; a
// later click places the cursor as usual. The click lands on the field's
// line edit, watched through this.
bool selectAllOnFirstClick(QLineEdit* edit, QObject* watched, QEvent* event, bool& pending);

// The date or time a typed text names (invalid when none).
QDate typedDate(const QString& text);
QTime typedTime(const QString& text, bool withSeconds);

}  // namespace velmora
