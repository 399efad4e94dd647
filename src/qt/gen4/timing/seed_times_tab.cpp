// シード→日時: every date and time of a year that gives a wanted seed.
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gen4/seed_times.h"
#include "qt/common/fields.h"
#include "qt/common/result_table.h"
#include "qt/gen4/timing/timing_window.h"

namespace velmora {
namespace {

// A row of the tab: one time of the year with the seed's delay.
struct SeedTime {
  // Only the time differs between the rows of one search; delay and seed are repeated so that each
  // row can be handed on alone.
  ClockTime time;
  qint64 delay;
  u32 seed;
};

}  // namespace

// Sets up the page, then its fields, columns and row actions, and connects the field signals last.
// The button and Enter both run searchSeedTimes.
void Timing4Window::makeSeedTimesTab() {
  seedTimes_ = addRunTab(tr("シード→日時"), tr("検索"), [this] { searchSeedTimes(); }, Work::Instant);
  QWidget* tab = seedTimes_.page;
  seedTimes_.start->setObjectName("seedTimesSearch");
  seedTimesSeed_ = new QLineEdit(tab);
  seedTimesSeed_->setObjectName("seedTimesSeed");
  seedTimesSeed_->setPlaceholderText(tr("例: 0xEB0614CD"));
  seedTimesSeed_->setMinimumWidth(180);
  year_ = makeSpin(tab, "seedTimesYear", kFirstConsoleYear, kLastConsoleYear, QDate::currentDate().year());
  // -1 is the lowest value and so shows as 指定なし; the search reads it as every second.
  second_ = makeSpin(tab, "seedTimesSecond", -1, 59, -1);
  second_->setSpecialValueText(tr("指定なし"));
  seedTimesNote_ = new QLabel(tab);
  seedTimesNote_->setObjectName("seedTimesNote");
  seedTimesNote_->setWordWrap(true);
  // The note goes first in the bar with a stretch of 1, so it takes the spare width.
  seedTimes_.bar->insertWidget(0, seedTimesNote_, 1);

  seedTimes_.layout->addLayout(fieldRow(tab, {{tr("シード"), seedTimesSeed_},
                                              {QString(), fromMainSeedButton(tab, seedTimesSeed_)},
                                              {tr("年"), year_},
                                              {tr("秒"), second_}}));
  seedTimes_.table->model().setColumns(timeColumns<SeedTime>());
  // Cells are found by ColumnId and not by title, so translating the titles does not break the row
  // actions.
  seedTimes_.table->addRowAction(tr("補正へ"), [this](const RowFields& row) {
    showCalibration(clockTimeOfRow(row), row[ColumnId::Delay].toLongLong());
  });
  addToMainAction(seedTimes_, [](const RowFields& row) { return row[ColumnId::Seed]; });
  finishRunTab(seedTimes_);

  connect(seedTimesSeed_, &QLineEdit::returnPressed, this, [this] { searchSeedTimes(); });
  // The advance and the marked row belong to the handed seed; another seed drops them.
  connect(seedTimesSeed_, &QLineEdit::textEdited, this, [this] {
    // searchSeedTimes leaves the advance out of its note while this is negative. Only typing comes
    // here, as setText does not send textEdited.
    handedAdvance_ = -1;
    seedTimes_.table->model().setMark({});
  });
}

// Brings the tab to the front and repeats the search for a seed found elsewhere. showMarked has to
// come last, because the row to show exists only after the search.
void Timing4Window::showSeedTimes(const SeedHandOff& handOff) {
  tabs()->setCurrentWidget(seedTimes_.page);
  seedTimesSeed_->setText(handOff.seed);
  markField(seedTimesSeed_, {});
  // The row's own date must be among the rows: its year, and its second
  // unless every second is listed.
  if (handOff.time) {
    year_->setValue(handOff.time->year);
    // A set second is moved to the handed one: with 0 in the field and a time at second 37, the
    // search would leave out the very row to be marked.
    if (second_->value() >= 0) second_->setValue(handOff.time->second);
  }
  handedAdvance_ = handOff.advance;
  // Stays empty when no time was handed, and setting it then drops the earlier mark. Otherwise
  // date, time and delay together name the row, in the same text forms as the cells.
  std::vector<std::pair<ColumnId, QString>> mark;
  if (handOff.time)
    mark = {{ColumnId::Date, QString::fromStdString(dateText(*handOff.time))},
            {ColumnId::Time, QString::fromStdString(timeText(*handOff.time))},
            {ColumnId::Delay, QString::number(handOff.delay)}};
  seedTimes_.table->model().setMark(std::move(mark));
  searchSeedTimes();
  seedTimes_.table->showMarked();
}

// Reads all three fields before testing them, then either blocks the table, explains a negative
// delay, or lists the times.
void Timing4Window::searchSeedTimes() {
  const auto seed = readSeedField(seedTimesSeed_);
  const auto year = readNumber(year_);
  const auto second = readNumber(second_);
  if (!seed || !year || !second) {
    seedTimesNote_->clear();  // the delay said of the old rows goes with them
    seedTimes_.table->showBlocked(blockedReason({seedTimes_.page}));
    return;
  }
  // The spin box's -1 becomes an absent second here, so seedToTimes does not get a negative one.
  const gen4::SeedTimes times = gen4::seedToTimes(*seed, *year, *second < 0 ? std::nullopt : std::optional<int>(*second));
  if (times.delay < 0) {
    // The old rows must go here, since this path returns without showRows, which would have
    // replaced them.
    seedTimes_.table->model().clear();
    // The longer message is used only when lastYear reaches the console's first year; otherwise no
    // year can be offered.
    seedTimesNote_->setText(times.lastYear >= kFirstConsoleYear
                                ? tr("%1年ではこのシードになりません（遅延が負）。%2年から%3年なら出せます。")
                                      .arg(*year)
                                      .arg(kFirstConsoleYear)
                                      .arg(times.lastYear)
                                : tr("%1年ではこのシードになりません（遅延が負）。").arg(*year));
    // The label carries the explanation, so the table's own note is emptied.
    seedTimes_.table->setNote({});
    return;
  }
  std::vector<SeedTime> rows;
  rows.reserve(times.times.size());
  for (const ClockTime& t : times.times) rows.push_back({t, times.delay, *seed});
  seedTimes_.table->showRows(std::move(rows));
  // An advance of 0 is a real one and is shown; only a negative value hides it.
  seedTimesNote_->setText(handedAdvance_ >= 0 ? tr("遅延 %1　このシードから %2 消費").arg(times.delay).arg(handedAdvance_)
                                              : tr("遅延 %1").arg(times.delay));
}

}  // namespace velmora
