/*
 * Keeps the list of trainer profiles in memory and in the settings file, and gives the windows a
 * dialog to edit it and a bar to choose from it. The store is the shared state: a new list or a
 * new choice goes through it, and its signals make the bars refill or follow. The dialog works on
 * a private copy, which the bar hands to the store after OK. Bars look their choice up by profile
 * name, so it survives a change of order. The store holds at least one profile, and the code that
 * indexes the list relies on that.
 */
#include "qt/common/fields.h"
#include "qt/common/profiles.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace velmora {
namespace {

using data::EncounterSettings;
using data::Game;
using data::TrainerProfile;

// Indexed by the numeric value of Game, so the names must stand in the order of its enumerators.
constexpr const char* kGameNames[data::kGameCount] = {"ルビー",     "サファイア",   "エメラルド", "ファイアレッド",
                                                      "リーフグリーン", "ダイヤモンド", "パール",     "プラチナ",
                                                      "ハートゴールド", "ソウルシルバー"};
// The games in the order a player of Generation 4 looks for them.
constexpr Game kGameOrder[] = {Game::Diamond,  Game::Pearl,   Game::Platinum, Game::HeartGold, Game::SoulSilver,
                               Game::Ruby,     Game::Sapphire, Game::Emerald, Game::FireRed,   Game::LeafGreen};

// Sets the name alone; the other fields keep the values TrainerProfile starts with. The name is
// needed, because reload() drops an entry without one.
TrainerProfile defaultProfile() {
  TrainerProfile p;
  p.name = "既定";
  return p;
}

}  // namespace

QString gameNameJa(Game game) { return QString::fromUtf8(kGameNames[static_cast<int>(game)]); }

ProfileStore& ProfileStore::instance() {
  static ProfileStore store;
  return store;
}

// The changed() that reload() emits here reaches nobody, since nothing can be connected to the
// store yet.
ProfileStore::ProfileStore() { reload(); }

// Settings can be edited by hand, so each value is forced into its range before a cast: a tid of
// 70000 becomes 65535, text that is no number reads as 0, and an unknown game id becomes Diamond.
// With no array in the file n is 0 and the default profile fills the list.
void ProfileStore::reload() {
  profiles_.clear();
  QSettings s = settingsFile();
  const int n = s.beginReadArray("profiles");
  for (int i = 0; i < n; ++i) {
    s.setArrayIndex(i);
    TrainerProfile p;
    p.name = s.value("name").toString().toStdString();
    p.game = data::gameOfId(s.value("game").toString().toStdString()).value_or(Game::Diamond);
    p.tid = static_cast<std::uint16_t>(std::clamp(s.value("tid").toInt(), 0, 65535));
    p.sid = static_cast<std::uint16_t>(std::clamp(s.value("sid").toInt(), 0, 65535));
    p.dualSlot = static_cast<EncounterSettings::DualSlot>(std::clamp(s.value("dualSlot", 1).toInt(), 1, 6));
    p.radio = static_cast<EncounterSettings::Radio>(std::clamp(s.value("radio", 1).toInt(), 1, 3));
    if (!p.name.empty()) profiles_.push_back(p);
  }
  s.endArray();
  if (profiles_.empty()) profiles_.push_back(defaultProfile());
  emit changed();
}

QString ProfileStore::active() const { return settingsFile().value("profiles/active").toString(); }

// Returning early on the same name ends the round trip between bars: one bar sets the name, the
// others move their combos, and their own calls to setActive() stop here.
void ProfileStore::setActive(const QString& name) {
  if (name == active()) return;
  settingsFile().setValue("profiles/active", name);
  emit activeChanged(name);
}

// Puts the default in place of an empty list, then writes the array and emits changed() last, so
// listeners find both memory and file up to date. References into the old list are invalid once it
// is replaced.
void ProfileStore::setProfiles(std::vector<TrainerProfile> profiles) {
  if (profiles.empty()) profiles.push_back(defaultProfile());
  profiles_ = std::move(profiles);
  QSettings s = settingsFile();
  s.remove("profiles");
  s.beginWriteArray("profiles", static_cast<int>(profiles_.size()));
  for (int i = 0; i < static_cast<int>(profiles_.size()); ++i) {
    const TrainerProfile& p = profiles_[static_cast<std::size_t>(i)];
    s.setArrayIndex(i);
    s.setValue("name", QString::fromStdString(p.name));
    // The game is stored by its text id, which reload() turns back with gameOfId(), while dualSlot
    // and radio below are stored as numbers; renumbering those enums would change the meaning of
    // saved profiles.
    s.setValue("game", QString::fromUtf8(data::gameId(p.game).data(), static_cast<qsizetype>(data::gameId(p.game).size())));
    s.setValue("tid", p.tid);
    s.setValue("sid", p.sid);
    s.setValue("dualSlot", static_cast<int>(p.dualSlot));
    s.setValue("radio", static_cast<int>(p.radio));
  }
  s.endArray();
  emit changed();
}

