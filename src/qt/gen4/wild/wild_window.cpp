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
#include "qt/common/fields.h"
#include "qt/common/profiles.h"
#include "qt/common/result_table.h"
#include "qt/common/search_runner.h"
#include "qt/gen4/encounter_cells.h"
#include "qt/gen4/wild/encounter_panel.h"
#include "qt/common/filter_panel.h"
#include "mainform/control_names.h"
#include "mainform/form.h"

namespace velmora {
namespace {

const QString kGroup = QStringLiteral("wild4");

Trainer trainerOf(const data::TrainerProfile& p) { return {p.tid, p.sid}; }

}  // namespace

Wild4Window::Wild4Window(Form& mainForm, QWidget* parent) : QWidget(parent, Qt::Window), mainForm_(mainForm) {
  setObjectName("Wild4Window");
  setWindowTitle(tr("第4世代の野生・固定シンボル"));
  profile_ = new ProfileBar(kGroup + "/profileName", ProfileGames::Generation4, this);
  encounter_ = new EncounterPanel(this);
  filter_ = new FilterPanel(this);
  tabs_ = new QTabWidget(this);
  tabs_->addTab(makeGeneratorTab(), tr("生成"));
  tabs_->addTab(makeSearchTab(), tr("検索"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(profile_);
  layout->addWidget(encounter_);
  layout->addWidget(filter_);
  layout->addWidget(tabs_, 1);

  // A GBA profile stays marked on the bar; the places stay those of the last Generation 4 one.
  const auto showProfile = [this] {
    if (profile_->fits()) encounter_->setProfile(profile_->profile());
  };
  showProfile();
  connect(profile_, &ProfileBar::profileChanged, this, showProfile);
  QSettings s = settingsFile();
  restoreFields(s, kGroup, this);
  filter_->restore(s, kGroup + "/natureMask");
  showProfile();
  resize(980, 720);
}

Wild4Window::~Wild4Window() { keepFields(); }

void Wild4Window::keepFields() const {
  QSettings s = settingsFile();
  saveFields(s, kGroup, this);
  filter_->save(s, kGroup + "/natureMask");
}

void Wild4Window::closeEvent(QCloseEvent* event) {
  generator_->cancel();
  searcher_->cancel();
  keepFields();
  event->accept();
}

QWidget* Wild4Window::makeGeneratorTab() {
  auto* tab = new QWidget;
  seed_ = new QLineEdit(tab);
  seed_->setObjectName("seed");
  seed_->setPlaceholderText(tr("例: 0x4B0C02A8"));
  minAdvance_ = makeSpin(tab, "minAdvance", 0, 2000000000, 0);
  maxAdvance_ = makeSpin(tab, "maxAdvance", 0, 2000000000, 1000);
  generated_ = new ResultTable(tab);
  generator_ = new SearchRunner(generated_, tab, tr("生成"));
  auto* fields = new QHBoxLayout;
  fields->addWidget(new QLabel(tr("初期シード"), tab));
  fields->addWidget(seed_);
  fields->addWidget(new QLabel(tr("消費数"), tab));
  fields->addWidget(minAdvance_);
  fields->addWidget(new QLabel(tr("～"), tab));
  fields->addWidget(maxAdvance_);
  fields->addStretch(1);
  auto* layout = new QVBoxLayout(tab);
  layout->addLayout(fields);
  layout->addLayout(generator_->controls());
  layout->addWidget(generated_, 1);
  addRowActions(generated_, false);
  connect(generator_->startButton(), &QPushButton::clicked, this, [this] { generate(); });
  connect(seed_, &QLineEdit::returnPressed, this, [this] { generate(); });
  return tab;
}

QWidget* Wild4Window::makeSearchTab() {
  auto* tab = new QWidget;
  searchMinAdvance_ = makeSpin(tab, "searchMinAdvance", 0, 2000000000, 0);
  searchMaxAdvance_ = makeSpin(tab, "searchMaxAdvance", 0, 2000000000, 10000);
  minDelay_ = makeSpin(tab, "minDelay", 0, 0xFFFF, 600);
  maxDelay_ = makeSpin(tab, "maxDelay", 0, 0xFFFF, 10000);
  found_ = new ResultTable(tab);
  searcher_ = new SearchRunner(found_, tab);
  auto* fields = new QHBoxLayout;
  fields->addWidget(new QLabel(tr("消費数"), tab));
  fields->addWidget(searchMinAdvance_);
  fields->addWidget(new QLabel(tr("～"), tab));
  fields->addWidget(searchMaxAdvance_);
  fields->addSpacing(16);
  fields->addWidget(new QLabel(tr("遅延＋年−2000"), tab));
  fields->addWidget(minDelay_);
  fields->addWidget(new QLabel(tr("～"), tab));
  fields->addWidget(maxDelay_);
  fields->addStretch(1);
  auto* layout = new QVBoxLayout(tab);
  layout->addLayout(fields);
  layout->addLayout(searcher_->controls());
  layout->addWidget(found_, 1);
  addRowActions(found_, true);
  connect(searcher_->startButton(), &QPushButton::clicked, this, [this] { search(); });
  return tab;
}

void Wild4Window::addRowActions(ResultTable* table, bool withInitialSeed) {
  // The generator's rows all come from the initial seed they were made with.
  const auto initialSeed = [this, withInitialSeed](const RowFields& row) {
    return withInitialSeed ? row[tr("初期シード")] : seedHex(generatedSeed_);
  };
  table->addRowAction(tr("シード→日時へ"), [this, initialSeed](const RowFields& row) { emit seedToTimes(initialSeed(row)); });
  table->addRowAction(tr("STEP-2のシードへ"), [this, initialSeed](const RowFields& row) {
    mainForm_.setTextQuietly(ctl::ListSeed, ("0x" + initialSeed(row)).toStdString());
  });
  table->addRowAction(tr("性格値をコピー"), [](const RowFields& row) { QApplication::clipboard()->setText(row[tr("性格値")]); });
}

void Wild4Window::generate() {
  if (generator_->running()) return;
  const auto seed = readSeedField(seed_);
  const bool range = readRange(minAdvance_, maxAdvance_);
  auto encounter = encounter_->encounter();
  auto filter = filter_->filter();
  const std::initializer_list<const QWidget*> scopes = {profile_, encounter_, filter_, generated_->parentWidget()};
  if (!seed || !range || !encounter || !filter || !profile_->fits()) return generator_->refuse(scopes);
  generatedSeed_ = *seed;
  generated_->model().setColumns(encounterColumns(*encounter, false));
  const gen4::Roller roller(*encounter, encounter_->lead(), trainerOf(profile_->profile()));
  const auto first = static_cast<std::uint32_t>(minAdvance_->value()), last = static_cast<std::uint32_t>(maxAdvance_->value());
  generator_->startChecked(scopes, [roller, filter = *filter, s = *seed, first, last](const SearchRunner::AddRow& add,
                                                                        const SearchControl& control) {
    return gen4::forEachRow(roller, s, first, last, [&](const EncounterRow& r) {
      return !passes(filter, r) || add(encounterCells(r, roller.encounter()));
    }, control);
  });
}

void Wild4Window::search() {
  if (searcher_->running()) return;
  const bool advances = readRange(searchMinAdvance_, searchMaxAdvance_);
  const bool delays = readRange(minDelay_, maxDelay_);
  auto encounter = encounter_->encounter();
  auto filter = filter_->filter();
  const std::initializer_list<const QWidget*> scopes = {profile_, encounter_, filter_, found_->parentWidget()};
  if (!advances || !delays || !encounter || !filter || !profile_->fits()) return searcher_->refuse(scopes);
  found_->model().setColumns(encounterColumns(*encounter, true));
  const gen4::Roller roller(*encounter, encounter_->lead(), trainerOf(profile_->profile()));
  InitialSeedRequest request;
  request.minAdvance = static_cast<std::uint32_t>(searchMinAdvance_->value());
  request.maxAdvance = static_cast<std::uint32_t>(searchMaxAdvance_->value());
  request.minLowHalf = static_cast<std::uint32_t>(minDelay_->value());
  request.maxLowHalf = static_cast<std::uint32_t>(maxDelay_->value());
  searcher_->startChecked(scopes, [roller, filter = *filter, request](const SearchRunner::AddRow& add, const SearchControl& control) {
    return gen4::forEachFound(roller, filter, request, [&](const gen4::Found& f) {
      return add(QStringList{seedHex(f.seed)} + encounterCells(f.row, roller.encounter()));
    }, control);
  });
}

}  // namespace velmora
