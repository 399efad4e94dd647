/*
 * Shows a large result as one page of rows, so the view holds no more rows than fit on the screen.
 * PageModel maps page row r to position top + r of the source, and PagedTable moves that top from
 * its own scroll bar, the wheel and the keys. Qt's selection model knows only the page's rows, so
 * selected_ and current_ hold positions in the whole view. A move goes through setTop(), which
 * remembers the page's selection and calls showPage() to set the page, restore the selection and
 * update the bar. Code that has just worked out a new selection calls showPage() directly.
 */
#include "qt/viewer/paged_table.h"

#include "qt/common/column_width.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>
#include <algorithm>

#include "qt/viewer/result_file_model.h"

namespace velmora {
namespace {

// Past this many positions the scroll bar's steps stand for several rows each.
constexpr std::uint64_t kBarSteps = 1u << 30;
constexpr int kWheelRows = 3;  // per notch

}  // namespace

PageModel::PageModel(ResultFileModel& source, QObject* parent) : QAbstractTableModel(parent), source_(source) {}

void PageModel::setPage(std::uint64_t top, int count) {
  const std::uint64_t rows = source_.rows();
  // A page at the end is short: with 100 rows, top 95 and count 20 it has 5. A top at or past the
  // end gives 0, and rows - top cannot wrap below zero.
  const int fits = top >= rows ? 0 : static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(count), rows - top));
  const int columns = source_.columnCount();
  if (columns != columnCount()) {  // another file: start afresh
    beginResetModel();
    top_ = top;
    count_ = fits;
    endResetModel();
    return;
  }
  // The same page moved or grew: rows change in place, so the column widths stay.
  if (fits < count_) {
    // Rows come and go at the end of the page, whichever way it moved; going from 20 rows to 5
    // removes rows 5 to 19. The new contents are announced by the signals below.
    beginRemoveRows({}, fits, count_ - 1);
    count_ = fits;
    endRemoveRows();
  } else if (fits > count_) {
    beginInsertRows({}, count_, fits - 1);
    count_ = fits;
    endInsertRows();
  }
  top_ = top;
  if (count_ > 0) {
    emit dataChanged(index(0, 0), index(count_ - 1, columns - 1));
    emit headerDataChanged(Qt::Vertical, 0, count_ - 1);
  }
}

int PageModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

int PageModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || !source_.file() ? 0 : source_.columnCount();
}

QVariant PageModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count_) return {};
  if (role == Qt::TextAlignmentRole)
    return source_.numericColumn(index.column()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
  if (role != Qt::DisplayRole) return {};
  return source_.rowTexts(top_ + static_cast<std::uint64_t>(index.row())).value(index.column());
}

QVariant PageModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::SizeHintRole && orientation == Qt::Horizontal && source_.file() && section < source_.columnCount()) {
    const auto& columns = source_.file()->layout().columns;
    const bool hex = static_cast<std::size_t>(section) < columns.size() &&
                     (columns[static_cast<std::size_t>(section)].shownInHex ||
                      columns[static_cast<std::size_t>(section)].kind == ResultColumn::Hex);
    // The hint comes from the column itself, not from the page's cells, so the width does not
    // depend on which rows are showing.
    return widestValueHint(source_.columnName(section), hex, QApplication::font());
  }
  if (role != Qt::DisplayRole || !source_.file()) return {};
  if (orientation == Qt::Vertical) {
    if (section >= count_) return {};
    // fileRow() turns the position in the view into the row of the file, so a sorted view still
    // shows file row numbers, from 1.
    return static_cast<qulonglong>(source_.fileRow(top_ + static_cast<std::uint64_t>(section))) + 1;
  }
  return section < source_.columnCount() ? source_.columnName(section) : QVariant();
}

void PageModel::sort(int column, Qt::SortOrder order) { source_.sort(column, order); }

