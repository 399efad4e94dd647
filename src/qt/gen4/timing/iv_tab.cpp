// 個体値→シード: IVs, exact or ranges, to current seeds and initial seeds,
// searched on the worker.
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/iv_draws.h"
#include "core/traits.h"
#include "gen4/initial_seeds.h"
#include "qt/common/fields.h"
#include "qt/common/result_table.h"
#include "qt/common/search_runner.h"
#include "qt/gen4/timing/timing_window.h"

namespace velmora {
namespace {

// The PID, nature and six IVs of a chain; chain(row) gives it.
template <class Row, class Chain>
void appendChainColumns(std::vector<TypedColumn<Row>>& c, Chain chain) {
  c.push_back(hexColumn<Row>(QObject::tr("性格値"), [chain](const Row& r) { return chain(r).pid; }, ColumnId::Pid));
  c.push_back(textColumn<Row>(QObject::tr("性格"), [chain](const Row& r) { return fromUtf8(natureNames[natureIndex(chain(r).pid)]); }));
  for (std::size_t k = 0; k < 6; ++k) {
    // The label goes by display position k, the value by its slot in the chain's ivs. Using k for
    // both would put values under the wrong headers wherever the two orders differ. The slot is
    // captured by value because it ends with each pass of the loop.
    const auto slot = static_cast<std::size_t>(kDisplayOrder[k]);
    c.push_back(numberColumn<Row>(fromUtf8(kDisplayLabels[k]), [chain, slot](const Row& r) { return chain(r).ivs[slot]; }));
  }
}

// Initial seeds with their advance, or current seeds.
std::vector<TypedColumn<gen4::InitialSeed>> initialSeedColumns() {
  using gen4::InitialSeed;
  std::vector<TypedColumn<InitialSeed>> c = {
      hexColumn<InitialSeed>(QObject::tr("初期シード"), [](const InitialSeed& s) { return s.seed; }, ColumnId::InitialSeed),
      numberColumn<InitialSeed>(QObject::tr("消費数"), [](const InitialSeed& s) { return s.advance; }, ColumnId::Advance)};
  appendChainColumns(c, [](const InitialSeed& s) -> const IvChain& { return s.chain; });
  return c;
}

std::vector<TypedColumn<IvChain>> currentSeedColumns() {
  std::vector<TypedColumn<IvChain>> c = {
      hexColumn<IvChain>(QObject::tr("現在のシード"), [](const IvChain& chain) { return chain.currentSeed; }, ColumnId::CurrentSeed)};
  appendChainColumns(c, [](const IvChain& chain) -> const IvChain& { return chain; });
  return c;
}

// Initial seeds in 初期シード, current seeds in 現在のシード: whichever the rows have.
QString seedOfRow(const RowFields& row) {
  // A table has only one of the two seed columns at a time, and the other reads as empty text.
  // That lets the row actions be added once and still work after searchIvSeeds has swapped the
  // columns.
  const QString initial = row[ColumnId::InitialSeed];
  return initial.isEmpty() ? row[ColumnId::CurrentSeed] : initial;
}

}  // namespace

void Timing4Window::makeIvTab() {
  ivSeeds_ = addRunTab(tr("個体値→シード"), tr("検索"), [this] { searchIvSeeds(); });
  QWidget* tab = ivSeeds_.page;
  ivSeeds_.start->setObjectName("ivSearch");
  // Fills ivMin_ and ivMax_ with six boxes each. Minimum and maximum both start at 31, so an
  // untouched form asks for exactly 31 in each stat. The nature goes into row 3 of the same grid.
  auto* ivGrid = statFieldGrid(tab, {tr("最小"), "ivMin", 0, 31, 31}, ivMin_, {tr("最大"), "ivMax", 0, 31, 31}, ivMax_);
  ivNature_ = natureCombo(tab, "ivNature");
  ivGrid->addWidget(new QLabel(tr("性格"), tab), 3, 0);
  ivGrid->addWidget(ivNature_, 3, 1, 1, 2);

  currentMode_ = new QRadioButton(tr("現在のシード"), tab);
  initialMode_ = new QRadioButton(tr("初期シード"), tab);
  currentMode_->setObjectName("ivCurrentMode");
  initialMode_->setObjectName("ivInitialMode");
  currentMode_->setChecked(true);
  auto* modes = new QButtonGroup(tab);
  modes->addButton(currentMode_);
  modes->addButton(initialMode_);
  minAdvance_ = makeSpin(tab, "ivMinAdvance", 0, 10000000, 0);
  maxAdvance_ = makeSpin(tab, "ivMaxAdvance", 0, 10000000, 1000);
  // The low half of a seed has 16 bits, hence the limit 0xFFFF. As the label says, it is the delay
  // plus the year less 2000: a delay of 600 in 2009 gives 609.
  minLow_ = makeSpin(tab, "ivMinLowHalf", 0, 0xFFFF, 600);
  maxLow_ = makeSpin(tab, "ivMaxLowHalf", 0, 0xFFFF, 2000);
  ivSeeds_.layout->addLayout(ivGrid);
  ivSeeds_.layout->addLayout(fieldRow(tab, {{QString(), currentMode_}, {QString(), initialMode_},
                                            {tr("消費数"), minAdvance_}, {tr("～"), maxAdvance_},
                                            {tr("シードの下位（遅延＋年−2000）"), minLow_}, {tr("～"), maxLow_}}));
  // Matches the mode ticked above, so the headers are right before the first search.
  ivSeeds_.table->model().setColumns(currentSeedColumns());
  ivSeeds_.table->addRowAction(tr("シード→日時へ"), [this](const RowFields& row) { showSeedTimes(seedHandOff(seedOfRow(row), row)); });
  addToMainAction(ivSeeds_, seedOfRow);
  finishRunTab(ivSeeds_);
}

void Timing4Window::searchIvSeeds() {
  if (ivSeeds_.runner->running()) return;
  IvRanges ranges;
  bool ok = true;
  for (int k = 0; k < 6; ++k) {
    ranges[static_cast<std::size_t>(k)] = {ivMin_[k]->value(), ivMax_[k]->value()};
    // readRange stands left of &&, so all six pairs are checked and marked even after one has
    // failed.
    ok = readRange(ivMin_[k], ivMax_[k]) && ok;
  }
  // The advances and delays count only for initial seeds.
  const bool initial = initialMode_->isChecked();
  for (auto [lo, hi] : {std::pair{minAdvance_, maxAdvance_}, std::pair{minLow_, maxLow_}}) {
    // In current mode the order of the two bounds does not matter: 500 to 100 is no reason to
    // refuse, and marks from an earlier search for initial seeds are cleared as long as both boxes
    // hold numbers.
    if (initial) {
      ok = readRange(lo, hi) && ok;
    } else if (readNumber(lo) && readNumber(hi)) {
      markField(lo, {});
      markField(hi, {});
    }
  }
  if (!ok) return ivSeeds_.runner->refuse({ivSeeds_.page});
  const std::optional<int> nature = natureOf(ivNature_);
  // Filled in both modes but handed only to the search for initial seeds. The boxes start at 0, so
  // the unsigned casts cannot wrap.
  gen4::InitialSeedRequest request;
  request.minAdvance = static_cast<std::uint32_t>(minAdvance_->value());
  request.maxAdvance = static_cast<std::uint32_t>(maxAdvance_->value());
  request.minLowHalf = static_cast<std::uint32_t>(minLow_->value());
  request.maxLowHalf = static_cast<std::uint32_t>(maxLow_->value());
  if (initial) {
    // The columns must have the same row type as the run started next, so each branch sets its own
    // set just before its start call.
    ivSeeds_.table->model().setColumns(initialSeedColumns());
    ivSeeds_.runner->start<gen4::InitialSeed>(
        [ranges, nature, request](const SearchRunner::AddRowOf<gen4::InitialSeed>& add, const SearchControl& control) {
          return gen4::forEachInitialSeed(ranges, nature, request, add, control);
        });
  } else {
    ivSeeds_.table->model().setColumns(currentSeedColumns());
    ivSeeds_.runner->start<IvChain>([ranges, nature](const SearchRunner::AddRowOf<IvChain>& add, const SearchControl& control) {
      return forEachIvChain(ranges, nature, add, control);
    });
  }
}

// Fills in ranges found elsewhere and shows the tab, but leaves starting the search to the user.
// Old marks are cleared because they belonged to the values just replaced. A value outside 0 to 31
// is pulled to the nearest limit by the spin box.
void Timing4Window::showIvRanges(const std::array<std::pair<int, int>, 6>& ranges) {
  for (std::size_t k = 0; k < 6; ++k) {
    ivMin_[k]->setValue(ranges[k].first);
    ivMax_[k]->setValue(ranges[k].second);
    markField(ivMin_[k], {});
    markField(ivMax_[k], {});
  }
  tabs()->setCurrentWidget(ivSeeds_.page);
}

}  // namespace velmora
