// Trainer profiles in the windows: the list kept in the settings file
// (ProfileStore, one for the program, which tells every window when it
// changes), the small dialog that edits it, and the bar at the top of each
// Generation 4 window that chooses one.
#pragma once

#include <QDialog>
#include <QObject>
#include <QWidget>
#include <vector>

#include "core/data/trainer_profile.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace velmora {

class ProfileStore : public QObject {
  Q_OBJECT
 public:
  static ProfileStore& instance();
  // Never empty: a first start has one profile, 「既定」 (Diamond, IDs 0).
  const std::vector<data::TrainerProfile>& profiles() const { return profiles_; }
  // Replaces the list and writes it to the settings file.
  void setProfiles(std::vector<data::TrainerProfile> profiles);
  // Adds one (a name already taken gets a number) and returns its index.
  int add(data::TrainerProfile profile);
  // Reads the list again from the settings file.
  void reload();
  // The profile chosen last in any window (its name), which every window
  // follows and a window opened later starts on; empty before any choice.
  QString active() const;
  void setActive(const QString& name);

 signals:
  void changed();
  void activeChanged(const QString& name);

 private:
  ProfileStore();
  std::vector<data::TrainerProfile> profiles_;
};

// The game's name as the windows show it: ダイヤモンド, … , リーフグリーン.
QString gameNameJa(data::Game game);

class ProfileDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ProfileDialog(int current, QWidget* parent = nullptr);
  const std::vector<data::TrainerProfile>& profiles() const { return profiles_; }
  int current() const;

 private:
  void show(int index);
  bool take();

  std::vector<data::TrainerProfile> profiles_;
  int shown_ = -1;
  QListWidget* list_;
  QLineEdit* name_;
  QComboBox* game_;
  QSpinBox* tid_;
  QSpinBox* sid_;
  QComboBox* dualSlot_;
  QComboBox* radio_;
};

// The games a window serves.
enum class ProfileGames { Generation4, Gba };

class ProfileBar : public QWidget {
  Q_OBJECT
 public:
  // key: where the window keeps the name of its chosen profile.
  ProfileBar(const QString& key, ProfileGames games, QWidget* parent = nullptr);
  const data::TrainerProfile& profile() const;
  // Whether the chosen profile is of a game the window serves; the combo
  // stays marked while it is not.
  bool fits() const;
  QComboBox* combo() const { return combo_; }
  void choose(int index);

 signals:
  void profileChanged();

 private:
  void fill();
  void edit();
  void markFit();

  QString key_;
  ProfileGames games_;
  QComboBox* combo_;
};

}  // namespace velmora
