/*
 * Runs a countdown of phases, with cues, from the fields of three modes. A changed field calls
 * showPlan(), which asks phases() for the lengths and shows them, or the reason there are none.
 * startOrStop() copies the phases into running_, takes the start instant and hands the cue list to
 * a worker thread, while a display timer calls tick() to redraw from the same instant. The worker
 * touches no widget; it queues its cues to the GUI thread. running() means the worker is still
 * joinable, so a run lasts until stop() joins it, and no new worker may start before that.
 */
#include "qt/timer/timer_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include "qt/common/fields.h"
#include "qt/timer/cue_player.h"

namespace velmora {
namespace {

using timer::Console;
using timer::Phase;

const QString kGroup = QStringLiteral("timer");
// The consoles by the ids the settings keep (those of velmora-cli's --console).
constexpr std::pair<const char*, Console> kConsoles[] = {{"gba", Console::Gba}, {"nds-slot2", Console::NdsSlot2},
                                                         {"nds", Console::Nds},  {"dsi", Console::Dsi},
                                                         {"3ds", Console::ThreeDs}, {"custom", Console::Custom}};

Console consoleOf(const QComboBox* combo) {
  for (const auto& [id, console] : kConsoles)
    if (comboId(combo) == QLatin1String(id)) return console;
  return Console::Nds;
}

// A hit field is blank at 0 and never kept.
QSpinBox* hitField(QWidget* parent, const char* name, int max) {
  QSpinBox* s = makeSpin(parent, name, 0, max, 0);
  s->setSpecialValueText(QObject::tr("（なし）"));
  s->setProperty(kNotKept, true);
  return s;
}

QString secondsText(std::int64_t ms) { return QString::number(static_cast<double>(ms) / 1000.0, 'f', 3); }

}  // namespace

TimerWindow::TimerWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("TimerWindow");
  setWindowTitle(tr("タイマー"));
  makeModeRow();
  // The pages stand in the order of the mode's items.
  pages_ = new QStackedWidget(this);
  pages_->addWidget(makeGen4Page());
  pages_->addWidget(makeGen3Page());
  pages_->addWidget(makeCustomPage());
  makeDisplay();
  layOut();
  wire();
  QSettings s = settingsFile();
  restoreFields(s, kGroup, this);
  // These lines push the restored values by hand: a control restored to the value it already has
  // emits no change signal. With the volume left at 80, the player would otherwise never be told.
  pages_->setCurrentIndex(mode_->currentIndex());
  player_->setKind(static_cast<CuePlayer::Kind>(cueKind_->currentIndex()));
  player_->setVolume(volume_->value() / 100.0);
  if (!player_->hasSound()) note_->setText(player_->noSoundReason());
  showPlan();
  resize(560, 560);
}

void TimerWindow::makeModeRow() {
  // The mode's items stand in the order of the pages below.
  mode_ = makeCombo(this, "mode", {{"gen4", tr("第4世代（遅延）")}, {"gen3", tr("第3世代（フレーム）")}, {"custom", tr("カスタム")}});
  console_ = makeCombo(this, "console", {{"gba", tr("GBA")}, {"nds-slot2", tr("DS（GBAスロット）")}, {"nds", tr("DS")},
                                         {"dsi", tr("DSi")}, {"3ds", tr("3DS")}, {"custom", tr("カスタム")}});
  console_->setCurrentIndex(console_->findData(QStringLiteral("nds")));
  customFps_ = new QDoubleSpinBox(this);
  customFps_->setObjectName("customFps");
  customFps_->setRange(1, 1000);
  customFps_->setDecimals(4);
  customFps_->setValue(60);
}

