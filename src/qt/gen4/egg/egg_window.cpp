/*
 * Builds the egg window and runs its searches for held, picked-up and shiny eggs. The constructor
 * places the parent's fields above the tabs and calls one maker per tab for its fields, buttons
 * and row actions; pressing a tab's button calls the method that reads those fields. Such a run
 * leaves at once if the runner is busy, refuses when a field does not hold up, and otherwise
 * copies the values into a lambda that the runner calls with a row sink and a control. The held
 * and pickup tables do not show their seed, so the seed of the last run is kept in a member for
 * their row actions.
 */
#include "qt/gen4/egg/egg_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "core/data/pokedex.h"
#include "core/iv_draws.h"
#include "gen4/seed_times.h"
#include "gen4/egg.h"
#include "qt/common/fields.h"
#include "qt/common/profiles.h"
#include "qt/common/result_table.h"
#include "qt/common/search_runner.h"
#include "qt/common/species_picker.h"
#include "qt/gen4/encounter_cells.h"
#include "qt/gen4/egg/egg_columns.h"

namespace velmora {
namespace {

const QString kGroup = QStringLiteral("egg4");

}  // namespace

Egg4Window::Egg4Window(QWidget* parent)
    : ToolWindow(kGroup, tr("第4世代のタマゴ"), ProfileGames::Generation4, parent) {
  setObjectName("Egg4Window");
  masuda_ = new QCheckBox(tr("国際孵化（親の言語が違う）"), this);
  masuda_->setObjectName("masuda");
  species_ = new SpeciesPicker(this);
  species_->setObjectName("species");
  species_->setMinimumContentsLength(20);
  species_->setToolTip(tr("♀の親（メタモンとならメタモンでない親）。空欄なら♂♀半々のポケモン"));
  incense_ = new QCheckBox(tr("おこうを持たせる"), this);
  incense_->setObjectName("incense");
  incense_->setToolTip(tr("ソーナンスのタマゴからソーナンスではなくソーナノが生まれるなど"));
  egg_ = new QLabel(this);
  egg_->setObjectName("eggSpecies");
  addAboveTabs(fieldRow(this, {{QString(), masuda_}, {tr("親ポケモン"), species_}, {QString(), incense_}, {QString(), egg_}}));
  // The egg depends on both the parent and the incense, so a change of either one goes through
  // showEgg, which works out the label afresh.
  connect(species_, &SpeciesPicker::speciesChosen, this, [this] { showEgg(); });
  connect(incense_, &QCheckBox::toggled, this, [this] { showEgg(); });
  makeHeldTab();
  makePickupTab();
  makeShinyTab();
  makePickupSearchTab();
  makePairTab();
  // Must follow the five makers, since the fields of all tabs exist only from here on. showEgg
  // comes after it, so that the label and the incense box agree with whatever the fields hold by
  // then.
  restoreKeptFields();
  showEgg();
  resize(900, 640);
}

// The egg of the parent picked (the species of the rows), or a mark on the
// field when that parent cannot breed.
void Egg4Window::showEgg() {
  const int parent = species_->species();
  // Disabling a check box does not untick it. A tick left over from an earlier parent therefore
  // stays, and eggOfParent tests isEnabled as well, so this line has to run before eggOfParent is
  // called below.
  incense_->setEnabled(data::eggNeedsIncense(parent));
  if (parent == 0) {
    egg_->clear();
    return;
  }
  const auto egg = eggOfParent();
  // Ditto gets a message of its own because the egg then follows the other parent, which is the
  // one to pick; any other parent without an egg is named in the message. The label is emptied in
  // both cases so that it does not keep the egg of the previous parent.
  if (!egg) {
    markField(species_, parent == data::kDitto ? tr("メタモンとのタマゴはもう一方の親のポケモンです。その親を選んでください")
                                               : tr("%1はタマゴを作れません").arg(speciesCell(parent)));
    egg_->clear();
    return;
  }
  egg_->setText(tr("タマゴ: %1").arg(speciesCell(*egg)));
}

std::optional<int> Egg4Window::eggOfParent() const {
  const int parent = species_->species();
  // No parent is a valid choice and gives 0, which callers must keep apart from the empty result
  // of a parent that has no egg.
  if (parent == 0) return 0;
  return data::eggSpecies(parent, incense_->isEnabled() && incense_->isChecked());
}

void Egg4Window::makeHeldTab() {
  held_ = addRunTab(tr("性格値"), tr("生成"), [this] { listHeld(); });
  QWidget* tab = held_.page;
  heldSource_ = makeSeedSource(tab, QStringLiteral("held"));
  // The upper limit of 2,000,000,000 lies below the largest int, 2,147,483,647, and the lower one
  // is 0, so the casts to 32 unsigned bits in listHeld lose nothing.
  heldMin_ = makeSpin(tab, "heldMinAdvance", 0, 2000000000, 0);
  heldMax_ = makeSpin(tab, "heldMaxAdvance", 0, 2000000000, 1000);
  heldFilter_ = makeHeldFilterFields(tab, QStringLiteral("held"));
  using gen4::HeldEgg;
  std::vector<TypedColumn<HeldEgg>> heldColumns{numberColumn<HeldEgg>(tr("消費数"), [](const HeldEgg& e) { return e.advance; }, ColumnId::Advance)};
  // The column helper takes an accessor so that it can also serve rows that merely contain a held
  // egg; here the row is the egg, so the accessor hands it back by reference.
  appendHeldColumns(heldColumns, [](const HeldEgg& e) -> const HeldEgg& { return e; });
  held_.table->model().setColumns(std::move(heldColumns));
  // heldRunSeed_ is read when the action is used, not when it is added. It names the seed the rows
  // came from, even if the seed field has been edited since.
  held_.table->addRowAction(tr("シード→日時へ"), [this](const RowFields& row) { emit seedToTimes(seedHandOff(seedHex(heldRunSeed_), row)); });
  QVBoxLayout* layout = held_.layout;
  layout->addLayout(heldSource_.row);
  layout->addLayout(fieldRow(tab, {{tr("消費数"), heldMin_}, {tr("～"), heldMax_}, {QString(), heldFilter_.shiny},
                              {tr("性格"), heldFilter_.nature}, {tr("性別"), heldFilter_.gender}, {tr("特性"), heldFilter_.ability}}));
  finishRunTab(held_);
}

void Egg4Window::listHeld() {
  // Leaving before anything is read keeps heldRunSeed_ in step with the rows of the run still
  // going on.
  if (held_.runner->running()) return;
  showEgg();  // a parent that cannot breed is marked, and blocks the run
  const std::optional<u32> seed = readSeed(heldSource_);
  // The array behind this list lives as long as the variable, so refuse and startChecked below can
  // both use it, but it must not be held beyond this method.
  const std::initializer_list<const QWidget*> scopes = {profileBar(), species_, held_.table->parentWidget()};
  // Seed and range are both read before the test below, so a bad seed does not keep a bad range
  // from being marked in the same press.
  const bool range = readRange(heldMin_, heldMax_);
  if (!range || !seed || !profileBar()->fits()) return held_.runner->refuse(scopes);
  const data::TrainerProfile& p = profileBar()->profile();
  // value_or(0) only keeps the request well formed when the parent has no egg; the mark that
  // showEgg put on the species field is what stops that run.
  const gen4::HeldEggRequest request{masuda_->isChecked(), {p.tid, p.sid}, eggOfParent().value_or(0)};
  heldRunSeed_ = *seed;
  const gen4::HeldEggFilter filter = heldFilterOf(heldFilter_);
  const auto first = static_cast<std::uint32_t>(heldMin_->value()), last = static_cast<std::uint32_t>(heldMax_->value());
  // The lambda uses copies of locals alone, so the search reads no widget and later edits do not
  // reach it. Naming a member in the body would capture this and break that.
  held_.runner->startChecked<gen4::HeldEgg>(scopes, [=, s = *seed](const SearchRunner::AddRowOf<gen4::HeldEgg>& add,
                                                                   const SearchControl& control) {
    return gen4::forEachHeldEgg(s, first, last, request, filter, add, control);
  });
}

// Sets no columns, unlike the held tab: they depend on the method of the profile's game, which can
// differ from run to run, so listPickup sets them.
void Egg4Window::makePickupTab() {
  pickup_ = addRunTab(tr("個体値"), tr("生成"), [this] { listPickup(); });
  QWidget* tab = pickup_.page;
  pickupSource_ = makeSeedSource(tab, QStringLiteral("pickup"));
  pickupMin_ = makeSpin(tab, "pickupMinAdvance", 0, 2000000000, 0);
  pickupMax_ = makeSpin(tab, "pickupMaxAdvance", 0, 2000000000, 1000);
  pickupFields_ = makePickupFields(tab, {}, "pickupHiddenPower");
  pickup_.table->addRowAction(tr("シード→日時へ"), [this](const RowFields& row) { emit seedToTimes(seedHandOff(seedHex(pickupRunSeed_), row)); });
  QVBoxLayout* layout = pickup_.layout;
  layout->addLayout(pickupSource_.row);
  layout->addLayout(fieldRow(tab, {{tr("消費数"), pickupMin_}, {tr("～"), pickupMax_}, {tr("めざパ"), pickupFields_.hiddenPower}}));
  layout->addLayout(pickupFields_.grids);
  finishRunTab(pickup_);
}

// The parent species has no part in the IVs listed here, so showEgg is not called and the species
// field is not among the scopes.
void Egg4Window::listPickup() {
  if (pickup_.runner->running()) return;
  const auto seed = readSeed(pickupSource_);
  Ivs a{}, b{};
  gen4::PickedUpEggFilter filter;
  const bool fields = readPickup(pickupFields_, a, b, filter);
  // The pickup fields were read above and readRange stands first, so neither reading is skipped
  // when the other fails.
  const bool ok = readRange(pickupMin_, pickupMax_) && fields;
  const std::initializer_list<const QWidget*> scopes = {profileBar(), pickup_.table->parentWidget()};
  if (!ok || !seed || !profileBar()->fits()) return pickup_.runner->refuse(scopes);
  pickupRunSeed_ = *seed;
  const gen4::Method method = gen4::methodOf(profileBar()->profile().game);
  using gen4::PickedUpEgg;
  std::vector<TypedColumn<PickedUpEgg>> columns{numberColumn<PickedUpEgg>(tr("消費数"), [](const PickedUpEgg& e) { return e.advance; }, ColumnId::Advance)};
  appendPickupColumns(columns, method, [](const PickedUpEgg& e) -> const PickedUpEgg& { return e; });
  // Replaced only after the checks have passed, so a refused run leaves the table's columns as
  // they were.
  pickup_.table->model().setColumns(std::move(columns));
  const auto first = static_cast<std::uint32_t>(pickupMin_->value()), last = static_cast<std::uint32_t>(pickupMax_->value());
  pickup_.runner->startChecked<gen4::PickedUpEgg>(scopes, [=, s = *seed](const SearchRunner::AddRowOf<gen4::PickedUpEgg>& add,
                                                                         const SearchControl& control) {
    return gen4::forEachPickedUpEgg(s, first, last, method, a, b, filter, add, control);
  });
}

void Egg4Window::makeShinyTab() {
  shiny_ = addRunTab(tr("色違い検索"), tr("検索"), [this] { findShiny(); });
  QWidget* tab = shiny_.page;
  shinyMinute_ = makeMinuteFields(tab, QStringLiteral("shiny"));
  shinyMinAdvance_ = makeSpin(tab, "shinyMinAdvance", 0, 1000000, 0);
  shinyMaxAdvance_ = makeSpin(tab, "shinyMaxAdvance", 0, 1000000, 20);
  shinyFilter_ = makeHeldFilterFields(tab, QStringLiteral("shiny"), false);
  using gen4::ShinyEgg;
  // Each row carries its own date, time, delay and seed, so the row actions work from the row and
  // no run seed has to be kept for this tab.
  shiny_.table->model().setColumns<ShinyEgg>(
      {textColumn<ShinyEgg>(tr("日付"), [](const ShinyEgg& e) { return QString::fromStdString(dateText(e.time)); }, ColumnId::Date),
       textColumn<ShinyEgg>(tr("時刻"), [](const ShinyEgg& e) { return QString::fromStdString(timeText(e.time)); }, ColumnId::Time),
       numberColumn<ShinyEgg>(tr("遅延"), [](const ShinyEgg& e) { return e.delay; }, ColumnId::Delay),
       hexColumn<ShinyEgg>(tr("シード"), [](const ShinyEgg& e) { return e.seed; }, ColumnId::Seed),
       numberColumn<ShinyEgg>(tr("消費数"), [](const ShinyEgg& e) { return e.egg.advance; }, ColumnId::Advance),
       hexColumn<ShinyEgg>(tr("性格値"), [](const ShinyEgg& e) { return e.egg.pid; }, ColumnId::Pid),
       textColumn<ShinyEgg>(tr("性格"), [](const ShinyEgg& e) { return QString::fromUtf8(natureNames[static_cast<std::size_t>(e.egg.nature)]); }),
       textColumn<ShinyEgg>(tr("特性"), [](const ShinyEgg& e) { return abilityCell(e.egg.species, e.egg.pid); }),
       textColumn<ShinyEgg>(tr("性別"), [](const ShinyEgg& e) { return genderCell(e.egg.gender); }),
       numberColumn<ShinyEgg>(tr("再抽選"), [](const ShinyEgg& e) { return e.egg.rerolls; })});
  addTimeActions(shiny_.table);
  QVBoxLayout* layout = shiny_.layout;
  layout->addLayout(fieldRow(tab, {{tr("日付"), shinyMinute_.date}, {tr("時刻"), shinyMinute_.minute}, {tr("遅延"), shinyMinute_.minDelay},
                              {tr("～"), shinyMinute_.maxDelay}, {tr("消費数"), shinyMinAdvance_}, {tr("～"), shinyMaxAdvance_}}));
  layout->addLayout(
      fieldRow(tab, {{tr("性格"), shinyFilter_.nature}, {tr("性別"), shinyFilter_.gender}, {tr("特性"), shinyFilter_.ability}}));
  finishRunTab(shiny_);
}

// Works only for tables whose columns carry the ids read here. Cells come back as text, so the
// delay must be shown in plain decimal: toLongLong gives 0 for text it cannot parse.
void Egg4Window::addTimeActions(ResultTable* table) {
  table->addRowAction(tr("補正へ"), [this](const RowFields& r) { emit calibrate(clockTimeOfRow(r), r[ColumnId::Delay].toLongLong()); });
  table->addRowAction(tr("シード→日時へ"), [this](const RowFields& r) { emit seedToTimes(seedHandOff(r[ColumnId::Seed], r)); });
}

void Egg4Window::findShiny() {
  // Stands before the busy test, so the label and the mark are brought up to date even when the
  // press starts nothing.
  showEgg();  // a parent that cannot breed is marked, and blocks the run
  if (shiny_.runner->running()) return;
  const auto when = readMinute(shinyMinute_);
  const std::initializer_list<const QWidget*> scopes = {profileBar(), species_, shiny_.table->parentWidget()};
  if (!readRange(shinyMinAdvance_, shinyMaxAdvance_) || !when || !profileBar()->fits()) return shiny_.runner->refuse(scopes);
  gen4::ShinyEggRequest s;
  s.when = *when;
  s.minAdvance = static_cast<std::uint32_t>(shinyMinAdvance_->value());
  s.maxAdvance = static_cast<std::uint32_t>(shinyMaxAdvance_->value());
  // The egg's species gives the gender (none for a genderless one), as on the 性格値 tab.
  s.egg = {masuda_->isChecked(), {profileBar()->profile().tid, profileBar()->profile().sid}, eggOfParent().value_or(0)};
  const gen4::HeldEggFilter filter = heldFilterOf(shinyFilter_);
  // The request and the filter are captured by copy, since both locals are gone by the time a
  // worker may still be searching.
  shiny_.runner->startChecked<gen4::ShinyEgg>(scopes, [s, filter](const SearchRunner::AddRowOf<gen4::ShinyEgg>& add,
                                                                   const SearchControl& control) {
    return gen4::forEachShinyEgg(s, filter, add, control);
  });
}

}  // namespace velmora
