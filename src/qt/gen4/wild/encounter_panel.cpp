/*
 * Lets the player describe one Generation 4 encounter and turns the fields into the
 * gen4::Encounter a search works on. One mode field chooses between wild, stationary, honey tree
 * and radar. Changes to the combos, check boxes and pickers, and a new profile, go through
 * refresh(), which shows and enables the fields that apply, updates the notes and then emits
 * changed(). encounter() is the strict step: it checks the input, marks the field at fault and
 * returns nothing if the choice can't be made. Several getters rely on the enabled or visible
 * state that refresh() left behind.
 */
#include "qt/gen4/wild/encounter_panel.h"

#include "gen4/initial_seeds.h"
#include "qt/gen4/timing/roamer_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "core/data/pokedex.h"
#include "gen4/area.h"
#include "gen4/honey_tree.h"
#include "gen4/radar.h"
#include "gen4/stationary.h"
#include "qt/common/fields.h"
#include "qt/common/place_picker.h"
#include "qt/common/species_picker.h"
#include "core/traits.h"

namespace velmora {
namespace {

// The text of the mark the panel itself set on a field, so that it goes
// with the mode it was set for.
constexpr const char* kPanelMark = "velmoraPanelMark";

// Keeps a second copy of the text in a property. refresh() clears a mark when the two still agree,
// so a mark set since by other code, with another text, survives a change of mode.
void panelMark(QWidget* field, const QString& why) {
  markField(field, why);
  field->setProperty(kPanelMark, why);
}

using data::EncounterKind;

QString kindName(EncounterKind kind) {
  switch (kind) {
    case EncounterKind::Grass: return QObject::tr("くさむら・どうくつ");
    case EncounterKind::Surf: return QObject::tr("なみのり");
    case EncounterKind::OldRod: return QObject::tr("ボロのつりざお");
    case EncounterKind::GoodRod: return QObject::tr("いいつりざお");
    case EncounterKind::SuperRod: return QObject::tr("すごいつりざお");
    case EncounterKind::RockSmash: return QObject::tr("いわくだき");
    case EncounterKind::Headbutt: return QObject::tr("ずつき");
    case EncounterKind::BugContest: return QObject::tr("むしとりたいかい");
  }
  // Reached just for a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new kind lacks a name.
  return {};
}

QString categoryName(gen4::StationaryCategory category) {
  using C = gen4::StationaryCategory;
  switch (category) {
    case C::Starter: return QObject::tr("最初のポケモン");
    case C::Fossil: return QObject::tr("化石");
    case C::Gift: return QObject::tr("もらえるポケモン");
    case C::GameCorner: return QObject::tr("ゲームコーナー");
    case C::Egg: return QObject::tr("もらえるタマゴ");
    case C::Legendary: return QObject::tr("伝説・幻");
    case C::Roamer: return QObject::tr("徘徊");
    case C::Other: return QObject::tr("その他");
  }
  return {};
}

}  // namespace

// The order matters: layOut() and wire() need the widgets, and setProfile() ends in refresh(),
// which touches nearly all of them. The changed() emitted here reaches nobody, since no one can
// have connected yet.
EncounterPanel::EncounterPanel(QWidget* parent) : QGroupBox(tr("出会い"), parent) {
  makeFields();
  layOut();
  wire();
  setProfile(profile_);
}

void EncounterPanel::makeFields() {
  mode_ = makeCombo(this, "mode", {{"wild", tr("野生")}, {"stationary", tr("固定シンボル")}, {"honey", tr("ミツの木")},
                                   {"radar", tr("ポケトレ")}});
  mode_->setAccessibleName(tr("種類"));
  // Left empty here; setProfile() fills it with the kinds the game has.
  kind_ = new QComboBox(this);
  kind_->setObjectName("kind");
  kind_->setAccessibleName(tr("出会い方"));
  place_ = new PlacePicker(this);
  place_->setObjectName("place");
  place_->setMinimumContentsLength(28);
  time_ = makeCombo(this, "time", {{"morning", tr("朝")}, {"day", tr("昼")}, {"night", tr("夜")}});
  // Starts at 昼. This happens before wire(), so it doesn't set off a refresh.
  time_->setCurrentIndex(1);
  swarm_ = new QCheckBox(tr("大量発生"), this);
  swarm_->setObjectName("swarm");
  radar_ = new QCheckBox(tr("ポケトレ"), this);
  radar_->setObjectName("radar");
  tree_ = makeCombo(this, "tree", {{"common", tr("ふつうの木")}, {"rare", tr("めずらしい木")}});
  feebas_ = new QCheckBox(tr("ヒンバスの場所"), this);
  feebas_->setObjectName("feebas");
  rodBonus_ = makeSpin(this, "rodBonus", 0, 100, 0);
  rodBonus_->setToolTip(tr("ハートゴールド・ソウルシルバーのつりざお：なつき度で上がる釣れやすさ（0/20/30/40/50）"));
  species_ = new SpeciesPicker(this);
  species_->setObjectName("species");
  species_->setMinimumContentsLength(20);
  lead_ = leadCombo(this, "lead", 4);
  syncNature_ = new QComboBox(this);
  syncNature_->setObjectName("syncNature");
  // Added in the order of natureNames, because lead() passes the row's index on as the nature.
  for (const char* name : natureNames) syncNature_->addItem(QString::fromUtf8(name));
  // The order is fixed by setProfile(), which renames the entry at index 2 to the game's method.
  // Code compares the ids, which stay the same under either label.
  method_ = makeCombo(this, "stationaryMethod",
                      {{"list", tr("リストどおり")}, {"1", tr("Method 1")}, {"lcg", tr("Method J")}});
  method_->setToolTip(tr("もらえるポケモン・最初のポケモン・化石・タマゴ・徘徊は Method 1、その場で出会うポケモンは "
                         "Method J（ダイヤモンド・パール・プラチナ）か K（ハートゴールド・ソウルシルバー）"));
  stationaryNote_ = new QLabel(this);
  stationaryNote_->setObjectName("stationaryNote");
  hatched_ = new QCheckBox(tr("孵化後（受け取った本人が孵す）"), this);
  hatched_->setObjectName("hatchedManaphy");
  hatched_->setToolTip(tr("マナフィのタマゴ：受け取ったトレーナーが孵すと、色違いの性格値は色違いでなくなるまで引き直されます"));
  honeyTree_ = new QComboBox(this);
  honeyTree_->setObjectName("honeyTree");
  // The tree's own index travels as item data; refresh() and encounter() read it back for the
  // Munchlax test.
  for (const gen4::HoneyTree& t : gen4::honeyTrees()) honeyTree_->addItem(fromUtf8(t.nameJa), t.index);
  honeyNote_ = new QLabel(this);
  honeyNote_->setObjectName("honeyNote");
  radarLevel_ = makeSpin(this, "radarLevel", 1, 100, 30);
  chain_ = makeSpin(this, "chain", 0, gen4::kMaxChain, 0);
  shinyPatch_ = new QCheckBox(tr("光る草むら"), this);
  shinyPatch_->setObjectName("shinyPatch");
  slots_ = new QLabel(this);
  slots_->setWordWrap(true);
  slots_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Room for a table's slots from the start: choosing a place moves nothing below.
  slots_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  slots_->setMinimumHeight(slots_->fontMetrics().lineSpacing() * 3);

  roamers_ = new RoamerBox(QStringLiteral("wildRoamers"), this);
}

// Puts the four modes' own fields into the same grid row, row 1, and records each set in a list.
// refresh() shows one of these lists at a time, so a widget added to such a row must also join its
// list, or it would show in every mode.
void EncounterPanel::layOut() {
  const auto label = [this](const QString& text, QWidget* buddy = nullptr) {
    auto* l = new QLabel(text, this);
    if (buddy) l->setBuddy(buddy);
    return l;
  };
  // The widgets side by side, then a stretch.
  const auto row = [](std::initializer_list<QWidget*> widgets) {
    auto* r = new QHBoxLayout;
    for (QWidget* w : widgets) r->addWidget(w);
    r->addStretch(1);
    return r;
  };
  auto* grid = new QGridLayout(this);
  QLabel* placeLabel = label(tr("場所"), place_);
  speciesLabel_ = label(tr("ポケモン"), species_);
  grid->addWidget(mode_, 0, 0);
  grid->addWidget(kind_, 0, 1);
  grid->addWidget(placeLabel, 0, 2);
  grid->addWidget(place_, 0, 3, 1, 3);
  grid->addWidget(speciesLabel_, 0, 2);
  grid->addWidget(species_, 0, 3, 1, 3);
  // Row 1 is the kind's own: the wild conditions, the stationary method, the tree, or the radar's patch.
  QLabel* timeLabel = label(tr("時間帯"));
  QLabel* treeLabel = label(tr("ずつき"));
  QLabel* bonusLabel = label(tr("つりボーナス"));
  grid->addLayout(row({timeLabel, time_, swarm_, radar_, treeLabel, tree_, feebas_, bonusLabel, rodBonus_}), 1, 0, 1, 6);
  QLabel* methodLabel = label(tr("生成方式"));
  grid->addLayout(row({methodLabel, method_, stationaryNote_, hatched_}), 1, 0, 1, 6);
  stationaryOnly_ = {methodLabel, method_, stationaryNote_, hatched_};
  QLabel* honeyTreeLabel = label(tr("木"), honeyTree_);
  grid->addLayout(row({honeyTreeLabel, honeyTree_, honeyNote_}), 1, 0, 1, 6);
  honeyOnly_ = {honeyTreeLabel, honeyTree_, honeyNote_};
  QLabel* levelLabel = label(tr("Lv"), radarLevel_);
  QLabel* chainLabel = label(tr("連鎖"), chain_);
  grid->addLayout(row({levelLabel, radarLevel_, chainLabel, chain_, shinyPatch_}), 1, 0, 1, 6);
  radarOnly_ = {levelLabel, radarLevel_, chainLabel, chain_, shinyPatch_};
  grid->addLayout(row({label(tr("先頭")), lead_, label(tr("シンクロの性格")), syncNature_}), 2, 0, 1, 6);
  // HeartGold/SoulSilver's roamers draw first when the game loads: a row of
  // their own, so the window keeps its width.
  roamersLabel_ = label(tr("徘徊"));
  grid->addLayout(row({roamersLabel_, roamers_}), 3, 0, 1, 6);
  grid->addWidget(slots_, 4, 0, 1, 6);
  grid->setColumnStretch(5, 1);
  placeFields_ = {placeLabel, place_};
  wildOnly_ = {kind_, timeLabel, time_, swarm_, radar_, treeLabel, tree_, feebas_, bonusLabel, rodBonus_, slots_};
}

// Connected after the fields have their first values, so filling them doesn't run refresh() on a
// half-built panel.
void EncounterPanel::wire() {
  for (QComboBox* c : {mode_, kind_, time_, tree_, lead_, syncNature_, method_, honeyTree_})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
  for (QCheckBox* c : {swarm_, radar_, feebas_, shinyPatch_, hatched_}) connect(c, &QCheckBox::toggled, this, [this] { refresh(); });
  connect(place_, &PlacePicker::placeChosen, this, [this] { refresh(); });
  connect(species_, &SpeciesPicker::speciesChosen, this, [this] { refresh(); });
}

// Reports the fields as they stand, whether enabled or not, while dualSlot and radio come from the
// profile. An id other than "morning" or "night" counts as day.
data::EncounterSettings EncounterPanel::settings() const {
  data::EncounterSettings s;
  const QString time = comboId(time_);
  s.time = time == "morning" ? data::EncounterSettings::Time::Morning
           : time == "night" ? data::EncounterSettings::Time::Night
                             : data::EncounterSettings::Time::Day;
  s.swarm = swarm_->isChecked();
  s.radar = radar_->isChecked();
  s.tree = comboId(tree_) == "rare" ? data::EncounterSettings::Tree::Rare : data::EncounterSettings::Tree::Common;
  s.dualSlot = profile_.dualSlot;
  s.radio = profile_.radio;
  return s;
}

std::optional<gen4::RoamerSettings> EncounterPanel::roamerSettings() {
  // isVisibleTo(this) asks whether the box would show if the panel did. Plain isVisible() would be
  // false whenever the window or tab is hidden, and the roamers would then be dropped.
  if (!roamers_->isVisibleTo(this)) return gen4::RoamerSettings{};
  return roamers_->settings();
}

// Limits the hours of the clock just when the time of day matters to the encounter; otherwise each
// hour stays open, whatever the disabled time field says.
std::uint32_t EncounterPanel::clockHours() const {
  return timeBand().isEmpty() ? gen4::InitialSeedRequest::kEveryHour : gen4::hoursOf(settings().time);
}

QString EncounterPanel::timeBand() const {
  // An empty text means the time of day plays no part. The place is tested as well because
  // refresh() leaves time_'s enabled state untouched while no place is chosen, so it may still be
  // that of an earlier one.
  return wild() && place_->place() != 0 && time_->isEnabled() ? time_->currentText() : QString();
}

// The box can stay ticked after it is disabled, for instance when the rod is swapped for surfing,
// so both states are asked.
bool EncounterPanel::onFeebasTile() const { return feebas_->isChecked() && feebas_->isEnabled(); }

bool EncounterPanel::wild() const { return comboId(mode_) == "wild"; }

QString EncounterPanel::special() const {
  const QString mode = comboId(mode_);
  return mode == "honey" || mode == "radar" ? mode : QString();
}

// "1" and "lcg" force the answer. "list" takes it from the creature's listing in this game, and a
// creature that isn't listed counts as not Method 1.
bool EncounterPanel::methodOne() const {
  const QString id = comboId(method_);
  if (id != "list") return id == "1";
  const auto listed = gen4::stationaryCreature(profile_.game, species_->species());
  return listed && listed->methodOne;
}

std::optional<EncounterKind> EncounterPanel::kind() const {
  if (kind_->currentIndex() < 0) return std::nullopt;
  // The row index is no use here: kinds without slots are left out of the list, so the enum value
  // is stored as the row's data.
  return static_cast<EncounterKind>(kind_->currentData().toInt());
}

gen4::Lead EncounterPanel::lead() const {
  // An unknown id falls back to no lead. The nature index is passed for each kind of lead, though
  // its field is enabled just for Synchronize.
  return {leadKindOfId(comboId(lead_).toStdString(), 4).value_or(gen4::LeadKind::None), syncNature_->currentIndex()};
}

// Rebuilds what depends on the game and keeps the player's kind of encounter where the new game
// has it too.
void EncounterPanel::setProfile(const data::TrainerProfile& profile) {
  profile_ = profile;
  const std::optional<EncounterKind> before = kind();
  {
    // Without the blocker, clear() and the first addItem() would each change the index and run
    // refresh() on a partly filled list. The one refresh() at the end takes their place.
    const QSignalBlocker quiet(kind_);
    kind_->clear();
    const gen4::Method method = gen4::methodOf(profile.game);
    for (int k = 0; k < data::kEncounterKindCount; ++k)
      if (gen4::slotCount(method, static_cast<EncounterKind>(k)) > 0)
        kind_->addItem(kindName(static_cast<EncounterKind>(k)), k);
    // findData() gives -1 for a kind the new game lacks, and the max() below turns that into the
    // first row. A kind found at row 3 stays chosen as row 3.
    const int again = before ? kind_->findData(static_cast<int>(*before)) : 0;
    kind_->setCurrentIndex(std::max(again, 0));
  }
  place_->setGame(profile.game);
  method_->setItemText(2, gen4::methodOf(profile.game) == gen4::Method::K ? tr("Method K") : tr("Method J"));
  refresh();
}

// Brings the whole panel in line with the current choices. It can be run repeatedly, since it
// derives visibility, enabled states and notes afresh from the fields and the profile.
void EncounterPanel::refresh() {
  const bool isWild = wild();
  const QString mode = comboId(mode_);
  // A mark this panel set for one mode (a species no tree takes) goes with that mode.
  if (mode != shownMode_) {
    // Marks are dropped on a change of mode alone; within one mode they stay until encounter()
    // checks the fields again.
    for (QWidget* f : std::initializer_list<QWidget*>{species_, radarLevel_, place_})
      if (fieldProblem(f) == f->property(kPanelMark).toString()) markField(f, {});
    shownMode_ = mode;
  }
  for (QWidget* w : wildOnly_) w->setVisible(isWild);
  for (QWidget* w : placeFields_) w->setVisible(isWild || mode == "radar");  // the radar searches a place's grass
  species_->setVisible(!isWild);
  speciesLabel_->setVisible(!isWild);
  for (QWidget* w : stationaryOnly_) w->setVisible(mode == "stationary");
  for (QWidget* w : honeyOnly_) w->setVisible(mode == "honey");
  for (QWidget* w : radarOnly_) w->setVisible(mode == "radar");
  // Roamers concern Method K games, and there just the wild and stationary modes. Hiding the box
  // also makes roamerSettings() return the defaults.
  const bool roam = gen4::methodOf(profile_.game) == gen4::Method::K && (isWild || mode == "stationary");
  roamers_->setVisible(roam);
  roamersLabel_->setVisible(roam);
  roamers_->setGame(profile_.game);
  // More than a hint: encounter() refuses honey and radar for as long as this mark stands, so the
  // game test lives here alone.
  markField(mode_, !special().isEmpty() && gen4::methodOf(profile_.game) != gen4::Method::J
                       ? tr("ミツの木とポケトレはダイヤモンド・パール・プラチナだけです")
                       : QString());
  if (mode == "honey") {
    const Trainer trainer{profile_.tid, profile_.sid};
    honeyNote_->setText(gen4::isMunchlaxTree(trainer, honeyTree_->currentData().toInt())
                            ? tr("このIDではゴンベの出る木です")
                            : tr("ゴンベは出ません"));
  }
  shinyPatch_->setToolTip(tr("光る草むらの色違い：連鎖 %1 で各草むらが光る確率は %2/65536")
                              .arg(chain_->value())
                              .arg(gen4::shinyPatchChance(chain_->value())));
  // A Method 1 creature is made without a look at the party.
  const bool leads = isWild || !special().isEmpty() || !methodOne();
  lead_->setEnabled(leads);
  syncNature_->setEnabled(leads && lead().kind == gen4::LeadKind::Synchronize);
  stationaryNote_->clear();
  // 490 is Manaphy. encounter() asks for the enabled state too, so a tick left over from it
  // doesn't carry to another species.
  hatched_->setEnabled(species_->species() == 490 && methodOne());
  if (mode == "stationary" && species_->species() != 0) {
    const auto listed = gen4::stationaryCreature(profile_.game, species_->species());
    const QString made = methodOne() ? tr("Method 1（先頭のポケモンは効きません）")
                                     : (gen4::methodOf(profile_.game) == gen4::Method::K ? tr("Method K") : tr("Method J"));
    stationaryNote_->setText(listed ? tr("%1 Lv%2・%3").arg(categoryName(listed->category)).arg(listed->level).arg(made)
                                    : tr("リストにないポケモン・%1").arg(made));
  }
  const auto k = kind();
  const bool rod = k && data::isRod(*k);
  const bool j = gen4::methodOf(profile_.game) == gen4::Method::J;
  // The two rod extras exclude each other: Feebas tiles need a Method J game and a place that has
  // them, the bonus a game of another method.
  feebas_->setEnabled(rod && j && gen4::hasFeebasTiles(profile_.game, place_->place()));
  rodBonus_->setEnabled(rod && !j);
  if (place_->place() != 0 && k) {
    const data::EncounterConditions c = data::conditionsOf(profile_.game, place_->place(), *k);
    time_->setEnabled(c.time);
    swarm_->setEnabled(c.swarm);
    radar_->setEnabled(c.radar);
    tree_->setEnabled(c.tree);
  }
  // The slots the settings give, so that the player can pick among them.
  slots_->clear();
  if (isWild && place_->place() != 0 && k) {
    // Has to follow the enabling above, as onFeebasTile() reads whether feebas_ is enabled.
    if (const auto e = gen4::wildEncounter(profile_.game, place_->place(), *k, settings(), onFeebasTile())) {
      QStringList parts;
      std::vector<Slot> all = e->slotTable;
      // Feebas is listed after the regular slots and takes the next number: with slots 0 to 4 it
      // shows as 5.
      if (e->feebas) all.push_back(*e->feebas);
      for (std::size_t i = 0; i < all.size(); ++i) {
        const auto sp = data::species(all[i].species);
        // A fixed level shows as one number, such as 12; a slot from 12 to 14 shows as 12-14.
        const QString level = all[i].minLevel == all[i].maxLevel
                                  ? QString::number(all[i].minLevel)
                                  : QStringLiteral("%1-%2").arg(all[i].minLevel).arg(all[i].maxLevel);
        // One entry never breaks across lines (word joiners between its
        // characters, a no-break space before the level); lines break between entries.
        const QString entry = QStringLiteral("%1:%2\u00A0Lv%3").arg(i).arg(sp ? fromUtf8(sp->nameJa) : QString()).arg(level);
        QString joined;
        for (qsizetype c = 0; c < entry.size(); ++c) {
          if (c > 0) joined += QChar(0x2060);
          joined += entry[c];
        }
        parts << joined;
      }
      slots_->setText(parts.join(QStringLiteral("　")));
    } else {
      // Tells two failures apart: a table exists for these settings but gives no encounter, or the
      // place has no such table.
      slots_->setText(data::encounterTable(profile_.game, place_->place(), *k, settings())
                          ? tr("サファリゾーンにはまだ対応していません")
                          : tr("この場所にこの出会い方はありません"));
    }
  }
  // Comes last, so that listeners find the fields, marks and enabled states already settled.
  emit changed();
}

// Not const, because it commits typed text and sets or clears marks. An empty result means the
// input was refused, so callers must test it before use.
std::optional<gen4::Encounter> EncounterPanel::encounter() {
  // Must come first: until typed text is committed, place() may not reflect what the player sees
  // in the field.
  place_->commitTyped();
  if (place_->place() != 0) markField(place_, {});  // typed text that names no place keeps its own mark
  markField(species_, {});
  if (!wild()) {
    if (species_->species() == 0) {
      panelMark(species_, tr("ポケモンを選んでください"));
      return std::nullopt;
    }
    const int species = species_->species();
    if (special() == "honey") {
      if (!fieldProblem(mode_).isEmpty()) return std::nullopt;
      const int tree = honeyTree_->currentData().toInt();
      // Munchlax is accepted through its own test, which depends on the profile's two IDs and the
      // chosen tree. The tree decides just whether the species is allowed; it isn't passed on to
      // the encounter.
      const bool found = gen4::inHoneyGroups(profile_.game, species) ||
                         (species == gen4::kMunchlax && gen4::isMunchlaxTree({profile_.tid, profile_.sid}, tree));
      if (!found) {
        panelMark(species_, tr("このポケモンはこの木に来ません"));
        return std::nullopt;
      }
      return gen4::honeyTreeEncounter(profile_.game, species);
    }
    if (special() == "radar") {
      if (!fieldProblem(mode_).isEmpty()) return std::nullopt;
      // Only a creature of the place's grass starts a chain, at one of its levels there.
      if (place_->place() == 0) {
        // An existing mark, such as the one for typed text that names no place, says more than
        // this general one and is kept.
        if (fieldProblem(place_).isEmpty()) panelMark(place_, tr("ポケトレを使う場所を選んでください"));
        return std::nullopt;
      }
      const auto levels = gen4::radarLevels(profile_.game, place_->place(), species);
      if (!levels) {
        panelMark(species_, tr("このポケモンはこの場所の草むらに出ません"));
        return std::nullopt;
      }
      const auto level = readNumber(radarLevel_);
      if (!level) return std::nullopt;
      // Both ends are included: with levels 10 to 12, 10 and 12 pass while 9 and 13 are refused.
      if (*level < levels->first || *level > levels->second) {
        panelMark(radarLevel_, tr("この場所では Lv%1〜%2 です").arg(levels->first).arg(levels->second));
        return std::nullopt;
      }
      // Removes the mark of an earlier refused level now that this one fits.
      markField(radarLevel_, {});
      return gen4::radarEncounter(profile_.game, species, *level, shinyPatch_->isChecked());
    }
    gen4::Encounter e = gen4::stationaryEncounter(profile_.game, species, 0, methodOne());
    e.hatchedManaphy = hatched_->isEnabled() && hatched_->isChecked();
    return e;
  }
  const auto k = kind();
  if (place_->place() == 0 || !k) {
    if (fieldProblem(place_).isEmpty()) panelMark(place_, tr("場所を選んでください"));
    return std::nullopt;
  }
  // auto e is a fresh lookup with the current fields; nothing is reused from the one refresh()
  // made for the slot list.
  auto e = gen4::wildEncounter(profile_.game, place_->place(), *k, settings(), onFeebasTile());
  if (!e) {
    panelMark(place_, data::encounterTable(profile_.game, place_->place(), *k, settings())
                          ? tr("サファリゾーンにはまだ対応していません")
                          : tr("この場所にこの出会い方はありません"));
    return std::nullopt;
  }
  // Copied just while the field applies, so a bonus typed for one game doesn't leak into an
  // encounter that has no use for it.
  if (rodBonus_->isEnabled()) e->rodBonus = rodBonus_->value();
  return e;
}

}  // namespace velmora
