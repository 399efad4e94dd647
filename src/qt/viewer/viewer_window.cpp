/*
 * Shows one result file in a paged table, with filters, sorting, copying and saving, and hands the
 * selected row's seed, frame or delay to other windows through signals. openFile resets the
 * widgets and gives the file to the model, whose signals then drive the progress bar, the counts
 * and which controls can be used. Filters are gathered in active_, with their texts in filters_,
 * and applied together. A timer compares the file with the disk each second and takes added rows,
 * reads the file again, or closes it and waits for it in waiting_.
 */
#include "qt/viewer/viewer_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QShowEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "qt/common/fields.h"
#include "qt/viewer/paged_table.h"
#include "qt/viewer/result_file_model.h"
#include "core/text/cp932.h"

namespace velmora {
namespace {

// A number typed into a range field: decimal, or hexadecimal after 0x.
std::optional<std::int64_t> typedNumber(const QString& text, bool& bad) {
  // An empty field means no limit and is no error. bad is only ever set, not cleared, so one flag
  // can gather the result of several fields. 0x1F gives 31; 1F without the prefix fails, and so
  // does a number beyond 64 signed bits.
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  bool ok = false;
  const qlonglong v = t.startsWith("0x", Qt::CaseInsensitive) ? t.mid(2).toLongLong(&ok, 16) : t.toLongLong(&ok, 10);
  if (!ok) bad = true;
  return ok ? std::optional<std::int64_t>(v) : std::nullopt;
}

}  // namespace

// makeFilterRow must run before makeTable, which puts message_ under the table, and wire comes
// last because it connects the widgets the others made.
ViewerWindow::ViewerWindow(QWidget* parent) : QWidget(parent, Qt::Window), model_(std::make_unique<ResultFileModel>()) {
  setObjectName("ViewerWindow");
  setWindowTitle(QStringLiteral("結果ビューア"));
  setAcceptDrops(true);
  QHBoxLayout* top = makeFileRow();
  QHBoxLayout* filterRow = makeFilterRow();
  QHBoxLayout* bottom = makeTable();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(header_);
  layout->addLayout(filterRow);
  layout->addWidget(filters_);
  layout->addWidget(table_, 1);
  layout->addLayout(bottom);
  resize(980, 640);

  wire();
}

// 開く…, the file's name, the indexing's bar and the counts.
QHBoxLayout* ViewerWindow::makeFileRow() {
  open_ = new QPushButton(QStringLiteral("開く…"), this);
  fileLabel_ = new QLabel(QStringLiteral("ファイルをここにドロップするか、「開く…」で選んでください"), this);
  counts_ = new QLabel(this);
  counts_->setObjectName("counts");
  progress_ = new QProgressBar(this);
  progress_->setRange(0, 1000);
  progress_->setMaximumWidth(200);
  progress_->hide();
  auto* top = new QHBoxLayout;
  top->addWidget(open_);
  top->addWidget(fileLabel_, 1);
  top->addWidget(progress_);
  top->addWidget(counts_);

  return top;
}

// The header line, the message line, and the filters: a column, a text or a range.
QHBoxLayout* ViewerWindow::makeFilterRow() {
  header_ = new QLabel(this);
  header_->setObjectName("header");
  header_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  header_->hide();
  message_ = new QLabel(this);
  message_->setObjectName("message");
  message_->setWordWrap(true);
  message_->setStyleSheet("color: #a03000;");

  column_ = new QComboBox(this);
  column_->setObjectName("column");
  contains_ = new QLineEdit(this);
  contains_->setObjectName("contains");
  contains_->setPlaceholderText(QStringLiteral("含む文字（例: ようき）"));
  min_ = new QLineEdit(this);
  min_->setObjectName("min");
  min_->setPlaceholderText(QStringLiteral("最小"));
  max_ = new QLineEdit(this);
  max_->setObjectName("max");
  max_->setPlaceholderText(QStringLiteral("最大"));
  add_ = new QPushButton(QStringLiteral("絞り込む"), this);
  add_->setObjectName("addFilter");
  // Stays off until indexFinished, since the model ignores filters before the whole file is
  // indexed.
  add_->setEnabled(false);
  clear_ = new QPushButton(QStringLiteral("全て解除"), this);
  searchFilter_ = new QPushButton(QStringLiteral("検索の条件"), this);
  searchFilter_->setObjectName("searchFilter");
  searchFilter_->setToolTip(QStringLiteral("メイン画面の「IDから色違い性格値…」の性格・特性・性別値・個体値・めざパで絞り込みます"));
  searchFilter_->setEnabled(false);
  filters_ = new QListWidget(this);
  filters_->setMaximumHeight(70);
  auto* filterRow = new QHBoxLayout;
  filterRow->addWidget(column_);
  filterRow->addWidget(contains_, 2);
  filterRow->addWidget(min_, 1);
  filterRow->addWidget(new QLabel(QStringLiteral("〜"), this));
  filterRow->addWidget(max_, 1);
  filterRow->addWidget(add_);
  filterRow->addWidget(searchFilter_);
  filterRow->addWidget(clear_);

  return filterRow;
}

// The table, and under it the message and the row actions.
QHBoxLayout* ViewerWindow::makeTable() {
  table_ = new PagedTable(*model_, this);
  view_ = table_->view();
  view_->setSortingEnabled(true);
  view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);  // file order until a header is clicked
  view_->horizontalHeader()->setSortIndicatorShown(false);
  view_->horizontalHeader()->setStretchLastSection(true);  // a plain line uses the whole width
  // Lets eventFilter see the copy key before the table does.
  view_->installEventFilter(this);
  // A file dragged onto the table is left to the window, which opens it in dropEvent.
  view_->setAcceptDrops(false);
  save_ = new QPushButton(QStringLiteral("表示中の行を保存…"), this);
  toSeedTimes_ = new QPushButton(QStringLiteral("シード→日時へ"), this);
  toStep2_ = new QPushButton(QStringLiteral("STEP-2のシードへ"), this);
  toTimer_ = new QPushButton(QStringLiteral("タイマーへ"), this);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(message_, 1);
  // showRowActions enables these once a file has the columns they need.
  for (QPushButton* b : {toSeedTimes_, toStep2_, toTimer_}) {
    b->setEnabled(false);
    bottom->addWidget(b);
  }
  bottom->addWidget(save_);

