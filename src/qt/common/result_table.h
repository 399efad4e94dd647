// A table of results for the tool windows: rows through an item model,
// sortable by any column (numbers by value), Ctrl+C copies the selected rows
// as tab-separated text, and a button saves the whole table as CSV in code
// page 932 with CR LF, like the rest of Velmora's files. Rows are the core's
// own structs under columns that say how to show and sort them (typed), or
// texts for the small tables.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/calendar.h"

class QHBoxLayout;
class QLabel;
class QSortFilterProxyModel;
class QTableView;

namespace velmora {

enum class ColumnKind { Text, Decimal, Hex };

// What a column holds, for the row actions and marks that read a row by its
// fields: titles are for the player (and may be translated), ids for code.
enum class ColumnId { None, Date, Time, Delay, Seed, InitialSeed, CurrentSeed, Advance, Pid, Tid, Sid, Frame, Held, Pickup, Redraws };

struct Column {
  QString title;
  ColumnKind kind = ColumnKind::Text;
  ColumnId id = ColumnId::None;
};

// A column over typed rows: its title and kind, the cell's text, and (for
// numbers) the sort key straight from the row.
template <class Row>
struct TypedColumn {
  Column column;
  std::function<QString(const Row&)> cell;
  std::function<qlonglong(const Row&)> key = {};  // empty: from the cell's text
};

// The usual columns: a text, a decimal number (sorted by value), a 32-bit
// value in hexadecimal (sorted by value).
template <class Row, class F>
TypedColumn<Row> textColumn(const QString& title, F text, ColumnId id = ColumnId::None) {
  return {{title, ColumnKind::Text, id}, [text](const Row& r) { return QString(text(r)); }};
}
template <class Row, class F>
TypedColumn<Row> numberColumn(const QString& title, F value, ColumnId id = ColumnId::None) {
  return {{title, ColumnKind::Decimal, id}, [value](const Row& r) { return QString::number(value(r)); },
          [value](const Row& r) { return static_cast<qlonglong>(value(r)); }};
}
template <class Row, class F>
TypedColumn<Row> hexColumn(const QString& title, F value, ColumnId id = ColumnId::None) {
  return {{title, ColumnKind::Hex, id},
          [value](const Row& r) {
            return QStringLiteral("%1").arg(static_cast<quint32>(value(r)), 8, 16, QLatin1Char('0')).toUpper();
          },
          [value](const Row& r) { return static_cast<qlonglong>(value(r)); }};
}

// 日付, 時刻, 遅延 and シード of a row that has time, delay and seed.
template <class Row>
std::vector<TypedColumn<Row>> timeColumns() {
  return {textColumn<Row>(QObject::tr("日付"), [](const Row& r) { return QString::fromStdString(dateText(r.time)); }, ColumnId::Date),
          textColumn<Row>(QObject::tr("時刻"), [](const Row& r) { return QString::fromStdString(timeText(r.time)); }, ColumnId::Time),
          numberColumn<Row>(QObject::tr("遅延"), [](const Row& r) { return r.delay; }, ColumnId::Delay),
          hexColumn<Row>(QObject::tr("シード"), [](const Row& r) { return r.seed; }, ColumnId::Seed)};
}

// Typed rows kept in a deque (no doubling of a million rows), shown through
// their columns: a million rows of an encounter table take their struct's
// bytes, about 90 a row.
class RowStore {
 public:
  virtual ~RowStore() = default;
  virtual int size() const = 0;
  virtual QString cell(int r, int c) const = 0;
  virtual std::optional<qlonglong> key(int r, int c) const = 0;
  virtual void clear() = 0;
};

template <class Row>
class TypedRows final : public RowStore {
 public:
  explicit TypedRows(std::vector<TypedColumn<Row>> columns) : columns_(std::move(columns)) {}
  int size() const override { return static_cast<int>(rows_.size()); }
  QString cell(int r, int c) const override { return columns_[static_cast<std::size_t>(c)].cell(at(r)); }
  std::optional<qlonglong> key(int r, int c) const override {
    const auto& k = columns_[static_cast<std::size_t>(c)].key;
    return k ? std::optional<qlonglong>(k(at(r))) : std::nullopt;
  }
  void clear() override { rows_ = {}; }
  void append(std::vector<Row>&& rows) {
    for (Row& r : rows) rows_.push_back(std::move(r));
  }
  const Row& at(int r) const { return rows_[static_cast<std::size_t>(r)]; }

 private:
  std::vector<TypedColumn<Row>> columns_;
  std::deque<Row> rows_;
};

// Text rows are kept packed: each row's cells as UTF-8 one after the other, a
// unit separator between them, in blocks of 1 MB (about a tenth of a list of
// QStrings). Cells are decoded when shown.
class ResultModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The role that gives a cell's sort key: its number for number columns.
  static constexpr int kSortRole = Qt::UserRole;