PagedTable::PagedTable(ResultFileModel& source, QWidget* parent) : QWidget(parent), source_(source) {
  page_ = new PageModel(source, this);
  view_ = new QTableView(this);
  view_->setModel(page_);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->installEventFilter(this);
  view_->viewport()->installEventFilter(this);
  bar_ = new QScrollBar(Qt::Vertical, this);
  bar_->setObjectName("rows");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(view_, 1);
  layout->addWidget(bar_);

  connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
    // updateBar() sets the bar from the page; without this guard that would come back here and
    // move the page, by rounding, to another top.
    if (settingBar_) return;
    const std::uint64_t last = maxTop();
    const auto v = static_cast<std::uint64_t>(value);
    // Scales in two parts so that last * v is never formed and cannot overflow. With last at 2.5
    // times kBarSteps, v = 3 gives 2 * 3 plus 1.5 cut to 1, so 7.
    setTop(last <= kBarSteps ? v : last / kBarSteps * v + last % kBarSteps * v / kBarSteps);
  });
  connect(&source_, &ResultFileModel::rowsAdded, this, [this] { refresh(); });
  // Rows joining the view: the same file rows stay at the top, selected and current.
  connect(&source_, &ResultFileModel::viewAboutToGrow, this, [this] {
    // Joining rows shift positions but not file rows, so top, current and selection are turned
    // into file rows while the old positions still hold; all ones marks none.
    rememberSelection();
    const auto fileRowAt = [this](std::uint64_t r) { return r < source_.rows() ? source_.fileRow(r) : ~std::uint64_t{0}; };
    keptTop_ = fileRowAt(page_->top());
    keptCurrent_ = current_ >= 0 ? fileRowAt(static_cast<std::uint64_t>(current_)) : ~std::uint64_t{0};
    keptSelected_.clear();
    for (const std::uint64_t r : selected_) keptSelected_.insert(fileRowAt(r));
  });
  connect(&source_, &ResultFileModel::viewGrew, this, [this] {
    std::uint64_t top = 0;
    selected_.clear();
    current_ = -1;
    for (std::uint64_t r = 0; r < source_.rows(); ++r) {
      const std::uint64_t row = source_.fileRow(r);
      if (row == keptTop_) top = r;
      if (row == keptCurrent_) current_ = static_cast<std::int64_t>(r);
      if (keptSelected_.count(row)) selected_.insert(r);
    }
    // Followed by showPage() and not setTop(): remembering here would read the view's cleared
    // selection and drop the rows just found from selected_.
    view_->selectionModel()->clear();
    showPage(top);
  });
  connect(&source_, &ResultFileModel::viewChanged, this, [this] {
    selected_.clear();
    current_ = -1;
    // Cleared before setTop(), whose rememberSelection() would otherwise bring old positions back
    // into the new view.
    view_->selectionModel()->clear();
    setTop(0);
  });
}

int PagedTable::pageRows() const {
  // Rows that fit whole: 310 pixels at 20 each give 15. At least 1, so that the keys and the
  // paging still move in a view without height.
  return std::max(1, view_->viewport()->height() / std::max(1, view_->verticalHeader()->defaultSectionSize()));
}

std::uint64_t PagedTable::maxTop() const {
  const std::uint64_t rows = source_.rows(), fit = static_cast<std::uint64_t>(pageRows());
  return rows > fit ? rows - fit : 0;
}

void PagedTable::updateBar() {
  const std::uint64_t last = maxTop();
  settingBar_ = true;
  bar_->setRange(0, static_cast<int>(std::min(last, kBarSteps)));
  bar_->setPageStep(pageRows());
  const std::uint64_t top = page_->top();
  // The inverse of the scaling in the bar's handler. top * kBarSteps can pass 64 bits, hence long
  // double; the result is at most kBarSteps and fits an int.
  bar_->setValue(static_cast<int>(last <= kBarSteps ? top
                                                     : static_cast<std::uint64_t>(static_cast<long double>(top) *
                                                                                  kBarSteps / static_cast<long double>(last))));
  settingBar_ = false;
  // Row numbers as wide as the largest, so the header does not jump as pages move.
  const QString widest = QString::number(source_.fileRows() + 1);
  view_->verticalHeader()->setFixedWidth(view_->fontMetrics().horizontalAdvance(widest) + 16);
}

void PagedTable::setTop(std::uint64_t top) {
  rememberSelection();
  showPage(top);
}

void PagedTable::showPage(std::uint64_t top) {
  page_->setPage(std::min(top, maxTop()), pageRows());
  restoreSelection();
  updateBar();
}

void PagedTable::refresh() { setTop(page_->top()); }

void PagedTable::rememberSelection() {
  const std::uint64_t top = page_->top();
  const int count = page_->rowCount();
  if (count == 0) return;
  // Only the page's own range is replaced, so rows deselected on the page leave selected_ and
  // those off it stay. Page row 3 at top 100 is kept as 103.
  selected_.erase(selected_.lower_bound(top), selected_.lower_bound(top + static_cast<std::uint64_t>(count)));
  for (const QModelIndex& r : view_->selectionModel()->selectedRows())
    selected_.insert(top + static_cast<std::uint64_t>(r.row()));
  const QModelIndex current = view_->selectionModel()->currentIndex();
  if (current.isValid()) current_ = static_cast<std::int64_t>(top) + current.row();
}

