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

namespace velmora {
namespace {

const QString kGroup = QStringLiteral("egg4");

QComboBox* natureChoice(QWidget* parent, const char* name) {
  QComboBox* c = makeCombo(parent, name, {QObject::tr("指定なし")});
  for (const char* n : natureNames) c->addItem(QString::fromUtf8(n));
  return c;
}

QStringList genderItems() { return {QObject::tr("指定なし"), QObject::tr("♂"), QObject::tr("♀")}; }

ClockTime clockOf(const QDate& d, const QTime& t) { return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()}; }

Ivs ivsOf(QSpinBox* const (&fields)[6]) {
  Ivs ivs{};
  for (std::size_t k = 0; k < 6; ++k) ivs[static_cast<std::size_t>(kDisplayOrder[k])] = static_cast<u32>(fields[k]->value());
  return ivs;
}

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
  connect(species_, &SpeciesPicker::speciesChosen, this, [this] { showEgg(); });
  connect(incense_, &QCheckBox::toggled, this, [this] { showEgg(); });
  makeHeldTab();
  makePickupTab();
  makeShinyTab();
  restoreKeptFields();
  showEgg();
  resize(900, 640);
}

// The egg of the parent picked (the species of the rows), or a mark on the
// field when that parent cannot breed.
void Egg4Window::showEgg() {
  const int parent = species_->species();
  incense_->setEnabled(data::eggNeedsIncense(parent));
  if (parent == 0) {
    egg_->clear();
    return;
  }
  const auto egg = eggOfParent();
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
  if (parent == 0) return 0;
  return data::eggSpecies(parent, incense_->isEnabled() && incense_->isChecked());
}

Egg4Window::SeedSource Egg4Window::makeSeedSource(QWidget* tab, const QString& prefix) {
  SeedSource s;
  s.bySeed = new QRadioButton(tr("シード"), tab);
  s.bySeed->setObjectName(prefix + "BySeed");
  s.bySeed->setChecked(true);
  auto* byTime = new QRadioButton(tr("日時"), tab);
  byTime->setObjectName(prefix + "ByTime");
  auto* modes = new QButtonGroup(tab);
  modes->addButton(s.bySeed);
  modes->addButton(byTime);
  s.seed = new QLineEdit(tab);
  s.seed->setObjectName(prefix + "Seed");
  s.seed->setPlaceholderText(tr("例: 0x4B0C02A8"));
  s.date = makeDateEdit(tab, (prefix + "Date").toLatin1().constData());
  s.time = makeTimeEdit(tab, (prefix + "Time").toLatin1().constData(), true);
  s.delay = makeSpin(tab, (prefix + "Delay").toLatin1().constData(), 0, 65535, 600);
  // Typing a seed or a time chooses how the seed is given.
  connect(s.seed, &QLineEdit::textEdited, s.bySeed, [b = s.bySeed] { b->setChecked(true); });
  for (QAbstractSpinBox* f : std::initializer_list<QAbstractSpinBox*>{s.date, s.time, s.delay})
    connect(f->findChild<QLineEdit*>(), &QLineEdit::textEdited, byTime, [byTime] { byTime->setChecked(true); });
  s.row = fieldRow(tab, {{QString(), s.bySeed}, {QString(), s.seed}, {QString(), byTime}, {QString(), s.date}, {QString(), s.time},
                         {tr("遅延"), s.delay}});
  return s;
}

std::optional<u32> Egg4Window::readSeed(const SeedSource& source) {
  if (source.bySeed->isChecked()) return readSeedField(source.seed);
  markField(source.seed, {});
  const auto delay = readNumber(source.delay);
  if (!delay) return std::nullopt;
  const u32 seed = clockSeed(clockOf(source.date->date(), source.time->time()), *delay);
  source.seed->setText(seedHex(seed));
  return seed;
}

