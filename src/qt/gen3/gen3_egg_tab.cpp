// The GBA window's タマゴ tab: the held egg's PID paired with the IVs at
// pickup, for Emerald (held advances, calibration, redraws, Everstone) and
// Ruby to LeafGreen (held and pickup seeds).
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/data/pokedex.h"
#include "gen3/egg.h"
#include "qt/common/creature_cells.h"
#include "qt/common/fields.h"
#include "qt/common/filter_panel.h"
#include "qt/common/profiles.h"
#include "qt/common/result_table.h"
#include "qt/common/search_runner.h"
#include "qt/common/species_picker.h"
#include "gen3/initial_seeds.h"
#include "qt/gen3/gen3_window.h"

namespace velmora {
namespace {

using data::Game;
using gen3::Egg;

// The fields stand in display order while Ivs is indexed by slot, so field k is written to slot
// kDisplayOrder[k]. eggColumns uses the same mapping to show the IVs.
Ivs ivsOf(QSpinBox* const (&fields)[6]) {
  Ivs ivs{};
  for (std::size_t k = 0; k < 6; ++k) ivs[static_cast<std::size_t>(kDisplayOrder[k])] = static_cast<u32>(fields[k]->value());
  return ivs;
}

// The ColumnId on a column is how a row action finds its cell again: the timer actions in
// makeEggTab read Held, Pickup and Redraws by these ids, so dropping one here breaks them.
std::vector<TypedColumn<Egg>> eggColumns() {
  std::vector<TypedColumn<Egg>> c = {
      numberColumn<Egg>(QObject::tr("預かり"), [](const Egg& e) { return e.heldAdvance; }, ColumnId::Held),
      numberColumn<Egg>(QObject::tr("受け取り"), [](const Egg& e) { return e.pickupAdvance; }, ColumnId::Pickup),
      numberColumn<Egg>(QObject::tr("再描画"), [](const Egg& e) { return e.redraws; }, ColumnId::Redraws),
      hexColumn<Egg>(QObject::tr("性格値"), [](const Egg& e) { return e.pid; }, ColumnId::Pid),
      textColumn<Egg>(QObject::tr("色違い"), [](const Egg& e) { return e.shiny ? QStringLiteral("★") : QString(); }),
      textColumn<Egg>(QObject::tr("性格"), [](const Egg& e) { return fromUtf8(natureNames[static_cast<std::size_t>(e.nature)]); }),
      textColumn<Egg>(QObject::tr("特性"), [](const Egg& e) { return fromUtf8(abilityText(e.pid)); }),
      textColumn<Egg>(QObject::tr("性別"), [](const Egg& e) { return genderCell(e.gender); }),
      textColumn<Egg>(QObject::tr("ポケモン"), [](const Egg& e) { return speciesCell(e.species); })};
  // Each IV with its parent when inherited, as on the Generation 4 egg tab: "31 A".
  for (std::size_t k = 0; k < 6; ++k) {
    // Captured by value below, because the column functions are called long after this loop has
    // ended.
    const auto slot = static_cast<std::size_t>(kDisplayOrder[k]);
    // The first function gives the text, with the parent's letter if there is one; the second
    // gives the bare number, so "31 A" still has the value 31.
    c.push_back({{QString::fromUtf8(kDisplayLabels[k]), ColumnKind::Decimal},
                 [slot](const Egg& e) {
                   // The enumerator's own value is the character to show, which is why it can be
                   // cast straight to char. Random has no parent and shows the IV alone.
                   const QString iv = QString::number(e.ivs[slot]);
                   return e.from[slot] == Inherited::Random
                              ? iv
                              : iv + QLatin1Char(' ') + QChar::fromLatin1(static_cast<char>(e.from[slot]));
                 },
                 [slot](const Egg& e) { return static_cast<qlonglong>(e.ivs[slot]); }});
  }
  c.push_back(textColumn<Egg>(QObject::tr("めざパ"), [](const Egg& e) { return fromUtf8(hiddenPowerOfIvs(e.ivs).typeName); }));
  c.push_back(numberColumn<Egg>(QObject::tr("威力"), [](const Egg& e) { return hiddenPowerOfIvs(e.ivs).power; }));
  return c;
}

}  // namespace

// addRunTab has to come first, since it supplies the page, table and layout used below, and
// finishRunTab comes after the rows are in place. The button only calls listEggs, which reads the
// fields afresh on each run.
void GbaWindow::makeEggTab() {
  egg_ = addRunTab(tr("タマゴ"), tr("生成"), [this] { listEggs(); });
  QWidget* tab = egg_.page;
  // The upper limit of 2,000,000,000 fits a signed 32-bit int, so the later casts to uint32_t keep
  // the value exact.
  eggHeldMin_ = makeSpin(tab, "eggHeldMin", 0, 2000000000, 0);
  eggHeldMax_ = makeSpin(tab, "eggHeldMax", 0, 2000000000, 1000);
  eggCalibration_ = makeSpin(tab, "eggCalibration", 0, 65535, gen3::kEggCalibration);
  eggCalibration_->setToolTip(tr("エメラルド：VBlank の補正（既定 18）"));
  eggRedrawMin_ = makeSpin(tab, "eggRedrawMin", 0, 1000, 0);
  eggRedrawMax_ = makeSpin(tab, "eggRedrawMax", 0, 1000, 0);
  eggCompatibility_ = makeCombo(tab, "eggCompatibility", {{"70", tr("とてもよい（70）")}, {"50", tr("まずまず（50）")},
                                                          {"20", tr("あまりよくない（20）")}});
  // Item 0 means no Everstone and the natures follow from item 1, so listEggs subtracts one from
  // the index to get the nature.
  eggEverstone_ = makeCombo(tab, "eggEverstone", {tr("なし")});
  for (const char* name : natureNames) eggEverstone_->addItem(QString::fromUtf8(name));
  eggEverstone_->setToolTip(tr("エメラルド：かわらずのいしを持つ♀親（またはメタモン）の性格"));
  eggHeldSeed_ = new QLineEdit(tab);
  eggHeldSeed_->setObjectName("eggHeldSeed");
  eggHeldSeed_->setPlaceholderText(tr("空欄なら 05A0"));
  fitPlaceholder(eggHeldSeed_);
  eggPickupSeed_ = new QLineEdit(tab);
  eggPickupSeed_->setObjectName("eggPickupSeed");
  eggPickupSeed_->setPlaceholderText(tr("空欄なら 05A0"));
  fitPlaceholder(eggPickupSeed_);
  eggPickupMin_ = makeSpin(tab, "eggPickupMin", 0, 2000000000, 0);
  eggPickupMax_ = makeSpin(tab, "eggPickupMax", 0, 2000000000, 100);
  eggMethod_ = makeCombo(tab, "eggMethod", {{"normal", tr("ノーマル")}, {"split", tr("スプリット")},
                                            {"alternate", tr("オルタネイト")}, {"mixed", tr("ミックス")}});
  eggSpecies_ = new SpeciesPicker(tab);
  eggSpecies_->setObjectName("eggSpecies");
  eggSpecies_->setMinimumContentsLength(18);
  eggSpecies_->setToolTip(tr("♀の親（メタモンとならメタモンでない親）。空欄なら♂♀半々のポケモン"));
  eggIncense_ = new QCheckBox(tr("おこうを持たせる"), tab);
  eggIncense_->setObjectName("eggIncense");
  eggShown_ = new QLabel(tab);
  eggShown_->setObjectName("eggShown");
  QGridLayout* parents = statFieldGrid(tab, {tr("親A"), "eggParentA", 0, 31, 31}, eggParentA_,
                                       {tr("親B"), "eggParentB", 0, 31, 31}, eggParentB_);
  eggFilter_ = new FilterPanel(tab);
  eggFilter_->keepApart(QStringLiteral("egg"));
  egg_.table->model().setColumns(eggColumns());
  egg_.table->addRowAction(tr("タイマーへ（預かり）"), [this](const RowFields& row) {
    // In Emerald the timer needs the held advance plus the calibration plus three for each redraw:
    // 100 held with calibration 18 and 2 redraws gives 100 + 18 + 6 = 124. The game and
    // calibration are those saved by listEggs, not the current fields, because these may have been
    // edited since the rows were made.
    emit eggTimer(row[ColumnId::Held].toLongLong() + (eggEmerald_ ? eggCalibrationRun_ + 3 * row[ColumnId::Redraws].toLongLong() : 0));
  });
  egg_.table->addRowAction(tr("タイマーへ（受け取り）"),
                           [this](const RowFields& row) { emit eggTimer(row[ColumnId::Pickup].toLongLong()); });

  QVBoxLayout* layout = egg_.layout;
  layout->addLayout(fieldRow(tab, {{tr("預かり"), eggHeldMin_}, {tr("～"), eggHeldMax_}, {tr("補正"), eggCalibration_},
                              {tr("再描画"), eggRedrawMin_}, {tr("～"), eggRedrawMax_},
                              {tr("かわらずのいし"), eggEverstone_}}));
  layout->addLayout(fieldRow(tab, {{tr("預かりのシード"), eggHeldSeed_}, {tr("受け取りのシード"), eggPickupSeed_},
                              {tr("相性"), eggCompatibility_}}));
  layout->addLayout(fieldRow(tab, {{tr("受け取り"), eggPickupMin_}, {tr("～"), eggPickupMax_}, {tr("方式"), eggMethod_},
                              {tr("親ポケモン"), eggSpecies_}, {QString(), eggIncense_}, {QString(), eggShown_}}));
  auto* grids = new QHBoxLayout;
  grids->addLayout(parents);
  grids->addStretch(1);
  layout->addLayout(grids);
  layout->addWidget(eggFilter_);
  // Both the parent and the incense box decide the egg, so a change to either one goes through the
  // same refresh.
  connect(eggSpecies_, &SpeciesPicker::speciesChosen, this, [this] { showEggSpecies(); });
  connect(eggIncense_, &QCheckBox::toggled, this, [this] { showEggSpecies(); });
  finishRunTab(egg_);
}

// Has three outcomes: 0 when no parent is chosen, which listEggs accepts; the egg's species
// number; or nothing when the parent gives no egg or one numbered above the GBA species. Callers
// must keep 0 and nothing apart.
std::optional<int> GbaWindow::eggSpecies() const {
  const int parent = eggSpecies_->species();
  if (parent == 0) return 0;
  // A disabled check box keeps its tick, so isEnabled is asked as well; otherwise a tick left from
  // an earlier parent would still count.
  const auto egg = data::eggSpecies(parent, eggIncense_->isEnabled() && eggIncense_->isChecked());
  if (!egg || *egg > gen3::kLastGbaSpecies) return std::nullopt;
  return egg;
}

// The egg the parent gives, or a mark on the picker when it gives none here.
void GbaWindow::showEggSpecies() {
  const int parent = eggSpecies_->species();
  // The box is offered only if the incense changes the egg and the resulting species exists in the
  // GBA games. A baby numbered above kLastGbaSpecies leaves it disabled.
  const bool needs = data::eggNeedsIncense(parent) && data::eggSpecies(parent, true).value_or(0) <= gen3::kLastGbaSpecies;
  // Must be set before eggSpecies() is called below, because that method reads the enabled state.
  eggIncense_->setEnabled(needs);
  eggShown_->clear();
  if (parent == 0) return;
  const auto egg = eggSpecies();
  if (!egg) {
    // Ditto is tested first so that its message can point to the other parent, instead of saying
    // that it makes no eggs.
    markField(eggSpecies_, parent == data::kDitto ? tr("メタモンとのタマゴはもう一方の親のポケモンです。その親を選んでください")
                           : parent > gen3::kLastGbaSpecies ? tr("%1は第3世代にいません").arg(speciesCell(parent))
                                                      : tr("%1はタマゴを作れません").arg(speciesCell(parent)));
    return;
  }
  eggShown_->setText(tr("タマゴ: %1").arg(speciesCell(*egg)));
}

// The fields that only Emerald, or only the other games, have.
void GbaWindow::refreshEggFields() {
  // Takes the game straight from the profile and not through game(), so the fields follow the
  // profile even when it does not fit this window.
  const bool emerald = profileBar()->profile().game == Game::Emerald;
  for (QWidget* w : std::initializer_list<QWidget*>{eggCalibration_, eggRedrawMin_, eggRedrawMax_, eggEverstone_})
    w->setEnabled(emerald);
  for (QWidget* w : std::initializer_list<QWidget*>{eggHeldSeed_, eggPickupSeed_}) {
    w->setEnabled(!emerald);
    w->setToolTip(emerald ? tr("エメラルドはシード 0 から") : QString());
  }
  // Mixed is not Emerald's.
  markField(eggMethod_, emerald && comboId(eggMethod_) == "mixed" ? tr("ミックスはエメラルドにはありません") : QString());
}

// An egg's initial seed by the one rule of the GBA tools: Ruby/Sapphire's
// have 16 bits (left empty: the dry battery's 05A0), FireRed/LeafGreen's
// must be typed.
std::optional<u32> GbaWindow::eggSeed(QLineEdit* field) {
  const Game g = profileBar()->profile().game;
  const bool rubySapphire = g == Game::Ruby || g == Game::Sapphire;
  // A blank field is settled before readSeedField, which would mark it as an error. Ruby and
  // Sapphire have a default to fall back on; the other games that get here do not.
  if (field->text().trimmed().isEmpty()) {
    markField(field, rubySapphire ? QString() : tr("ファイアレッド・リーフグリーンは初期シードを入力してください"));
    return rubySapphire ? std::optional<u32>(gen3::kRubySapphireDryBattery) : std::nullopt;
  }
  const auto seed = readSeedField(field);
  // readSeedField accepts 32 bits, so the narrower limit is checked on top: 1AA5 passes and 10000
  // is refused for Ruby and Sapphire.
  if (seed && rubySapphire && *seed > 0xFFFF) {
    markField(field, tr("ルビー・サファイアの初期シードは16ビット（0〜FFFF）です"));
    return std::nullopt;
  }
  return seed;
}

// Reads and marks the fields, refuses the run if one is unusable, then copies everything into an
// EggRequest and starts the runner with that copy.
void GbaWindow::listEggs() {
  // A second press during a run must not overwrite eggEmerald_ and eggCalibrationRun_, which
  // belong to the rows being listed.
  if (egg_.runner->running()) return;
  // Refreshes the mark on the method field, which the check further down reads through
  // fieldProblem.
  refreshEggFields();
  showEggSpecies();  // a parent that cannot breed is marked, and blocks the run
  const auto g = game();
  const bool emerald = g && *g == Game::Emerald;
  bool ok = readRange(eggHeldMin_, eggHeldMax_) && readRange(eggPickupMin_, eggPickupMax_);
  // readRange stands on the left so that the redraw fields are marked even if an earlier range has
  // already failed.
  if (emerald) ok = readRange(eggRedrawMin_, eggRedrawMax_) && ok;
  // Emerald keeps these zeros as its seeds. They also count as present, so the check below passes
  // without reading the disabled seed fields.
  std::optional<u32> heldSeed = 0, pickupSeed = 0;
  if (!emerald) {
    heldSeed = eggSeed(eggHeldSeed_);
    pickupSeed = eggSeed(eggPickupSeed_);
  }
  const auto filter = eggFilter_->filter();
  const auto species = eggSpecies();
  const std::initializer_list<const QWidget*> scopes = {profileBar(), egg_.table->parentWidget()};
  // The lines below dereference these optionals, so nothing may be built before this test. A
  // species of 0 passes, as it is a value and not an empty optional.
  if (!g || !ok || !heldSeed || !pickupSeed || !filter || !species || !fieldProblem(eggMethod_).isEmpty())
    return egg_.runner->refuse(scopes);
  const data::TrainerProfile& p = profileBar()->profile();
  gen3::EggRequest r;
  r.game = *g;
  r.compatibility = comboId(eggCompatibility_).toInt();
  r.minHeld = static_cast<std::uint32_t>(eggHeldMin_->value());
  r.maxHeld = static_cast<std::uint32_t>(eggHeldMax_->value());
  // The other games leave these members at the defaults of EggRequest, so numbers still standing
  // in the disabled fields have no effect.
  if (emerald) {
    r.calibration = eggCalibration_->value();
    r.minRedraws = eggRedrawMin_->value();
    r.maxRedraws = eggRedrawMax_->value();
    if (eggEverstone_->currentIndex() > 0) r.everstone = eggEverstone_->currentIndex() - 1;
  }
  r.heldSeed = *heldSeed;
  r.pickupSeed = *pickupSeed;
  r.minPickup = static_cast<std::uint32_t>(eggPickupMin_->value());
  r.maxPickup = static_cast<std::uint32_t>(eggPickupMax_->value());
  const QString method = comboId(eggMethod_);
  r.method = method == "split"       ? gen3::EggMethod::Split
             : method == "alternate" ? gen3::EggMethod::Alternate
             : method == "mixed"     ? gen3::EggMethod::Mixed
                                     : gen3::EggMethod::Normal;
  r.parentA = ivsOf(eggParentA_);
  r.parentB = ivsOf(eggParentB_);
  r.species = *species;
  r.trainer = {p.tid, p.sid};
  // Saved for the held timer action, which needs the settings the listed rows were made with.
  eggEmerald_ = emerald;
  eggCalibrationRun_ = r.calibration;
  // The request and filter are captured by value, so editing the fields during the run does not
  // change it.
  egg_.runner->startChecked<Egg>(scopes, [r, f = *filter](const SearchRunner::AddRowOf<Egg>& add, const SearchControl& control) {
    return gen3::forEachEgg(r, f, add, control);
  });
}

}  // namespace velmora