  return bottom;
}

void ViewerWindow::wire() {
  connect(open_, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("結果ファイルを開く"), QString(),
                                                      QStringLiteral("結果 (*.csv *.txt);;すべて (*)"));
    if (!path.isEmpty()) openFile(path);
  });
  connect(add_, &QPushButton::clicked, this, [this] {
    addFilter(column_->currentIndex(), contains_->text(), min_->text(), max_->text());
  });
  connect(clear_, &QPushButton::clicked, this, [this] { clearFilters(); });
  connect(searchFilter_, &QPushButton::clicked, this, [this] { useSearchFilter(); });
  connect(save_, &QPushButton::clicked, this, [this] { saveView(); });
  connect(toSeedTimes_, &QPushButton::clicked, this, [this] { sendToSeedTimes(); });
  connect(toStep2_, &QPushButton::clicked, this, [this] { sendToStep2(); });
  connect(toTimer_, &QPushButton::clicked, this, [this] { sendToTimer(); });
  connect(model_.get(), &ResultFileModel::indexProgress, this, [this](int permille) {
    progress_->setValue(permille);
    showCounts();
  });
  // For a small file this runs inside setFile, before openFile has returned, so it may rely only
  // on what openFile sets up ahead of that call.
  connect(model_.get(), &ResultFileModel::indexFinished, this, [this] {
    progress_->hide();
    add_->setEnabled(true);
    searchFilter_->setEnabled(readSearchFilter_ && model_->file()->layout().format == ResultFormat::SearchCsv);
    view_->horizontalHeader()->setSortIndicatorShown(model_->viewable());
    view_->horizontalHeader()->setSectionsClickable(model_->viewable());
    if (!model_->viewable()) message_->setText(QStringLiteral("行が多すぎるため、絞り込みと並べ替えはできません"));
    showCounts();
    emit indexed();
  });
  connect(model_.get(), &ResultFileModel::viewChanged, this, [this] { showCounts(); });
  // While a filter or sort reads the file, the table stays usable; new
  // filters and header clicks wait for it.
  connect(model_.get(), &ResultFileModel::busyChanged, this, [this](bool busy) {
    add_->setEnabled(!busy && model_->indexed());
    searchFilter_->setEnabled(!busy && model_->indexed() && model_->file() &&
                              model_->file()->layout().format == ResultFormat::SearchCsv && readSearchFilter_);
    view_->horizontalHeader()->setSectionsClickable(!busy);
    // A range of 0 to 0 makes Qt draw a moving bar with no percentage, as a filter or sort reports
    // no progress. Afterwards the range goes back to the thousandths that indexProgress sends.
    progress_->setRange(0, busy ? 0 : 1000);
    progress_->setVisible(busy);
    showCounts();
    if (!busy) emit viewReady();
  });

  // Made but not started: openFile, keepWaitingFor and showEvent start it, closeFile and
  // closeEvent stop it.
  watch_ = new QTimer(this);
  watch_->setInterval(1000);
  connect(watch_, &QTimer::timeout, this, [this] { checkFileOnDisk(); });
}

