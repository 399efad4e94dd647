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
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/data/pokedex.h"
#include "core/stats_ivs.h"
#include "qt/gen4/timing/timing_window.h"
#include "qt/common/fields.h"
#include "qt/common/result_table.h"
#include "qt/common/species_picker.h"
#include "core/traits.h"

namespace velmora {
namespace {

// "1-5, 7" from a sorted set of IVs.
QString ivList(const std::vector<int>& ivs) {
  QStringList parts;
  for (std::size_t i = 0; i < ivs.size();) {
    std::size_t j = i;
    while (j + 1 < ivs.size() && ivs[j + 1] == ivs[j] + 1) ++j;
    parts << (i == j ? QString::number(ivs[i]) : QStringLiteral("%1-%2").arg(ivs[i]).arg(ivs[j]));
    i = j + 1;
  }
  return parts.join(QStringLiteral(", "));
}

}  // namespace

StatsTab::StatsTab(QWidget* parent) : QWidget(parent) {
  // Picking a species fills its base stats, which stay editable.
  species_ = new SpeciesPicker(this);
  species_->setObjectName("species");
  species_->setMinimumWidth(260);
  auto* speciesRow = new QHBoxLayout;
  speciesRow->addWidget(new QLabel(tr("ポケモン"), this));
  speciesRow->addWidget(species_);
  speciesRow->addStretch(1);
  connect(species_, &SpeciesPicker::speciesChosen, this, [this](int number) {
    const auto s = data::species(number);
    if (!s) return;
    for (int k = 0; k < 6; ++k) base_[k]->setValue(s->base[static_cast<std::size_t>(k)]);
  });
  auto* grid = statFieldGrid(this, {QStringLiteral("種族値"), "base", 1, 255, 100}, base_,
                             {QStringLiteral("努力値"), "effort", 0, 255, 0}, effort_);
  nature_ = new QComboBox(this);
  nature_->setObjectName("nature");
  for (const char* name : natureNames) nature_->addItem(QString::fromUtf8(name));
  hiddenPower_ = new QComboBox(this);
  hiddenPower_->setObjectName("hiddenPower");
  hiddenPower_->addItem(QStringLiteral("指定無し"));
  for (const char* name : hiddenPowerTypeNames) hiddenPower_->addItem(QString::fromUtf8(name));
  grid->addWidget(new QLabel(QStringLiteral("性格"), this), 3, 0);
  grid->addWidget(nature_, 3, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("めざパ"), this), 3, 3);
  grid->addWidget(hiddenPower_, 3, 4, 1, 2);

  // The (level, stats) lines: one row each.
  lines_ = new QTableWidget(1, 7, this);
  lines_->setObjectName("lines");
  QStringList headers{QStringLiteral("レベル")};
  for (const char* stat : kDisplayLabels) headers << QString::fromUtf8(stat);
  lines_->setHorizontalHeaderLabels(headers);
  lines_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  lines_->setMaximumHeight(150);
  auto* addLine = new QPushButton(QStringLiteral("行を追加"), this);
  auto* removeLine = new QPushButton(QStringLiteral("行を削除"), this);
  auto* run = new QPushButton(QStringLiteral("計算"), this);
  run->setObjectName("run");
  run->setDefault(true);
  toIvTab_ = new QPushButton(QStringLiteral("個体値→シードへ"), this);
  toIvTab_->setObjectName("toIvTab");
  toIvTab_->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(addLine);
  buttons->addWidget(removeLine);
  buttons->addStretch(1);
  buttons->addWidget(run);
  buttons->addWidget(toIvTab_);

  table_ = new ResultTable(this);
  table_->model().setColumns({{QStringLiteral("能力")},
                              {QStringLiteral("最小"), ColumnKind::Decimal},
                              {QStringLiteral("最大"), ColumnKind::Decimal},
                              {QStringLiteral("ありうる個体値")}});

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(speciesRow);
  layout->addLayout(grid);
  layout->addWidget(lines_);
  layout->addLayout(buttons);
  layout->addWidget(table_, 1);
  connect(addLine, &QPushButton::clicked, this, [this] { lines_->insertRow(lines_->rowCount()); });
  connect(removeLine, &QPushButton::clicked, this, [this] {
    if (lines_->rowCount() > 1) lines_->removeRow(lines_->currentRow() >= 0 ? lines_->currentRow() : lines_->rowCount() - 1);
  });
  connect(run, &QPushButton::clicked, this, [this] { this->run(); });
  connect(toIvTab_, &QPushButton::clicked, this, [this] { emit rangesChosen(ranges_); });
}

