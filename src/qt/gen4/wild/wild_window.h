// 野生・固定シンボル: the wild and stationary encounters of Diamond to
// SoulSilver with a lead. The profile at the top gives the game and the IDs;
// the encounter and the filters serve two tabs: 生成 lists the advances of
// one seed, 検索 finds the initial seeds and advances of creatures in the
// filters' IV ranges. Both run on a worker with progress and 中止.
#pragma once

#include <QWidget>

#include "core/prng.h"

class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace velmora {

class EncounterPanel;
class FilterPanel;
class Form;
class ProfileBar;
class ResultTable;
class SearchRunner;

class Wild4Window : public QWidget {
  Q_OBJECT
 public:
  explicit Wild4Window(Form& mainForm, QWidget* parent = nullptr);
  ~Wild4Window() override;

  ProfileBar* profileBar() const { return profile_; }
  EncounterPanel* encounterPanel() const { return encounter_; }
  FilterPanel* filterPanel() const { return filter_; }
  QTabWidget* tabs() const { return tabs_; }
  ResultTable* generatorTable() const { return generated_; }
  ResultTable* searchTable() const { return found_; }
  SearchRunner* generatorRunner() const { return generator_; }
  SearchRunner* searchRunner() const { return searcher_; }
  void generate();
  void search();

 signals:
  // A row's initial seed, for シード→日時.
  void seedToTimes(const QString& hex);

 protected:
  void closeEvent(class QCloseEvent* event) override;

 private:
  QWidget* makeGeneratorTab();
  QWidget* makeSearchTab();
  void addRowActions(ResultTable* table, bool withInitialSeed);
  void keepFields() const;

  Form& mainForm_;
  ProfileBar* profile_;
  EncounterPanel* encounter_;
  FilterPanel* filter_;
  QTabWidget* tabs_;
  QLineEdit* seed_;
  QSpinBox* minAdvance_;
  QSpinBox* maxAdvance_;
  QSpinBox* searchMinAdvance_;
  QSpinBox* searchMaxAdvance_;
  QSpinBox* minDelay_;
  QSpinBox* maxDelay_;
  ResultTable* generated_;
  ResultTable* found_;
  SearchRunner* generator_;
  SearchRunner* searcher_;
  u32 generatedSeed_ = 0;  // the seed the generator's rows were made from
};

}  // namespace velmora
