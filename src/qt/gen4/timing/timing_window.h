// The Diamond/Pearl timing window: from a wanted seed to the dates, times and
// delays that give it (シード→日時), calibration by coin flips around a
// target (補正), and IVs, exact or ranges, to current and initial seeds
// (個体値→シード). Laid out with Qt layouts; results in ResultTables; fields
// remembered between runs. It reaches the main window only to read and
// write ListSeed.
#pragma once

#include <QWidget>
#include <array>
#include <atomic>
#include <optional>
#include <thread>
#include <utility>

#include "core/data/encounters.h"
#include "gen4/hgss_calls.h"
#include "core/calendar.h"
#include "qt/common/fields.h"
#include "qt/common/search_runner.h"
#include "qt/common/tool_window.h"
#include "qt/common/seed_hand_off.h"
#include "core/prng.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSettings;
class QSpinBox;
class QTabWidget;
class QTimeEdit;

namespace velmora {

class Form;
class ResultTable;

class SeedTimesTab : public QWidget {
  Q_OBJECT
 public:
  explicit SeedTimesTab(Form& mainForm, QWidget* parent = nullptr);
  void setSeed(const QString& hex);
  // A row's seed: searched at once, its advance noted, its own row marked.
  void showSeed(const SeedHandOff& handOff);
  void run();
  void save(QSettings& s) const;
  void restore(QSettings& s);
  ResultTable* table() const { return table_; }

 signals:
  void calibrate(const ClockTime& time, qint64 delay);

 private:
  Form& mainForm_;
  QLineEdit* seed_;
  QSpinBox* year_;
  QSpinBox* second_;
  QLabel* note_;
  ResultTable* table_;
  qint64 advance_ = -1;  // the handed row's, noted under the search
};

class CalibrationTab : public QWidget {
  Q_OBJECT
 public:
  explicit CalibrationTab(Form& mainForm, QWidget* parent = nullptr);
  void setTarget(const ClockTime& time, qint64 delay);
  // A row's time and delay: the target, calculated at once with the fields as they are.
  void showTarget(const ClockTime& time, qint64 delay);
  // Diamond, Pearl, Platinum confirm by coin flips; HeartGold, SoulSilver by
  // the roamers and Elm's calls.
  void setGame(data::Game game);
  void run();
  void save(QSettings& s) const;
  void restore(QSettings& s);
  ResultTable* table() const { return table_; }
  SearchRunner* runner() const { return runner_; }
  void cancel() { runner_->cancel(); }

 signals:
  void seedChosen(const SeedHandOff& handOff);
  // A row's seed and the roamers it was found with, for 徘徊.
  void roamersWanted(const QString& hex, const gen4::RoamerSettings& roamers);
  // A row's delay and second, as the value the player hit.
  void hitChosen(qint64 delay, int second);

 private:
  bool byCalls() const;
  void runByCalls(const ClockTime& target);

  Form& mainForm_;
  data::Game game_ = data::Game::Diamond;
  QDateEdit* date_;
  QTimeEdit* time_;
  QSpinBox* delay_;
  QSpinBox* secondRange_;
  QSpinBox* delayRange_;
  QLabel* countLabel_;
  QSpinBox* flipCount_;
  QLabel* heardLabel_;
  QLineEdit* flips_;
  QLabel* roamerLabel_;
  class RoamerBox* roamers_;
  QLabel* legend_;
  ResultTable* table_;
  SearchRunner* runner_;
  QWidget* toRoamers_;
  gen4::RoamerSettings runRoamers_{};  // those the rows were found with
};

class IvSeedsTab : public QWidget {
  Q_OBJECT
 public:
  explicit IvSeedsTab(Form& mainForm, QWidget* parent = nullptr);
  void run();
  void cancel() { runner_->cancel(); }
  bool running() const { return runner_->running(); }
  SearchRunner* runner() const { return runner_; }
  void save(QSettings& s) const;
  void restore(QSettings& s);
  ResultTable* table() const { return table_; }
  // Fills the min/max fields (window order HP … 素早).
  void setRanges(const std::array<std::pair<int, int>, 6>& ranges);
  // A search stops after this many rows (a million unless a test says less).
  void setRowLimit(qint64 rows) { runner_->setRowLimit(rows); }

 signals:
  void seedChosen(const SeedHandOff& handOff);
  void finished();