void StatsTab::run() {
  StatsToIvsRequest r;
  for (int k = 0; k < 6; ++k) {
    r.base[static_cast<std::size_t>(k)] = base_[k]->value();
    r.effort[static_cast<std::size_t>(k)] = effort_[k]->value();
  }
  r.nature = nature_->currentIndex();
  if (hiddenPower_->currentIndex() > 0) r.hiddenPowerType = hiddenPower_->currentIndex() - 1;
  // Every filled row must be whole numbers: a level of 1 to 100 and six stats.
  QString problem;
  for (int row = 0; row < lines_->rowCount(); ++row) {
    std::array<int, 7> cells{};
    int filled = 0;
    for (int c = 0; c < 7; ++c) {
      const QTableWidgetItem* item = lines_->item(row, c);
      const QString text = item ? item->text().trimmed() : QString();
      if (text.isEmpty()) continue;
      bool ok = false;
      cells[static_cast<std::size_t>(c)] = text.toInt(&ok);
      if (!ok || cells[static_cast<std::size_t>(c)] < 1) problem = QStringLiteral("%1行目: 数字で入力してください").arg(row + 1);
      ++filled;
    }
    if (filled == 0) continue;
    if (filled < 7) problem = QStringLiteral("%1行目: レベルと6つの能力値をすべて入力してください").arg(row + 1);
    if (cells[0] > 100) problem = QStringLiteral("%1行目: レベルは1から100です").arg(row + 1);
    StatLine line{cells[0], {}};
    for (std::size_t k = 0; k < 6; ++k) line.stats[k] = cells[k + 1];
    r.lines.push_back(line);
  }
  if (problem.isEmpty() && r.lines.empty()) problem = QStringLiteral("レベルと能力値の行を入力してください");
  markField(lines_, problem);
  bool numbers = true;
  for (int k = 0; k < 6; ++k) numbers = readNumber(base_[k]).has_value() & readNumber(effort_[k]).has_value() && numbers;
  if (!problem.isEmpty() || !numbers) {
    toIvTab_->setEnabled(false);  // the ranges of the old rows no longer match
    return table_->showBlocked(blockedReason({this}));
  }

  const auto sets = possibleIvs(r);
  const auto ranges = ivRangesOf(sets);
  std::vector<QStringList> rows;
  for (std::size_t k = 0; k < 6; ++k) {
    const bool any = !sets[k].empty();
    rows.push_back({QString::fromUtf8(kDisplayLabels[k]), any ? QString::number(sets[k].front()) : QString(),
                    any ? QString::number(sets[k].back()) : QString(),
                    any ? ivList(sets[k]) : QStringLiteral("合う個体値がありません")});
  }
  table_->showRows(std::move(rows));
  toIvTab_->setEnabled(ranges.has_value());
  if (ranges)
    for (std::size_t k = 0; k < 6; ++k) ranges_[k] = {(*ranges)[k].min, (*ranges)[k].max};
  table_->setNote(ranges ? QString() : QStringLiteral("どの個体値でもこの能力値になりません。入力を確かめてください"));
}

void StatsTab::save(QSettings& s) const {
  s.setValue("dp/stats/species", species_->species());
  for (int k = 0; k < 6; ++k) {
    s.setValue(QStringLiteral("dp/stats/base%1").arg(k), base_[k]->value());
    s.setValue(QStringLiteral("dp/stats/effort%1").arg(k), effort_[k]->value());
  }
  s.setValue("dp/stats/nature", nature_->currentIndex());
  s.setValue("dp/stats/hiddenPower", hiddenPower_->currentIndex());
  QStringList rows;
  for (int row = 0; row < lines_->rowCount(); ++row) {
    QStringList cells;
    for (int c = 0; c < 7; ++c) cells << (lines_->item(row, c) ? lines_->item(row, c)->text() : QString());
    rows << cells.join(QLatin1Char(' '));
  }
  s.setValue("dp/stats/lines", rows);
}

void StatsTab::restore(QSettings& s) {
  species_->setSpecies(s.value("dp/stats/species", 0).toInt());  // then the stats as they were left
  for (int k = 0; k < 6; ++k) {
    base_[k]->setValue(s.value(QStringLiteral("dp/stats/base%1").arg(k), 100).toInt());
    effort_[k]->setValue(s.value(QStringLiteral("dp/stats/effort%1").arg(k), 0).toInt());
  }
  nature_->setCurrentIndex(s.value("dp/stats/nature", 0).toInt());
  hiddenPower_->setCurrentIndex(s.value("dp/stats/hiddenPower", 0).toInt());
  const QStringList rows = s.value("dp/stats/lines").toStringList();
  lines_->setRowCount(std::max<int>(1, static_cast<int>(rows.size())));
  for (int row = 0; row < rows.size(); ++row) {
    const QStringList cells = rows[row].split(QLatin1Char(' '));
    for (int c = 0; c < 7 && c < cells.size(); ++c) lines_->setItem(row, c, new QTableWidgetItem(cells[c]));
  }
}

}  // namespace velmora
