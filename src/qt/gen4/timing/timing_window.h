// 日時とシード: the timing of Diamond to SoulSilver. シード→日時 lists the
// dates, times and delays that give a wanted seed; 補正 the seeds around a
// target with their coin flips (Diamond, Pearl, Platinum) or their roamers
// and Elm's calls (HeartGold, SoulSilver); 個体値→シード IV ranges to current
// and initial seeds; トレーナーID a seed's IDs and the times that give an ID;
// ペラップ Chatot's cry at each advance; ステータス→個体値 the IVs stats allow;
// 徘徊 where HeartGold/SoulSilver's roamers go. A row of one tab feeds
// another; seeds reach the main window's STEP-2 through seedToMain, wired
// with the rest of the hand-offs in the main window.
#pragma once

#include <array>
#include <functional>
#include <utility>

#include "core/calendar.h"
#include "core/data/encounters.h"
#include "gen4/hgss_calls.h"
#include "qt/common/seed_hand_off.h"
#include "qt/common/tool_window.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QTimeEdit;

namespace velmora {

class RoamerBox;
class SpeciesPicker;

class Timing4Window : public ToolWindow {
  Q_OBJECT
 public:
  explicit Timing4Window(QWidget* parent = nullptr);

  // Where STEP-2のシードから reads the main window's seed (its text as typed).
  void setMainSeedSource(std::function<QString()> read) { mainSeed_ = std::move(read); }

  const RunTab& seedTimesTab() const { return seedTimes_; }
  const RunTab& calibrationTab() const { return calibration_; }
  const RunTab& ivTab() const { return ivSeeds_; }
  const RunTab& trainerIdTab() const { return ids_; }
  const RunTab& chatotTab() const { return chatot_; }
  const RunTab& statsTab() const { return stats_; }
  const RunTab& roamersTab() const { return roamers_; }

  // Hand-offs: each shows its tab and runs it at once.
  // A row's seed: its times searched, its advance noted, its own row marked.
  void showSeedTimes(const SeedHandOff& handOff);
  // A row's time and delay: the target, calculated with the fields as they are.
  void showCalibration(const ClockTime& time, qint64 delay);
  // A calibration row's seed with the roamers it was found with.
  void showRoamers(const QString& hex, const gen4::RoamerSettings& roamers);
  // IV ranges (window order HP … 素早) into 個体値→シード, shown, not run.
  void showIvRanges(const std::array<std::pair<int, int>, 6>& ranges);

  // What each tab's button does.
  void searchSeedTimes();
  void calibrate();
  void searchIvSeeds();
  void showTrainerIds();
  void findTrainerIds();
  void listChatot();
  void computeStats();
  void listRoamers();

 signals:
  // A row's seed, for the main window's STEP-2 ("0x…").
  void seedToMain(const QString& hex);
  // A calibration row's delay and second, as the value the player hit.
  void hitToTimer(qint64 delay, int second);

 private:
  void makeSeedTimesTab();
  void makeCalibrationTab();
  void makeIvTab();
  void makeTrainerIdTab();
  void makeChatotTab();
  void makeStatsTab();
  void makeRoamersTab();
  void wireHandOffs();
  // The profile's game: coin flips or calls, Chatot's calls, the 徘徊 tab.
  void showGame();
  void calibrateByCalls(const ClockTime& target);
  // 補正's labels, fields and columns for the game: coin flips or calls.
  void showCalibrationGame();
  // STEP-2のシードから: the main window's seed into a tab's field.
  QPushButton* fromMainSeedButton(QWidget* tab, QLineEdit* seed, std::function<void()> then = {});
  // STEP-2のシードへ on a table: the seed of the row the function reads.
  void addToMainAction(const RunTab& tab, std::function<QString(const RowFields&)> seed);
  bool byCalls() const;

  std::function<QString()> mainSeed_;
  data::Game game_ = data::Game::Diamond;

  // シード→日時
  RunTab seedTimes_;
  QLineEdit* seedTimesSeed_;
  QSpinBox* year_;
  QSpinBox* second_;
  QLabel* seedTimesNote_;
  qint64 handedAdvance_ = -1;  // the handed row's, noted under the search

  // 補正
  RunTab calibration_;
  QDateEdit* calibrationDate_;
  QTimeEdit* calibrationTime_;
  QSpinBox* calibrationDelay_;
  QSpinBox* secondRange_;
  QSpinBox* delayRange_;
  QLabel* countLabel_;
  QSpinBox* count_;
  QLabel* heardLabel_;
  QLineEdit* heard_;
  QLabel* roamerLabel_;
  RoamerBox* calibrationRoamers_;
  QLabel* legend_;
  QWidget* toRoamers_;
  gen4::RoamerSettings runRoamers_{};  // those the rows were found with

  // 個体値→シード
  RunTab ivSeeds_;
  QSpinBox* ivMin_[6];
  QSpinBox* ivMax_[6];
  QComboBox* ivNature_;
  QRadioButton* currentMode_;
  QRadioButton* initialMode_;
  QSpinBox* minAdvance_;
  QSpinBox* maxAdvance_;
  QSpinBox* minLow_;
  QSpinBox* maxLow_;

  // トレーナーID
  RunTab ids_;
  QLineEdit* idSeed_;
  QLabel* idsOfSeed_;
  QDateEdit* idDate_;
  QTimeEdit* idTime_;
  QSpinBox* minDelay_;
  QSpinBox* maxDelay_;
  QSpinBox* tid_;
  QSpinBox* sid_;

  // ペラップ
  RunTab chatot_;
  QLineEdit* chatotSeed_;
  QSpinBox* advances_;
  QLineEdit* bands_;

  // ステータス→個体値
  RunTab stats_;
  SpeciesPicker* species_;
  QSpinBox* base_[6];
  QSpinBox* effort_[6];
  QComboBox* statsNature_;
  QComboBox* hiddenPower_;
  QTableWidget* lines_;
  QPushButton* toIvTab_;
  std::array<std::pair<int, int>, 6> ranges_{};

  // 徘徊
  RunTab roamers_;
  QLineEdit* roamersSeed_;
  RoamerBox* roamerBox_;
};

}  // namespace velmora
