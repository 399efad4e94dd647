// タマゴ: eggs of Diamond to SoulSilver. The profile gives the game and the
// IDs; 国際孵化 (parents of two languages) and the species serve three tabs:
// 性格値 lists the held egg of each advance of a seed (typed, or made from a
// date, time and delay), 個体値 the IVs of an egg picked up at each advance
// with the inherited ones marked A or B, 色違い検索 the seconds and delays of
// a minute whose held eggs are shiny, 個体値検索 those whose pickups have the
// IVs, 組み合わせ検索 a held egg and its pickup from one seed. Each runs on
// a worker with 中止.
#pragma once

#include "qt/common/seed_hand_off.h"

#include <optional>
#include <string>

#include "qt/common/tool_window.h"

#include "core/calendar.h"
#include "core/prng.h"
#include "gen4/egg_search.h"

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
  ResultTable* pickupSearchTable() const { return pickupSearch_.table; }
  ResultTable* pairTable() const { return pair_.table; }
  SearchRunner* pickupSearchRunner() const { return pickupSearch_.runner; }
  SearchRunner* pairRunner() const { return pair_.runner; }
  SearchRunner* heldRunner() const { return held_.runner; }
  SearchRunner* pickupRunner() const { return pickup_.runner; }
  SearchRunner* shinyRunner() const { return shiny_.runner; }

 signals:
  void seedToTimes(const SeedHandOff& handOff);
  void calibrate(const ClockTime& time, qint64 delay);

 private:
  static QComboBox* natureChoice(QWidget* parent, const char* name);  // 指定なし, then the 25 natures
  static QStringList genderItems();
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
  // The parents' IVs, the IV ranges and the hidden power of a pickup.
  struct PickupFields {
    QSpinBox* parentA[6];
    QSpinBox* parentB[6];
    QSpinBox* ivMin[6];
    QSpinBox* ivMax[6];
    QComboBox* hiddenPower;
    QHBoxLayout* grids;  // the parents beside the ranges
  };
  // Names: parentA0…, ivMin0… with an empty prefix, else prefix + "ParentA0"….
  PickupFields makePickupFields(QWidget* tab, const std::string& prefix, const char* hiddenPowerName);
  // False with a range marked.
  static bool readPickup(const PickupFields& f, Ivs& parentA, Ivs& parentB, gen4::PickedUpEggFilter& filter);
  // What a held egg must be.
  struct HeldFilterFields {
    QCheckBox* shiny;  // none where every egg is shiny
    QComboBox* nature;
    QComboBox* gender;
    QComboBox* ability;
  };
  HeldFilterFields makeHeldFilterFields(QWidget* tab, const QString& prefix, bool withShinyOnly = true);
  static gen4::HeldEggFilter heldFilterOf(const HeldFilterFields& f);
  // A minute's seconds and a range of delays.
  struct MinuteFields {
    QDateEdit* date;
    QTimeEdit* minute;
    QSpinBox* minDelay;
    QSpinBox* maxDelay;
  };
  MinuteFields makeMinuteFields(QWidget* tab, const QString& prefix);
  static std::optional<gen4::EggMinute> readMinute(const MinuteFields& f);
  // Its seed, nothing with the typed one marked. A seed made from a time is
  // written into the seed field, for the row actions and a later run by seed.
  std::optional<u32> readSeed(const SeedSource& source);
  void showEgg();
  // The egg's species (0: none given), nothing when the parent cannot breed.
  std::optional<int> eggOfParent() const;
  void makeHeldTab();
  void makePickupTab();
  void makeShinyTab();
  // 補正へ and シード→日時へ for a table whose rows have a time, a delay and a seed.
  void addTimeActions(ResultTable* table);
  void makePickupSearchTab();
  void makePairTab();
  void listHeld();
  void listPickup();
  void findShiny();
  void findPickups();
  void findPairs();

  QCheckBox* masuda_;
  SpeciesPicker* species_;
  QCheckBox* incense_;
  QLabel* egg_;  // the egg the parent gives
  RunTab held_, pickup_, shiny_, pickupSearch_, pair_;
  // 性格値
  SeedSource heldSource_;
  u32 heldRunSeed_ = 0, pickupRunSeed_ = 0;  // the seeds the tables' rows were made from
  QSpinBox* heldMin_;
  QSpinBox* heldMax_;
  HeldFilterFields heldFilter_;
  // 個体値
  SeedSource pickupSource_;
  QSpinBox* pickupMin_;
  QSpinBox* pickupMax_;
  PickupFields pickupFields_;
  // 色違い検索
  MinuteFields shinyMinute_;
  QSpinBox* shinyMinAdvance_;
  QSpinBox* shinyMaxAdvance_;
  HeldFilterFields shinyFilter_;  // no 色違いのみ: every row is shiny
  // 個体値検索
  MinuteFields pickupSearchMinute_;
  QSpinBox* pickupSearchMin_;
  QSpinBox* pickupSearchMax_;
  PickupFields pickupSearchFields_;
  // 組み合わせ検索
  MinuteFields pairMinute_;
  QSpinBox* pairHeldMin_;
  QSpinBox* pairHeldMax_;
  QSpinBox* pairPickupMin_;
  QSpinBox* pairPickupMax_;
  HeldFilterFields pairHeldFilter_;
  PickupFields pairFields_;
};

}  // namespace velmora