 private:
  Form& mainForm_;
  QSpinBox* min_[6];
  QSpinBox* max_[6];
  QComboBox* nature_;
  QRadioButton* currentMode_;
  QRadioButton* initialMode_;
  QSpinBox* minAdvance_;
  QSpinBox* maxAdvance_;
  QSpinBox* minLow_;
  QSpinBox* maxLow_;
  ResultTable* table_;
  SearchRunner* runner_;
};

class TrainerIdTab : public QWidget {
  Q_OBJECT
 public:
  explicit TrainerIdTab(Form& mainForm, QWidget* parent = nullptr);
  void showIds();
  void find();
  void save(QSettings& s) const;
  void restore(QSettings& s);
  ResultTable* table() const { return table_; }
  SearchRunner* runner() const { return runner_; }
  void cancel() { runner_->cancel(); }

 signals:
  void calibrate(const ClockTime& time, qint64 delay);
  // A found row's IDs, to keep as a profile.
  void profileWanted(int tid, int sid);

 private:
  Form& mainForm_;
  QLineEdit* seed_;
  QLabel* ids_;
  QDateEdit* date_;
  QTimeEdit* time_;
  QSpinBox* minDelay_;
  QSpinBox* maxDelay_;
  QSpinBox* tid_;
  QSpinBox* sid_;
  ResultTable* table_;
  SearchRunner* runner_;
};

class ChatotTab : public QWidget {
  Q_OBJECT
 public:
  explicit ChatotTab(Form& mainForm, QWidget* parent = nullptr);
  // HeartGold/SoulSilver: each advance also shows Elm's call.
  void setGame(data::Game game) { game_ = game; }
  void run();
  void save(QSettings& s) const;
  void restore(QSettings& s);
  ResultTable* table() const { return table_; }
  SearchRunner* runner() const { return runner_; }
  void cancel() { runner_->cancel(); }

 private:
  Form& mainForm_;
  data::Game game_ = data::Game::Diamond;
  QLineEdit* seed_;
  QSpinBox* advances_;
  QLineEdit* heard_;
  ResultTable* table_;
  SearchRunner* runner_;
};

// 徘徊: where HeartGold/SoulSilver's roamers go from a seed, and the calls after them.
class RoamersTab : public QWidget {
  Q_OBJECT
 public:
  explicit RoamersTab(QWidget* parent = nullptr);
  void setGame(data::Game game);
  void setSeed(const QString& hex);
  // A calibration row's seed with the roamers it was found with: shown at once.
  void showSeed(const QString& hex, const gen4::RoamerSettings& roamers);
  void run();
  void save(QSettings& s) const;
  void restore(QSettings& s);
  ResultTable* table() const { return table_; }

 private:
  data::Game game_ = data::Game::HeartGold;
  QLineEdit* seed_;
  class RoamerBox* roamers_;
  ResultTable* table_;
};

class StatsTab : public QWidget {
  Q_OBJECT
 public:
  explicit StatsTab(QWidget* parent = nullptr);
  void run();
  class SpeciesPicker* speciesPicker() const { return species_; }
  void save(QSettings& s) const;
  void restore(QSettings& s);
  ResultTable* table() const { return table_; }

 signals:
  // The ranges found, for the 個体値→シード tab (window order HP … 素早).
  void rangesChosen(const std::array<std::pair<int, int>, 6>& ranges);

 private:
  class SpeciesPicker* species_;
  QSpinBox* base_[6];
  QSpinBox* effort_[6];
  QComboBox* nature_;
  QComboBox* hiddenPower_;
  class QTableWidget* lines_;
  QPushButton* toIvTab_;
  ResultTable* table_;
  std::array<std::pair<int, int>, 6> ranges_{};
};

class DpWindow : public ToolWindow {
  Q_OBJECT
 public:
  explicit DpWindow(Form& mainForm, QWidget* parent = nullptr);
  ~DpWindow() override;

  SeedTimesTab* seedTab() const { return seedTab_; }
  CalibrationTab* calibrationTab() const { return calibrationTab_; }
  IvSeedsTab* ivTab() const { return ivTab_; }
  TrainerIdTab* trainerIdTab() const { return trainerIdTab_; }
  ChatotTab* chatotTab() const { return chatotTab_; }
  RoamersTab* roamersTab() const { return roamersTab_; }
  StatsTab* statsTab() const { return statsTab_; }

 private:
  SeedTimesTab* seedTab_;
  CalibrationTab* calibrationTab_;
  IvSeedsTab* ivTab_;
  TrainerIdTab* trainerIdTab_;
  ChatotTab* chatotTab_;
  RoamersTab* roamersTab_;
  StatsTab* statsTab_;
};

}  // namespace velmora