void Egg4Window::makeHeldTab() {
  held_ = addRunTab(tr("性格値"), tr("生成"), [this] { listHeld(); });
  QWidget* tab = held_.page;
  heldSource_ = makeSeedSource(tab, QStringLiteral("held"));
  heldMin_ = makeSpin(tab, "heldMinAdvance", 0, 2000000000, 0);
  heldMax_ = makeSpin(tab, "heldMaxAdvance", 0, 2000000000, 1000);
  heldShiny_ = new QCheckBox(tr("色違いのみ"), tab);
  heldShiny_->setObjectName("heldShinyOnly");
  heldNature_ = natureChoice(tab, "heldNature");
  heldGender_ = makeCombo(tab, "heldGender", genderItems());
  heldAbility_ = makeCombo(tab, "heldAbility", {tr("指定なし"), QString::fromUtf8(abilityNames[0]), QString::fromUtf8(abilityNames[1])});
  using gen4::HeldEgg;
  held_.table->model().setColumns<HeldEgg>(
      {numberColumn<HeldEgg>(tr("消費数"), [](const HeldEgg& e) { return e.advance; }),
       hexColumn<HeldEgg>(tr("性格値"), [](const HeldEgg& e) { return e.pid; }),
       numberColumn<HeldEgg>(tr("再抽選"), [](const HeldEgg& e) { return e.rerolls; }),
       textColumn<HeldEgg>(tr("性格"), [](const HeldEgg& e) { return QString::fromUtf8(natureNames[static_cast<std::size_t>(e.nature)]); }),
       textColumn<HeldEgg>(tr("特性"), [](const HeldEgg& e) { return abilityCell(e.species, e.pid); }),
       textColumn<HeldEgg>(tr("性別"), [](const HeldEgg& e) { return genderCell(e.gender); }),
       textColumn<HeldEgg>(tr("ポケモン"), [](const HeldEgg& e) { return e.species ? speciesCell(e.species) : QString(); }),
       textColumn<HeldEgg>(tr("色違い"), [](const HeldEgg& e) { return e.shiny ? QStringLiteral("★") : QString(); })});
  held_.table->addRowAction(tr("シード→日時へ"), [this](const RowFields& row) { emit seedToTimes(seedHandOff(seedHex(heldRunSeed_), row)); });
  QVBoxLayout* layout = held_.layout;
  layout->addLayout(heldSource_.row);
  layout->addLayout(fieldRow(tab, {{tr("消費数"), heldMin_}, {tr("～"), heldMax_}, {QString(), heldShiny_},
                              {tr("性格"), heldNature_}, {tr("性別"), heldGender_}, {tr("特性"), heldAbility_}}));
  finishRunTab(held_);
}

void Egg4Window::listHeld() {
  if (held_.runner->running()) return;
  const std::optional<u32> seed = readSeed(heldSource_);
  const std::initializer_list<const QWidget*> scopes = {profileBar(), species_, held_.table->parentWidget()};
  const bool range = readRange(heldMin_, heldMax_);
  if (!range || !seed || !profileBar()->fits()) return held_.runner->refuse(scopes);
  const data::TrainerProfile& p = profileBar()->profile();
  const gen4::HeldEggRequest request{masuda_->isChecked(), {p.tid, p.sid}, eggOfParent().value_or(0)};
  heldRunSeed_ = *seed;
  gen4::HeldEggFilter filter;
  filter.shinyOnly = heldShiny_->isChecked();
  if (heldNature_->currentIndex() > 0) filter.natures = 1u << (heldNature_->currentIndex() - 1);
  if (heldGender_->currentIndex() > 0) filter.gender = "MF"[heldGender_->currentIndex() - 1];
  if (heldAbility_->currentIndex() > 0) filter.ability = heldAbility_->currentIndex() - 1;
  const auto first = static_cast<std::uint32_t>(heldMin_->value()), last = static_cast<std::uint32_t>(heldMax_->value());
  held_.runner->startChecked<gen4::HeldEgg>(scopes, [=, s = *seed](const SearchRunner::AddRowOf<gen4::HeldEgg>& add,
                                                                   const SearchControl& control) {
    return gen4::forEachHeldEgg(s, first, last, request, [&](const gen4::HeldEgg& e) {
      return !passes(filter, e) || add(e);
    }, control);
  });
}

void Egg4Window::makePickupTab() {
  pickup_ = addRunTab(tr("個体値"), tr("生成"), [this] { listPickup(); });
  QWidget* tab = pickup_.page;
  pickupSource_ = makeSeedSource(tab, QStringLiteral("pickup"));
  pickupMin_ = makeSpin(tab, "pickupMinAdvance", 0, 2000000000, 0);
  pickupMax_ = makeSpin(tab, "pickupMaxAdvance", 0, 2000000000, 1000);
  QGridLayout* parents = statFieldGrid(tab, {tr("親A"), "parentA", 0, 31, 31}, parentA_, {tr("親B"), "parentB", 0, 31, 31}, parentB_);
  QGridLayout* ivs = statFieldGrid(tab, {tr("最小"), "ivMin", 0, 31, 0}, ivMin_, {tr("最大"), "ivMax", 0, 31, 31}, ivMax_);
  hiddenPower_ = makeCombo(tab, "pickupHiddenPower", {tr("指定なし")});
  for (const char* type : hiddenPowerTypeNames) hiddenPower_->addItem(QString::fromUtf8(type));
  pickup_.table->addRowAction(tr("シード→日時へ"), [this](const RowFields& row) { emit seedToTimes(seedHandOff(seedHex(pickupRunSeed_), row)); });
  auto* grids = new QHBoxLayout;
  grids->addLayout(parents);
  grids->addSpacing(24);
  grids->addLayout(ivs);
  grids->addStretch(1);
  QVBoxLayout* layout = pickup_.layout;
  layout->addLayout(pickupSource_.row);
  layout->addLayout(fieldRow(tab, {{tr("消費数"), pickupMin_}, {tr("～"), pickupMax_}, {tr("めざパ"), hiddenPower_}}));
  layout->addLayout(grids);
  finishRunTab(pickup_);
}