ViewerWindow::~ViewerWindow() = default;

// The STEP-2 button depends on readSearchFilter_ as well as on the file, so the row actions are
// worked out again.
void ViewerWindow::linkMainWindow(std::function<SearchFilterTexts()> readFilter) {
  readSearchFilter_ = std::move(readFilter);
  showRowActions();
}

QString ViewerWindow::message() const { return message_->text(); }

// Opens the file before touching anything else, so on failure the file shown so far stays and only
// the message changes. From waiting_.clear() on, the old file's filters, sort mark and column
// names are replaced, all before the model gets the new file.
bool ViewerWindow::openFile(const QString& path) {
  auto opened = ResultFile::open(QFile::encodeName(path).toStdString());
  if (auto* problem = std::get_if<std::string>(&opened)) {
    message_->setText(QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), QString::fromStdString(*problem)));
    return false;
  }
  std::shared_ptr<ResultFile> file = std::move(std::get<std::unique_ptr<ResultFile>>(opened));
  waiting_.clear();
  path_ = path;
  active_.clear();
  filters_->clear();
  add_->setEnabled(false);
  searchFilter_->setEnabled(false);
  view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  view_->horizontalHeader()->setSortIndicatorShown(false);
  const ResultLayout& layout = file->layout();
  fileLabel_->setText(QFileInfo(path).fileName());
  fileLabel_->setToolTip(path);
  header_->setText(QString::fromStdString(layout.headerText));
  header_->setVisible(!layout.headerText.empty());
  message_->setText(QString::fromStdString(layout.note));
  column_->clear();
  for (const ResultColumn& c : layout.columns) column_->addItem(QString::fromStdString(c.name));
  fitComboToItems(column_);  // every column's whole name
  progress_->setValue(0);
  // Shown before setFile, because a small file is finished inside that call and its indexFinished
  // hides the bar; in the other order the bar would stay.
  progress_->show();
  model_->setFile(std::move(file));
  // Needs the first rows in place, as the widths are measured from their texts.
  view_->resizeColumnsToContents();
  watch_->start();
  showCounts();
  showRowActions();
  return true;
}

