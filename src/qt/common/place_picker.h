// A place picker for one game: its places with encounters, by Japanese name
// (and English where it differs); typing filters the list.
#pragma once

#include <QComboBox>

#include "core/data/encounters.h"

namespace velmora {

class PlacePicker : public QComboBox {
  Q_OBJECT
 public:
  explicit PlacePicker(QWidget* parent = nullptr);
  void setGame(data::Game game);
  data::Game game() const { return game_; }
  // The place picked (its number), 0 for none or for typed text that names
  // no place of the game (the field is then marked).
  int place() const { return !typedUnknown_ && currentIndex() >= 0 ? itemData(currentIndex()).toInt() : 0; }
  // Takes the text in the field when it is not the chosen item's (typed,
  // the field not yet left): a run reads the place the player sees.
  void commitTyped();
  // Picks the place of that number, when the game has it.
  void setPlace(int number);

 signals:
  void placeChosen(int number);

 private:
  // Typed text: a whole item, a Japanese or English name, or a part of
  // exactly one item's text.
  void take(const QString& typed);

  data::Game game_ = data::Game::Diamond;
  bool typedUnknown_ = false;
};

}  // namespace velmora
