// A table of results for the tool windows: rows of texts through an item
// model, sortable by any column (numbers by value), Ctrl+C copies the
// selected rows as tab-separated text, and a button saves the whole table as
// CSV in code page 932 with CR LF, like the rest of Velmora's files.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QHBoxLayout;
class QLabel;
class QSortFilterProxyModel;
class QTableView;

namespace velmora {

enum class ColumnKind { Text, Decimal, Hex };

struct Column {
  QString title;
  ColumnKind kind = ColumnKind::Text;
};

// Rows are kept packed: each row's cells as UTF-8 one after the other, a
// unit separator between them, all rows in one buffer with the start of
// each (about a tenth of a list of QStrings: a million rows of an encounter
// table take about 100 MB, not 1.2 GB). Cells are decoded when shown.
class ResultModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The role that gives a cell's sort key: its number for number columns.
  static constexpr int kSortRole = Qt::UserRole;

  void setColumns(std::vector<Column> columns);
  void clear();
  void append(const std::vector<QStringList>& rows);
  // The row's cells, in the columns' order.
  QStringList row(int r) const;
  QString cell(int r, int column) const;
  // The cell of the column with that title (the row actions read cells by
  // what they are, never by where they stand), empty when there is none.
  QString field(int r, const QString& title) const;
  const std::vector<Column>& columns() const { return columns_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::string_view packed(int r) const;

  struct Where {
    std::uint32_t block, offset, length;
  };
  std::vector<Column> columns_;
  std::vector<std::string> blocks_;  // the packed rows
  std::deque<Where> rows_;           // a deque: no doubling of a million entries
};

// One row of a table, read by what its cells are (the column's title), never
// by where they stand: the row actions' view of a row.
class RowFields {
 public:
  RowFields(const ResultModel& model, int row) : model_(model), row_(row) {}
  QString operator[](const QString& title) const { return model_.field(row_, title); }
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
  // no row is current), reading its fields by column title.
  void addRowAction(const QString& text, std::function<void(const RowFields&)> act);
  // A line of text beside the buttons: a count, or what went wrong.
  void setNote(const QString& text);
  QString note() const;
  // Clears the rows, which no longer match the inputs, and says why the
  // run cannot start (the field that blocks it, with its reason).
  void showBlocked(const QString& why);
  // Replaces the rows, and says how many there are ("%1件", or the note given).
  void showRows(std::vector<QStringList> rows, const QString& countNote = QStringLiteral("%1件"));
  // The selected rows, tab-separated, one per line, in the view's order.
  QString selectedText() const;
  // Writes every row, in the view's order, with a header line; false when
  // the file could not be written.
  bool saveCsv(const QString& path) const;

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
  std::vector<QWidget*> rowActions_;
};

}  // namespace velmora