namespace {

// The order is a preference: selectedField tries the names from the left, so a file with both
// 現在のシード and 初期シード gives the latter, wherever its column stands. The lists are constants at
// namespace scope because headerNames returns copies of them, and a copied initializer_list still
// points at the original array.
const std::initializer_list<const char*> kSeedNames = {"初期シード", "initial_seed", "シード", "seed", "現在のシード", "current_seed"};
const std::initializer_list<const char*> kFrameNames = {"フレーム", "frame"};
const std::initializer_list<const char*> kDelayNames = {"遅延", "delay"};
const std::initializer_list<const char*> kDateNames = {"日付", "date"};
const std::initializer_list<const char*> kTimeNames = {"時刻", "time"};
const std::initializer_list<const char*> kAdvanceNames = {"消費数", "advance"};

// The headers a file's column of that kind may have: the windows' titles, then velmora-cli's.
std::initializer_list<const char*> headerNames(ColumnId id) {
  switch (id) {
    case ColumnId::Date: return kDateNames;
    case ColumnId::Time: return kTimeNames;
    case ColumnId::Delay: return kDelayNames;
    case ColumnId::Advance: return kAdvanceNames;
    // An empty list matches no column, so selectedField gives an empty text for it.
    default: return {};
  }
}

}  // namespace

// Goes by the column names alone, not by the selection; the send methods check the row when they
// are pressed. The timer needs either a frame column, or delay, date and time together.
void ViewerWindow::showRowActions() {
  const ResultFile* file = model_->file();
  const auto has = [file](std::initializer_list<const char*> names) {
    if (!file) return false;
    for (const ResultColumn& c : file->layout().columns)
      for (const char* n : names)
        if (c.name == n) return true;
    return false;
  };
  const bool seed = has(kSeedNames);
  toSeedTimes_->setEnabled(seed);
  toStep2_->setEnabled(seed && readSearchFilter_);
  toTimer_->setEnabled(has(kFrameNames) || (has(kDelayNames) && has(kDateNames) && has(kTimeNames)));
}

// Reads the first selected row, the topmost as selectedRows is ascending. The outer loop is over
// the names, which makes their order count before that of the columns. A short or cut line can
// have fewer cells than the file has columns, hence the size check; the search then goes on, and
// ends in an empty text.
QString ViewerWindow::selectedField(std::initializer_list<const char*> names) const {
  const ResultFile* file = model_->file();
  const std::vector<std::uint64_t> rows = table_->selectedRows();
  if (!file || rows.empty()) return {};
  const QStringList cells = model_->rowTexts(rows.front());
  const std::vector<ResultColumn>& columns = file->layout().columns;
  for (const char* n : names)
    for (std::size_t c = 0; c < columns.size(); ++c)
      if (columns[c].name == n && static_cast<qsizetype>(c) < cells.size()) return cells[static_cast<qsizetype>(c)];
  return {};
}

QString ViewerWindow::selectedSeed() const {
  const QString seed = selectedField(kSeedNames);
  // The cell's text is returned as it stands; parsing only decides whether it is a seed.
  return parseSeedText(seed) ? seed : QString();
}

bool ViewerWindow::sendToSeedTimes() {
  const QString seed = selectedSeed();
  if (seed.isEmpty()) {
    message_->setText(QStringLiteral("シードのある行を選んでください"));
    return false;
  }
  // The seed's companions are fetched by column kind through the callback, each from the same
  // selected row; a column the file lacks comes back empty.
  emit seedToTimes(seedHandOff(seed, [this](ColumnId id) { return selectedField(headerNames(id)); }));
  return true;
}

bool ViewerWindow::sendToStep2() {
  const QString seed = selectedSeed();
  if (seed.isEmpty() || !readSearchFilter_) {
    message_->setText(QStringLiteral("シードのある行を選んでください"));
    return false;
  }
  emit seedToMain("0x" + seed);
  message_->setText(QStringLiteral("STEP-2のシードを 0x%1 にしました").arg(seed));
  return true;
}

