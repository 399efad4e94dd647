// A table of results for the tool windows: rows of texts through an item
// model, sortable by any column (numbers by value), Ctrl+C copies the
// selected rows as tab-separated text, and a button saves the whole table as
// CSV in code page 932 with CR LF, like the rest of Velmora's files.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QWidget>
#include <functional>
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

class ResultModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The role that gives a cell's sort key: its number for number columns.
  static constexpr int kSortRole = Qt::UserRole;

  void setColumns(std::vector<Column> columns);
  void clear();
  void append(std::vector<QStringList> rows);
  const QStringList& row(int r) const { return rows_[static_cast<std::size_t>(r)]; }
  const std::vector<Column>& columns() const { return columns_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<Column> columns_;
  std::vector<QStringList> rows_;
};

class ResultTable : public QWidget {
  Q_OBJECT
 public:
  explicit ResultTable(QWidget* parent = nullptr);

  ResultModel& model() { return model_; }
  QTableView* view() const { return view_; }
  // A button under the table that acts on the current row (disabled while
  // no row is current); the row's texts in the model's column order.
  void addRowAction(const QString& text, std::function<void(const QStringList&)> act);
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
