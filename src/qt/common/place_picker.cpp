/*
 * An editable combo box that resolves typed text to a place number and announces it through
 * placeChosen. List picks, typed text and setPlace() each clear the mark and the typedUnknown_
 * flag when they settle on a place. Text that fits no place sets that flag, which makes place()
 * give 0.
 */
#include "qt/common/fields.h"
#include "qt/common/place_picker.h"

#include <QCompleter>
#include <QLineEdit>

namespace velmora {
PlacePicker::PlacePicker(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(20);
  lineEdit()->setPlaceholderText(tr("場所（日本語名か英語名）"));
  completer()->setFilterMode(Qt::MatchContains);
  completer()->setCaseSensitivity(Qt::CaseInsensitive);
  completer()->setCompletionMode(QCompleter::PopupCompletion);
  // activated comes from the user's picks, not from setCurrentIndex(), so setPlace() and take()
  // emit placeChosen themselves.
  connect(this, &QComboBox::activated, this, [this](int index) {
    typedUnknown_ = false;
    markField(this, {});
    emit placeChosen(itemData(index).toInt());
  });
  connect(lineEdit(), &QLineEdit::editingFinished, this, [this] { take(currentText()); });
  passClicksPastPopup(completer(), [this] { commitTyped(); });
  setGame(game_);
}

void PlacePicker::setGame(data::Game game) {
  // Read before clear() empties the list, so the same place can be picked again if the new game
  // has it; otherwise setPlace() returns early and nothing is chosen.
  const int before = place();
  game_ = game;
  clear();
  for (const data::Place& p : data::places(game)) {
    const QString ja = fromUtf8(p.nameJa), en = fromUtf8(p.nameEn);
    addItem(ja == en ? ja : QStringLiteral("%1　%2").arg(ja, en), p.number);
  }
  setCurrentIndex(-1);
  setPlace(before);
}

void PlacePicker::setPlace(int number) {
  const int index = findData(number);
  if (index < 0) return;
  typedUnknown_ = false;
  markField(this, {});
  setCurrentIndex(index);
  emit placeChosen(number);
}

void PlacePicker::commitTyped() {
  if (currentIndex() < 0 || currentText() != itemText(currentIndex())) take(currentText());
}

void PlacePicker::take(const QString& typed) {
  const QString text = typed.trimmed();
  if (text.isEmpty()) return;
  int index = findText(text);
  if (index < 0)
    if (const auto p = data::findPlace(game_, text.toStdString())) index = findData(p->number);
  if (index < 0) {
    // The last resort is a part of an item's text, accepted when exactly one item contains it;
    // with two matches the text counts as unknown.
    int only = -1, matches = 0;
    for (int i = 0; i < count(); ++i)
      if (itemText(i).contains(text, Qt::CaseInsensitive)) {
        only = i;
        ++matches;
      }
    if (matches == 1) index = only;
  }
  if (index >= 0) {
    // Compared before the index is set, so finishing the edit again on the same place does not
    // emit placeChosen twice.
    const bool changed = typedUnknown_ || index != currentIndex();
    typedUnknown_ = false;
    markField(this, {});
    setCurrentIndex(index);
    if (changed) emit placeChosen(itemData(index).toInt());
    return;
  }
  // Text that names no place is kept as typed and marked; nothing runs on it.
  typedUnknown_ = true;
  markField(this, tr("「%1」という場所はありません（一覧から選んでください）").arg(text));
  setEditText(text);
  emit placeChosen(0);
}

}  // namespace velmora
