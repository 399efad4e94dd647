/*
 * Holds result rows as packed text or as typed structs, shows them through a sorting proxy, and
 * sends them out as clipboard text or CSV. Setting the columns empties the model and decides which
 * storage is in use; typed_ being set is the switch the reading methods test. Cells become
 * QStrings when asked for. The model counts rows in the order they were added, while the view
 * counts them as sorted, so the table maps each row through the proxy before reading it. A model
 * reset also wipes the note, so a note has to be set after the rows are cleared.
 */
#include "qt/common/result_table.h"

#include "qt/common/column_width.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "qt/common/application_setup.h"
#include "qt/common/fields.h"
#include "core/text/cp932_file.h"
#include "core/text/csv.h"

namespace velmora {

namespace {

constexpr char kSeparator = '\x1f';  // never in a cell
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

}  // namespace

// Blocks and row entries go together, since an entry is just a position inside a block. Callers do
// this between beginResetModel() and endResetModel().
void ResultModel::resetText() {
  blocks_ = {};
  rows_ = {};
}

// Dropping typed_ turns the model to text rows. The mark stays, and applies to the new rows
// wherever the ids and texts match.
void ResultModel::setColumns(std::vector<Column> columns) {
  beginResetModel();
  columns_ = std::move(columns);
  resetText();
  typed_.reset();
  endResetModel();
}

// The columns and the typed store stay, so rows of the same kind can be appended straight after.
// The reset is announced even when there were no rows.
void ResultModel::clear() {
  beginResetModel();
  resetText();
  if (typed_) typed_->clear();
  endResetModel();
}

// Meant for text columns: while typed_ is set, the reading methods look there and not at these
// rows. Cells "12", "AB" and an empty one pack into 6 bytes, two of them separators.
void ResultModel::append(const std::vector<QStringList>& rows) {
  if (rows.empty()) return;
  const int first = rowCount();
  // Qt wants the last new row, not the one after it: 3 rows added to 10 are announced as 10 to 12.
  beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
  std::string packedRow;
  for (const QStringList& row : rows) {
    packedRow.clear();
    for (qsizetype c = 0; c < row.size(); ++c) {
      if (c > 0) packedRow += kSeparator;
      packedRow += row[c].toStdString();
    }
    // Rows fill blocks of 1 MB (a row never spans two): no buffer ever
    // doubles, so the rows cost their bytes and little more.
    if (blocks_.empty() || blocks_.back().size() + packedRow.size() > kBlockBytes) {
      blocks_.emplace_back();
      // A row longer than 1 MB gets a block of its own length.
      blocks_.back().reserve(std::max(kBlockBytes, packedRow.size()));
    }
    std::string& block = blocks_.back();
    // Recorded before the bytes are added, while the block's size is still the place where the row
    // starts: after 100 bytes, a 6-byte row gets offset 100 and length 6. Indexes stay good when
    // blocks_ grows and moves its strings.
    rows_.push_back({static_cast<std::uint32_t>(blocks_.size() - 1), static_cast<std::uint32_t>(block.size()),
                     static_cast<std::uint32_t>(packedRow.size())});
    block += packedRow;
  }
  endInsertRows();
}

// The view points into the block, so it must be used before the rows are cleared. r is not
// checked.
std::string_view ResultModel::packed(int r) const {
  const Where& w = rows_[static_cast<std::size_t>(r)];
  return std::string_view(blocks_[w.block]).substr(w.offset, w.length);
}

QStringList ResultModel::row(int r) const {
  QStringList cells;
  if (typed_) {
    for (int c = 0; c < columnCount(); ++c) cells << typed_->cell(r, c);
    return cells;
  }
  std::string_view rest = packed(r);
  // The last cell has no separator after it, so a failed search marks the end, and min() turns
  // npos into the bytes left. A text row gives as many cells as it was packed with, even if the
  // columns are more; an empty one gives a single empty cell.
  for (;;) {
    const std::size_t end = rest.find(kSeparator);
    cells << QString::fromUtf8(rest.data(), static_cast<qsizetype>(std::min(end, rest.size())));
    if (end == std::string_view::npos) return cells;
    rest.remove_prefix(end + 1);
  }
}

QString ResultModel::cell(int r, int column) const {
  if (typed_) return typed_->cell(r, column);
  std::string_view rest = packed(r);
  // Skips one separator for each column before the wanted one, so later columns cost more to
  // reach. A row with too few cells gives an empty text.
  for (int c = 0; c < column; ++c) {
    const std::size_t end = rest.find(kSeparator);
    if (end == std::string_view::npos) return {};
    rest.remove_prefix(end + 1);
  }
  return QString::fromUtf8(rest.data(), static_cast<qsizetype>(std::min(rest.find(kSeparator), rest.size())));
}

// The first column with the id wins; asking for None gives the first column that was left without
// an id.
QString ResultModel::field(int r, ColumnId id) const {
  for (std::size_t c = 0; c < columns_.size(); ++c)
    if (columns_[c].id == id) return cell(r, static_cast<int>(c));
  return {};
}

// A valid parent means a cell, and cells of a flat table have no children.
int ResultModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return typed_ ? typed_->size() : static_cast<int>(rows_.size());
}

int ResultModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

namespace {

// The number a decimal cell starts with: a mark after it ("31 A", an
// inherited IV) does not change its order.
qlonglong leadingNumber(const QString& text) {
  // "-5" gives -5; a text with no leading digits, or an empty one, gives 0 and sorts among the
  // zeros.
  qsizetype end = text.startsWith(QLatin1Char('-')) ? 1 : 0;
  while (end < text.size() && text[end].isDigit()) ++end;
  return text.left(end).toLongLong();
}

}  // namespace

QVariant ResultModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Font and background of an unmarked row fall through to the role test below, which returns
  // nothing for them. The roles are sorted out before any text is decoded, because a view asks for
  // many of them per cell.
  if ((role == Qt::FontRole || role == Qt::BackgroundRole) && marked(index.row())) {
    if (role == Qt::BackgroundRole) return QBrush(QColor(255, 236, 160));
    QFont bold;
    bold.setBold(true);
    return bold;
  }
  if (role != Qt::DisplayRole && role != kSortRole && role != Qt::TextAlignmentRole) return {};
  // A typed row's number sorts by its own value, with no text made.
  if (role == kSortRole && typed_)
    if (const auto key = typed_->key(index.row(), index.column())) return *key;
  // Alignment depends on the column alone, so no cell is decoded for it.
  const QString text = role == Qt::TextAlignmentRole ? QString() : cell(index.row(), index.column());
  switch (role) {
    case Qt::DisplayRole:
      return text;
    case Qt::TextAlignmentRole:
      return columns_[static_cast<std::size_t>(index.column())].kind == ColumnKind::Decimal
                 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                 : QVariant();
    case kSortRole:
      switch (columns_[static_cast<std::size_t>(index.column())].kind) {
        case ColumnKind::Decimal:
          return leadingNumber(text);
        case ColumnKind::Hex:
          // Compared as a number, "0000FFFF" is 65535; text that is not hexadecimal becomes 0.
          return text.toULongLong(nullptr, 16);
        case ColumnKind::Text:
          return text;
      }
      return text;
    default:
      return {};
  }
}

void ResultModel::setMark(std::vector<std::pair<ColumnId, QString>> cells) {
  mark_ = std::move(cells);
  // Marked rows are not stored but worked out while painting, so the whole table is told to
  // repaint. Without rows there is no valid index to name.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::FontRole, Qt::BackgroundRole});
}

// All the cells must match, letter for letter: "1a2b3c4d" does not match a cell that reads
// "1A2B3C4D". An id no column has reads as empty, so it matches an empty text alone.
bool ResultModel::marked(int r) const {
  if (mark_.empty()) return false;
  for (const auto& [id, text] : mark_)
    if (field(r, id) != text) return false;
  return true;
}

// Searches in the model's order, so after sorting the row found need not be the topmost marked one
// in the view.
int ResultModel::firstMarked() const {
  if (mark_.empty()) return -1;
  for (int r = 0; r < rowCount(); ++r)
    if (marked(r)) return r;
  return -1;
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // The width is worked out from the title and the kind of column, without looking at the rows.
  if (role == Qt::SizeHintRole && orientation == Qt::Horizontal) {
    const auto& c = columns_[static_cast<std::size_t>(section)];
    return widestValueHint(c.title, c.kind == ColumnKind::Hex, QApplication::font());
  }
  if (role != Qt::DisplayRole) return {};
  // Row numbers start at 1 and count in the model's order; the proxy passes on the source row, so
  // a number stays with its row when the table is sorted.
  if (orientation == Qt::Vertical) return section + 1;
  return columns_[static_cast<std::size_t>(section)].title;
}

ResultTable::ResultTable(QWidget* parent) : QWidget(parent) {
  proxy_ = new QSortFilterProxyModel(this);
  proxy_->setSourceModel(&model_);
  proxy_->setSortRole(ResultModel::kSortRole);
  view_ = new QTableView(this);
  view_->setModel(proxy_);
  view_->setSortingEnabled(true);
  view_->sortByColumn(-1, Qt::AscendingOrder);  // the order the search found them in, until a header is clicked
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // One height for all rows, taken from the font, spares measuring them one by one.
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  view_->setTabKeyNavigation(false);  // Tab leaves the table; the arrows move between cells
  view_->installEventFilter(this);  // Ctrl+C copies whole rows, not the view's current cell

  buttons_ = new QHBoxLayout;
  note_ = new QLabel(this);
  note_->setWordWrap(true);  // a long note breaks into lines, never widens the window
  buttons_->addWidget(note_, 1);
  auto* save = new QPushButton(QStringLiteral("CSVで保存…"), this);
  connect(save, &QPushButton::clicked, this, [this] { saveWithDialog(); });
  buttons_->addWidget(save);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_, 1);
  layout->addLayout(buttons_);

  // This has to come after setModel(), which gives the view a new selection model.
  connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
    for (QWidget* b : rowActions_) b->setEnabled(current.isValid());
  });
  // Rows cleared or columns changed: the count or ending said of the old rows goes with them.
  connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
    for (QWidget* b : rowActions_) b->setEnabled(false);
    setNote({});
  });
}

