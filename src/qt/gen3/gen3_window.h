// 第3世代 (GBA): Ruby, Sapphire, Emerald, FireRed and LeafGreen. The profile
// gives the game and the IDs; the initial seed is Emerald's 0, Ruby and
// Sapphire's clock or dry battery, or FireRed/LeafGreen seeds typed in. Tabs:
// フレーム (a state's frame after the initial seed, or the 16-bit seeds that
// reach it), 固定シンボル (Methods 1, 2, 4), 野生 (H-1, H-2, H-4 with a place
// and a lead), ID, 検索 (IVs back to frames, never walking them), and タマゴ
// (the held egg's PID with the IVs at pickup).
#pragma once

#include <optional>
#include <vector>

#include "gen3/wild.h"
#include "qt/common/tool_window.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QTimeEdit;

namespace velmora {

class FilterPanel;
class PlacePicker;
class ProfileBar;
class ResultTable;
class SearchRunner;
class SpeciesPicker;

class GbaWindow : public ToolWindow {
  Q_OBJECT
 public:
  explicit GbaWindow(QWidget* parent = nullptr);

  ResultTable* frameTable() const { return frame_.table; }
  ResultTable* stationaryTable() const { return stationary_.table; }
  ResultTable* wildTable() const { return wild_.table; }
  ResultTable* idTable() const { return id_.table; }
  ResultTable* searchTable() const { return search_.table; }
  ResultTable* eggTable() const { return egg_.table; }
  SearchRunner* eggRunner() const { return egg_.runner; }
  SearchRunner* frameRunner() const { return frame_.runner; }
  SearchRunner* stationaryRunner() const { return stationary_.runner; }
  SearchRunner* wildRunner() const { return wild_.runner; }
  SearchRunner* idRunner() const { return id_.runner; }
  SearchRunner* searchRunner() const { return search_.runner; }
  // The initial seeds the fields give, or nothing with the field marked.
  std::optional<std::vector<u32>> initialSeeds();
  void showFrames();
  void listIds();
  void listEggs();

 signals:
  // A row's frame for the Generation 3 timer.
  void eggTimer(qint64 frame);

 private:
  QWidget* makeInitialRow();
  void makeFrameTab();
  void makeStationaryTab();
  void makeWildTab();
  void makeIdTab();
  void makeSearchTab();
  void makeEggTab();
  void refreshEggFields();
  void showEggSpecies();
  // The egg of the parent picked (0: none picked), nothing when it gives none here.
  std::optional<int> eggSpecies() const;
  std::optional<u32> eggSeed(QLineEdit* field);
  std::optional<data::Game> game();
  std::optional<gen3::Encounter> stationaryEncounter();
  std::optional<gen3::Encounter> wildEncounter();
  gen3::Lead lead() const;
  void refreshGame();
  void showInitialSeeds();
  void generate(bool wild);
  void search();

  QComboBox* initialMode_;
  QDateEdit* clockDate_;
  QTimeEdit* clockTime_;
  QLineEdit* typedSeeds_;
  QLabel* initialShown_;
  RunTab frame_, stationary_, wild_, id_, search_, egg_;
  // フレーム
  QComboBox* targetKind_;  // a state, or a stationary creature's PID
  QLineEdit* target_;
  QCheckBox* origins_;
  QSpinBox* originLimit_;
  // 固定シンボル
  SpeciesPicker* species_;
  QComboBox* stationaryMethod_;
  QSpinBox* stationaryMin_;
  QSpinBox* stationaryMax_;
  // 野生
  QComboBox* kind_;
  PlacePicker* place_;
  QComboBox* wildMethod_;
  QComboBox* lead_;
  QComboBox* syncNature_;
  QSpinBox* leadLevel_;
  QCheckBox* feebasTile_;
  QSpinBox* wildMin_;
  QSpinBox* wildMax_;
  // ID
  QSpinBox* idTid_;
  QSpinBox* idMin_;
  QSpinBox* idMax_;
  // 検索
  QComboBox* searchTarget_;
  FilterPanel* filter_;
  QSpinBox* maxFrame_;
  QCheckBox* wholeCycle_;
  // タマゴ
  QSpinBox* eggHeldMin_;
  QSpinBox* eggHeldMax_;
  QSpinBox* eggCalibration_;
  QSpinBox* eggRedrawMin_;
  QSpinBox* eggRedrawMax_;
  QComboBox* eggCompatibility_;
  QComboBox* eggEverstone_;
  QLineEdit* eggHeldSeed_;
  QLineEdit* eggPickupSeed_;
  QSpinBox* eggPickupMin_;
  QSpinBox* eggPickupMax_;
  QComboBox* eggMethod_;
  SpeciesPicker* eggSpecies_;
  QCheckBox* eggIncense_;
  QLabel* eggShown_;
  QSpinBox* eggParentA_[6];
  QSpinBox* eggParentB_[6];
  FilterPanel* eggFilter_;
  bool eggEmerald_ = true;     // of the rows shown: their frames for the timer
  int eggCalibrationRun_ = 0;
};

}  // namespace velmora