// A frame is tried first, so a row with frame 1200 goes out through gen3Timer even if it also has
// a delay. An empty text fails to parse, which is how a missing column leads on to the delay. That
// way needs a readable delay and a date and time that clockTimeOfTexts accepts.
bool ViewerWindow::sendToTimer() {
  bool ok = false;
  if (const qint64 frame = selectedField(kFrameNames).toLongLong(&ok); ok) {
    emit gen3Timer(frame);
    return true;
  }
  const qint64 delay = selectedField(kDelayNames).toLongLong(&ok);
  if (const auto t = clockTimeOfTexts(selectedField(kDateNames), selectedField(kTimeNames)); ok && t) {
    emit gen4Timer(delay, t->second);
    return true;
  }
  message_->setText(QStringLiteral("遅延と日時か、フレームのある行を選んでください"));
  return false;
}

// Same folder and suffix as the source: list.csv becomes list_表示中.csv, a.b.txt becomes
// a.b_表示中.txt, and a name without a suffix gets csv.
QString ViewerWindow::proposedSaveName() const {
  const QFileInfo source(path_);
  return source.dir().filePath(source.completeBaseName() + QStringLiteral("_表示中.") +
                               (source.suffix().isEmpty() ? QStringLiteral("csv") : source.suffix()));
}

void ViewerWindow::addFilter(int column, const QString& contains, const QString& min, const QString& max) {
  if (appendFilter(column, contains, min, max)) applyFilters();
}

// Checks one filter and adds it to active_ and filters_ without reading the file, so several can
// be gathered before one applyFilters. Returns false, with a message, for input it cannot use. The
// column must be one of the file's.
bool ViewerWindow::appendFilter(int column, const QString& contains, const QString& min, const QString& max) {
  if (!model_->file() || column < 0) return false;
  bool bad = false;
  RowFilter f;
  f.column = static_cast<std::size_t>(column);
  // Looked for in the file's own bytes.
  f.contains = model_->file()->layout().utf8 ? contains.toStdString() : toCp932(contains.toStdString());
  f.min = typedNumber(min, bad);
  f.max = typedNumber(max, bad);
  const bool numeric = model_->file()->layout().columns[f.column].kind != ResultColumn::Text;
  // Refused are an unreadable number, a range on a text column, and a filter with nothing in it.
  // The message is chosen in that order, so a range seen in the second test can only be one on a
  // text column.
  if (bad || ((f.min || f.max) && !numeric) || (f.contains.empty() && !f.min && !f.max)) {
    message_->setText(bad ? QStringLiteral("最小・最大は数（16進数は 0x を付けて）で入力してください")
                      : (f.min || f.max) ? QStringLiteral("この列は数ではないので、含む文字で絞り込んでください")
                                         : QStringLiteral("含む文字か、最小・最大を入力してください"));
    return false;
  }
  // The list shows the limits as typed: a minimum of 0x10 with no maximum reads 0x10〜.
  QString text = column_->itemText(column) + QStringLiteral(": ");
  if (!contains.isEmpty()) text += QStringLiteral("「%1」を含む ").arg(contains);
  if (f.min || f.max) text += QStringLiteral("%1〜%2").arg(min.trimmed(), max.trimmed());
  filters_->addItem(text);
  active_.push_back(std::move(f));
  contains_->clear();
  min_->clear();
  max_->clear();
  return true;
}

