// The rows of a result file as an item model: the file is indexed in the
// background while the first rows are already shown; only the rows on
// screen are read and decoded from code page 932. A view (filtered and
// sorted row numbers) stands between the model's rows and the file's.
#pragma once

#include <QAbstractTableModel>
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

class ResultFileModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  ResultFileModel();
  ~ResultFileModel() override;

  // Starts showing the file: its first rows at once, the rest as the
  // background index reaches them.
  void setFile(std::shared_ptr<ResultFile> file);
  void close();
  const ResultFile* file() const { return file_.get(); }
  bool indexed() const { return indexed_; }
  // Rows of the file (after its header lines), indexed so far.
  std::size_t fileRows() const;

  // Keeps the rows that pass every filter; an empty list shows all rows.
  // Filters and sorts run on a worker thread (a pass over the whole file);
  // the view changes when they are done, and busyChanged tells meanwhile.
  void setFilters(const std::vector<RowFilter>& filters);
  bool busy() const { return busy_; }
  // The file row of model row r.
  std::uint32_t fileRow(int r) const { return view_ ? (*view_)[static_cast<std::size_t>(r)] : static_cast<std::uint32_t>(r); }
  // The fields of model row r, decoded.
  QStringList rowTexts(int r) const;
  // Writes the rows of the view, in its order, in the source's bytes.
  bool exportView(const std::string& path) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void sort(int column, Qt::SortOrder order) override;

 signals:
  void indexProgress(int permille);
  void indexFinished();
  void busyChanged(bool busy);

 private:
  void appendStarts(std::vector<std::uint64_t> more, std::uint64_t position, bool done);
  void stopIndexer();
  // Runs work for a new view off the window's thread; `reset` for a view
  // of other rows, else the same rows in another order.
  void computeView(std::function<std::optional<std::vector<std::uint32_t>>()> work, bool reset);
  std::vector<std::uint32_t> allRows() const;

  std::shared_ptr<ResultFile> file_;
  std::vector<std::uint64_t> starts_;
  std::optional<std::vector<std::uint32_t>> view_;
  bool indexed_ = false;
  std::thread indexer_;
  std::thread viewWorker_;
  bool busy_ = false;
  std::uint64_t generation_ = 0;  // a view computed for an earlier file is dropped
  std::shared_ptr<std::atomic<bool>> stop_;
  mutable std::unordered_map<std::uint32_t, QStringList> cache_;  // decoded rows on screen
};

}  // namespace velmora
