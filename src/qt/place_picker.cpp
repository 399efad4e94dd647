/*
 * An editable, searchable list of one game's places, in which an item carries its place number as
 * data. A user's choice and setPlace both report that number through placeChosen. setGame refills
 * the list and selects the previous number again if the new game has it.
 */
#include "qt/fields.h"
#include "qt/place_picker.h"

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
  connect(this, &QComboBox::activated, this, [this](int index) { emit placeChosen(itemData(index).toInt()); });
  setGame(game_);
}

void PlacePicker::setGame(data::Game game) {
  const int before = place();
  game_ = game;
  clear();
  for (const data::Place& p : data::places(game)) {
    const QString ja = fromUtf8(p.nameJa), en = fromUtf8(p.nameEn);
    addItem(ja == en ? ja : QStringLiteral("%1　%2").arg(ja, en), p.number);
  }
  // Adding to an empty combo box selects the first item; this clears it, in case the old number is
  // not found.
  setCurrentIndex(-1);
  setPlace(before);
}

void PlacePicker::setPlace(int number) {
  const int index = findData(number);
  if (index < 0) return;
  setCurrentIndex(index);
  emit placeChosen(number);
}

}  // namespace velmora
