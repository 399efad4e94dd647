/*
 * Beeps and flashes on request: the constructor makes a sound effect only where an audio output
 * exists, and cue() falls back on the flash whenever there is none.
 */
#include "qt/timer/cue_player.h"

#include <QTimer>
#include <QWidget>

#if VELMORA_HAS_MULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#endif

namespace velmora {

CuePlayer::CuePlayer(QWidget* flashed, QObject* parent) : QObject(parent), flashed_(flashed) {
#if VELMORA_HAS_MULTIMEDIA
  if (!QMediaDevices::defaultAudioOutput().isNull()) {
    auto* effect = new QSoundEffect(this);
    effect->setSource(QUrl(QStringLiteral("qrc:/sounds/beep.wav")));
    sound_ = effect;
  }
#endif
}

bool CuePlayer::hasSound() const { return sound_ != nullptr; }

QString CuePlayer::noSoundReason() const {
#if VELMORA_HAS_MULTIMEDIA
  return hasSound() ? QString() : tr("音声の出力先が見つからないため、点滅だけで知らせます");
#else
  return tr("このビルドは音を鳴らせないため、点滅だけで知らせます");
#endif
}

void CuePlayer::setVolume(double volume) {
#if VELMORA_HAS_MULTIMEDIA
  // Without an output sound_ is null and the cast gives null too, so the volume is dropped.
  if (auto* effect = qobject_cast<QSoundEffect*>(sound_)) effect->setVolume(static_cast<float>(volume));
#else
  (void)volume;
#endif
}

void CuePlayer::cue() {
#if VELMORA_HAS_MULTIMEDIA
  if (kind_ != Kind::Flash)
    if (auto* effect = qobject_cast<QSoundEffect*>(sound_)) effect->play();
#endif
  if (kind_ != Kind::Sound || !hasSound()) {
    flashed_->setStyleSheet(QStringLiteral("background: #3070e0;"));
    // The widget is the timer's context, so the pending reset is dropped if the widget dies within
    // the 150 ms.
    QTimer::singleShot(150, flashed_, [w = flashed_] { w->setStyleSheet({}); });
  }
}

}  // namespace velmora
