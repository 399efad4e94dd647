// A spin box that never changes what was typed into another number: text out
// of its range (65536 in a 0–65535 field, or more digits than an int holds)
// stays as typed, the field is marked with the range as the reason, and
// hasAcceptableInput() is false until it is fixed. The arrows stay within
// the range.
#pragma once

#include <QSpinBox>

namespace velmora {

class NumberSpin : public QSpinBox {
  Q_OBJECT
 public:
  explicit NumberSpin(QWidget* parent = nullptr);
  // "0〜65535の整数を入力してください" while the text is out of range, else empty.
  QString problem() const;
  // Wide enough for the text typed as well as for the range: 86400 typed
  // into a 0-120 field shows whole.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void showMark();
};

}  // namespace velmora
