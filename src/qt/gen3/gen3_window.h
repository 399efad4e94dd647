// 第3世代 (GBA): Ruby, Sapphire, Emerald, FireRed and LeafGreen. The profile
// gives the game and the IDs; the initial seed is Emerald's 0, Ruby and
// Sapphire's clock or dry battery, or FireRed/LeafGreen seeds typed in. Tabs:
// フレーム (a state's frame after the initial seed, or the 16-bit seeds that
// reach it), 固定シンボル (Methods 1, 2, 4), 野生 (H-1, H-2, H-4 with a place
// and a lead), ID, and 検索 (IVs back to frames, never walking them).
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "gen3/wild.h"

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

class GbaWindow : public QWidget {
  Q_OBJECT
 public:
  explicit GbaWindow(QWidget* parent = nullptr);
  ~GbaWindow() override;

  ProfileBar* profileBar() const { return profile_; }
  QTabWidget* tabs() const { return tabs_; }
  ResultTable* frameTable() const { return frameTable_; }
  ResultTable* stationaryTable() const { return stationaryTable_; }
  ResultTable* wildTable() const { return wildTable_; }
  ResultTable* idTable() const { return idTable_; }
  ResultTable* searchTable() const { return searchTable_; }
  SearchRunner* stationaryRunner() const { return stationaryRunner_; }
  SearchRunner* wildRunner() const { return wildRunner_; }
  SearchRunner* searchRunner() const { return searchRunner_; }
  SearchRunner* idRunner() const { return idRunner_; }
  SearchRunner* frameRunner() const { return frameRunner_; }
  // The initial seeds the fields give, or nothing with the field marked.
  std::optional<std::vector<u32>> initialSeeds();
  void showFrames();
  void listIds();

 protected:
  void closeEvent(class QCloseEvent* event) override;

 private:
  QWidget* makeInitialRow();
  QWidget* makeFrameTab();
  QWidget* makeStationaryTab();
  QWidget* makeWildTab();
  QWidget* makeIdTab();
  QWidget* makeSearchTab();
  std::optional<data::Game> game();
  std::optional<gen3::Encounter> stationaryEncounter();
  std::optional<gen3::Encounter> wildEncounter();
  gen3::Lead lead() const;
  void refreshGame();
  void showInitialSeeds();
  void generate(bool wild);
  void search();
  void keepFields() const;

  ProfileBar* profile_;
  QComboBox* initialMode_;
  QDateEdit* clockDate_;
  QTimeEdit* clockTime_;
  QLineEdit* typedSeeds_;
  QLabel* initialShown_;
  QTabWidget* tabs_;
  // フレーム
  QComboBox* targetKind_;  // a state, or a stationary creature's PID
  QLineEdit* target_;
  QCheckBox* origins_;
  QSpinBox* originLimit_;
  ResultTable* frameTable_;
  SearchRunner* frameRunner_;
  // 固定シンボル
  SpeciesPicker* species_;
  QComboBox* stationaryMethod_;
  QSpinBox* stationaryMin_;
  QSpinBox* stationaryMax_;
  ResultTable* stationaryTable_;
  SearchRunner* stationaryRunner_;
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
  ResultTable* wildTable_;
  SearchRunner* wildRunner_;
  // ID
  QSpinBox* idTid_;
  QSpinBox* idMin_;
  QSpinBox* idMax_;
  ResultTable* idTable_;
  SearchRunner* idRunner_;
  // 検索
  QComboBox* searchTarget_;
  FilterPanel* filter_;
  QSpinBox* maxFrame_;
  QCheckBox* wholeCycle_;
  ResultTable* searchTable_;
  SearchRunner* searchRunner_;
};

}  // namespace velmora
