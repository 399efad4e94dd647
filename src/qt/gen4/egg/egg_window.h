// タマゴ: eggs of Diamond to SoulSilver. The profile gives the game and the
// IDs; 国際孵化 (parents of two languages) and the species serve three tabs:
// 性格値 lists the held egg of each advance of a seed (typed, or made from a
// date, time and delay), 個体値 the IVs of an egg picked up at each advance
// with the inherited ones marked A or B, 色違い検索 the seconds and delays of
// a minute whose held eggs are shiny. Each runs on a worker with 中止.
#pragma once

#include <QWidget>

#include "core/calendar.h"
#include "core/prng.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimeEdit;

namespace velmora {

class FilterPanel;
class Form;
class ProfileBar;
class ResultTable;
class SearchRunner;
class SpeciesPicker;

class Egg4Window : public QWidget {
  Q_OBJECT
 public:
  explicit Egg4Window(QWidget* parent = nullptr);
  ~Egg4Window() override;

  ProfileBar* profileBar() const { return profile_; }
  QTabWidget* tabs() const { return tabs_; }
  ResultTable* heldTable() const { return heldTable_; }
  ResultTable* pickupTable() const { return pickupTable_; }
  ResultTable* shinyTable() const { return shinyTable_; }
  SearchRunner* heldRunner() const { return heldRunner_; }
  SearchRunner* pickupRunner() const { return pickupRunner_; }
  SearchRunner* shinyRunner() const { return shinyRunner_; }

 signals:
  void seedToTimes(const QString& hex);
  void calibrate(const ClockTime& time, qint64 delay);

 protected:
  void closeEvent(class QCloseEvent* event) override;

 private:
  QWidget* makeHeldTab();
  QWidget* makePickupTab();
  QWidget* makeShinyTab();
  void listHeld();
  void listPickup();
  void findShiny();
  void keepFields() const;

  ProfileBar* profile_;
  QCheckBox* masuda_;
  SpeciesPicker* species_;
  QTabWidget* tabs_;
  // 性格値
  QRadioButton* bySeed_;
  QLineEdit* heldSeed_;
  u32 heldRunSeed_ = 0, pickupRunSeed_ = 0;  // the seeds the tables' rows were made from
  QDateEdit* heldDate_;
  QTimeEdit* heldTime_;
  QSpinBox* heldDelay_;
  QSpinBox* heldMin_;
  QSpinBox* heldMax_;
  QCheckBox* heldShiny_;
  QComboBox* heldNature_;
  QComboBox* heldGender_;
  QComboBox* heldAbility_;
  ResultTable* heldTable_;
  SearchRunner* heldRunner_;
  // 個体値
  QLineEdit* pickupSeed_;
  QSpinBox* pickupMin_;
  QSpinBox* pickupMax_;
  QSpinBox* parentA_[6];
  QSpinBox* parentB_[6];
  QSpinBox* ivMin_[6];
  QSpinBox* ivMax_[6];
  QComboBox* hiddenPower_;
  ResultTable* pickupTable_;
  SearchRunner* pickupRunner_;
  // 色違い検索
  QDateEdit* shinyDate_;
  QTimeEdit* shinyMinute_;
  QSpinBox* shinyMinDelay_;
  QSpinBox* shinyMaxDelay_;
  QSpinBox* shinyMinAdvance_;
  QSpinBox* shinyMaxAdvance_;
  QComboBox* shinyNature_;
  QComboBox* shinyGender_;
  ResultTable* shinyTable_;
  SearchRunner* shinyRunner_;
};

}  // namespace velmora
