// The cues of a run: a beep (through Qt Multimedia where the build and the
// platform have audio) and a 150 ms flash of a widget's background.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace velmora {

class CuePlayer : public QObject {
  Q_OBJECT
 public:
  enum class Kind { Sound, Flash, Both };
  CuePlayer(QWidget* flashed, QObject* parent = nullptr);
  void setKind(Kind kind) { kind_ = kind; }
  void setVolume(double volume);  // 0 to 1
  // Whether a beep can be heard here; when not, why (shown to the player).
  bool hasSound() const;
  QString noSoundReason() const;
  void cue();

 private:
  QWidget* flashed_;
  Kind kind_ = Kind::Both;
  QObject* sound_ = nullptr;  // a QSoundEffect when the build has Qt Multimedia
};

}  // namespace velmora
