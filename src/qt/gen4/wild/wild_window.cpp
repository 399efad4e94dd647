/*
 * Builds the window for Generation 4 encounters and runs its generator and its seed search. The
 * profile bar, the encounter panel and the filter panel are shared by the tabs and read afresh
 * when a run starts. A run checks its fields and refuses if one is faulty; otherwise it sets the
 * table's columns and gives the runner a job that owns copies of its input. The finished rows hand
 * their initial seed to other windows through seedToTimes and seedToMain.
 */
#include "qt/gen4/wild/wild_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gen4/search.h"
#include "gen4/hgss_calls.h"
#include <algorithm>
#include "qt/common/fields.h"
#include "qt/common/profiles.h"
#include "qt/common/result_table.h"
#include "qt/common/search_runner.h"
#include "qt/gen4/encounter_cells.h"
#include "qt/gen4/wild/encounter_panel.h"
#include "qt/common/filter_panel.h"

namespace velmora {
namespace {

const QString kGroup = QStringLiteral("wild4");

Trainer trainerOf(const data::TrainerProfile& p) { return {p.tid, p.sid}; }

}  // namespace

// The two panels must exist before the tabs, as makeSearchTab() connects to the encounter panel
// and reads its time band. The tabs must exist before the profile is shown, as that writes to the
// label in the honey tab.
Wild4Window::Wild4Window(QWidget* parent) : ToolWindow(kGroup, tr("第4世代の野生・固定シンボル"), ProfileGames::Generation4, parent) {
  setObjectName("Wild4Window");
  encounter_ = new EncounterPanel(this);
  filter_ = new FilterPanel(this);
  addAboveTabs(encounter_);
  addAboveTabs(filter_);
  makeGeneratorTab();
  makeSearchTab();
  makeHoneyTab();
  makeGiftTabs();

  // A GBA profile stays marked on the bar; the places stay those of the last Generation 4 one.
  const auto showProfile = [this] {
    if (profileBar()->fits()) encounter_->setProfile(profileBar()->profile());
    showMunchlaxTrees();
  };
  // Shown once before the kept fields are restored, so that the panel has a profile when they
  // return, and once after, so that the panel and the Munchlax label match the bar in the end.
  showProfile();
  connect(profileBar(), &ProfileBar::profileChanged, this, showProfile);
  restoreKeptFields();
  showProfile();
  resize(980, 720);
}

void Wild4Window::makeGeneratorTab() {
  generator_ = addRunTab(tr("生成"), tr("生成"), [this] { generate(); });
  QWidget* tab = generator_.page;
  seed_ = new QLineEdit(tab);
  seed_->setObjectName("seed");
  seed_->setPlaceholderText(tr("例: 0x4B0C02A8"));
  minAdvance_ = makeSpin(tab, "minAdvance", 0, 2000000000, 0);
  maxAdvance_ = makeSpin(tab, "maxAdvance", 0, 2000000000, 1000);
  generator_.layout->addLayout(fieldRow(tab, {{tr("初期シード"), seed_}, {tr("消費数"), minAdvance_}, {tr("～"), maxAdvance_}}));
  finishRunTab(generator_);
  // The generator's rows have no initial seed column, hence false: their actions use
  // generatedSeed_.
  addRowActions(generator_.table, false);
  // Enter in the seed field does the same as the run button; generate() ignores it while a run is
  // going.
  connect(seed_, &QLineEdit::returnPressed, this, [this] { generate(); });
}

void Wild4Window::makeSearchTab() {
  searcher_ = addRunTab(tr("検索"), tr("検索"), [this] { search(); });
  QWidget* tab = searcher_.page;
  searchMinAdvance_ = makeSpin(tab, "searchMinAdvance", 0, 2000000000, 0);
  searchMaxAdvance_ = makeSpin(tab, "searchMaxAdvance", 0, 2000000000, 10000);
  minDelay_ = makeSpin(tab, "minDelay", 0, 0xFFFF, 600);
  maxDelay_ = makeSpin(tab, "maxDelay", 0, 0xFFFF, 10000);
  searcher_.layout->addLayout(fieldRow(tab, {{tr("消費数"), searchMinAdvance_}, {tr("～"), searchMaxAdvance_},
                                             {tr("シードの下位（遅延＋年−2000）"), minDelay_}, {tr("～"), maxDelay_}}));
  // The seed's hour picks the table of a place that changes with the time: say which hours are searched.
  hoursNote_ = new QLabel(tab);
  hoursNote_->setObjectName("hoursNote");
  hoursNote_->setWordWrap(true);
  searcher_.layout->addWidget(hoursNote_);
  // An empty band means the place's table does not change with the time, and the note is cleared.
  // The note describes the same limit that search() takes from clockHours().
  const auto showHours = [this] {
    const QString band = encounter_->timeBand();
    hoursNote_->setText(band.isEmpty() ? QString()
                                       : tr("この場所は時間帯で出るポケモンが変わります。初期シードの時が%1（朝 4〜9時、"
                                            "昼 10〜19時、夜 20〜3時）のシードだけを探します。")
                                             .arg(band));
  };
  connect(encounter_, &EncounterPanel::changed, this, showHours);
  // The connection reports later changes only, so the note is filled once by hand for the starting
  // state.
  showHours();
  finishRunTab(searcher_);
  addRowActions(searcher_.table, true);
}

// Adds the same three actions to both encounter tables; only the source of the initial seed
// differs. The seed is looked up when an action is used, so generated rows get the seed of the run
// that made them and not the text now in the field.
void Wild4Window::addRowActions(ResultTable* table, bool withInitialSeed) {
  // The generator's rows all come from the initial seed they were made with.
  const auto initialSeed = [this, withInitialSeed](const RowFields& row) {
    return withInitialSeed ? row[ColumnId::InitialSeed] : seedHex(generatedSeed_);
  };
  table->addRowAction(tr("シード→日時へ"), [this, initialSeed](const RowFields& row) { emit seedToTimes(seedHandOff(initialSeed(row), row)); });
  table->addRowAction(tr("STEP-2のシードへ"), [this, initialSeed](const RowFields& row) {
    // The signal promises a seed with its 0x, which the text from the row or from seedHex() lacks.
    emit seedToMain("0x" + initialSeed(row));
  });
  table->addRowAction(tr("性格値をコピー"), [](const RowFields& row) { QApplication::clipboard()->setText(row[ColumnId::Pid]); });
}

// Reads every input before testing any, so that all faulty fields can be marked by one press. The
// roamers count as an input too: an impossible route refuses the run.
void Wild4Window::generate() {
  if (generator_.runner->running()) return;
  const auto seed = readSeedField(seed_);
  const bool range = readRange(minAdvance_, maxAdvance_);
  auto encounter = encounter_->encounter();
  auto filter = filter_->filter();
  const auto roamers = encounter_->roamerSettings();
  const std::initializer_list<const QWidget*> scopes = {profileBar(), encounter_, filter_, generator_.table->parentWidget()};
  if (!seed || !range || !encounter || !filter || !roamers || !profileBar()->fits()) return generator_.runner->refuse(scopes);
  // Kept for the row actions, and set only once the run is certain to go ahead.
  generatedSeed_ = *seed;
  generator_.table->model().setColumns(encounterColumns(*encounter));
  // The roller is built here from the widgets and copied into the job, because the worker must not
  // touch them.
  const gen4::Roller roller(*encounter, encounter_->lead(), trainerOf(profileBar()->profile()));
  // The roamers' draws at load come first: the advances they take cannot be had.
  const auto reachable = static_cast<std::uint32_t>(gen4::roamerRoutes(*seed, *roamers).skips);
  // If the roamers take 3 advances, a range from 0 starts at 3, while one from 1000 still starts
  // at 1000.
  const auto first = std::max(static_cast<std::uint32_t>(minAdvance_->value()), reachable);
  const auto last = static_cast<std::uint32_t>(maxAdvance_->value());
  generator_.runner->startChecked<EncounterRow>(scopes, [roller, filter = *filter, s = *seed, first, last](
                                                            const SearchRunner::AddRowOf<EncounterRow>& add,
                                                            const SearchControl& control) {
    // The roamers can push the start past the end: with 3 advances taken and a maximum of 2, first
    // is 3 and last is 2. The job then ends with true and no rows, and forEachRow() is not called
    // with a reversed range.
    return first > last || gen4::forEachRow(roller, s, first, last, filter, add, control);
  });
}

// Takes the same encounter, lead and filter as generate(), but ranges of advances and of the
// seed's low half in place of one seed. The initial seed is therefore part of each row and gets
// the first column.
void Wild4Window::search() {
  if (searcher_.runner->running()) return;
  const bool advances = readRange(searchMinAdvance_, searchMaxAdvance_);
  const bool delays = readRange(minDelay_, maxDelay_);
  auto encounter = encounter_->encounter();
  auto filter = filter_->filter();
  const auto roamers = encounter_->roamerSettings();
  const std::initializer_list<const QWidget*> scopes = {profileBar(), encounter_, filter_, searcher_.table->parentWidget()};
  if (!advances || !delays || !encounter || !filter || !roamers || !profileBar()->fits())
    return searcher_.runner->refuse(scopes);
  // This column gives the hex text to show and the number behind it. The wider signed type holds
  // any 32-bit seed without turning it negative.
  std::vector<TypedColumn<gen4::Found>> columns = {
      {{tr("初期シード"), ColumnKind::Hex, ColumnId::InitialSeed}, [](const gen4::Found& f) { return seedHex(f.seed); },
       [](const gen4::Found& f) { return static_cast<qlonglong>(f.seed); }}};
  for (auto& c : encounterColumns<gen4::Found>(*encounter, [](const gen4::Found& f) -> const EncounterRow& { return f.row; }))
    columns.push_back(std::move(c));
  searcher_.table->model().setColumns(std::move(columns));
  const gen4::Roller roller(*encounter, encounter_->lead(), trainerOf(profileBar()->profile()));
  gen4::InitialSeedRequest request;
  request.minAdvance = static_cast<std::uint32_t>(searchMinAdvance_->value());
  request.maxAdvance = static_cast<std::uint32_t>(searchMaxAdvance_->value());
  request.minLowHalf = static_cast<std::uint32_t>(minDelay_->value());
  request.maxLowHalf = static_cast<std::uint32_t>(maxDelay_->value());
  // Limits the seeds to those whose clock hour belongs to the table shown; a seed from another
  // hour would meet a different table.
  request.hours = encounter_->clockHours();
  // Worked out once, so that a search without roamers can pass add on directly and skip the check
  // on each row.
  const bool roam = gen4::anyRoams(*roamers);
  searcher_.runner->startChecked<gen4::Found>(scopes, [roller, filter = *filter, request, roam, roamers = *roamers](
                                                         const SearchRunner::AddRowOf<gen4::Found>& add,
                                                         const SearchControl& control) {
    if (!roam) return gen4::forEachFound(roller, filter, request, add, control);
    // The roamers' draws at load come first: a row before their end cannot be had.
    return gen4::forEachFound(roller, filter, request, [&](const gen4::Found& f) {
      // The advances taken depend on the seed, so they are worked out for each found row.
      // Returning true drops the row and lets the search go on; otherwise the result of add
      // decides. With 3 advances taken, a row at advance 2 is dropped and one at 3 is added.
      return f.row.advance < static_cast<std::uint32_t>(gen4::roamerRoutes(f.seed, roamers).skips) || add(f);
    }, control);
  });
}

}  // namespace velmora