// Numbers are tried from 2 and built on the unchanged base: with "A" and "A (2)" taken, a new "A"
// becomes "A (3)", not "A (2) (3)". The work is done on a copy, so that setProfiles() does the
// saving and the notifying.
int ProfileStore::add(TrainerProfile profile) {
  std::vector<TrainerProfile> all = profiles_;
  const std::string base = profile.name;
  for (int n = 2; std::any_of(all.begin(), all.end(), [&](const TrainerProfile& p) { return p.name == profile.name; }); ++n)
    profile.name = base + " (" + std::to_string(n) + ")";
  all.push_back(profile);
  setProfiles(std::move(all));
  return static_cast<int>(profiles_.size()) - 1;
}

ProfileDialog::ProfileDialog(int current, QWidget* parent)
    : QDialog(parent), profiles_(ProfileStore::instance().profiles()) {
  setWindowTitle(tr("プロファイル"));
  list_ = new QListWidget(this);
  list_->setObjectName("profileList");
  auto* add = new QPushButton(tr("追加"), this);
  add->setObjectName("addProfile");
  auto* remove = new QPushButton(tr("削除"), this);
  remove->setObjectName("removeProfile");
  name_ = new QLineEdit(this);
  name_->setObjectName("profileName");
  game_ = new QComboBox(this);
  game_->setObjectName("profileGame");
  // The combo's order differs from the enum's, so each item carries the enum value as its data;
  // show() and take() go by that value, not by the index.
  for (const Game g : kGameOrder) game_->addItem(gameNameJa(g), static_cast<int>(g));
  tid_ = makeSpin(this, "profileTid", 0, 65535, 0);
  sid_ = makeSpin(this, "profileSid", 0, 65535, 0);
  dualSlot_ = new QComboBox(this);
  dualSlot_->setObjectName("profileDualSlot");
  // The items stand in the order of the enum values, which start at 1: index 0 is value 1, index 5
  // is value 6. show() subtracts one and take() adds it back; the radio combo below follows the
  // same rule with values 1 to 3.
  dualSlot_->addItems({tr("なし"), tr("ルビー"), tr("サファイア"), tr("エメラルド"), tr("ファイアレッド"), tr("リーフグリーン")});
  radio_ = new QComboBox(this);
  radio_->setObjectName("profileRadio");
  radio_->addItems({tr("なし"), tr("ホウエンのおと"), tr("シンオウのおと")});

  auto* form = new QFormLayout;
  form->addRow(tr("名前"), name_);
  form->addRow(tr("ソフト"), game_);
  form->addRow(tr("表ID"), tid_);
  form->addRow(tr("裏ID"), sid_);
  form->addRow(tr("2スロット"), dualSlot_);
  form->addRow(tr("ラジオ"), radio_);
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(add);
  listButtons->addWidget(remove);
  auto* left = new QVBoxLayout;
  left->addWidget(list_, 1);
  left->addLayout(listButtons);
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addLayout(form, 1);
  auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(ok);

  // 2スロット is Diamond, Pearl and Platinum's; ラジオ HeartGold and SoulSilver's.
  const auto fitToGame = [this] {
    const auto g = static_cast<Game>(game_->currentData().toInt());
    dualSlot_->setEnabled(g == Game::Diamond || g == Game::Pearl || g == Game::Platinum);
    radio_->setEnabled(g == Game::HeartGold || g == Game::SoulSilver);
  };
  connect(game_, &QComboBox::currentIndexChanged, this, fitToGame);
  // Called once by hand, because the combo took its first item before the signal was connected.
  fitToGame();
  for (const TrainerProfile& p : profiles_) list_->addItem(QString::fromStdString(p.name));
  // shown_ is still the old row when take() runs, so the edits go to the profile being left, and
  // show() then moves on. When take() refuses, the old row is restored with signals blocked, or
  // this handler would run again.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!take()) {  // an ID out of range stays on its profile, marked, until it is fixed
      const QSignalBlocker quiet(list_);
      list_->setCurrentRow(shown_);
      return;
    }
    show(row);
  });
  // textEdited comes from typing, not from setText(), so show() does not set it off. The profile
  // itself gets the name later, in take().
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (QListWidgetItem* item = list_->item(shown_)) item->setText(text);
  });
  // The new profile starts as a copy of the one shown, with its game and IDs. It joins profiles_
  // before the list gets its row, so the handler started by setCurrentRow() finds it there.
  connect(add, &QPushButton::clicked, this, [this] {
    if (!take()) return;
    TrainerProfile p = shown_ >= 0 ? profiles_[static_cast<std::size_t>(shown_)] : TrainerProfile{};
    p.name = tr("新しいプロファイル").toStdString();
    profiles_.push_back(p);
    list_->addItem(QString::fromStdString(p.name));
    list_->setCurrentRow(list_->count() - 1);
  });
  // The fields are not read first, so a profile with a bad ID can still be removed.
  connect(remove, &QPushButton::clicked, this, [this] {
    if (profiles_.size() <= 1 || shown_ < 0) return;  // one profile always stays
    const int row = shown_;
    // Taking the item out can move the current row and run the handler above. With shown_ at -1
    // its take() writes nothing; otherwise the removed profile's fields would land on the
    // neighbour that moved into its place.
    shown_ = -1;
    profiles_.erase(profiles_.begin() + row);
    delete list_->takeItem(row);
    // Whatever row the handler showed during the removal, this sets shown_ by the row numbers that
    // hold afterwards.
    show(list_->currentRow());
  });
  // The last edits are still in the fields alone, so OK has to take them in before the dialog
  // closes, and it stays open when they are refused.
  connect(ok, &QDialogButtonBox::accepted, this, [this] {
    if (take()) accept();
  });
  connect(ok, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // shown_ is -1 at this point, so the handler skips saving and simply fills the fields. The clamp
  // needs a non-empty list, which the store provides.
  list_->setCurrentRow(std::clamp(current, 0, static_cast<int>(profiles_.size()) - 1));
}

