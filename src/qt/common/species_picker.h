// A species picker: every species 1 to 493 as "025 ピカチュウ Pikachu";
// typing filters the list by any part of that (number, Japanese or English
// name), and a typed name or number that names one species picks it; an
// emptied field picks none (speciesChosen(0)).
#pragma once

#include <QComboBox>

namespace velmora {

class SpeciesPicker : public QComboBox {
  Q_OBJECT
 public:
  explicit SpeciesPicker(QWidget* parent = nullptr);
  // The species picked, 0 for none.
  int species() const { return species_; }
  void setSpecies(int number);

 signals:
  void speciesChosen(int number);

 private:
  void take(const QString& typed);
  int species_ = 0;
};

}  // namespace velmora