QWidget* TimerWindow::makeGen4Page() {
  auto* gen4 = new QWidget;
  delay_ = makeSpin(gen4, "targetDelay", 0, 10000000, 600);
  second_ = makeSpin(gen4, "targetSecond", 0, 59, 50);
  calibratedDelay_ = makeSpin(gen4, "calibratedDelay", -1000000, 1000000, 500);
  calibratedSecond_ = makeSpin(gen4, "calibratedSecond", 0, 59, 14);
  minimum_ = makeSpin(gen4, "minimumSeconds", 0, 120, 14);
  delayHit_ = hitField(gen4, "delayHit", 10000000);
  // 0 is a real second, so none is -1 here and hitField(), whose range starts at 0, does not fit.
  secondHit_ = makeSpin(gen4, "secondHit", -1, 59, -1);
  secondHit_->setSpecialValueText(tr("（なし）"));
  secondHit_->setProperty(kNotKept, true);
  auto* g4 = new QFormLayout(gen4);
  g4->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  g4->addRow(tr("目標の遅延"), delay_);
  g4->addRow(tr("目標の秒"), second_);
  g4->addRow(tr("補正した遅延"), calibratedDelay_);
  g4->addRow(tr("補正した秒"), calibratedSecond_);
  g4->addRow(tr("最短の長さ（秒）"), minimum_);
  g4->addRow(tr("当たった遅延"), delayHit_);
  g4->addRow(tr("当たった秒"), secondHit_);
  return gen4;
}

QWidget* TimerWindow::makeGen3Page() {
  auto* gen3 = new QWidget;
  preTimer_ = makeSpin(gen3, "preTimer", 0, 600000, 5000);
  frame_ = makeSpin(gen3, "targetFrame", 0, 2000000000, 1000);
  calibration_ = new QDoubleSpinBox(gen3);
  calibration_->setObjectName("calibrationMs");
  calibration_->setRange(-1e9, 1e9);
  calibration_->setDecimals(0);
  variable_ = new QCheckBox(tr("目標フレームを走らせながら決める"), gen3);
  variable_->setObjectName("variableTarget");
  frameHit_ = hitField(gen3, "frameHit", 2000000000);
  setTarget_ = new QPushButton(tr("目標フレームを決める"), gen3);
  setTarget_->setObjectName("setTargetFrame");
  setTarget_->setEnabled(false);
  auto* g3 = new QFormLayout(gen3);
  g3->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  g3->addRow(tr("プレタイマー（ms）"), preTimer_);
  g3->addRow(tr("目標フレーム"), frame_);
  g3->addRow(tr("補正（ms）"), calibration_);
  g3->addRow(QString(), variable_);
  g3->addRow(QString(), setTarget_);
  g3->addRow(tr("当たったフレーム"), frameHit_);
  return gen3;
}

QWidget* TimerWindow::makeCustomPage() {
  auto* custom = new QWidget;
  customPhases_ = new QLineEdit(custom);
  customPhases_->setObjectName("customPhases");
  customPhases_->setPlaceholderText(tr("例: 5000, 1000f（ms、fを付けるとフレーム）"));
  auto* c3 = new QFormLayout(custom);
  customPhases_->setMinimumWidth(320);
  c3->addRow(tr("フェーズ"), customPhases_);
  return custom;
}

// The countdown, the bar and the buttons under the pages.
void TimerWindow::makeDisplay() {
  countdown_ = new QLabel(QStringLiteral("0.000"), this);
  countdown_->setObjectName("countdown");
  QFont big = countdown_->font();
  big.setPointSize(36);
  countdown_->setFont(big);
  countdown_->setAlignment(Qt::AlignCenter);
  countdown_->setAutoFillBackground(true);
  status_ = new QLabel(this);
  status_->setObjectName("status");
  note_ = new QLabel(this);
  note_->setWordWrap(true);
  progress_ = new QProgressBar(this);
  progress_->setRange(0, 1000);
  progress_->setTextVisible(false);
  start_ = new QPushButton(tr("開始 (Space)"), this);
  start_->setObjectName("start");
  update_ = new QPushButton(tr("更新 (F6)"), this);
  reset_ = new QPushButton(tr("リセット (F5)"), this);
  // Without focus these buttons take no key presses, so Space cannot also press the one clicked
  // last, and a click leaves the focus in the field being edited.
  for (QPushButton* b : {start_, update_, reset_}) b->setFocusPolicy(Qt::NoFocus);
  // In the order of CuePlayer::Kind.
  cueKind_ = makeCombo(this, "cueKind", {{"beep", tr("音")}, {"flash", tr("点滅")}, {"both", tr("音と点滅")}});
  cueKind_->setCurrentIndex(2);
  volume_ = new QSlider(Qt::Horizontal, this);
  volume_->setObjectName("volume");
  volume_->setRange(0, 100);
  volume_->setValue(80);
  player_ = new CuePlayer(countdown_, this);
}

