/*
 * Reads dates and times typed as whole texts and judges them for the two fields. typedDate and
 * typedTime do the parsing; validate, problem and dateTimeFromText of each field all build on
 * them, so they agree on what counts as a value.
 */
#include "qt/common/date_time_fields.h"

#include <QRegularExpression>

namespace velmora {

bool mayBecomeValue(const QString& input, const QString& separators, int longest) {
  if (input.size() > longest) return false;
  for (QChar c : input)
    if (!c.isDigit() && !separators.contains(c)) return false;
  return true;
}

QDate typedDate(const QString& text) {
  // Each separator is matched by itself, so 2010-4/1 is read too.
  static const QRegularExpression separated(QStringLiteral("^(\\d{4})[-/. ](\\d{1,2})[-/. ](\\d{1,2})$"));
  static const QRegularExpression packed(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
  // The first pattern that fits decides: 2010-04-31 fits the separated one and comes back as an
  // invalid date.
  for (const QRegularExpression* re : {&separated, &packed})
    if (const QRegularExpressionMatch m = re->match(text.trimmed()); m.hasMatch())
      return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  return {};
}

QTime typedTime(const QString& text, bool withSeconds) {
  static const QRegularExpression separated(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
  static const QRegularExpression packed(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2})?$"));
  for (const QRegularExpression* re : {&separated, &packed})
    if (const QRegularExpressionMatch m = re->match(text.trimmed()); m.hasMatch()) {
      // A field without seconds refuses 09:30:15 instead of dropping the 15.
      if (!withSeconds && m.hasCaptured(3)) return {};
      return QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.hasCaptured(3) ? m.captured(3).toInt() : 0);
    }
  return {};
}

QValidator::State DateField::validate(QString& input, int&) const {
  const QDate d = typedDate(input);
  if (d.isValid() && d >= minimumDate() && d <= maximumDate()) return QValidator::Acceptable;
  // A real date outside the range is Intermediate, not Invalid, so it can be typed and problem()
  // can then name the range.
  return mayBecomeValue(input, QStringLiteral("-/. "), 10) ? QValidator::Intermediate : QValidator::Invalid;
}

QString DateField::problem() const {
  const QString text = lineEdit()->text().trimmed();
  const QDate d = typedDate(text);
  if (d.isValid())
    return d >= minimumDate() && d <= maximumDate()
               ? QString()
               : tr("%1〜%2の日付を入力してください").arg(minimumDate().toString(Qt::ISODate), maximumDate().toString(Qt::ISODate));
  // A text of the right shape that got this far is missing from the calendar, like 2010-02-30;
  // other texts get the example.
  static const QRegularExpression whole(QStringLiteral("^(\\d{4}[-/. ]\\d{1,2}[-/. ]\\d{1,2}|\\d{8})$"));
  if (whole.match(text).hasMatch()) return tr("「%1」という日付はありません").arg(text);
  return tr("日付を 2010-04-01 のように入力してください");
}

QDateTime DateField::dateTimeFromText(const QString& text) const {
  const QDate d = typedDate(text);
  // A text that is no date gives the field's current date, as some value must be returned.
  return QDateTime(d.isValid() ? d : date(), QTime(0, 0));
}

QValidator::State TimeField::validate(QString& input, int&) const {
  if (typedTime(input, withSeconds_).isValid()) return QValidator::Acceptable;
  // The longest texts are 09:30:15 with 8 characters and 09:30 with 5.
  return mayBecomeValue(input, QStringLiteral(":"), withSeconds_ ? 8 : 5) ? QValidator::Intermediate : QValidator::Invalid;
}

QString TimeField::problem() const {
  const QString text = lineEdit()->text().trimmed();
  if (typedTime(text, withSeconds_).isValid()) return {};
  static const QRegularExpression whole(QStringLiteral("^(\\d{1,2}:\\d{1,2}(:\\d{1,2})?|\\d{4}(\\d{2})?)$"));
  if (whole.match(text).hasMatch()) return tr("「%1」という時刻はありません").arg(text);
  return withSeconds_ ? tr("時刻を 09:30:15 のように入力してください") : tr("時刻を 09:30 のように入力してください");
}

QDateTime TimeField::dateTimeFromText(const QString& text) const {
  // The field's date is kept, and its current time stands in for a text that is no time.
  const QTime t = typedTime(text, withSeconds_);
  return QDateTime(date(), t.isValid() ? t : time());
}

}  // namespace velmora