void Egg4Window::listPickup() {
  if (pickup_.runner->running()) return;
  const auto seed = readSeed(pickupSource_);
  bool ok = readRange(pickupMin_, pickupMax_);
  gen4::PickedUpEggFilter filter;
  for (int k = 0; k < 6; ++k) {
    ok = readRange(ivMin_[k], ivMax_[k]) && ok;
    filter.ivs[static_cast<std::size_t>(k)] = {ivMin_[k]->value(), ivMax_[k]->value()};
  }
  if (hiddenPower_->currentIndex() > 0) filter.hiddenPowerType = hiddenPower_->currentIndex() - 1;
  const std::initializer_list<const QWidget*> scopes = {profileBar(), pickup_.table->parentWidget()};
  if (!ok || !seed || !profileBar()->fits()) return pickup_.runner->refuse(scopes);
  pickupRunSeed_ = *seed;
  const gen4::Method method = gen4::methodOf(profileBar()->profile().game);
  using gen4::PickedUpEgg;
  std::vector<TypedColumn<PickedUpEgg>> columns{numberColumn<PickedUpEgg>(tr("消費数"), [](const PickedUpEgg& e) { return e.advance; })};
  // Each IV with its parent when inherited: "31 A"; sorted by the IV.
  for (std::size_t k = 0; k < 6; ++k) {
    const auto slot = static_cast<std::size_t>(kDisplayOrder[k]);
    columns.push_back({{QString::fromUtf8(kDisplayLabels[k]), ColumnKind::Decimal},
                       [slot](const PickedUpEgg& e) {
                         const QString iv = QString::number(e.ivs[slot]);
                         return e.from[slot] == gen4::Inherited::Random
                                    ? iv
                                    : iv + QLatin1Char(' ') + QChar::fromLatin1(static_cast<char>(e.from[slot]));
                       },
                       [slot](const PickedUpEgg& e) { return static_cast<qlonglong>(e.ivs[slot]); }});
  }
  columns.push_back(textColumn<PickedUpEgg>(tr("めざパ"), [](const PickedUpEgg& e) { return fromUtf8(hiddenPowerOfIvs(e.ivs).typeName); }));
  columns.push_back(numberColumn<PickedUpEgg>(tr("威力"), [](const PickedUpEgg& e) { return hiddenPowerOfIvs(e.ivs).power; }));
  columns.push_back(textColumn<PickedUpEgg>(method == gen4::Method::K ? tr("電話") : tr("ペラップ"),
                                            [method](const PickedUpEgg& e) { return callCell(method, e.firstState); }));
  pickup_.table->model().setColumns(std::move(columns));
  const Ivs a = ivsOf(parentA_), b = ivsOf(parentB_);
  const auto first = static_cast<std::uint32_t>(pickupMin_->value()), last = static_cast<std::uint32_t>(pickupMax_->value());
  pickup_.runner->startChecked<gen4::PickedUpEgg>(scopes, [=, s = *seed](const SearchRunner::AddRowOf<gen4::PickedUpEgg>& add,
                                                                         const SearchControl& control) {
    return gen4::forEachPickedUpEgg(s, first, last, method, a, b, [&](const gen4::PickedUpEgg& e) {
      return !passes(filter, e) || add(e);
    }, control);
  });

}

