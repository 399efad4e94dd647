// 個体値→シード: IVs, exact or ranges, to current seeds and initial seeds. A
// wide search runs off the window's thread, with a progress bar and a
// Cancel button; its rows reach the table in batches.
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/iv_draws.h"
#include "gen4/initial_seeds.h"
#include "qt/gen4/timing/timing_window.h"
#include "qt/common/result_table.h"
#include "qt/common/search_runner.h"
#include "core/traits.h"
#include "mainform/candidate_filter.h"
#include "mainform/control_names.h"
#include "mainform/form.h"

namespace velmora {
namespace {

// The PID, nature and six IVs of a chain; chain(row) gives it.
template <class Row, class Chain>
void appendChainColumns(std::vector<TypedColumn<Row>>& c, Chain chain) {
  c.push_back(hexColumn<Row>(QStringLiteral("性格値"), [chain](const Row& r) { return chain(r).pid; }));
  c.push_back(textColumn<Row>(QStringLiteral("性格"),
                              [chain](const Row& r) { return QString::fromUtf8(natureNames[natureIndex(chain(r).pid)]); }));
  for (std::size_t k = 0; k < 6; ++k) {
    const auto slot = static_cast<std::size_t>(kDisplayOrder[k]);
    c.push_back(numberColumn<Row>(QString::fromUtf8(kDisplayLabels[k]), [chain, slot](const Row& r) { return chain(r).ivs[slot]; }));
  }
}

// Initial seeds with their advance, or current seeds.
std::vector<TypedColumn<gen4::InitialSeed>> initialSeedColumns() {
  std::vector<TypedColumn<gen4::InitialSeed>> c = {
      hexColumn<gen4::InitialSeed>(QStringLiteral("初期シード"), [](const gen4::InitialSeed& s) { return s.seed; }),
      numberColumn<gen4::InitialSeed>(QStringLiteral("消費数"), [](const gen4::InitialSeed& s) { return s.advance; })};
  appendChainColumns(c, [](const gen4::InitialSeed& s) -> const IvChain& { return s.chain; });
  return c;
}

std::vector<TypedColumn<IvChain>> currentSeedColumns() {
  std::vector<TypedColumn<IvChain>> c = {
      hexColumn<IvChain>(QStringLiteral("現在のシード"), [](const IvChain& chain) { return chain.currentSeed; })};
  appendChainColumns(c, [](const IvChain& chain) -> const IvChain& { return chain; });
  return c;
}

}  // namespace

IvSeedsTab::IvSeedsTab(Form& mainForm, QWidget* parent) : QWidget(parent), mainForm_(mainForm) {
  auto* ivGrid = statFieldGrid(this, {QStringLiteral("最小"), "min", 0, 31, 31}, min_,
                               {QStringLiteral("最大"), "max", 0, 31, 31}, max_);
  nature_ = new QComboBox(this);
  nature_->setObjectName("nature");
  nature_->addItem(QString::fromUtf8(kAny));
  for (const char* name : natureNames) nature_->addItem(QString::fromUtf8(name));
  ivGrid->addWidget(new QLabel(QStringLiteral("性格"), this), 3, 0);
  ivGrid->addWidget(nature_, 3, 1, 1, 2);

  currentMode_ = new QRadioButton(QStringLiteral("現在のシード"), this);
  initialMode_ = new QRadioButton(QStringLiteral("初期シード"), this);
  currentMode_->setObjectName("currentMode");
  initialMode_->setObjectName("initialMode");
  currentMode_->setChecked(true);
  auto* modes = new QButtonGroup(this);
  modes->addButton(currentMode_);
  modes->addButton(initialMode_);
  minAdvance_ = makeSpin(this, "minAdvance", 0, 10000000, 0);
  maxAdvance_ = makeSpin(this, "maxAdvance", 0, 10000000, 1000);
  minLow_ = makeSpin(this, "minLowHalf", 0, 0xFFFF, 600);
  maxLow_ = makeSpin(this, "maxLowHalf", 0, 0xFFFF, 2000);
  auto* initialRow = new QHBoxLayout;
  initialRow->addWidget(currentMode_);
  initialRow->addSpacing(16);
  initialRow->addWidget(initialMode_);
  initialRow->addWidget(new QLabel(QStringLiteral("消費数"), this));
  initialRow->addWidget(minAdvance_);
  initialRow->addWidget(new QLabel(QStringLiteral("～"), this));
  initialRow->addWidget(maxAdvance_);
  initialRow->addWidget(new QLabel(QStringLiteral("シードの下位（遅延＋年−2000）"), this));
  initialRow->addWidget(minLow_);
  initialRow->addWidget(new QLabel(QStringLiteral("～"), this));
  initialRow->addWidget(maxLow_);
  initialRow->addStretch(1);

  table_ = new ResultTable(this);
  table_->model().setColumns(currentSeedColumns());
  runner_ = new SearchRunner(table_, this);
  connect(runner_, &SearchRunner::finished, this, &IvSeedsTab::finished);
  // Initial seeds in 初期シード, current seeds in 現在のシード: whichever the rows have.
  const auto seedOf = [](const RowFields& row) {
    const QString initial = row[QStringLiteral("初期シード")];
    return initial.isEmpty() ? row[QStringLiteral("現在のシード")] : initial;
  };
  table_->addRowAction(QStringLiteral("シード→日時へ"), [this, seedOf](const RowFields& row) { emit seedChosen(seedHandOff(seedOf(row), row)); });
  table_->addRowAction(QStringLiteral("STEP-2のシードへ"), [this, seedOf](const RowFields& row) {
    mainForm_.setTextQuietly(ctl::ListSeed, ("0x" + seedOf(row)).toStdString());
  });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(ivGrid);
  layout->addLayout(initialRow);
  layout->addLayout(runner_->controls());
  layout->addWidget(table_, 1);
  connect(runner_->startButton(), &QPushButton::clicked, this, [this] { run(); });
}

void IvSeedsTab::run() {
  if (runner_->running()) return;
  IvRanges ranges;
  bool ok = true;
  for (int k = 0; k < 6; ++k) {
    ranges[static_cast<std::size_t>(k)] = {min_[k]->value(), max_[k]->value()};
    ok = readRange(min_[k], max_[k]) && ok;
  }
  // The advances and delays count only for initial seeds.
  const bool initial = initialMode_->isChecked();
  for (auto [lo, hi] : {std::pair{minAdvance_, maxAdvance_}, std::pair{minLow_, maxLow_}}) {
    if (initial) {
      ok = readRange(lo, hi) && ok;
    } else if (readNumber(lo) && readNumber(hi)) {
      markField(lo, {});
      markField(hi, {});
    }
  }
  if (!ok) return runner_->refuse({this});
  const std::optional<int> nature =
      nature_->currentIndex() > 0 ? std::optional<int>(nature_->currentIndex() - 1) : std::nullopt;
  gen4::InitialSeedRequest request;
  request.minAdvance = static_cast<std::uint32_t>(minAdvance_->value());
  request.maxAdvance = static_cast<std::uint32_t>(maxAdvance_->value());
  request.minLowHalf = static_cast<std::uint32_t>(minLow_->value());
  request.maxLowHalf = static_cast<std::uint32_t>(maxLow_->value());

  if (initial) {
    table_->model().setColumns(initialSeedColumns());
    runner_->start<gen4::InitialSeed>([ranges, nature, request](const SearchRunner::AddRowOf<gen4::InitialSeed>& add,
                                                          const SearchControl& control) {
      return gen4::forEachInitialSeed(ranges, nature, request, add, control);
    });
  } else {
    table_->model().setColumns(currentSeedColumns());
    runner_->start<IvChain>([ranges, nature](const SearchRunner::AddRowOf<IvChain>& add, const SearchControl& control) {
      return forEachIvChain(ranges, nature, add, control);
    });
  }

}

void IvSeedsTab::setRanges(const std::array<std::pair<int, int>, 6>& ranges) {
  for (std::size_t k = 0; k < 6; ++k) {
    min_[k]->setValue(ranges[k].first);
    max_[k]->setValue(ranges[k].second);
    markField(min_[k], {});
    markField(max_[k], {});
  }
}

void IvSeedsTab::save(QSettings& s) const {
  for (int k = 0; k < 6; ++k) {
    s.setValue(QStringLiteral("dp/iv/min%1").arg(k), min_[k]->value());
    s.setValue(QStringLiteral("dp/iv/max%1").arg(k), max_[k]->value());
  }
  s.setValue("dp/iv/nature", nature_->currentIndex());
  s.setValue("dp/iv/initial", initialMode_->isChecked());
  s.setValue("dp/iv/minAdvance", minAdvance_->value());
  s.setValue("dp/iv/maxAdvance", maxAdvance_->value());
  s.setValue("dp/iv/minLow", minLow_->value());
  s.setValue("dp/iv/maxLow", maxLow_->value());
}

void IvSeedsTab::restore(QSettings& s) {
  for (int k = 0; k < 6; ++k) {
    min_[k]->setValue(s.value(QStringLiteral("dp/iv/min%1").arg(k), 31).toInt());
    max_[k]->setValue(s.value(QStringLiteral("dp/iv/max%1").arg(k), 31).toInt());
  }
  nature_->setCurrentIndex(s.value("dp/iv/nature", 0).toInt());
  (s.value("dp/iv/initial", false).toBool() ? initialMode_ : currentMode_)->setChecked(true);
  minAdvance_->setValue(s.value("dp/iv/minAdvance", 0).toInt());
  maxAdvance_->setValue(s.value("dp/iv/maxAdvance", 1000).toInt());
  minLow_->setValue(s.value("dp/iv/minLow", 600).toInt());
  maxLow_->setValue(s.value("dp/iv/maxLow", 2000).toInt());
}

}  // namespace velmora