void PagedTable::restoreSelection() {
  QItemSelectionModel* s = view_->selectionModel();
  const std::uint64_t top = page_->top();
  const int count = page_->rowCount();
  QItemSelection rows;
  for (auto it = selected_.lower_bound(top); it != selected_.end() && *it < top + static_cast<std::uint64_t>(count); ++it) {
    const int r = static_cast<int>(*it - top);
    rows.select(page_->index(r, 0), page_->index(r, std::max(0, page_->columnCount() - 1)));
  }
  s->select(rows, QItemSelectionModel::ClearAndSelect);
  const std::int64_t r = current_ - static_cast<std::int64_t>(top);
  // Off the page the view has no current index, while current_ keeps the position. NoUpdate leaves
  // the selection just made untouched.
  s->setCurrentIndex(current_ >= 0 && r >= 0 && r < count ? page_->index(static_cast<int>(r), std::max(0, view_->currentIndex().column()))
                                                           : QModelIndex(),
                     QItemSelectionModel::NoUpdate);
}

std::vector<std::uint64_t> PagedTable::selectedRows() const {
  // Works on a copy, with the page's range read afresh from the view, since a click on the page
  // does not update selected_ to match. The positions come out in ascending order.
  std::set<std::uint64_t> rows = selected_;
  const std::uint64_t top = page_->top();
  rows.erase(rows.lower_bound(top), rows.lower_bound(top + static_cast<std::uint64_t>(page_->rowCount())));
  for (const QModelIndex& r : view_->selectionModel()->selectedRows()) rows.insert(top + static_cast<std::uint64_t>(r.row()));
  return {rows.begin(), rows.end()};
}

// Moves the current row by `by` rows, the page following it; with `extend`
// the rows passed join the selection, else the new row alone is selected.
bool PagedTable::moveCurrent(std::int64_t by, bool extend) {
  const std::uint64_t rows = source_.rows();
  if (rows == 0) return true;
  rememberSelection();
  const std::int64_t from = current_ < 0 ? 0 : current_;
  const std::int64_t to = std::clamp<std::int64_t>(from + by, 0, static_cast<std::int64_t>(rows) - 1);
  if (extend && std::abs(to - from) <= 4 * pageRows()) {
    for (std::int64_t r = std::min(from, to); r <= std::max(from, to); ++r) selected_.insert(static_cast<std::uint64_t>(r));
  } else {
    selected_ = {static_cast<std::uint64_t>(to)};
  }
  current_ = to;
  const std::uint64_t top = page_->top();
  const std::uint64_t row = static_cast<std::uint64_t>(to);
  const std::uint64_t fit = static_cast<std::uint64_t>(pageRows());
  std::uint64_t newTop = top;
  // Scrolls no further than needed: with top 100 and 15 rows fitting, row 115 gives top 101.
  if (row < top) newTop = row;
  else if (row >= top + fit) newTop = row + 1 - fit;
  // selected_ and current_ are already new; setTop() would overwrite them with the view's old
  // state.
  showPage(newTop);
  return true;
}

bool PagedTable::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_->viewport() && event->type() == QEvent::Resize) {
    refresh();  // a page more or less fits
    return false;
  }
  if (watched == view_->viewport() && event->type() == QEvent::Wheel) {
    const int notches = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
    if (notches != 0) {
      // Signed, so that scrolling up from row 1 gives -2 and is cut to 0 and does not wrap to a
      // huge position.
      const std::int64_t top = static_cast<std::int64_t>(page_->top()) - std::int64_t{notches} * kWheelRows;
      setTop(static_cast<std::uint64_t>(std::max<std::int64_t>(top, 0)));
    }
    return true;
  }
  if (watched == view_->viewport() && event->type() == QEvent::MouseButtonPress &&
      !(static_cast<QMouseEvent*>(event)->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
    selected_.clear();  // a plain click selects the one row: rows off the page drop out too
    return false;
  }
  if (watched == view_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool shift = key->modifiers() & Qt::ShiftModifier, ctrl = key->modifiers() & Qt::ControlModifier;
    const std::int64_t page = pageRows();
    // Handled before the view sees them, since it would stop at the edge of the page. Home and End
    // without Ctrl still go to the view.
    switch (key->key()) {
      case Qt::Key_Up: return moveCurrent(-1, shift);
      case Qt::Key_Down: return moveCurrent(1, shift);
      case Qt::Key_PageUp: return moveCurrent(-page, shift);
      case Qt::Key_PageDown: return moveCurrent(page, shift);
      case Qt::Key_Home:
        if (ctrl) return moveCurrent(-static_cast<std::int64_t>(source_.rows()), false);
        break;
      case Qt::Key_End:
        if (ctrl) return moveCurrent(static_cast<std::int64_t>(source_.rows()), false);
        break;
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void PagedTable::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  refresh();
}

}  // namespace velmora
