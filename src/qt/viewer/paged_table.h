// A table of any number of rows. The view holds one page of them (the rows
// that fit on screen) and a scroll bar of its own walks the whole range, so
// nothing grows with the row count: Qt's header keeps a section per model
// row and counts pixels in an int, which a file of a hundred million lines
// overflows and freezes. Wheel, arrow keys, Page Up/Down and Ctrl+Home/End
// move the page; the selection is kept by row across moves.
#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <cstdint>
#include <set>
#include <vector>

class QScrollBar;
class QTableView;

namespace velmora {

class ResultFileModel;

// The page's rows [top, top + count) of the source, as an item model.
class PageModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit PageModel(ResultFileModel& source, QObject* parent = nullptr);
  void setPage(std::uint64_t top, int count);
  std::uint64_t top() const { return top_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void sort(int column, Qt::SortOrder order) override;

 private:
  ResultFileModel& source_;
  std::uint64_t top_ = 0;
  int count_ = 0;
};

class PagedTable : public QWidget {
  Q_OBJECT
 public:
  explicit PagedTable(ResultFileModel& source, QWidget* parent = nullptr);
  QTableView* view() const { return view_; }
  QScrollBar* scrollBar() const { return bar_; }
  std::uint64_t top() const { return page_->top(); }
  // Rows that fit on screen.
  int pageRows() const;
  // The selected rows, ascending.
  std::vector<std::uint64_t> selectedRows() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setTop(std::uint64_t top);
  void showPage(std::uint64_t top);  // with the kept selection, the bar following
  void refresh();       // the source changed: rows added, or another view
  void rememberSelection();
  void restoreSelection();
  void updateBar();
  std::uint64_t maxTop() const;
  bool moveCurrent(std::int64_t by, bool extend);

  ResultFileModel& source_;
  PageModel* page_;
  QTableView* view_;
  QScrollBar* bar_;
  std::set<std::uint64_t> selected_;  // rows, kept across page moves
  std::int64_t current_ = -1;         // the current row, or -1
  // While rows join the view: the file rows at the top, current and selected.
  std::uint64_t keptTop_ = 0, keptCurrent_ = 0;
  std::set<std::uint64_t> keptSelected_;
  bool settingBar_ = false;
};

}  // namespace velmora