int ProfileDialog::current() const { return std::max(0, list_->currentRow()); }

// An index outside the list is stored too and the fields are left alone; take() then has nothing
// to write and succeeds.
void ProfileDialog::show(int index) {
  shown_ = index;
  if (index < 0 || index >= static_cast<int>(profiles_.size())) return;
  const TrainerProfile& p = profiles_[static_cast<std::size_t>(index)];
  name_->setText(QString::fromStdString(p.name));
  game_->setCurrentIndex(game_->findData(static_cast<int>(p.game)));
  tid_->setValue(p.tid);
  sid_->setValue(p.sid);
  dualSlot_->setCurrentIndex(static_cast<int>(p.dualSlot) - 1);
  radio_->setCurrentIndex(static_cast<int>(p.radio) - 1);
}

// The fields into the profile shown; false, with the field marked, while an
// ID is out of range (it is never cut to another ID).
bool ProfileDialog::take() {
  if (shown_ < 0 || shown_ >= static_cast<int>(profiles_.size())) return true;
  // Both IDs are read before the result is tested, so two bad fields are marked in one go.
  const bool tid = readNumber(tid_).has_value(), sid = readNumber(sid_).has_value();
  if (!tid || !sid) return false;
  TrainerProfile& p = profiles_[static_cast<std::size_t>(shown_)];
  // A blank name leaves the profile's previous name, since a saved profile without one would be
  // dropped at the next reload().
  const QString name = name_->text().trimmed();
  if (!name.isEmpty()) p.name = name.toStdString();
  p.game = static_cast<Game>(game_->currentData().toInt());
  p.tid = static_cast<std::uint16_t>(tid_->value());
  p.sid = static_cast<std::uint16_t>(sid_->value());
  // A setting the game does not have is kept as none.
  p.dualSlot = dualSlot_->isEnabled() ? static_cast<EncounterSettings::DualSlot>(dualSlot_->currentIndex() + 1)
                                      : EncounterSettings::DualSlot::None;
  // A disabled combo keeps its index, so the enabled state has to decide: for Diamond the radio is
  // stored as Off even when the combo still stands on index 2.
  p.radio = radio_->isEnabled() ? static_cast<EncounterSettings::Radio>(radio_->currentIndex() + 1)
                                : EncounterSettings::Radio::Off;
  return true;
}