// Adds the main window's conditions to the filters already there. The column numbers are fixed, so
// this needs a file in the SearchCsv format; the button is enabled for that format only.
void ViewerWindow::useSearchFilter() {
  if (!readSearchFilter_ || !model_->indexed()) return;
  const SearchFilterTexts f = readSearchFilter_();
  // Columns of the search CSV: 1 性格, 2 性別値, 3 特性, 4-9 the IVs in display
  // order, 10 めざぱタイプ, 11 めざぱ威力. The IV minimums are in slot order.
  constexpr int kIvColumnOfSlot[6] = {4, 5, 6, 9, 7, 8};
  // The brackets are part of the text looked for, so a cell passes only with the name in brackets.
  if (!f.nature.isEmpty()) appendFilter(1, QStringLiteral("(%1)").arg(f.nature), "", "");
  if (!f.ability.isEmpty()) appendFilter(3, f.ability, "", "");
  appendFilter(2, "", QString::number(f.gender), "");
  // Slots 0 to 2 are columns 4 to 6, but slot 3 is column 9, and slots 4 and 5 are columns 7 and
  // 8. A minimum of 0 is a filter too, since "0" is not an empty text.
  for (std::size_t slot = 0; slot < 6; ++slot) appendFilter(kIvColumnOfSlot[slot], "", QString::number(f.ivMin[slot]), "");
  if (!f.hiddenPowerType.isEmpty()) appendFilter(10, f.hiddenPowerType, "", "");
  appendFilter(11, "", QString::number(f.hiddenPowerMin), "");
  applyFilters();  // one pass over the file for all of them
}

void ViewerWindow::clearFilters() {
  active_.clear();
  filters_->clear();
  // With active_ empty the model drops its view and shows all rows at once, with no worker.
  applyFilters();
}

// The header's sort mark is taken away because the model drops its sort when the filters change.
// setFilters returns while the worker is still reading, so the counts here can be the old ones
// with （処理中）; busyChanged brings the new ones.
void ViewerWindow::applyFilters() {
  view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  message_->clear();
  model_->setFilters(active_);
  showCounts();
}

void ViewerWindow::showCounts() {
  if (!model_->file()) {
    counts_->clear();
    return;
  }
  counts_->setText(QStringLiteral("全 %1 行 / 表示 %2 行%3")
                       .arg(model_->fileRows())
                       .arg(model_->rows())
                       .arg(!model_->indexed() ? QStringLiteral("（読み込み中）")
                            : model_->busy()    ? QStringLiteral("（処理中）")
                                                : QString()));
}

// Runs from the timer, when the window is shown and before a save. It may replace the file or
// close it, so callers must ask model_->file() again afterwards.
void ViewerWindow::checkFileOnDisk() {
  if (!model_->file() && !waiting_.isEmpty()) {
    // A file emptied or removed under the viewer: read again once it has rows.
    if (std::holds_alternative<std::string>(ResultFile::open(QFile::encodeName(waiting_).toStdString()))) return;
    // A copy, because openFile clears waiting_ before it stores the path it was given.
    const QString path = waiting_;
    if (openFile(path)) message_->setText(QStringLiteral("ファイルが書き換えられたので読み直しました"));
    return;
  }
  const ResultFile* file = model_->file();
  // takeAppendedRows would refuse in these states; a change on disk is found at a later tick.
  if (!file || !model_->indexed() || model_->busy()) return;
  const QString name = QFileInfo(path_).fileName();
  switch (file->diskChange()) {
    case ResultFile::DiskChange::None: return;
    case ResultFile::DiskChange::Grew: {
      // Counted in file rows, not shown ones: from 5000 to 5012 the message says 12, even if a
      // filter hides them.
      const std::uint64_t before = model_->fileRows();
      if (!model_->takeAppendedRows()) return;  // the new rows join the filters and the sort
      message_->setText(QStringLiteral("ファイルに %1 行が追加されました").arg(model_->fileRows() - before));
      showCounts();
      return;
    }
    case ResultFile::DiskChange::Replaced: {
      // Read again from the start; a file that cannot be shown now is closed.
      const auto opened = ResultFile::open(QFile::encodeName(path_).toStdString());
      // Tried here first, as openFile would leave the old rows on screen when it fails.
      if (const auto* problem = std::get_if<std::string>(&opened)) {
        closeFile(QStringLiteral("%1: %2（ファイルが変わったので閉じました。読めるようになったら読み直します）")
                      .arg(name, QString::fromStdString(*problem)));
        // After closeFile, which clears waiting_ and stops the timer; path_ is still set.
        keepWaitingFor(path_);
        return;
      }
      const QString path = path_;
      if (openFile(path)) message_->setText(QStringLiteral("ファイルが書き換えられたので読み直しました"));
      return;
    }
    case ResultFile::DiskChange::Vanished:
      closeFile(QStringLiteral("%1: ファイルが削除されたので閉じました（また作られたら読み直します）").arg(name));
      keepWaitingFor(path_);
      return;
  }
}

