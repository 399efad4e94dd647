// タイマー: the timer that hits the second, the delay or the frame a result
// row asks for. Generation 4 (two phases from the target delay and second
// and the calibrated delay and second), Generation 3 (pre-timer and target
// frame, or a target set while running) and a custom list of phases. The
// cues come on the monotonic clock's deadlines from a worker thread; Space
// starts and stops (on press), F6 applies what was hit and rebuilds the
// phases at once, F5 resets. Settings and calibrations are kept; the hit
// fields are not.
#pragma once

#include <QHash>
#include <QWidget>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include "timer/phase_runner.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTimer;

namespace velmora {

class CuePlayer;

class TimerWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TimerWindow(QWidget* parent = nullptr);
  ~TimerWindow() override;

  // From a result row: Generation 4's target delay and second, or Generation 3's frame.
  void setGen4Target(qint64 delay, int second);
  void setGen3Target(qint64 frame);
  // From a calibration row: the delay and second the player hit, applied with F6.
  void setGen4Hit(qint64 delay, int second);
  // The phases the fields give now (nothing with a field marked).
  std::optional<std::vector<timer::Phase>> phases();
  void startOrStop();
  void update();
  void reset();
  bool running() const { return worker_.joinable(); }
  QLabel* status() const { return status_; }
  QLabel* note() const { return note_; }

 signals:
  void finished();

 protected:
  void closeEvent(class QCloseEvent* event) override;

 private:
  void makeModeRow();
  QWidget* makeGen4Page();
  QWidget* makeGen3Page();
  QWidget* makeCustomPage();
  void makeDisplay();
  void layOut();
  void wire();
  double fps() const;
  // Marks the field that makes the phases impossible, with the reason;
  // false then. Clears the last such mark otherwise.
  bool phasesRun(const std::optional<timer::PhaseProblem>& problem);
  void showPlan();
  void tick();
  void stop();
  void runCues(std::vector<timer::Cue> cues);
 public:
  // Generation 3's variable target: set while the open phase runs.
  void setTargetWhileRunning();

 private:
  void keepFields() const;

  QComboBox* mode_;
  QComboBox* console_;
  QDoubleSpinBox* customFps_;
  QStackedWidget* pages_;
  // 第4世代
  QSpinBox* delay_;
  QSpinBox* second_;
  QSpinBox* calibratedDelay_;
  QSpinBox* calibratedSecond_;
  QSpinBox* minimum_;
  QSpinBox* delayHit_;
  QSpinBox* secondHit_;
  // 第3世代
  QSpinBox* preTimer_;
  QSpinBox* frame_;
  QDoubleSpinBox* calibration_;
  QCheckBox* variable_;
  QSpinBox* frameHit_;
  QPushButton* setTarget_;
  // カスタム
  QLineEdit* customPhases_;
  // 表示
  QLabel* countdown_;
  QLabel* status_;
  QLabel* note_;
  QProgressBar* progress_;
  QPushButton* start_;
  QPushButton* update_;
  QPushButton* reset_;
  QComboBox* cueKind_;
  QSlider* volume_;
  CuePlayer* player_;
  QTimer* display_;
  std::vector<timer::Phase> running_;
  timer::Clock::time_point startedAt_;
  std::thread worker_;
  std::atomic<bool> stop_ = false;
  QWidget* planMark_ = nullptr;  // the field phasesRun marked
  QHash<int, QString> consoleOfMode_;  // the console id each mode last had
};

}  // namespace velmora
