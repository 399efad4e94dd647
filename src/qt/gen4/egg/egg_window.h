// タマゴ: eggs of Diamond to SoulSilver. The profile gives the game and the
// IDs; 国際孵化 (parents of two languages) and the species serve three tabs:
// 性格値 lists the held egg of each advance of a seed (typed, or made from a
// date, time and delay), 個体値 the IVs of an egg picked up at each advance
// with the inherited ones marked A or B, 色違い検索 the seconds and delays of
// a minute whose held eggs are shiny. Each runs on a worker with 中止.
#pragma once

#include "qt/common/seed_hand_off.h"

#include <optional>

#include "qt/common/tool_window.h"

#include "core/calendar.h"
#include "core/prng.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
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

class Egg4Window : public ToolWindow {
  Q_OBJECT
 public:
  explicit Egg4Window(QWidget* parent = nullptr);

  ResultTable* heldTable() const { return held_.table; }
  ResultTable* pickupTable() const { return pickup_.table; }
  ResultTable* shinyTable() const { return shiny_.table; }
  SearchRunner* heldRunner() const { return held_.runner; }
  SearchRunner* pickupRunner() const { return pickup_.runner; }
  SearchRunner* shinyRunner() const { return shiny_.runner; }

 signals:
  void seedToTimes(const SeedHandOff& handOff);
  void calibrate(const ClockTime& time, qint64 delay);

 private:
  // The seed of a run: typed, or made from a date, time and delay.
  struct SeedSource {
    QRadioButton* bySeed;
    QLineEdit* seed;
    QDateEdit* date;
    QTimeEdit* time;
    QSpinBox* delay;
    QHBoxLayout* row;  // the fields, for the tab to place
  };
  SeedSource makeSeedSource(QWidget* tab, const QString& prefix);
  // Its seed, nothing with the typed one marked. A seed made from a time is
  // written into the seed field, for the row actions and a later run by seed.
  std::optional<u32> readSeed(const SeedSource& source);
  void showEgg();
  // The egg's species (0: none given), nothing when the parent cannot breed.
  std::optional<int> eggOfParent() const;
  void makeHeldTab();
  void makePickupTab();
  void makeShinyTab();
  void listHeld();
  void listPickup();
  void findShiny();

  QCheckBox* masuda_;
  SpeciesPicker* species_;
  QCheckBox* incense_;
  QLabel* egg_;  // the egg the parent gives
  RunTab held_, pickup_, shiny_;
  // 性格値
  SeedSource heldSource_;
  u32 heldRunSeed_ = 0, pickupRunSeed_ = 0;  // the seeds the tables' rows were made from
  QSpinBox* heldMin_;
  QSpinBox* heldMax_;
  QCheckBox* heldShiny_;
  QComboBox* heldNature_;
  QComboBox* heldGender_;
  QComboBox* heldAbility_;
  // 個体値
  SeedSource pickupSource_;
  QSpinBox* pickupMin_;
  QSpinBox* pickupMax_;
  QSpinBox* parentA_[6];
  QSpinBox* parentB_[6];
  QSpinBox* ivMin_[6];
  QSpinBox* ivMax_[6];
  QComboBox* hiddenPower_;
  // 色違い検索
  QDateEdit* shinyDate_;
  QTimeEdit* shinyMinute_;
  QSpinBox* shinyMinDelay_;
  QSpinBox* shinyMaxDelay_;
  QSpinBox* shinyMinAdvance_;
  QSpinBox* shinyMaxAdvance_;
  QComboBox* shinyNature_;
  QComboBox* shinyGender_;
};

}  // namespace velmora