void ViewerWindow::keepWaitingFor(const QString& path) {
  waiting_ = path;
  watch_->start();
}

// Leaves the window with no file and nothing to wait for. path_ is kept, so a caller can pass it
// to keepWaitingFor afterwards.
void ViewerWindow::closeFile(const QString& why) {
  waiting_.clear();
  watch_->stop();
  model_->close();
  active_.clear();
  filters_->clear();
  add_->setEnabled(false);
  searchFilter_->setEnabled(false);
  header_->clear();
  header_->hide();
  fileLabel_->clear();
  column_->clear();
  progress_->hide();
  showCounts();
  showRowActions();
  message_->setText(why);
}

QTableView* ViewerWindow::view() const { return view_; }

// Copies the decoded texts in the order shown, tabs between fields and a line break between rows,
// so a line cut for display is copied cut. With nothing selected the clipboard keeps what it had.
void ViewerWindow::copySelection() const {
  QStringList lines;
  for (const std::uint64_t r : table_->selectedRows()) lines << model_->rowTexts(r).join(QLatin1Char('\t'));
  if (!lines.isEmpty()) QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void ViewerWindow::saveView() {
  // Checked before the dialog opens, and again in saveViewTo, since the file can change while the
  // dialog is up.
  checkFileOnDisk();
  if (!model_->file()) return;
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("表示中の行を保存"), proposedSaveName(),
                                                    QStringLiteral("結果 (*.csv *.txt)"));
  if (!path.isEmpty()) saveViewTo(path);
}

bool ViewerWindow::saveViewTo(const QString& path) {
  checkFileOnDisk();  // rows saved are rows the file has now
  // The check above may have closed the file.
  if (!model_->file()) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Runs on the window's thread, so the window does not respond until the rows are written.
  const bool ok = model_->exportView(QFile::encodeName(path).toStdString());
  QApplication::restoreOverrideCursor();
  if (!ok && model_->file()->changedOnDisk()) {
    // The file changed while the rows were read: nothing was saved.
    checkFileOnDisk();
    // Set after the check, which puts its own message there.
    message_->setText(QStringLiteral("元のファイルが変わり読めない行があったため、保存しませんでした"));
    return false;
  }
  message_->setText(ok ? QStringLiteral("%1 行を保存しました").arg(model_->rows())
                       : QStringLiteral("保存できませんでした: ") + path);
  return ok;
}

// Returning true keeps the key from the table, whose own copy would put just the current cell on
// the clipboard.
bool ViewerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    copySelection();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void ViewerWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Only the first address counts, as in dropEvent. With an empty list value(0) gives an empty
  // QUrl, which is no local file.
  if (event->mimeData()->hasUrls() && event->mimeData()->urls().value(0).isLocalFile()) event->acceptProposedAction();
}

void ViewerWindow::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty() || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  openFile(urls.front().toLocalFile());
}

void ViewerWindow::closeEvent(QCloseEvent* event) {
  // The file and its rows are kept; only the watching stops, until showEvent takes it up again.
  watch_->stop();
  event->accept();
}

void ViewerWindow::showEvent(QShowEvent* event) {
  // Opened again: the file may have changed while the window was closed.
  if (model_->file() || !waiting_.isEmpty()) {
    checkFileOnDisk();
    watch_->start();
  }
  QWidget::showEvent(event);
}

}  // namespace velmora
