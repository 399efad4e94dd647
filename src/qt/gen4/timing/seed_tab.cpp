// シード→日時: every date and time of a year that gives a wanted seed.
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include "gen4/seed_times.h"
#include "qt/common/seed_hand_off.h"
#include "qt/gen4/timing/timing_window.h"
#include "qt/common/fields.h"
#include "qt/common/result_table.h"
#include "mainform/control_names.h"
#include "mainform/form.h"

namespace velmora {
// Builds the fields, the table and its row actions, then connects them. The button, Enter and
// showSeed all end in run, which reads its input from the fields.
SeedTimesTab::SeedTimesTab(Form& mainForm, QWidget* parent) : QWidget(parent), mainForm_(mainForm) {
  seed_ = new QLineEdit(this);
  seed_->setObjectName("seed");
  seed_->setPlaceholderText(QStringLiteral("例: 0xEB0614CD"));
  seed_->setMinimumWidth(180);
  seed_->setAccessibleName(QStringLiteral("シード"));
  auto* fromList = new QPushButton(QStringLiteral("STEP-2のシードから"), this);
  fromList->setObjectName("fromListSeed");
  year_ = makeSpin(this, "year", kFirstConsoleYear, kLastConsoleYear, kFirstConsoleYear);
  // -1 is the minimum, so it shows as 指定無し, and run takes any negative second as no limit.
  second_ = makeSpin(this, "second", -1, 59, -1);
  second_->setSpecialValueText(QStringLiteral("指定無し"));
  auto* search = new QPushButton(QStringLiteral("検索"), this);
  search->setObjectName("search");
  search->setDefault(true);
  note_ = new QLabel(this);
  note_->setWordWrap(true);

  auto* seedRow = new QHBoxLayout;
  seedRow->addWidget(seed_, 1);
  seedRow->addWidget(fromList);
  auto* form = new QFormLayout;
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  form->addRow(QStringLiteral("シード"), seedRow);
  form->addRow(QStringLiteral("年"), year_);
  form->addRow(QStringLiteral("秒"), second_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(note_, 1);
  buttons->addWidget(search);

  table_ = new ResultTable(this);
  // The row actions below and the mark in showSeed find cells by these titles, so a changed title
  // must be changed there too.
  table_->model().setColumns({{QStringLiteral("日付")}, {QStringLiteral("時刻")},
                              {QStringLiteral("遅延"), ColumnKind::Decimal}, {QStringLiteral("シード"), ColumnKind::Hex}});
  table_->addRowAction(QStringLiteral("補正へ"),
                       [this](const RowFields& row) { emit calibrate(clockTimeOfRow(row), row[QStringLiteral("遅延")].toLongLong()); });
  // The cell's text gets 0x in front before it goes to the main form.
  table_->addRowAction(QStringLiteral("STEP-2のシードへ"), [this](const RowFields& row) {
    mainForm_.setTextQuietly(ctl::ListSeed, ("0x" + row[QStringLiteral("シード")]).toStdString());
  });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  layout->addWidget(table_, 1);

  // This only fills the field; the search waits for the button or Enter.
  connect(fromList, &QPushButton::clicked, this, [this] { setSeed(QString::fromStdString(mainForm_.text(ctl::ListSeed))); });
  connect(search, &QPushButton::clicked, this, [this] { run(); });
  connect(seed_, &QLineEdit::returnPressed, this, [this] { run(); });
  // The advance and the marked row belong to the handed seed; another seed drops them.
  connect(seed_, &QLineEdit::textEdited, this, [this] {
    // -1 means no advance is known, and run then leaves it out of the note. textEdited comes from
    // the user's typing and not from setText, so filling the field from code does not land here.
    advance_ = -1;
    table_->model().setMark({});
  });
}

// The mark is cleared because it spoke of the former text; run judges the new one.
void SeedTimesTab::setSeed(const QString& hex) {
  seed_->setText(hex);
  markField(seed_, {});
}

// Order matters here: the fields, the advance and the mark are set first, run then builds the rows
// from them, and only after that can showMarked find the row.
void SeedTimesTab::showSeed(const SeedHandOff& handOff) {
  setSeed(handOff.seed);
  // The row's own date must be among the rows: its year, and its second
  // unless every second is listed.
  if (handOff.time) {
    year_->setValue(handOff.time->year);
    // With 15 in the field and a handed time at second 42, the field becomes 42, as the search
    // would otherwise miss that row. At -1 it stays, since every second is listed.
    if (second_->value() >= 0) second_->setValue(handOff.time->second);
  }
  advance_ = handOff.advance;
  // Without a time the mark stays empty, which removes the mark of an earlier hand-off. With one,
  // its texts must be made just as run makes the cells, through dateText, timeText and a plain
  // number, or no row would match.
  std::vector<std::pair<QString, QString>> mark;
  if (handOff.time)
    mark = {{QStringLiteral("日付"), QString::fromStdString(dateText(*handOff.time))},
            {QStringLiteral("時刻"), QString::fromStdString(timeText(*handOff.time))},
            {QStringLiteral("遅延"), QString::number(handOff.delay)}};
  table_->model().setMark(std::move(mark));
  run();
  table_->showMarked();
}

// Fills the table from the fields, with three ways to end: bad input blocks the table, a negative
// delay leaves it empty with the reason in the note, and otherwise the rows are shown.
void SeedTimesTab::run() {
  const auto seed = parseSeedText(seed_->text());
  if (!seed) markField(seed_, QStringLiteral("シードは16進数で8桁まで（0x は付けても付けなくても構いません）"));
  else markField(seed_, {});
  const auto year = readNumber(year_);
  const auto second = readNumber(second_);
  if (!seed || !year || !second) {
    note_->clear();  // the delay said of the old rows goes with them
    table_->showBlocked(blockedReason({this}));
    return;
  }
  // No second given means that times at any second are accepted.
  const gen4::SeedTimes times = gen4::seedToTimes(*seed, *year, *second < 0 ? std::nullopt : std::optional<int>(*second));
  // Cleared before the delay is tested, so that rows of an earlier seed do not stand under the
  // message that this one has none.
  table_->model().clear();
  // A negative delay means that the year cannot give the seed. If lastYear is 2010 and 2015 was
  // asked for, the message offers the years from kFirstConsoleYear to 2010; if lastYear lies
  // before the first console year, there is none to offer.
  if (times.delay < 0) {
    note_->setText(times.lastYear >= kFirstConsoleYear
                       ? QStringLiteral("%1年ではこのシードになりません（遅延が負）。%2年から%3年なら出せます。")
                             .arg(*year)
                             .arg(kFirstConsoleYear)
                             .arg(times.lastYear)
                       : QStringLiteral("%1年ではこのシードになりません（遅延が負）。").arg(*year));
    table_->setNote({});
    return;
  }
  // Made once, as all rows share the seed.
  const QString hex = seedHex(*seed);
  std::vector<QStringList> rows;
  rows.reserve(times.times.size());
  for (const ClockTime& t : times.times)
    rows.push_back({QString::fromStdString(dateText(t)), QString::fromStdString(timeText(t)),
                    QString::number(times.delay), hex});
  table_->showRows(std::move(rows));
  // The advance is named only when a hand-off brought one; 0 counts as known.
  note_->setText(advance_ >= 0 ? QStringLiteral("遅延 %1　このシードから %2 消費").arg(times.delay).arg(advance_)
                               : QStringLiteral("遅延 %1").arg(times.delay));
}

// Only the three fields are kept. The handed advance and the mark belong to the session.
void SeedTimesTab::save(QSettings& s) const {
  s.setValue("dp/seed", seed_->text());
  s.setValue("dp/year", year_->value());
  s.setValue("dp/second", second_->value());
}

// Without a saved year the current one is used, and without a saved second every second is listed.
// A saved number outside a spin box's range is pulled to the nearest end. No search is run.
void SeedTimesTab::restore(QSettings& s) {
  seed_->setText(s.value("dp/seed").toString());
  year_->setValue(s.value("dp/year", QDate::currentDate().year()).toInt());
  second_->setValue(s.value("dp/second", -1).toInt());
}

}  // namespace velmora
