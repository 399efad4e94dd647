// The rows of a result file for the viewer: the file is indexed in the
// background while the first rows are already shown; only the rows on
// screen are read and decoded from code page 932. A view (filtered and
// sorted row numbers) stands between the rows shown and the file's. The
// count is a 64-bit number: a table (PagedTable) shows a page of it at a
// time, so no widget ever holds a section or a pixel per row.
#pragma once

#include <QObject>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "viewer/row_table.h"

namespace velmora {

class ResultFileModel : public QObject {
  Q_OBJECT
 public:
  ResultFileModel();
  ~ResultFileModel() override;

  // Starts showing the file: its first rows at once, the rest as the
  // background index reaches them.
  void setFile(std::shared_ptr<ResultFile> file);
  void close();
  // Takes the rows appended to the file since it was indexed (the file only
  // grew): the rows shown stay where they are, and under a filter or a sort
  // the new rows join the view as the filter and the sort have them
  // (viewAboutToGrow, then viewGrew). False while the first index still runs
  // or a view is being made.
  bool takeAppendedRows();
  const ResultFile* file() const { return file_.get(); }
  bool indexed() const { return indexed_; }
  // Rows of the file (after its header lines), indexed so far.
  std::uint64_t fileRows() const;
  // Rows shown: the view's, or every file row.
  std::uint64_t rows() const;
  int columnCount() const;
  QString columnName(int column) const;
  bool numericColumn(int column) const;

  // Keeps the rows that pass every filter; an empty list shows all rows.
  // Filters and sorts run on a worker thread (a pass over the whole file);
  // the view changes when they are done, and busyChanged tells meanwhile.
  // A file of more rows than a view can number (2^32) is not filtered or
  // sorted.
  void setFilters(const std::vector<RowFilter>& filters);
  void sort(int column, Qt::SortOrder order);
  bool busy() const { return busy_; }
  bool viewable() const { return fileRows() <= kMaxViewRows; }
  // The file row of row r.
  std::uint64_t fileRow(std::uint64_t r) const { return view_ ? (*view_)[static_cast<std::size_t>(r)] : r; }
  // The fields of row r, decoded.
  QStringList rowTexts(std::uint64_t r) const;
  // Writes the rows of the view, in its order, in the source's bytes.
  bool exportView(const std::string& path) const;

  static constexpr std::uint64_t kMaxViewRows = 0xFFFFFFFFu;

 signals:
  void indexProgress(int permille);
  void indexFinished();
  // More rows were indexed (and are shown, when no view stands between).
  void rowsAdded();
  // Other rows are shown, or the same in another order.
  void viewChanged();
  // Rows join the view, the old ones in the same order among them: a table
  // keeps its place by the file rows it shows.
  void viewAboutToGrow();
  void viewGrew();
  void busyChanged(bool busy);

 private:
  void appendIndex(LineIndex more, std::uint64_t position, bool done);
  void stopIndexer();
  // Runs work for a new view off the window's thread.
  void computeView(std::function<std::optional<std::vector<std::uint32_t>>()> work, bool grows = false);
  std::vector<std::uint32_t> allRows() const;

  std::shared_ptr<ResultFile> file_;  // shared with the workers; grown only when none runs
  LineIndex index_;
  std::optional<std::vector<std::uint32_t>> view_;
  std::vector<RowFilter> filters_;                      // what the view was made with
  std::optional<std::pair<int, Qt::SortOrder>> sort_;
  bool indexed_ = false;
  std::thread indexer_;
  std::thread viewWorker_;
  bool busy_ = false;
  std::uint64_t generation_ = 0;  // a view computed for an earlier file is dropped
  std::shared_ptr<std::atomic<bool>> stop_;
  mutable std::unique_ptr<LineReader> reader_;                    // the rows on screen
  mutable std::unordered_map<std::uint64_t, QStringList> cache_;  // decoded rows on screen
};

}  // namespace velmora
