// Which rows the player wants: IV ranges, natures, shiny, gender, ability,
// hidden power and slots, read into an EncounterFilter.
#pragma once

#include <QGroupBox>
#include <optional>

#include "core/filter.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSettings;
class QSpinBox;
class QToolButton;

namespace velmora {

class FilterPanel : public QGroupBox {
  Q_OBJECT
 public:
  explicit FilterPanel(QWidget* parent = nullptr);
  // The filter, or nothing with the faulty fields marked.
  std::optional<EncounterFilter> filter();
  // The natures are menu entries: the fields' keeping asks the panel for them.
  void save(QSettings& s, const QString& key) const;
  void restore(QSettings& s, const QString& key);
  std::uint32_t natures() const;
  void setNatures(std::uint32_t mask);
  // A second panel of a window: its fields kept under names with the prefix,
  // and without the slot field (for rows that have no slot).
  void keepApart(const QString& prefix);

 private:
  void showNatures();

  QSpinBox* min_[6];
  QSpinBox* max_[6];
  QToolButton* natures_;
  QCheckBox* shiny_;
  QComboBox* gender_;
  QComboBox* ability_;
  QComboBox* hiddenPower_;
  QLineEdit* slots_;
  QLabel* slotsLabel_;
};

}  // namespace velmora