void Egg4Window::makeShinyTab() {
  shiny_ = addRunTab(tr("色違い検索"), tr("検索"), [this] { findShiny(); });
  QWidget* tab = shiny_.page;
  shinyDate_ = makeDateEdit(tab, "shinyDate");
  shinyMinute_ = makeTimeEdit(tab, "shinyMinute", false);
  shinyMinDelay_ = makeSpin(tab, "shinyMinDelay", 0, 65535, 600);
  shinyMaxDelay_ = makeSpin(tab, "shinyMaxDelay", 0, 65535, 1000);
  shinyMinAdvance_ = makeSpin(tab, "shinyMinAdvance", 0, 1000000, 0);
  shinyMaxAdvance_ = makeSpin(tab, "shinyMaxAdvance", 0, 1000000, 20);
  shinyNature_ = natureChoice(tab, "shinyNature");
  shinyGender_ = makeCombo(tab, "shinyGender", genderItems());
  using gen4::ShinyEgg;
  shiny_.table->model().setColumns<ShinyEgg>(
      {textColumn<ShinyEgg>(tr("日付"), [](const ShinyEgg& e) { return QString::fromStdString(dateText(e.time)); }),
       textColumn<ShinyEgg>(tr("時刻"), [](const ShinyEgg& e) { return QString::fromStdString(timeText(e.time)); }),
       numberColumn<ShinyEgg>(tr("遅延"), [](const ShinyEgg& e) { return e.delay; }),
       hexColumn<ShinyEgg>(tr("シード"), [](const ShinyEgg& e) { return e.seed; }),
       numberColumn<ShinyEgg>(tr("消費数"), [](const ShinyEgg& e) { return e.egg.advance; }),
       hexColumn<ShinyEgg>(tr("性格値"), [](const ShinyEgg& e) { return e.egg.pid; }),
       textColumn<ShinyEgg>(tr("性格"), [](const ShinyEgg& e) { return QString::fromUtf8(natureNames[static_cast<std::size_t>(e.egg.nature)]); }),
       textColumn<ShinyEgg>(tr("特性"), [](const ShinyEgg& e) { return abilityCell(e.egg.species, e.egg.pid); }),
       textColumn<ShinyEgg>(tr("性別"), [](const ShinyEgg& e) { return genderCell(e.egg.gender); }),
       numberColumn<ShinyEgg>(tr("再抽選"), [](const ShinyEgg& e) { return e.egg.rerolls; })});
  shiny_.table->addRowAction(tr("補正へ"),
                            [this](const RowFields& r) { emit calibrate(clockTimeOfRow(r), r[tr("遅延")].toLongLong()); });
  shiny_.table->addRowAction(tr("シード→日時へ"), [this](const RowFields& r) { emit seedToTimes(seedHandOff(r[tr("シード")], r)); });
  QVBoxLayout* layout = shiny_.layout;
  layout->addLayout(fieldRow(tab, {{tr("日付"), shinyDate_}, {tr("時刻"), shinyMinute_}, {tr("遅延"), shinyMinDelay_},
                              {tr("～"), shinyMaxDelay_}, {tr("消費数"), shinyMinAdvance_}, {tr("～"), shinyMaxAdvance_}}));
  layout->addLayout(fieldRow(tab, {{tr("性格"), shinyNature_}, {tr("性別"), shinyGender_}}));
  finishRunTab(shiny_);
}

void Egg4Window::findShiny() {
  if (shiny_.runner->running()) return;
  const bool delays = readRange(shinyMinDelay_, shinyMaxDelay_);
  const std::initializer_list<const QWidget*> scopes = {profileBar(), species_, shiny_.table->parentWidget()};
  if (!readRange(shinyMinAdvance_, shinyMaxAdvance_) || !delays || !profileBar()->fits()) return shiny_.runner->refuse(scopes);
  gen4::ShinyEggRequest s;
  const QTime minute = shinyMinute_->time();
  s.minute = clockOf(shinyDate_->date(), QTime(minute.hour(), minute.minute(), 0));
  s.minDelay = shinyMinDelay_->value();
  s.maxDelay = shinyMaxDelay_->value();
  s.minAdvance = static_cast<std::uint32_t>(shinyMinAdvance_->value());
  s.maxAdvance = static_cast<std::uint32_t>(shinyMaxAdvance_->value());
  s.masuda = masuda_->isChecked();
  s.trainer = {profileBar()->profile().tid, profileBar()->profile().sid};
  if (shinyNature_->currentIndex() > 0) s.natures = 1u << (shinyNature_->currentIndex() - 1);
  if (shinyGender_->currentIndex() > 0) s.gender = "MF"[shinyGender_->currentIndex() - 1];
  // The egg's species gives the gender (none for a genderless one), as on the 性格値 tab.
  s.species = eggOfParent().value_or(0);
  shiny_.runner->startChecked<gen4::ShinyEgg>(scopes, [s](const SearchRunner::AddRowOf<gen4::ShinyEgg>& add,
                                                           const SearchControl& control) {
    return gen4::forEachShinyEgg(s, add, control);
  });
}

}  // namespace velmora
