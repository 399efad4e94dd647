// The roaming legendaries of HeartGold/SoulSilver as a player sets them: a
// check box for each that roams and its previous route (なし for none).
#pragma once

#include <QWidget>
#include <optional>

#include "core/data/encounters.h"
#include "gen4/hgss_calls.h"

class QCheckBox;
class QSettings;
class QSpinBox;

namespace velmora {

class RoamerBox : public QWidget {
  Q_OBJECT
 public:
  // prefix: the fields' object names, e.g. "calibration" → calibrationRaikou, calibrationRaikouPrevious.
  RoamerBox(const QString& prefix, QWidget* parent = nullptr);
  // Latias in HeartGold, Latios in SoulSilver.
  void setGame(data::Game game);
  // The settings, or nothing with a previous route it cannot have marked.
  std::optional<gen4::RoamerSettings> settings();
  void setSettings(const gen4::RoamerSettings& settings);
  void save(QSettings& s, const QString& key) const;
  void restore(QSettings& s, const QString& key);

 private:
  QCheckBox* roams_[gen4::kRoamerCount];
  QSpinBox* previous_[gen4::kRoamerCount];
};

// Japanese names: ライコウ, エンテイ, and ラティアス or ラティオス by the game.
QString roamerName(gen4::Roamer roamer, data::Game game);
// "ライコウ 42　エンテイ 30　ラティアス 17" for the roamers that roam.
QString roamerRoutesText(const gen4::RoamerRoutes& routes, data::Game game);

}  // namespace velmora
