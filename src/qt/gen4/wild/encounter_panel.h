// What the player meets and with which lead: a wild table (kind, place and
// the conditions that swap its slots, Feebas tiles, the rods' friendship
// bonus) or a stationary species, read into a Generation 4 encounter.
#pragma once

#include "gen4/hgss_calls.h"

#include <QGroupBox>
#include <optional>

#include "core/data/trainer_profile.h"
#include "gen4/encounter.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace velmora {

class PlacePicker;
class SpeciesPicker;

class EncounterPanel : public QGroupBox {
  Q_OBJECT
 public:
  explicit EncounterPanel(QWidget* parent = nullptr);
  // The game and its settings (dual slot, radio) come from the profile.
  void setProfile(const data::TrainerProfile& profile);
  // The encounter, or nothing with the faulty field marked.
  std::optional<gen4::Encounter> encounter();
  gen4::Lead lead() const;
  bool wild() const;
  // ミツの木 or ポケトレ (Diamond, Pearl, Platinum): a species without a table.
  QString special() const;
  // The hours an initial seed's clock may show for the table shown: those of
  // the band of 時間帯 where the place's table changes with it, else all
  // (InitialSeedRequest::hours).
  std::uint32_t clockHours() const;
  // HeartGold/SoulSilver's roamers as set (none roam elsewhere), or nothing
  // with a route they cannot have marked.
  std::optional<gen4::RoamerSettings> roamerSettings();
  // 朝, 昼 or 夜 where the table changes with the time, else empty.
  QString timeBand() const;

 signals:
  void changed();

 private:
  void makeFields();
  void layOut();
  void wire();
  void refresh();
  std::optional<data::EncounterKind> kind() const;
  data::EncounterSettings settings() const;
  bool onFeebasTile() const;
  // Whether the stationary creature is made by Method 1 (the list's method
  // or the one chosen).
  bool methodOne() const;

  data::TrainerProfile profile_;
  QComboBox* mode_;
  QComboBox* kind_;
  PlacePicker* place_;
  QComboBox* time_;
  QCheckBox* swarm_;
  QCheckBox* radar_;
  QComboBox* tree_;
  QCheckBox* feebas_;
  QSpinBox* rodBonus_;
  SpeciesPicker* species_;
  QComboBox* lead_;
  QComboBox* syncNature_;
  QLabel* slots_;
  QLabel* speciesLabel_;
  QComboBox* method_;
  QLabel* stationaryNote_;  // the listed creature and its method
  QCheckBox* hatched_;  // the Manaphy egg as hatched by its trainer
  QComboBox* honeyTree_;
  QLabel* honeyNote_;
  QSpinBox* radarLevel_;
  QSpinBox* chain_;
  QCheckBox* shinyPatch_;
  class RoamerBox* roamers_;
  QLabel* roamersLabel_;
  QString shownMode_;  // the mode the fields were last laid out for
  QList<QWidget*> wildOnly_, placeFields_, stationaryOnly_, honeyOnly_, radarOnly_;
};

}  // namespace velmora