bool ResultTable::showMarked() {
  const int r = model_.firstMarked();
  if (r < 0) return false;
  // The marked row is numbered by the model and the view needs the proxy's index.
  const QModelIndex at = proxy_->mapFromSource(model_.index(r, 0));
  view_->setCurrentIndex(at);
  view_->scrollTo(at, QAbstractItemView::PositionAtCenter);
  return true;
}

bool ResultTable::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    copySelection();
    // Returning true keeps the key from the view's own copy; other events go on as usual.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

QWidget* ResultTable::addRowAction(const QString& text, std::function<void(const RowFields&)> act) {
  auto* button = new QPushButton(text, this);
  button->setEnabled(false);
  // The current row is looked up at the click, not when the button is made. RowFields refers to
  // the model and a row number, so act should read what it needs before it changes the rows.
  connect(button, &QPushButton::clicked, this, [this, act = std::move(act)] {
    const QModelIndex current = view_->currentIndex();
    if (current.isValid()) act(RowFields(model_, proxy_->mapToSource(current).row()));
  });
  // The save button is last in the layout, so inserting one place before the end keeps it there
  // and puts the actions in the order they were added.
  buttons_->insertWidget(buttons_->count() - 1, button);
  rowActions_.push_back(button);
  return button;
}

void ResultTable::setNote(const QString& text) {
  note_->setText(text);
  note_->setStyleSheet({});
  blocked_ = false;
}

// The order matters: clearing the model resets the note, and setNote() takes away the colour and
// the flag, so both are set last.
void ResultTable::showBlocked(const QString& why) {
  model_.clear();
  setNote(QStringLiteral("実行できません　") + why);
  note_->setStyleSheet(QStringLiteral("color: #d03030;"));
  blocked_ = true;
}

// The flag tells a blocking reason from an ordinary count, which stays.
void ResultTable::clearBlocked() {
  if (blocked_) setNote({});
}

QString ResultTable::note() const { return note_->text(); }

QString ResultTable::selectedText() const {
  QList<QModelIndex> rows = view_->selectionModel()->selectedRows();
  // The selection may list its rows in any order, so they are sorted by their place in the view
  // before being mapped to the model.
  std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  QStringList lines;
  for (const QModelIndex& r : rows) lines << model_.row(proxy_->mapToSource(r).row()).join(QLatin1Char('\t'));
  return lines.join(QLatin1Char('\n'));
}

void ResultTable::copySelection() const {
  const QString text = selectedText();
  // With nothing selected the clipboard keeps what it had.
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

bool ResultTable::saveCsv(const QString& path) const {
  Cp932File file;
  if (!file.create(QFile::encodeName(path).toStdString())) return false;
  // A cell with a comma (a place's side, a list of slots) is quoted.
  const auto line = [](const QStringList& cells) {
    std::string out;
    for (qsizetype k = 0; k < cells.size(); ++k) {
      if (k > 0) out += ',';
      out += csvField(cells[k].toStdString());
    }
    return out;
  };
  QStringList titles;
  for (const Column& c : model_.columns()) titles << c.title;
  file.writeLine(line(titles));
  // Walking the proxy's rows writes them as they are sorted on screen.
  for (int r = 0; r < proxy_->rowCount(); ++r) file.writeLine(line(model_.row(proxy_->mapToSource(proxy_->index(r, 0)).row())));
  return file.close();
}

QString ResultTable::proposedSaveName() const {
  QString name = window()->windowTitle();
  for (QWidget* w = const_cast<ResultTable*>(this); w && w->parentWidget(); w = w->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()); tabs && tabs->indexOf(w) >= 0) {
      name += QLatin1Char('_') + tabs->tabText(tabs->indexOf(w));
      break;
    }
  static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|]"));
  name.replace(unsafe, QStringLiteral("_"));
  const QString folder = settingsFile().value(QStringLiteral("results/saveFolder"), QDir::homePath()).toString();
  return QDir(folder).filePath(name + QStringLiteral(".csv"));
}

void ResultTable::saveWithDialog() {
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("CSVで保存"), proposedSaveName(),
                                                    QStringLiteral("CSV (*.csv)"));
  if (path.isEmpty()) return;
  // The folder is remembered before writing, so it is proposed next time even if this save fails.
  settingsFile().setValue(QStringLiteral("results/saveFolder"), QFileInfo(path).absolutePath());
  if (!saveCsv(path)) {
    QMessageBox box(QMessageBox::Warning, QString(), QStringLiteral("ファイルを保存できませんでした: ") + path,
                    QMessageBox::Ok, this);
    execUntitled(box);
  }
}

}  // namespace velmora
