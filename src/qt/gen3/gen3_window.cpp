/*
 * Builds the GBA window and runs its frame, stationary, wild, ID and search tabs. The profile bar
 * supplies the game and trainer IDs, the row above the tabs supplies the initial seeds, and one
 * filter serves both generators and the search. A run returns early if its runner is busy, reads
 * and marks the fields, refuses if something is missing, and otherwise starts a function holding
 * copies of its inputs. The search has no creature fields of its own and takes them from the
 * stationary or wild tab. A profile change passes through refreshGame.
 */
#include "qt/gen3/gen3_window.h"

#include <algorithm>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "core/data/pokedex.h"
#include "gen3/initial_seeds.h"
#include "gen3/search.h"
#include "gen3/trainer_ids.h"
#include "gen3/unown.h"
#include "qt/common/fields.h"
#include "qt/common/place_picker.h"
#include "qt/common/profiles.h"
#include "qt/common/result_table.h"
#include "qt/common/search_runner.h"
#include "qt/common/species_picker.h"
#include "qt/common/creature_cells.h"
#include "qt/common/filter_panel.h"

namespace velmora {
namespace {

using data::EncounterKind;
using data::Game;

const QString kGroup = QStringLiteral("gba");

// The method of a combo of "1", "2", "4".
gen3::Method methodOf(const QComboBox* combo) { return static_cast<gen3::Method>(comboId(combo).toInt()); }

// The combo's id is the text from data::kindId, so wildEncounter can turn it back into a kind with
// data::kindOfId.
QString kindItem(EncounterKind kind) { return fromUtf8(data::kindId(kind)); }

// The rows of every GBA creature table: the initial seed and the frame,
// for wild ones the slot, level and species, then the creature.
std::vector<TypedColumn<gen3::Found>> rowColumns(bool wild) {
  using gen3::Found;
  // Most entries pair the text of a cell with its number, so a seed shown as "000005A0" also has
  // the value 1440. The species column has text alone.
  std::vector<TypedColumn<Found>> c = {
      {{QObject::tr("初期シード"), ColumnKind::Hex, ColumnId::InitialSeed}, [](const Found& f) { return seedHex(f.seed); },
       [](const Found& f) { return static_cast<qlonglong>(f.seed); }},
      {{QObject::tr("フレーム"), ColumnKind::Decimal, ColumnId::Frame}, [](const Found& f) { return QString::number(f.row.advance); },
       [](const Found& f) { return static_cast<qlonglong>(f.row.advance); }}};
  if (wild) {
    c.push_back({{QObject::tr("スロット"), ColumnKind::Decimal}, [](const Found& f) { return QString::number(f.row.slot); },
                 [](const Found& f) { return static_cast<qlonglong>(f.row.slot); }});
    c.push_back({{QObject::tr("Lv"), ColumnKind::Decimal}, [](const Found& f) { return QString::number(f.row.level); },
                 [](const Found& f) { return static_cast<qlonglong>(f.row.level); }});
    c.push_back({{QObject::tr("ポケモン")}, [](const Found& f) {
                   const auto sp = data::species(f.row.species);
                   QString name = sp ? fromUtf8(sp->nameJa) : QString();
                   // Unown's letter comes from its PID.
                   if (f.row.species == gen3::kUnown)
                     name += QLatin1Char(' ') + fromUtf8(gen3::unownLetterName(gen3::unownLetter(f.row.pid)));
                   return name;
                 }});
  }
  // The return type is written out because a lambda without it would return the row by value and
  // copy it for each cell.
  appendCreatureColumns(c, [](const Found& f) -> const EncounterRow& { return f.row; });
  return c;
}

}  // namespace

// The tabs are made before the signals are connected, because the handlers touch widgets from
// several of them: refreshGame alone uses the wild tab, the egg tab and the seed row.
GbaWindow::GbaWindow(QWidget* parent) : ToolWindow(kGroup, tr("第3世代 (GBA)"), ProfileGames::Gba, parent) {
  setObjectName("GbaWindow");
  addAboveTabs(makeInitialRow());
  makeFrameTab();
  makeStationaryTab();
  makeWildTab();
  makeIdTab();
  makeSearchTab();
  makeEggTab();
  connect(profileBar(), &ProfileBar::profileChanged, this, [this] { refreshGame(); });
  // The filter above the tabs is shown where it applies (the generators and
  // the search); the egg tab has its own, and the frame and ID tabs none.
  const auto showFilter = [this] {
    // filter_ is created in makeSearchTab, so this function must not run before that tab exists.
    QWidget* tab = tabs()->currentWidget();
    filter_->setVisible(tab == stationary_.page || tab == wild_.page || tab == search_.page);
  };
  connect(tabs(), &QTabWidget::currentChanged, this, showFilter);
  // Called once by hand, since the first tab became current before the signal was connected.
  showFilter();
  // Whether a method is allowed depends on both the game and this combo, so the mark is refreshed
  // on a change of either.
  connect(eggMethod_, &QComboBox::currentIndexChanged, this, [this] { refreshEggFields(); });
  // Runs before and after the restore. The first call gives place_ its game before a kept place is
  // put back; the second brings the enabled fields, marks and shown seeds in line with the
  // restored values.
  refreshGame();
  restoreKeptFields();
  refreshGame();
  showEggSpecies();
  resize(960, 700);
}

// Empty when the profile does not fit this window. Runs that depend on the game ask here and
// refuse on an empty result, while refreshGame and initialSeeds read the profile directly so that
// the display still follows it.
std::optional<Game> GbaWindow::game() {
  if (!profileBar()->fits()) return std::nullopt;
  return profileBar()->profile().game;
}

QWidget* GbaWindow::makeInitialRow() {
  auto* box = new QWidget(this);
  initialMode_ = makeCombo(box, "initialMode", {{"default", tr("ソフトの既定（エメラルド 0・電池切れ 05A0）")},
                                                {"clock", tr("時計（ルビー・サファイア）")}, {"typed", tr("入力")}});
  fitComboToItems(initialMode_);
  clockDate_ = makeDateEdit(box, "clockDate");
  // The field has no seconds, and initialSeeds passes 0 for them.
  clockTime_ = makeTimeEdit(box, "clockTime", false);
  // These fields stand in the row without labels, so the accessible names are what a screen reader
  // can announce.
  clockDate_->setAccessibleName(tr("時計の日付"));
  clockTime_->setAccessibleName(tr("時計の時刻"));
  typedSeeds_ = new QLineEdit(box);
  typedSeeds_->setObjectName("typedSeeds");
  typedSeeds_->setAccessibleName(tr("初期シード"));
  typedSeeds_->setPlaceholderText(tr("例: 1AA5, 0x5A0"));
  initialShown_ = new QLabel(box);
  auto* r = fieldRow(box, {{tr("初期シード"), initialMode_}, {QString(), clockDate_}, {QString(), clockTime_},
                      {QString(), typedSeeds_}, {QString(), initialShown_}});
  r->setContentsMargins(0, 0, 0, 0);
  box->setLayout(r);
  // One handler serves all four inputs, so the shown seeds and the error marks follow every edit
  // and not just a run.
  const auto show = [this] { showInitialSeeds(); };
  connect(initialMode_, &QComboBox::currentIndexChanged, this, show);
  connect(clockDate_, &QDateEdit::dateChanged, this, show);
  connect(clockTime_, &QTimeEdit::timeChanged, this, show);
  connect(typedSeeds_, &QLineEdit::textChanged, this, show);
  return box;
}

void GbaWindow::showInitialSeeds() {
  const QString mode = comboId(initialMode_);
  // Only the inputs of the chosen mode are enabled; the others keep their contents for when the
  // mode is chosen again.
  clockDate_->setEnabled(mode == "clock");
  clockTime_->setEnabled(mode == "clock");
  typedSeeds_->setEnabled(mode == "typed");
  QStringList shown;
  // Calling initialSeeds also sets or clears the marks. Seeds are padded to four digits, so 0x5A0
  // shows as 05A0, while a longer FireRed or LeafGreen seed keeps all its digits.
  if (const auto seeds = initialSeeds())
    for (const u32 s : *seeds) shown << QStringLiteral("%1").arg(s, 4, 16, QLatin1Char('0')).toUpper();
  initialShown_->setText(shown.isEmpty() ? QString() : QStringLiteral("→ ") + shown.join(QStringLiteral(", ")));
}

// Returns either nothing, with a mark on the field at fault, or a list with at least one seed.
// generate and listIds rely on that when they take front() without a test of their own.
std::optional<std::vector<u32>> GbaWindow::initialSeeds() {
  const Game g = profileBar()->profile().game;
  const QString mode = comboId(initialMode_);
  markField(initialMode_, {});
  // In typed mode the mark is left alone here, because that branch sets or clears it itself.
  if (mode != "typed") markField(typedSeeds_, {});
  if (mode == "clock") {
    // The clock decides the seed only in Ruby and Sapphire, so for another game the mode itself is
    // marked, not the date or time.
    if (g != Game::Ruby && g != Game::Sapphire) {
      markField(initialMode_, tr("時計から初期シードが決まるのはルビー・サファイアだけです"));
      return std::nullopt;
    }
    const QDate d = clockDate_->date();
    const QTime t = clockTime_->time();
    return std::vector<u32>{gen3::rsClockSeedAt({d.year(), d.month(), d.day(), t.hour(), t.minute(), 0})};
  }
  if (mode == "typed") {
    std::vector<u32> seeds;
    // Empty parts are skipped, so "1AA5,,0x5A0" gives two seeds, and parseSeedText trims the space
    // after a comma. One unreadable part rejects the whole list, so a run cannot start with some
    // of the seeds missing.
    for (const QString& part : typedSeeds_->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      const auto seed = parseSeedText(part);
      if (!seed) {
        markField(typedSeeds_, tr("16進数のシードをカンマで区切ってください"));
        return std::nullopt;
      }
      if ((g == Game::Ruby || g == Game::Sapphire) && *seed > 0xFFFF) {
        markField(typedSeeds_, tr("ルビー・サファイアの初期シードは16ビット（0〜FFFF）です"));
        return std::nullopt;
      }
      if (std::find(seeds.begin(), seeds.end(), *seed) == seeds.end()) seeds.push_back(*seed);  // a repeat is one seed
    }
    markField(typedSeeds_, seeds.empty() ? tr("シードを入力してください") : QString());
    // Blank text, or commas alone, reaches this point without an error in the loop, so the empty
    // list has to be refused separately.
    if (seeds.empty()) return std::nullopt;
    return seeds;
  }
  // These games have no default seed to offer, so the default mode is marked and a typed seed is
  // asked for.
  if (g == Game::FireRed || g == Game::LeafGreen) {
    markField(initialMode_, tr("ファイアレッド・リーフグリーンは初期シードを入力してください"));
    return std::nullopt;
  }
  return std::vector<u32>{g == Game::Emerald ? gen3::kEmeraldSeed : gen3::kRubySapphireDryBattery};
}

void GbaWindow::makeFrameTab() {
  frame_ = addRunTab(tr("フレーム"), tr("計算"), [this] { showFrames(); });
  QWidget* tab = frame_.page;
  targetKind_ = makeCombo(tab, "targetKind", {{"seed", tr("シード")}, {"pid", tr("性格値（固定シンボル）")}});
  targetKind_->setAccessibleName(tr("目標の種類"));
  target_ = new QLineEdit(tab);
  target_->setObjectName("target");
  target_->setAccessibleName(tr("目標"));
  target_->setPlaceholderText(tr("現在のシード（STEP-1・一覧・検索の結果）"));
  // The new placeholder can be longer than the old one, so the field is fitted again after each
  // change. Index 0 is the seed item.
  connect(targetKind_, &QComboBox::currentIndexChanged, this, [this](int kind) {
    target_->setPlaceholderText(kind == 0 ? tr("現在のシード（STEP-1・一覧・検索の結果）")
                                          : tr("Method 1・2・4 の性格値（一覧・検索の結果）"));
    fitPlaceholder(target_);
  });
  target_->setMinimumWidth(240);
  fitPlaceholder(target_);
  origins_ = new QCheckBox(tr("届く16ビットの初期シード"), tab);
  origins_->setObjectName("origins");
  // The limit counts initial seeds and takes effect only with the origins box ticked; otherwise
  // showFrames lists what framesAfter finds without it.
  originLimit_ = makeSpin(tab, "originLimit", 1, 65536, 100);
  // Gives the empty table its headings until the first run, when showFrames sets the columns again
  // for the kind of target.
  frame_.table->model().setColumns({{tr("初期シード"), ColumnKind::Hex, ColumnId::InitialSeed}, {tr("フレーム"), ColumnKind::Decimal, ColumnId::Frame}});
  QVBoxLayout* layout = frame_.layout;
  layout->addLayout(fieldRow(tab, {{QString(), targetKind_}, {QString(), target_}, {QString(), origins_}, {tr("件数"), originLimit_}}));
  finishRunTab(frame_);
  connect(target_, &QLineEdit::returnPressed, this, [this] { showFrames(); });
}

// Works in two directions: from the given initial seeds forward to the target, or, with the
// origins box ticked, from the target back to initial seeds that reach it.
void GbaWindow::showFrames() {
  if (frame_.runner->running()) return;
  const auto target = readSeedField(target_);
  const auto limit = readNumber(originLimit_);
  const bool origins = origins_->isChecked();
  // With origins the initial seeds are the answer and not an input. An empty list that still
  // counts as present passes the check below, so a bad seed in the row above does not block the
  // run.
  const auto seeds = origins ? std::optional<std::vector<u32>>(std::vector<u32>{}) : initialSeeds();
  // The initial row is left out of the scopes when its seeds are not used.
  const std::initializer_list<const QWidget*> scopes = {profileBar(), origins ? nullptr : initialMode_->parentWidget(),
                                                        frame_.table->parentWidget()};
  if (!target || !limit || !seeds) return frame_.runner->refuse(scopes);
  // A PID stands for every state its two draws (low half first) follow.
  const bool byPid = comboId(targetKind_) == "pid";
  using gen3::StateFrame;
  std::vector<TypedColumn<StateFrame>> columns = {hexColumn<StateFrame>(tr("初期シード"), [](const StateFrame& f) { return f.initial; }, ColumnId::InitialSeed)};
  // One PID can come from several states, so the state gets its own column. For a seed target it
  // would only repeat the input.
  if (byPid) columns.push_back(hexColumn<StateFrame>(tr("シード"), [](const StateFrame& f) { return f.state; }, ColumnId::Seed));
  columns.push_back(numberColumn<StateFrame>(tr("フレーム"), [](const StateFrame& f) { return f.frame; }, ColumnId::Frame));
  frame_.table->model().setColumns(std::move(columns));
  frame_.runner->startChecked<StateFrame>(scopes, [t = *target, byPid, origins, initials = *seeds,
                                                   n = static_cast<std::size_t>(*limit)](
                                                      const SearchRunner::AddRowOf<StateFrame>& add,
                                                      const SearchControl& control) {
    // A seed target becomes a list of one, so both kinds of target share the code below.
    const std::vector<u32> states = byPid ? gen3::stationaryStartsOfPid(t) : std::vector<u32>{t};
    const auto found = origins ? gen3::nearestOrigins(states, 0xFFFFFFFFu, n) : gen3::framesAfter(initials, states);
    // The matches are already complete here, so the meter measures only the handing over of rows.
    WorkMeter meter(control, static_cast<double>(found.size()));
    // A false from add or from the meter ends the run early, and the false returned here reports
    // it as unfinished.
    for (const StateFrame& r : found)
      if (!add(r) || !meter.add(1)) return false;
    meter.finish();
    return true;
  });
}

// The species and method chosen here also serve the search tab when its target is stationary; the
// frame range belongs to this tab alone.
void GbaWindow::makeStationaryTab() {
  stationary_ = addRunTab(tr("固定シンボル"), tr("生成"), [this] { generate(false); });
  QWidget* tab = stationary_.page;
  species_ = new SpeciesPicker(tab);
  species_->setObjectName("species");
  species_->setMinimumContentsLength(20);
  stationaryMethod_ = makeCombo(tab, "stationaryMethod", {{"1", tr("Method 1")}, {"2", tr("Method 2")}, {"4", tr("Method 4")}});
  stationaryMin_ = makeSpin(tab, "stationaryMinFrame", 0, 2000000000, 0);
  stationaryMax_ = makeSpin(tab, "stationaryMaxFrame", 0, 2000000000, 1000);
  QVBoxLayout* layout = stationary_.layout;
  layout->addLayout(fieldRow(tab, {{tr("ポケモン"), species_}, {tr("方式"), stationaryMethod_}, {tr("フレーム"), stationaryMin_},
                              {tr("～"), stationaryMax_}}));
  finishRunTab(stationary_);
}

void GbaWindow::makeWildTab() {
  wild_ = addRunTab(tr("野生"), tr("生成"), [this] { generate(true); });
  QWidget* tab = wild_.page;
  // The ids come from kindItem so that they match what kindOfId reads; the translated texts are
  // for display only.
  kind_ = makeCombo(tab, "kind", {{kindItem(EncounterKind::Grass), tr("くさむら・どうくつ")},
                                  {kindItem(EncounterKind::Surf), tr("なみのり")},
                                  {kindItem(EncounterKind::RockSmash), tr("いわくだき")},
                                  {kindItem(EncounterKind::OldRod), tr("ボロいつりざお")},
                                  {kindItem(EncounterKind::GoodRod), tr("いいつりざお")},
                                  {kindItem(EncounterKind::SuperRod), tr("すごいつりざお")}});
  kind_->setAccessibleName(tr("出会い方"));
  place_ = new PlacePicker(tab);
  place_->setObjectName("place");
  place_->setMinimumContentsLength(24);
  wildMethod_ = makeCombo(tab, "wildMethod", {{"1", tr("H-1")}, {"2", tr("H-2")}, {"4", tr("H-4")}});
  // lead() turns the chosen id back into a kind with the same 3, so the two calls have to agree.
  lead_ = leadCombo(tab, "lead", 3);
  lead_->setToolTip(tr("先頭の特性が働くのはエメラルドだけです"));
  // Filled in the order of natureNames with no extra first item, so lead() can use the index
  // directly as the nature. The Everstone combo on the egg tab differs by one.
  syncNature_ = makeCombo(tab, "syncNature", {});
  for (const char* n : natureNames) syncNature_->addItem(QString::fromUtf8(n));
  leadLevel_ = makeSpin(tab, "leadLevel", 1, 100, 50);
  leadLevel_->setToolTip(tr("いかく・するどいめの先頭のレベル"));
  feebasTile_ = new QCheckBox(tr("ヒンバスのマス（119番道路）"), tab);
  feebasTile_->setObjectName("feebasTile");
  wildMin_ = makeSpin(tab, "wildMinFrame", 0, 2000000000, 0);
  wildMax_ = makeSpin(tab, "wildMaxFrame", 0, 2000000000, 1000);
  QVBoxLayout* layout = wild_.layout;
  layout->addLayout(fieldRow(tab, {{QString(), kind_}, {tr("場所"), place_}, {tr("方式"), wildMethod_}}));
  layout->addLayout(fieldRow(tab, {{tr("先頭"), lead_}, {tr("シンクロの性格"), syncNature_}, {tr("先頭のLv"), leadLevel_},
                              {QString(), feebasTile_}}));
  layout->addLayout(fieldRow(tab, {{tr("フレーム"), wildMin_}, {tr("～"), wildMax_}}));
  finishRunTab(wild_);
}

void GbaWindow::makeIdTab() {
  id_ = addRunTab(tr("ID"), tr("計算"), [this] { listIds(); });
  QWidget* tab = id_.page;
  // The range is exactly that of 16 bits, so the cast to uint16_t in listIds cannot cut the value.
  idTid_ = makeSpin(tab, "idTid", 0, 65535, 0);
  idTid_->setToolTip(tr("ファイアレッド・リーフグリーン・エメラルド：表ID（ルビー・サファイアは初期シードから）"));
  idMin_ = makeSpin(tab, "idMinAdvance", 0, 10000000, 0);
  idMax_ = makeSpin(tab, "idMaxAdvance", 0, 10000000, 1000);
  using gen3::Ids;
  // These columns are the same for each game and run, so they are set once here, unlike those of
  // the creature and frame tables.
  id_.table->model().setColumns<Ids>({numberColumn<Ids>(tr("消費数"), [](const Ids& i) { return i.advance; }, ColumnId::Advance),
                                      numberColumn<Ids>(tr("表ID"), [](const Ids& i) { return i.tid; }),
                                      numberColumn<Ids>(tr("裏ID"), [](const Ids& i) { return i.sid; }),
                                      numberColumn<Ids>(tr("TSV"), [](const Ids& i) { return i.tsv; })});
  QVBoxLayout* layout = id_.layout;
  layout->addLayout(fieldRow(tab, {{tr("表ID"), idTid_}, {tr("消費数"), idMin_}, {tr("～"), idMax_}}));
  finishRunTab(id_);
}

// The trainer ID field matters only outside Ruby and Sapphire, and the initial seed only inside
// them, so the game decides which of the two inputs is used.
void GbaWindow::listIds() {
  if (id_.runner->running()) return;
  const auto g = game();
  const bool range = readRange(idMin_, idMax_);
  const auto tid = readNumber(idTid_);
  const bool rubySapphire = g && (*g == Game::Ruby || *g == Game::Sapphire);
  // Ruby and Sapphire draw the IDs from the initial seed; the others from the trainer ID.
  const std::initializer_list<const QWidget*> scopes = {profileBar(), rubySapphire ? initialMode_->parentWidget() : nullptr,
                                                        id_.table->parentWidget()};
  // The other games get an empty list that counts as present, so the state of the seed row cannot
  // make their run fail.
  const auto seeds = rubySapphire ? initialSeeds() : std::optional<std::vector<u32>>(std::vector<u32>{});
  if (!g || !range || !tid || !seeds) return id_.runner->refuse(scopes);
  const auto first = static_cast<std::uint32_t>(idMin_->value()), last = static_cast<std::uint32_t>(idMax_->value());
  // The list is empty for the other games, so front() may be called only for Ruby and Sapphire. Of
  // several typed seeds the first one is used.
  const u32 seed = rubySapphire ? seeds->front() : 0;
  const auto trainer = static_cast<std::uint16_t>(*tid);
  // The capture takes only local values and no member, so the run does not read the window's
  // fields.
  id_.runner->startChecked<gen3::Ids>(scopes, [=](const SearchRunner::AddRowOf<gen3::Ids>& add, const SearchControl& control) {
    return rubySapphire ? gen3::forEachRubySapphireIds(seed, first, last, add, control)
                        : gen3::forEachFireRedEmeraldIds(trainer, first, last, add, control);
  });

}

void GbaWindow::makeSearchTab() {
  search_ = addRunTab(tr("検索"), tr("検索"), [this] { search(); });
  QWidget* tab = search_.page;
  // Names which tab's settings describe the creature; search() reads that tab's fields at the
  // moment of the run.
  searchTarget_ = makeCombo(tab, "searchTarget", {{"stationary", tr("固定シンボル（固定シンボルのタブの設定）")},
                                                  {"wild", tr("野生（野生のタブの設定）")}});
  // The filter stands above the tabs: the generators take it too.
  filter_ = new FilterPanel(this);
  // The panel sits outside the tab pages, so switching tabs does not hide it by itself; the
  // constructor shows or hides it on each switch.
  addAboveTabs(filter_);
  maxFrame_ = makeSpin(tab, "maxFrame", 0, 2000000000, 1000000);
  wholeCycle_ = new QCheckBox(tr("全周期（2^32）"), tab);
  wholeCycle_->setObjectName("wholeCycle");
  QVBoxLayout* layout = search_.layout;
  layout->addLayout(fieldRow(tab, {{tr("対象"), searchTarget_}, {tr("最大フレーム"), maxFrame_}, {QString(), wholeCycle_}}));
  finishRunTab(search_);
}

// Brings what depends on the game up to date: places, lead fields, the Feebas box, the egg fields
// and the shown seeds.
void GbaWindow::refreshGame() {
  const Game g = profileBar()->profile().game;
  // With a profile that does not fit, the picker keeps its previous game.
  if (profileBar()->fits()) place_->setGame(g);
  // Leads change the draws only in Emerald, and only Ruby, Sapphire and Emerald fish for Feebas.
  const bool emerald = gen3::isEmerald(g);
  for (QWidget* field : std::initializer_list<QWidget*>{lead_, syncNature_, leadLevel_}) {
    field->setEnabled(emerald);
    field->setToolTip(emerald ? QString() : tr("先頭の特性が効くのはエメラルドだけです"));
  }
  feebasTile_->setEnabled(gen3::isRubySapphireEmerald(g));
  refreshEggFields();
  // The default mode stands for a different seed in each game, so the seeds are worked out again
  // even if nobody touched the row.
  showInitialSeeds();
}

gen3::Lead GbaWindow::lead() const {
  // An id that leadKindOfId does not know counts as no lead.
  const auto kind = leadKindOfId(comboId(lead_).toStdString(), 3).value_or(gen3::LeadKind::None);
  return {kind, syncNature_->currentIndex(), leadLevel_->value()};
}

// A chosen species becomes an encounter with a single slot. Its two zeros are not shown, since
// rowColumns leaves out slot and level for stationary rows.
std::optional<gen3::Encounter> GbaWindow::stationaryEncounter() {
  const auto g = game();
  // A typed name that found nothing is the picker's own mark, kept until a species is chosen.
  if (species_->species() == 0) markField(species_, tr("ポケモンを選んでください"));
  if (!g || species_->species() == 0) return std::nullopt;
  gen3::Encounter e;
  e.game = *g;
  e.wild = false;
  e.slotTable = {{species_->species(), 0, 0}};
  return e;
}

std::optional<gen3::Encounter> GbaWindow::wildEncounter() {
  const auto g = game();
  if (!g) return std::nullopt;
  // An unknown id falls back to grass instead of failing.
  const EncounterKind kind = data::kindOfId(comboId(kind_).toStdString()).value_or(EncounterKind::Grass);
  // Called before place() is read, so that a name typed but not yet picked from the list can
  // count.
  place_->commitTyped();
  if (place_->place() == 0) {
    // A mark the picker has already set is kept, since it says more than the general request to
    // choose a place.
    if (fieldProblem(place_).isEmpty()) markField(place_, tr("場所を選んでください"));
    return std::nullopt;
  }
  auto e = gen3::wildEncounter(*g, place_->place(), kind);
  // A place can be valid and still lack this kind of encounter, for example one without water for
  // surfing. The same call clears an old mark on success.
  markField(place_, e ? QString() : tr("この場所にこの出会い方はありません"));
  if (!e) return std::nullopt;
  // The tick counts only where the encounter belongs to Route 119, so leaving it on does not
  // affect other places.
  if (feebasTile_->isChecked() && e->route119 != gen3::Encounter::Route119::No)
    e->route119 = gen3::Encounter::Route119::OnFeebasTile;
  return e;
}

// Serves both the stationary and wild tabs, with the flag choosing the fields, runner and table.
void GbaWindow::generate(bool wild) {
  SearchRunner* runner = wild ? wild_.runner : stationary_.runner;
  if (runner->running()) return;
  QSpinBox* min = wild ? wildMin_ : stationaryMin_;
  QSpinBox* max = wild ? wildMax_ : stationaryMax_;
  // The encounter, seeds, range and filter are each read before the common test below, so one
  // press marks the faults in all four.
  const auto encounter = wild ? wildEncounter() : stationaryEncounter();
  const auto seeds = initialSeeds();
  const bool range = readRange(min, max);
  const auto filter = filter_->filter();
  ResultTable* table = wild ? wild_.table : stationary_.table;
  const std::initializer_list<const QWidget*> scopes = {profileBar(), initialMode_->parentWidget(), filter_,
                                                        table->parentWidget()};
  if (!range || !encounter || !seeds || !filter) return runner->refuse(scopes);
  const gen3::Method method = methodOf(wild ? wildMethod_ : stationaryMethod_);
  const data::TrainerProfile& p = profileBar()->profile();
  // Built after the test above, because it dereferences the encounter. Without the wild flag a
  // default Lead is passed, so the wild tab's lead fields cannot influence stationary rows.
  const gen3::Roller roller(*encounter, method, wild ? lead() : gen3::Lead{}, {p.tid, p.sid});
  (wild ? wild_.table : stationary_.table)->model().setColumns(rowColumns(wild));
  // A list is made from one seed, so the first of several typed ones is used; search() takes them
  // all.
  const u32 seed = seeds->front();
  const auto first = static_cast<std::uint32_t>(min->value()), last = static_cast<std::uint32_t>(max->value());
  runner->startChecked<gen3::Found>(scopes, [roller, seed, first, last, f = *filter](
                                                const SearchRunner::AddRowOf<gen3::Found>& add, const SearchControl& control) {
    // A frame without a creature (a rock smash that finds nothing) is no row here.
    return gen3::forEachRow(roller, seed, first, last, f, [&](const EncounterRow& r) { return !r.valid || add({seed, r}); },
                            control);
  });
}

// Looks for matching creatures from every initial seed given, using the encounter, method and lead
// fields of the tab named by the target.
void GbaWindow::search() {
  if (search_.runner->running()) return;
  const bool wild = comboId(searchTarget_) == "wild";
  const auto encounter = wild ? wildEncounter() : stationaryEncounter();
  // The seeds and filter are read even if the encounter has failed, so their marks appear on the
  // same press.
  const auto seeds = initialSeeds();
  const auto filter = filter_->filter();
  // The creature comes from the 固定シンボル or 野生 tab: a field there that blocks the search is named.
  const std::initializer_list<const QWidget*> scopes = {
      profileBar(), initialMode_->parentWidget(), search_.table->parentWidget(),
      wild ? static_cast<const QWidget*>(place_) : species_, wild ? leadLevel_ : nullptr};
  if (!encounter || !seeds || !filter) return search_.runner->refuse(scopes);
  const gen3::Method method = methodOf(wild ? wildMethod_ : stationaryMethod_);
  const data::TrainerProfile& p = profileBar()->profile();
  const gen3::Roller roller(*encounter, method, wild ? lead() : gen3::Lead{}, {p.tid, p.sid});
  gen3::SearchRequest request;
  request.initials = *seeds;
  // The whole cycle needs the largest 32-bit value, 4294967295, which the spin box cannot hold;
  // its own limit is 2,000,000,000.
  request.maxFrame = wholeCycle_->isChecked() ? 0xFFFFFFFFu : static_cast<std::uint32_t>(maxFrame_->value());
  // Read once at the start, so the limit stays the same for the whole run.
  request.limit = static_cast<std::size_t>(search_.runner->rowLimit());
  search_.table->model().setColumns(rowColumns(wild));
  // The rows come in frame order once the search is over: the lowest frames up to the table's limit.
  search_.runner->startChecked<gen3::Found>(scopes, [roller, filter = *filter, request, runner = search_.runner](
                                                        const SearchRunner::AddRowOf<gen3::Found>& add,
                                                        const SearchControl& control) {
    // The roller, filter and request are the run's own copies, so this call depends on nothing the
    // user can still edit.
    const gen3::SearchSummary summary = gen3::searchFrames(roller, filter, request, add, control);
    // The count is reported apart from the rows, because the number found can be larger than the
    // number the table takes. The runner is captured as a pointer, as it is needed after search()
    // has returned.
    runner->reportFound(static_cast<qint64>(summary.found), summary.moreFound);
    return summary.complete;
  });
}

}  // namespace velmora