ProfileBar::ProfileBar(const QString& key, ProfileGames games, QWidget* parent)
    : QWidget(parent), key_(key), games_(games) {
  combo_ = new QComboBox(this);
  // No object name: the bar keeps its choice by the profile's name, not as a field.
  // Wide enough for the longest 「名前（ソフト 表ID/裏ID）」: full-width text is cut otherwise.
  combo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  auto* edit = new QPushButton(tr("編集…"), this);
  edit->setObjectName("editProfiles");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(tr("プロファイル"), this);
  label->setBuddy(combo_);
  layout->addWidget(label);
  layout->addWidget(combo_);
  layout->addWidget(edit);
  layout->addStretch(1);
  // The list is filled and the start index set before any signal is connected, so opening a window
  // neither saves a choice nor announces one.
  fill();
  // The active profile first: the one chosen last in any window.
  const QString active = ProfileStore::instance().active();
  // Without an active profile in the list, the window falls back to the name saved under its own
  // key, and after that to the first item.
  const QString chosen = combo_->findData(active) >= 0 ? active : settingsFile().value(key_).toString();
  const int index = combo_->findData(chosen);
  combo_->setCurrentIndex(index >= 0 ? index : 0);
  markFit();
  // Other bars follow inside setActive(), so they have already moved when this bar emits
  // profileChanged().
  connect(combo_, &QComboBox::currentIndexChanged, this, [this] {
    settingsFile().setValue(key_, combo_->currentData());
    markFit();
    ProfileStore::instance().setActive(combo_->currentData().toString());
    emit profileChanged();
  });
  connect(&ProfileStore::instance(), &ProfileStore::activeChanged, this, [this](const QString& name) {
    const int at = combo_->findData(name);
    if (at >= 0 && at != combo_->currentIndex()) combo_->setCurrentIndex(at);
  });
  connect(edit, &QPushButton::clicked, this, [this] { this->edit(); });
  // Refilling passes through an empty combo and its first item; the blocker keeps those passing
  // states out of the settings. Marking and profileChanged() are therefore done by hand, and also
  // when the same name is found again, because its game or IDs may be new.
  connect(&ProfileStore::instance(), &ProfileStore::changed, this, [this] {
    const QString before = combo_->currentData().toString();
    const QSignalBlocker quiet(combo_);
    fill();
    const int again = combo_->findData(before);
    combo_->setCurrentIndex(again >= 0 ? again : 0);
    markFit();
    emit profileChanged();
  });
}

void ProfileBar::fill() {
  combo_->clear();
  for (const TrainerProfile& p : ProfileStore::instance().profiles()) {
    const QString name = QString::fromStdString(p.name);
    // Tid 42 and sid 7 on Pearl show as 「名前（パール 00042/00007）」. The plain name goes along as the
    // item's data, which is what the lookups compare.
    combo_->addItem(QStringLiteral("%1（%2 %3/%4）").arg(name, gameNameJa(p.game)).arg(p.tid, 5, 10, QLatin1Char('0')).arg(p.sid, 5, 10, QLatin1Char('0')), name);
  }
  fitComboToItems(combo_);
}

// An empty combo has index -1, which the clamp turns into 0. The reference points into the store's
// list, so it must not be kept across a change of that list.
const TrainerProfile& ProfileBar::profile() const {
  const auto& all = ProfileStore::instance().profiles();
  return all[static_cast<std::size_t>(std::clamp(combo_->currentIndex(), 0, static_cast<int>(all.size()) - 1))];
}

// Compares two yes-or-no answers, so a GBA game fits a GBA window and any other game fits a
// Generation 4 window.
bool ProfileBar::fits() const { return data::isGbaGame(profile().game) == (games_ == ProfileGames::Gba); }

void ProfileBar::markFit() {
  markField(combo_, fits() ? QString()
                           : games_ == ProfileGames::Gba ? tr("GBAのソフトのプロファイルを選んでください")
                                                         : tr("第4世代のソフトのプロファイルを選んでください"));
}

// Goes through the combo's signal, so it is saved and announced like a choice by hand; the index
// already chosen does nothing.
void ProfileBar::choose(int index) { combo_->setCurrentIndex(index); }

// On Cancel the edited copy is simply dropped. Otherwise setProfiles() makes this combo refill
// itself before it returns, and the dialog's row then serves as the combo's index, both being in
// the order of the list.
void ProfileBar::edit() {
  ProfileDialog dialog(combo_->currentIndex(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  const int current = dialog.current();
  ProfileStore::instance().setProfiles(dialog.profiles());
  combo_->setCurrentIndex(current);
}

}  // namespace velmora
