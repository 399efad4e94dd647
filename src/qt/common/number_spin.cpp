#include "qt/common/number_spin.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>
#include <QLineEdit>
#include <QRegularExpression>

#include "qt/common/fields.h"

namespace velmora {
namespace {

// Set while this field carries its own out-of-range mark.
constexpr const char* kOutOfRange = "velmoraOutOfRange";

// A whole number as a player types one: a sign and digits, nothing else.
bool isWholeNumber(const QString& text) {
  static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+$"));
  return number.match(text).hasMatch();
}

}  // namespace

NumberSpin::NumberSpin(QWidget* parent) : QSpinBox(parent) {
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
    showMark();
    updateGeometry();
  });
}

namespace {

// The width a text needs beyond the widest value of the range.
int beyondRange(const QSpinBox& spin, const QString& text) {
  const QFontMetrics fm = spin.fontMetrics();
  const int widest = std::max(fm.horizontalAdvance(spin.prefix() + QString::number(spin.minimum()) + spin.suffix()),
                              fm.horizontalAdvance(spin.prefix() + QString::number(spin.maximum()) + spin.suffix()));
  return std::max(0, fm.horizontalAdvance(text) - widest);
}

}  // namespace

QSize NumberSpin::sizeHint() const {
  QSize s = QSpinBox::sizeHint();
  s.rwidth() += beyondRange(*this, lineEdit()->text());
  return s;
}

QSize NumberSpin::minimumSizeHint() const {
  QSize s = QSpinBox::minimumSizeHint();
  s.rwidth() += beyondRange(*this, lineEdit()->text());
  return s;
}

QValidator::State NumberSpin::validate(QString& text, int& pos) const {
  const QValidator::State qt = QSpinBox::validate(text, pos);
  if (qt != QValidator::Invalid) return qt;
  // Out of range, or too long for an int: kept as typed, and marked.
  QString bare = text;
  if (!prefix().isEmpty() && bare.startsWith(prefix())) bare.remove(0, prefix().size());
  if (!suffix().isEmpty() && bare.endsWith(suffix())) bare.chop(suffix().size());
  return isWholeNumber(bare.trimmed()) ? QValidator::Intermediate : QValidator::Invalid;
}

QString NumberSpin::problem() const {
  const QString text = lineEdit()->text();
  if (!specialValueText().isEmpty() && text == specialValueText()) return {};
  if (hasAcceptableInput()) return {};
  return tr("%1〜%2の整数を入力してください").arg(minimum()).arg(maximum());
}

void NumberSpin::showMark() {
  // Only this field's own mark: a range or other check may have marked it too.
  const QString now = problem();
  if (!now.isEmpty()) markField(this, now);
  else if (property(kOutOfRange).toBool()) markField(this, {});
  setProperty(kOutOfRange, !now.isEmpty());
}

// Qt would put the last good value back when the field loses the focus or
// is hidden, or on Enter: text out of range is kept, marked, instead.
void NumberSpin::focusOutEvent(QFocusEvent* event) {
  if (!problem().isEmpty()) {
    QWidget::focusOutEvent(event);
    lineEdit()->deselect();
    emit editingFinished();
    return;
  }
  QSpinBox::focusOutEvent(event);
}

void NumberSpin::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !problem().isEmpty()) {
    emit editingFinished();
    event->ignore();  // the dialog's or window's default button still sees it
    return;
  }
  QSpinBox::keyPressEvent(event);
}

void NumberSpin::hideEvent(QHideEvent* event) {
  if (!problem().isEmpty()) return QWidget::hideEvent(event);
  QSpinBox::hideEvent(event);
}

}  // namespace velmora