  // Text rows under these columns.
  void setColumns(std::vector<Column> columns);
  // Typed rows under these columns.
  template <class Row>
  void setColumns(std::vector<TypedColumn<Row>> columns) {
    std::vector<Column> plain;
    for (const TypedColumn<Row>& c : columns) plain.push_back(c.column);
    beginResetModel();
    columns_ = std::move(plain);
    resetText();
    typed_ = std::make_unique<TypedRows<Row>>(std::move(columns));
    endResetModel();
  }
  void clear();
  void append(const std::vector<QStringList>& rows);
  // Rows of the type the columns were set for (others are ignored).
  template <class Row>
  void append(std::vector<Row>&& rows) {
    if constexpr (std::is_same_v<Row, QStringList>) {
      append(static_cast<const std::vector<QStringList>&>(rows));
      return;
    }
    auto* store = dynamic_cast<TypedRows<Row>*>(typed_.get());
    if (!store || rows.empty()) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    store->append(std::move(rows));
    endInsertRows();
  }
  // The typed row r, when the rows are of that type.
  template <class Row>
  const Row* typedRow(int r) const {
    const auto* store = dynamic_cast<const TypedRows<Row>*>(typed_.get());
    return store ? &store->at(r) : nullptr;
  }
  // The row's cells, in the columns' order.
  QStringList row(int r) const;
  QString cell(int r, int column) const;
  // The cell of the column with that id (the row actions read cells by
  // what they are, never by where they stand), empty when there is none.
  QString field(int r, ColumnId id) const;
  const std::vector<Column>& columns() const { return columns_; }
  // The row a hand-off or a run aimed at: rows whose cells under these
  // columns read these texts are shown bold on a highlight. Kept until the
  // next mark; an empty list marks nothing.
  void setMark(std::vector<std::pair<ColumnId, QString>> cells);
  bool marked(int r) const;
  // The first marked row, or -1.
  int firstMarked() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::string_view packed(int r) const;
  void resetText();

  struct Where {
    std::uint32_t block, offset, length;
  };
  std::vector<Column> columns_;
  std::vector<std::string> blocks_;  // the packed rows
  std::deque<Where> rows_;           // a deque: no doubling of a million entries
  std::unique_ptr<RowStore> typed_;  // set for typed rows
  std::vector<std::pair<ColumnId, QString>> mark_;
};

// One row of a table, read by what its cells are (the column's id), never
// by where they stand: the row actions' view of a row.
class RowFields {
 public:
  RowFields(const ResultModel& model, int row) : model_(model), row_(row) {}
  QString operator[](ColumnId id) const { return model_.field(row_, id); }
  QStringList cells() const { return model_.row(row_); }

 private:
  const ResultModel& model_;
  int row_;
};

class ResultTable : public QWidget {
  Q_OBJECT
 public:
  explicit ResultTable(QWidget* parent = nullptr);

  ResultModel& model() { return model_; }
  QTableView* view() const { return view_; }
  // A button under the table that acts on the current row (disabled while
  // no row is current), reading its fields by column id. The button is
  // returned, for a window that shows it only where it applies.
  QWidget* addRowAction(const QString& text, std::function<void(const RowFields&)> act);
  // A line of text beside the buttons: a count, or what went wrong.
  void setNote(const QString& text);
  QString note() const;
  // Clears the rows, which no longer match the inputs, and says why the
  // run cannot start (the field that blocks it, with its reason).
  void showBlocked(const QString& why);
  // Takes away the note of showBlocked (its cause has gone), nothing else.
  void clearBlocked();
  // Replaces the rows (texts, or rows of the typed columns' type), and says
  // how many there are ("%1件", or the note given).
  template <class Row>
  void showRows(std::vector<Row> rows, const QString& countNote = QStringLiteral("%1件")) {
    const auto count = rows.size();
    model_.clear();
    model_.append(std::move(rows));
    setNote(countNote.arg(count));
  }
  // The selected rows, tab-separated, one per line, in the view's order.
  QString selectedText() const;
  // Makes the first marked row current and scrolls to it; false when no
  // row is marked.
  bool showMarked();
  // Writes every row, in the view's order, with a header line; false when
  // the file could not be written.
  bool saveCsv(const QString& path) const;
  // The file CSVで保存… proposes: the window's title and the tab's, in the
  // folder saved to last.
  QString proposedSaveName() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void copySelection() const;
  void saveWithDialog();

  ResultModel model_;
  QSortFilterProxyModel* proxy_;
  QTableView* view_;
  QHBoxLayout* buttons_;
  QLabel* note_;
  bool blocked_ = false;  // the note says why a run could not start
  std::vector<QWidget*> rowActions_;
};

}  // namespace velmora
