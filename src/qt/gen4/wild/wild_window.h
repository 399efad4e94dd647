// 野生・固定シンボル: the wild and stationary encounters of Diamond to
// SoulSilver with a lead. The profile at the top gives the game and the IDs;
// the encounter and the filters serve two tabs: 生成 lists the advances of
// one seed, 検索 finds the initial seeds and advances of creatures in the
// filters' IV ranges. Both run on a worker with progress and 中止.
#pragma once

#include "qt/common/seed_hand_off.h"

#include "qt/common/tool_window.h"

#include "core/prng.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace velmora {

class EncounterPanel;
class FilterPanel;
class ProfileBar;
class ResultTable;
class SearchRunner;

class Wild4Window : public ToolWindow {
  Q_OBJECT
 public:
  explicit Wild4Window(QWidget* parent = nullptr);

  EncounterPanel* encounterPanel() const { return encounter_; }
  FilterPanel* filterPanel() const { return filter_; }
  ResultTable* generatorTable() const { return generator_.table; }
  ResultTable* searchTable() const { return searcher_.table; }
  SearchRunner* generatorRunner() const { return generator_.runner; }
  SearchRunner* searchRunner() const { return searcher_.runner; }
  ResultTable* slatherTable() const { return slather_.table; }
  SearchRunner* slatherRunner() const { return slather_.runner; }
  ResultTable* giftTable() const { return gift_.table; }
  SearchRunner* giftRunner() const { return gift_.runner; }
  ResultTable* giftSearchTable() const { return giftSearch_.table; }
  SearchRunner* giftSearchRunner() const { return giftSearch_.runner; }
  void generate();
  void search();
  void slather();
  void listGifts();
  void searchGifts();

 signals:
  // A row's initial seed, for シード→日時.
  void seedToTimes(const SeedHandOff& handOff);
  // A row's initial seed, for the main window's STEP-2 ("0x…").
  void seedToMain(const QString& hex);

 private:
  void makeGeneratorTab();
  void makeSearchTab();
  void makeHoneyTab();
  void makeGiftTabs();
  void showMunchlaxTrees();
  void addRowActions(ResultTable* table, bool withInitialSeed);

  EncounterPanel* encounter_;
  FilterPanel* filter_;
  RunTab generator_;
  RunTab searcher_;
  QLineEdit* seed_;
  QSpinBox* minAdvance_;
  QSpinBox* maxAdvance_;
  QSpinBox* searchMinAdvance_;
  QSpinBox* searchMaxAdvance_;
  QSpinBox* minDelay_;
  QSpinBox* maxDelay_;
  QLabel* hoursNote_;
  u32 generatedSeed_ = 0;  // the seed the generator's rows were made from
  // ミツの木 (slathering)
  RunTab slather_;
  QLabel* munchlax_;
  QLineEdit* slatherSeed_;
  QComboBox* slatherTree_;
  QComboBox* sameTree_;
  QSpinBox* slatherMin_;
  QSpinBox* slatherMax_;
  u32 slatheredSeed_ = 0;
  // ふしぎなおくりもの
  RunTab gift_, giftSearch_;
  QLineEdit* giftSeed_;
  QSpinBox* giftMin_;
  QSpinBox* giftMax_;
  QSpinBox* giftSearchMin_;
  QSpinBox* giftSearchMax_;
  QSpinBox* giftMinDelay_;
  QSpinBox* giftMaxDelay_;
  u32 giftSeedRun_ = 0;
};

}  // namespace velmora