void TimerWindow::layOut() {
  auto* help = new QLabel(tr("「分前」は実際に走らせるフェーズから計算します。第4世代で秒がずれたときは補正では直りません："
                             "時計を決定する瞬間と開始を同時に押せていないか、時計の分がずれています。遅延だけを入れて更新してください。"),
                          this);
  help->setWordWrap(true);

  auto* top = new QHBoxLayout;
  top->addWidget(mode_);
  top->addWidget(new QLabel(tr("本体"), this));
  top->addWidget(console_);
  top->addWidget(customFps_);
  top->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(start_);
  buttons->addWidget(update_);
  buttons->addWidget(reset_);
  buttons->addStretch(1);
  buttons->addWidget(new QLabel(tr("知らせ方"), this));
  buttons->addWidget(cueKind_);
  buttons->addWidget(new QLabel(tr("音量"), this));
  buttons->addWidget(volume_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(pages_);
  layout->addWidget(countdown_);
  layout->addWidget(progress_);
  layout->addWidget(status_);
  layout->addLayout(buttons);
  layout->addWidget(note_);
  layout->addWidget(help);
}

// The buttons and their keys, and the plan shown again as a field changes.
void TimerWindow::wire() {
  display_ = new QTimer(this);
  // About 30 redraws a second. The interval sets only how smooth the display is; the cues are
  // timed by the worker.
  display_->setInterval(33);
  connect(display_, &QTimer::timeout, this, [this] { tick(); });
  connect(start_, &QPushButton::clicked, this, [this] { startOrStop(); });
  connect(update_, &QPushButton::clicked, this, [this] { update(); });
  connect(setTarget_, &QPushButton::clicked, this, [this] { setTargetWhileRunning(); });
  connect(reset_, &QPushButton::clicked, this, [this] { reset(); });
  // Shortcuts act on the key's press.
  new QShortcut(QKeySequence(Qt::Key_Space), this, [this] { startOrStop(); });
  new QShortcut(QKeySequence(Qt::Key_F6), this, [this] { update(); });
  new QShortcut(QKeySequence(Qt::Key_F5), this, [this] { reset(); });
  // Slots run in the order of their connection: the page turns first, then the console follows the
  // mode, and the showPlan() connected further down sees both settled.
  connect(mode_, &QComboBox::currentIndexChanged, pages_, &QStackedWidget::setCurrentIndex);
  // Each mode keeps its console: the GBA's frames are not a DS's.
  connect(mode_, &QComboBox::currentIndexChanged, this, [this](int mode) {
    const QString kept = consoleOfMode_.value(mode, mode == 1 ? QStringLiteral("gba") : QStringLiteral("nds"));
    console_->setCurrentIndex(console_->findData(kept));
  });
  // When a mode change leads here, mode_ already has its new index, so the console is kept under
  // the mode it was chosen for.
  connect(console_, &QComboBox::currentIndexChanged, this,
          [this] { consoleOfMode_[mode_->currentIndex()] = comboId(console_); });
  connect(cueKind_, &QComboBox::currentIndexChanged, this,
          [this](int k) { player_->setKind(static_cast<CuePlayer::Kind>(k)); });
  connect(volume_, &QSlider::valueChanged, this, [this](int v) { player_->setVolume(v / 100.0); });
  for (QSpinBox* s : {delay_, second_, calibratedDelay_, calibratedSecond_, minimum_, preTimer_, frame_})
    connect(s, &QSpinBox::valueChanged, this, [this] { showPlan(); });
  for (QComboBox* c : {mode_, console_}) connect(c, &QComboBox::currentIndexChanged, this, [this] { showPlan(); });
  connect(customPhases_, &QLineEdit::textChanged, this, [this] { showPlan(); });
  connect(calibration_, &QDoubleSpinBox::valueChanged, this, [this] { showPlan(); });
}

TimerWindow::~TimerWindow() {
  // The worker uses this object's members, and destroying a joinable std::thread ends the program,
  // so it is joined before the members go.
  stop();
  keepFields();
}

void TimerWindow::keepFields() const {
  QSettings s = settingsFile();
  saveFields(s, kGroup, this);
}

void TimerWindow::closeEvent(QCloseEvent* event) {
  // By default a closed widget is only hidden, so the run has to end here, and the fields are kept
  // without waiting for the destructor.
  stop();
  keepFields();
  event->accept();
}

double TimerWindow::fps() const {
  return timer::framesPerSecond(consoleOf(console_), customFps_->value());
}

std::optional<std::vector<Phase>> TimerWindow::phases() {
  switch (mode_->currentIndex()) {
    case 0: {
      timer::Gen4Timer t;
      t.targetDelay = delay_->value();
      t.targetSecond = second_->value();
      t.calibratedDelay = calibratedDelay_->value();
      t.calibratedSecond = calibratedSecond_->value();
      t.fps = fps();
      t.minimumMs = minimum_->value() * 1000;
      if (!phasesRun(timer::gen4Problem(t))) return std::nullopt;
      return timer::gen4Phases(t);
    }
    case 1: {
      const timer::Gen3Timer t{preTimer_->value(), frame_->value(), calibration_->value(), fps()};
      // A target set while running leaves only the pre-timer to check.
      if (!phasesRun(variable_->isChecked() ? timer::phasesProblem({t.preTimerMs}, timer::TimerField::PreTimer)
                                            : timer::gen3Problem(t)))
        return std::nullopt;
      return timer::gen3Phases(t);
    }
    default: {
      std::vector<timer::CustomPhase> list;
      // Text such as 5000, 1000f gives 5000 ms and then 1000 frames. Empty parts are skipped, so a
      // trailing comma does no harm, but a part of spaces only is trimmed to nothing and fails the
      // number test below.
      for (QString part : customPhases_->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        part = part.trimmed();
        timer::CustomPhase p;
        if (part.endsWith(QLatin1Char('f'))) {
          p.unit = timer::CustomPhase::Unit::Frames;
          part.chop(1);
        }
        bool ok = false;
        p.target = part.toLongLong(&ok);
        if (!ok || p.target < 0) {
          markField(customPhases_, tr("ミリ秒の数（フレームなら末尾に f）をカンマで区切ってください"));
          return std::nullopt;
        }
        list.push_back(p);
      }
      // An empty text clears the mark. This has to come before phasesRun(), which may mark the
      // same field for a phase of impossible length.
      markField(customPhases_, list.empty() ? tr("フェーズを入力してください") : QString());
      // An empty list stops here because showPlan() and startOrStop() take the front or back of
      // the phases without a check.
      if (list.empty()) return std::nullopt;
      const auto phases = timer::customPhases(list, fps());
      if (!phasesRun(timer::phasesProblem(phases, timer::TimerField::CustomPhases))) return std::nullopt;
      return phases;
    }
  }
}

bool TimerWindow::phasesRun(const std::optional<timer::PhaseProblem>& problem) {
  if (planMark_) markField(planMark_, {});
  planMark_ = nullptr;
  if (!problem) return true;
  using timer::TimerField;
  switch (problem->field) {
    case TimerField::TargetDelay: planMark_ = delay_; break;
    case TimerField::TargetSecond: planMark_ = second_; break;
    case TimerField::MinimumLength: planMark_ = minimum_; break;
    case TimerField::PreTimer: planMark_ = preTimer_; break;
    case TimerField::TargetFrame: planMark_ = frame_; break;
    case TimerField::Calibration: planMark_ = calibration_; break;
    case TimerField::CustomPhases: planMark_ = customPhases_; break;
  }
  const int phase = problem->phase + 1;
  QString why;
  if (problem->kind == timer::PhaseProblem::Kind::TooLong) {
    why = tr("フェーズ%1が1時間を超えます。値を確かめてください").arg(phase);
  } else if (problem->field == TimerField::TargetDelay && problem->least) {
    why = tr("この補正では目標の遅延を %1 以上にしてください（フェーズ%2が負になります）").arg(*problem->least).arg(phase);
  } else if (problem->field == TimerField::TargetSecond && problem->least) {
    why = tr("この遅延では目標の秒を %1 以上にしてください（フェーズ%2が負になります）").arg(*problem->least).arg(phase);
  } else if (problem->field == TimerField::Calibration && problem->least) {
    why = tr("この目標フレームでは補正を %1 ms 以上にしてください（フェーズ%2が負になります）").arg(*problem->least).arg(phase);
  } else if (problem->field == TimerField::MinimumLength) {
    why = tr("遅延が目標の秒より長くなります。最短の長さを設定してください（既定は14秒）");
  } else {
    why = tr("フェーズ%1が負になります").arg(phase);
  }
  markField(planMark_, why);
  return false;
}

// The plan before a run: the phases and the minutes before, from the phases that will run.
void TimerWindow::showPlan() {
  // During a run tick() owns the countdown and the status. A phase field edited meanwhile counts
  // only from the next start, or from setTargetWhileRunning() for the variable target.
  if (running()) return;
  customFps_->setVisible(consoleOf(console_) == Console::Custom);
  const auto p = phases();
  start_->setEnabled(p.has_value());
  // planMark_ is looked at first, then the custom field as well, because phases() marks a text it
  // cannot parse without setting planMark_.
  if (!p) {
    // What keeps the timer from starting, where the phases would show.
    for (QWidget* field : {static_cast<QWidget*>(planMark_), static_cast<QWidget*>(customPhases_)})
      if (field && !fieldProblem(field).isEmpty()) {
        status_->setText(fieldProblem(field));
        break;
      }
    countdown_->setText(QStringLiteral("—"));
    return;
  }
  QStringList lengths;
  for (const Phase& phase : *p) lengths << (phase ? secondsText(*phase) : QStringLiteral("∞"));
  QString text = tr("フェーズ: %1 秒").arg(lengths.join(QStringLiteral(" / ")));
  if (mode_->currentIndex() == 0) text += tr("　分前: %1").arg(timer::minutesBefore(*p));
  status_->setText(text);
  countdown_->setText(p->front() ? secondsText(*p->front()) : QStringLiteral("∞"));
}

void TimerWindow::startOrStop() {
  if (running()) {
    stop();
    showPlan();
    return;
  }
  auto p = phases();
  // Space reaches this even while the start button is disabled, so the phases are tested again.
  if (!p) return;
  // The target is not known yet, so the frame and the calibration go in as 0 and the last phase is
  // left open; setTargetWhileRunning() fills it in later.
  if (mode_->currentIndex() == 1 && variable_->isChecked()) p = timer::gen3Phases({preTimer_->value(), 0, 0, fps()}, true);
  running_ = *p;
  // Set before the worker starts, which reads it with no lock, and left alone until the next run.
  // Cues and ticks are both measured from it, so a late tick does not shift the ones after it.
  startedAt_ = timer::Clock::now();
  runCues(timer::schedule(running_));
  start_->setText(tr("停止 (Space)"));
  setTarget_->setEnabled(!running_.back().has_value());
  display_->start();
}

// The cues on a worker, against the run's Start instant.
void TimerWindow::runCues(std::vector<timer::Cue> cues) {
  // Lowered before the thread starts, or the new worker would find it still raised from the last
  // stop(). The old worker must have been joined: assigning to a joinable std::thread ends the
  // program.
  stop_ = false;
  worker_ = std::thread([this, cues = std::move(cues)] {
    timer::runCues(cues, startedAt_, [this](const timer::Cue&, timer::Clock::duration) {
      // This callback runs on the worker, and widgets may be used only on the GUI thread, so the
      // cue is queued to the player's thread.
      QMetaObject::invokeMethod(player_, [this] { player_->cue(); }, Qt::QueuedConnection);
    }, stop_);
  });
}

// The variable target: the open phase becomes the target frame's length from
// its own start (already past: it ends now), and its cues are rebuilt.
void TimerWindow::setTargetWhileRunning() {
  if (!running() || running_.empty() || running_.back().has_value()) return;
  const timer::Gen3Timer t{preTimer_->value(), frame_->value(), calibration_->value(), fps()};
  // Only the last phase is replaced; the pre-timer keeps the length it started with, even if its
  // field has been edited since.
  running_.back() = timer::gen3Phases(t).back();
  stop_ = true;
  worker_.join();
  // The start instant stays, so the elapsed time still counts from the first phase. At 7200 ms a
  // cue at 5000 is left out, not sounded again, and one at 9000 goes to the new worker.
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(timer::Clock::now() - startedAt_).count();
  std::vector<timer::Cue> left;
  for (const timer::Cue& c : timer::schedule(running_))
    if (c.atMs >= elapsed) left.push_back(c);
  runCues(std::move(left));
  setTarget_->setEnabled(false);
}

void TimerWindow::stop() {
  // Works with no run on as well, as when the destructor or closeEvent() calls it. The flag goes
  // up before the join so that the worker can leave early; the other way round the join would wait
  // for the rest of the cues. After the join running() is false.
  stop_ = true;
  if (worker_.joinable()) worker_.join();
  display_->stop();
  progress_->setValue(0);  // a stopped or finished run leaves no fill behind
  setTarget_->setEnabled(false);
  start_->setText(tr("開始 (Space)"));
}

void TimerWindow::tick() {
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(timer::Clock::now() - startedAt_).count();
  const timer::RunStatus s = timer::statusAt(running_, elapsed);
  if (s.finished) {
    // finished() is emitted last, when running() is already false, so its slots see a window at
    // rest.
    stop();
    countdown_->setText(QStringLiteral("0.000"));
    emit finished();
    return;
  }
  const Phase& phase = running_[static_cast<std::size_t>(s.phase)];
  // An open phase has nothing remaining to count down, so its elapsed time counts up instead.
  countdown_->setText(s.remainingMs ? secondsText(*s.remainingMs) : secondsText(s.elapsedInPhaseMs));
  // Whole thousandths: 3500 ms into a phase of 14000 ms gives 250. Open phases and phases of 0 ms
  // show an empty bar, which also keeps 0 out of the division.
  progress_->setValue(phase && *phase > 0 ? static_cast<int>(1000 * s.elapsedInPhaseMs / *phase) : 0);
  const std::size_t next = static_cast<std::size_t>(s.phase) + 1;
  QString text = tr("フェーズ %1 / %2").arg(s.phase + 1).arg(running_.size());
  if (next < running_.size()) text += tr("　次: %1 秒").arg(running_[next] ? secondsText(*running_[next]) : QStringLiteral("∞"));
  if (mode_->currentIndex() == 0) text += tr("　分前: %1").arg(timer::minutesBefore(running_));
  status_->setText(text);
}

void TimerWindow::update() {
  if (mode_->currentIndex() == 0) {
    note_->clear();
    // A wrong second only brings up a note and leaves the calibrated second alone; a delay given
    // with it is still applied below. A blank second, -1, is not compared.
    if (secondHit_->value() >= 0 && secondHit_->value() != second_->value())
      note_->setText(tr("秒がずれたのは補正では直りません。時計を決定する瞬間と開始を同時に押し、"
                        "「分前」の分に時計を合わせてください。補正は遅延だけで更新します。"));
    if (delayHit_->value() > 0) {
      timer::Gen4Timer t;
      t.targetDelay = delay_->value();
      t.calibratedDelay = calibratedDelay_->value();
      t.fps = fps();
      t.targetSecond = second_->value();
      t.calibratedSecond = calibratedSecond_->value();
      t.minimumMs = static_cast<std::int64_t>(minimum_->value()) * 1000;
      // The hit is tried before it is applied: one that would give impossible phases leaves the
      // calibrated delay unchanged. The note set here replaces the one about the second.
      if (timer::gen4HitProblem(t, delayHit_->value()))
        note_->setText(tr("当たった遅延 %1 では補正が成り立ちません（フェーズが負か1時間を超えます）。当たった値を確かめてください。")
                           .arg(delayHit_->value()));
      else
        calibratedDelay_->setValue(static_cast<int>(timer::gen4Calibrated(t, delayHit_->value())));
    }
    // Cleared whether or not it was applied, so pressing F6 again cannot calibrate twice from one
    // hit.
    delayHit_->setValue(0);
    secondHit_->setValue(-1);
  } else if (mode_->currentIndex() == 1 && frameHit_->value() > 0) {
    const timer::Gen3Timer t{preTimer_->value(), frame_->value(), calibration_->value(), fps()};
    if (timer::gen3HitProblem(t, frameHit_->value()))
      note_->setText(tr("当たったフレーム %1 では補正が成り立ちません（フェーズが負か1時間を超えます）。当たった値を確かめてください。")
                         .arg(frameHit_->value()));
    else
      calibration_->setValue(timer::gen3Calibrated(t, frameHit_->value()));
    frameHit_->setValue(0);
  }
  showPlan();  // the phases and the minutes before at once
}

void TimerWindow::reset() {
  // Stopping comes first because showPlan() does nothing while running() is true.
  if (running()) stop();
  progress_->setValue(0);
  if (mode_->currentIndex() == 0) {
    // These values repeat those the page makers start with, so a changed default has to be changed
    // in both places. The console, the hit fields and the cue settings are left as they are.
    delay_->setValue(600);
    second_->setValue(50);
    calibratedDelay_->setValue(500);
    calibratedSecond_->setValue(14);
    minimum_->setValue(14);
  } else if (mode_->currentIndex() == 1) {
    preTimer_->setValue(5000);
    frame_->setValue(1000);
    calibration_->setValue(0);
    variable_->setChecked(false);
  } else {
    customPhases_->clear();
  }
  // Needed even though the setters lead to it: fields already at their defaults emit nothing, and
  // a stopped run would leave its last countdown on show.
  showPlan();
}

void TimerWindow::setGen4Target(qint64 delay, int second) {
  mode_->setCurrentIndex(0);
  // Capped in 64 bits before the cast, so a delay too large for an int becomes the field's maximum
  // of 10000000 and does not wrap.
  delay_->setValue(static_cast<int>(std::min<qint64>(delay, delay_->maximum())));
  second_->setValue(second);
  showPlan();
}

void TimerWindow::setGen4Hit(qint64 delay, int second) {
  mode_->setCurrentIndex(0);
  delayHit_->setValue(static_cast<int>(std::min<qint64>(delay, delayHit_->maximum())));
  secondHit_->setValue(second);
  showPlan();
}

void TimerWindow::setGen3Target(qint64 frame) {
  mode_->setCurrentIndex(1);
  const QString console = comboId(console_);
  // Switching the mode has just brought back that mode's own console. gba and nds-slot2 are kept
  // as they are; another one is replaced by gba, whose frame rate the phases then use.
  if (console != "gba" && console != "nds-slot2") console_->setCurrentIndex(console_->findData(QStringLiteral("gba")));
  frame_->setValue(static_cast<int>(std::min<qint64>(frame, frame_->maximum())));
  showPlan();
}

}  // namespace velmora
