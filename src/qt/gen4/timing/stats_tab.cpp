// ステータス→個体値: the IVs that a creature's stats allow, from its
// species' base stats, its nature and (level, stats) lines, narrowed by the
// hidden power type when known; one button takes the ranges to the
// 個体値→シード tab.
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/data/pokedex.h"
#include "core/stats_ivs.h"
#include "core/traits.h"
#include "qt/common/fields.h"
#include "qt/common/result_table.h"
#include "qt/common/species_picker.h"
#include "qt/gen4/timing/timing_window.h"

namespace velmora {
namespace {

// "1-5, 7" from a sorted set of IVs.
QString ivList(const std::vector<int>& ivs) {
  // Each pass takes one run of consecutive values: i is its start and j moves to its end. For 3,
  // 4, 9 the first pass stops with j at 4 and adds "3-4", the second adds "9", giving "3-4, 9".
  // The set must be sorted for runs to be found; an empty one gives an empty text.
  QStringList parts;
  for (std::size_t i = 0; i < ivs.size();) {
    std::size_t j = i;
    while (j + 1 < ivs.size() && ivs[j + 1] == ivs[j] + 1) ++j;
    parts << (i == j ? QString::number(ivs[i]) : QStringLiteral("%1-%2").arg(ivs[i]).arg(ivs[j]));
    i = j + 1;
  }
  return parts.join(QStringLiteral(", "));
}

// The (level, stats) lines as typed: every filled row must be whole numbers,
// a level of 1 to 100 and six stats. The problem of the last bad row, if any.
QString readStatLines(const QTableWidget* lines, std::vector<StatLine>& out) {
  // Rows are added to out even when they are bad, so the caller must see an empty problem before
  // it uses them.
  QString problem;
  for (int row = 0; row < lines->rowCount(); ++row) {
    // Cell 0 is the level and cells 1 to 6 are the stats.
    std::array<int, 7> cells{};
    int filled = 0;
    for (int c = 0; c < 7; ++c) {
      const QTableWidgetItem* item = lines->item(row, c);
      const QString text = item ? item->text().trimmed() : QString();
      // A blank cell keeps its 0 and is not counted, which is how a half-filled row is told from
      // an empty one.
      if (text.isEmpty()) continue;
      bool ok = false;
      cells[static_cast<std::size_t>(c)] = text.toInt(&ok);
      // Text such as "12a" fails to convert, and 0 or a negative number is refused as well.
      if (!ok || cells[static_cast<std::size_t>(c)] < 1) problem = QObject::tr("%1行目: 数字で入力してください").arg(row + 1);
      ++filled;
    }
    // A wholly blank row is no error, so spare rows may stay in the table.
    if (filled == 0) continue;
    // These checks come after the cell check and overwrite its message: a missing cell outranks a
    // bad number, and a level over 100 outranks both.
    if (filled < 7) problem = QObject::tr("%1行目: レベルと6つの能力値をすべて入力してください").arg(row + 1);
    if (cells[0] > 100) problem = QObject::tr("%1行目: レベルは1から100です").arg(row + 1);
    StatLine line{cells[0], {}};
    for (std::size_t k = 0; k < 6; ++k) line.stats[k] = cells[k + 1];
    out.push_back(line);
  }
  // With no filled row there is nothing to calculate from, and this is the only message then.
  if (problem.isEmpty() && out.empty()) problem = QObject::tr("レベルと能力値の行を入力してください");
  return problem;
}

// A row of the tab: one stat's possible IVs.
struct StatIvs {
  // Also the index into kDisplayLabels, which gives the row its name.
  int stat;  // display order, HP … 素早
  std::vector<int> ivs;
};

// The least or greatest possible IV, blank when none is.
template <class Bound>
TypedColumn<StatIvs> ivBound(const QString& title, Bound bound) {
  // The bound functions take the front or back of the list, which is why the empty list is tested
  // first. It shows as blank and counts as -1, below the lowest IV, 0.
  return {{title, ColumnKind::Decimal},
          [bound](const StatIvs& r) { return r.ivs.empty() ? QString() : QString::number(bound(r.ivs)); },
          [bound](const StatIvs& r) { return r.ivs.empty() ? qlonglong{-1} : qlonglong{bound(r.ivs)}; }};
}

}  // namespace

void Timing4Window::makeStatsTab() {
  stats_ = addRunTab(tr("ステータス→個体値"), tr("計算"), [this] { computeStats(); }, Work::Instant);
  QWidget* tab = stats_.page;
  stats_.start->setObjectName("statsRun");
  // Picking a species fills its base stats, which stay editable.
  species_ = new SpeciesPicker(tab);
  species_->setObjectName("statsSpecies");
  species_->setMinimumWidth(260);
  // An unknown number leaves the base stats as they are. base_ is read only when a species is
  // chosen, so connecting before statFieldGrid has filled it does no harm.
  connect(species_, &SpeciesPicker::speciesChosen, this, [this](int number) {
    const auto s = data::species(number);
    if (!s) return;
    for (int k = 0; k < 6; ++k) base_[k]->setValue(s->base[static_cast<std::size_t>(k)]);
  });
  auto* grid = statFieldGrid(tab, {tr("種族値"), "statsBase", 1, 255, 100}, base_, {tr("努力値"), "statsEffort", 0, 255, 0}, effort_);
  statsNature_ = new QComboBox(tab);
  statsNature_->setObjectName("statsNature");
  // The item's id is the index of the nature as text, which computeStats turns back into a number.
  for (std::size_t k = 0; k < natureNames.size(); ++k) statsNature_->addItem(fromUtf8(natureNames[k]), QString::number(k));
  hiddenPower_ = new QComboBox(tab);
  hiddenPower_->setObjectName("statsHiddenPower");
  // The id "any" is not a number; computeStats tests for it before converting.
  hiddenPower_->addItem(tr("指定なし"), QStringLiteral("any"));
  for (std::size_t k = 0; k < hiddenPowerTypeNames.size(); ++k) hiddenPower_->addItem(fromUtf8(hiddenPowerTypeNames[k]), QString::number(k));
  grid->addWidget(new QLabel(tr("性格"), tab), 3, 0);
  grid->addWidget(statsNature_, 3, 1, 1, 2);
  grid->addWidget(new QLabel(tr("めざパ"), tab), 3, 3);
  grid->addWidget(hiddenPower_, 3, 4, 1, 2);

  // The (level, stats) lines: one row each.
  lines_ = new QTableWidget(1, 7, tab);
  // The seven columns are the level and six stats, in the order that readStatLines expects.
  lines_->setObjectName("statsLines");
  QStringList headers{tr("レベル")};
  for (const char* stat : kDisplayLabels) headers << fromUtf8(stat);
  lines_->setHorizontalHeaderLabels(headers);
  lines_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  lines_->setMaximumHeight(150);
  auto* addLine = new QPushButton(tr("行を追加"), tab);
  auto* removeLine = new QPushButton(tr("行を削除"), tab);
  toIvTab_ = new QPushButton(tr("個体値→シードへ"), tab);
  toIvTab_->setObjectName("statsToIvTab");
  // Stays off until a calculation has filled ranges_, which is what the button hands over.
  toIvTab_->setEnabled(false);
  stats_.layout->addLayout(fieldRow(tab, {{tr("ポケモン"), species_}}));
  stats_.layout->addLayout(grid);
  stats_.layout->addWidget(lines_);
  stats_.bar->insertWidget(0, addLine);
  stats_.bar->insertWidget(1, removeLine);
  stats_.bar->addWidget(toIvTab_);

  using Row = StatIvs;
  stats_.table->model().setColumns<Row>(
      {textColumn<Row>(tr("能力"), [](const Row& r) { return fromUtf8(kDisplayLabels[static_cast<std::size_t>(r.stat)]); }),
       ivBound(tr("最小"), [](const std::vector<int>& ivs) { return ivs.front(); }),
       ivBound(tr("最大"), [](const std::vector<int>& ivs) { return ivs.back(); }),
       textColumn<Row>(tr("ありうる個体値"), [](const Row& r) { return r.ivs.empty() ? tr("合う個体値がありません") : ivList(r.ivs); })});
  finishRunTab(stats_);
  connect(addLine, &QPushButton::clicked, this, [this] { lines_->insertRow(lines_->rowCount()); });
  // Removes the current row, or the last when none is current. The final row stays, so there is
  // always one to type in.
  connect(removeLine, &QPushButton::clicked, this, [this] {
    if (lines_->rowCount() > 1) lines_->removeRow(lines_->currentRow() >= 0 ? lines_->currentRow() : lines_->rowCount() - 1);
  });
  connect(toIvTab_, &QPushButton::clicked, this, [this] { showIvRanges(ranges_); });
}

// Gathers the fields into a request, stops if any is bad, then shows the possible IVs by stat and
// keeps their ranges for the 個体値→シード tab.
void Timing4Window::computeStats() {
  StatsToIvsRequest r;
  for (std::size_t k = 0; k < 6; ++k) {
    r.base[k] = base_[k]->value();
    r.effort[k] = effort_[k]->value();
  }
  r.nature = comboId(statsNature_).toInt();
  // Left unset for "any", so the type does not narrow the result.
  if (comboId(hiddenPower_) != QStringLiteral("any")) r.hiddenPowerType = comboId(hiddenPower_).toInt();
  // An empty problem clears the mark of an earlier run, so the test below sees only the present
  // state of the lines.
  markField(lines_, readStatLines(lines_, r.lines));
  bool numbers = true;
  // The single & and numbers at the end are deliberate: && would skip later reads after the first
  // bad field, while here all twelve fields are read.
  for (int k = 0; k < 6; ++k) numbers = readNumber(base_[k]).has_value() & readNumber(effort_[k]).has_value() && numbers;
  if (!fieldProblem(lines_).isEmpty() || !numbers) {
    toIvTab_->setEnabled(false);  // the ranges of the old rows no longer match
    return stats_.table->showBlocked(blockedReason({stats_.page}));
  }
  const auto sets = possibleIvs(r);
  const auto ranges = ivRangesOf(sets);
  std::vector<StatIvs> rows;
  for (std::size_t k = 0; k < 6; ++k) rows.push_back({static_cast<int>(k), sets[k]});
  stats_.table->showRows(std::move(rows));
  // Without ranges the rows still appear, with the stats that fit nothing saying so, but there is
  // nothing to hand over. ranges_ then keeps its old values, and the disabled button keeps them
  // from being used.
  toIvTab_->setEnabled(ranges.has_value());
  if (ranges)
    for (std::size_t k = 0; k < 6; ++k) ranges_[k] = {(*ranges)[k].min, (*ranges)[k].max};
  stats_.table->setNote(ranges ? QString() : tr("どの個体値でもこの能力値になりません。入力を確かめてください"));
}

}  // namespace velmora
