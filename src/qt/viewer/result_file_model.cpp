/*
 * Turns a result file into numbered rows of decoded text, with an optional list of row numbers,
 * view_, that filters and sorts replace. setFile indexes the first piece at once and leaves the
 * rest to a thread, whose batches come back as queued calls. Filters and sorts wait for the whole
 * index, then run on a second thread that reads file_ and index_ without a lock; this holds
 * because neither is changed while busy_ is set.
 */
#include "qt/viewer/result_file_model.h"

#include "core/text/cp932.h"

namespace velmora {
namespace {

constexpr std::size_t kFirstBytes = 256 * 1024;   // indexed at once: the first screens
constexpr std::size_t kIndexStepBytes = 16 << 20;  // handed over from the background at a time
constexpr std::size_t kShownLineBytes = 4096;      // of a longer line, this much is shown
constexpr std::size_t kCachedRows = 2048;

}  // namespace

ResultFileModel::ResultFileModel() = default;

ResultFileModel::~ResultFileModel() { stopIndexer(); }

// Joins both workers before the caller frees what they read. The indexer looks at the flag between
// steps, so it ends after the step it is in. A finished view may still be queued after the join;
// close() makes it stale, so busy_ is cleared here and not by its delivery.
void ResultFileModel::stopIndexer() {
  if (stop_) *stop_ = true;
  if (indexer_.joinable()) indexer_.join();
  // A filter or sort cannot be stopped halfway; it takes a second at most.
  if (viewWorker_.joinable()) viewWorker_.join();
  if (busy_) {
    busy_ = false;
    emit busyChanged(false);
  }
}

void ResultFileModel::close() {
  stopIndexer();
  ++generation_;
  reader_.reset();
  file_.reset();
  index_.clear();
  view_.reset();
  filters_.clear();
  sort_.reset();
  cache_.clear();
  indexed_ = false;
  emit viewChanged();
}

void ResultFileModel::setFile(std::shared_ptr<ResultFile> file) {
  close();
  file_ = std::move(file);
  reader_ = std::make_unique<LineReader>(*file_, index_);
  auto indexer = std::make_unique<LineIndexer>(*file_);
  // step returns true while some of the file is left. A file that fits in the first piece is done
  // here, and indexFinished then comes before setFile returns.
  indexed_ = !indexer->step(index_, kFirstBytes);
  emit viewChanged();
  if (indexed_) {
    emit indexFinished();
    return;
  }
  // The rest in the background, by the same indexer: its pieces of the
  // index are appended here as they come.
  stop_ = std::make_shared<std::atomic<bool>>(false);
  indexer_ = std::thread([this, file = file_, stop = stop_, indexer = std::move(indexer)] {
    while (!*stop) {
      LineIndex batch;
      const bool going = indexer->step(batch, kIndexStepBytes);
      QMetaObject::invokeMethod(
          this,
          [this, b = std::move(batch), at = indexer->position(), going]() mutable { appendIndex(std::move(b), at, !going); },
          Qt::QueuedConnection);
      if (!going) break;
    }
  });
}

bool ResultFileModel::takeAppendedRows() {
  if (!file_ || !indexed_ || busy_) return false;
  const std::uint64_t from = file_->size();
  const std::uint64_t rowsBefore = fileRows();
  file_->takeGrowth();
  LineIndexer indexer(*file_, from);
  LineIndex more;
  while (indexer.step(more, kIndexStepBytes)) {
  }
  index_.append(more);
  reader_ = std::make_unique<LineReader>(*file_, index_);
  if (!view_) {
    emit rowsAdded();
    return true;
  }
  if (!viewable()) return true;
  // The new rows through the view's filters, then its sort (stable: the old rows keep their order).
  computeView(
      [this, rows = *view_, rowsBefore, filters = filters_, sort = sort_]() mutable -> std::optional<std::vector<std::uint32_t>> {
        // With no filters the view came from a sort alone, so every new row joins: if the file
        // grew from 100 rows to 103, these are 100, 101 and 102.
        if (filters.empty()) {
          for (std::uint64_t r = rowsBefore; r < fileRows(); ++r) rows.push_back(static_cast<std::uint32_t>(r));
        } else {
          const auto added = filterRows(*file_, index_, filters, rowsBefore);
          rows.insert(rows.end(), added.begin(), added.end());
        }
        if (sort) sortRows(*file_, index_, rows, static_cast<std::size_t>(sort->first), sort->second == Qt::AscendingOrder);
        return std::move(rows);
      },
      true);
  return true;
}

void ResultFileModel::appendIndex(LineIndex more, std::uint64_t position, bool done) {
  // This call was queued, so close() may have run since the thread posted it.
  if (!file_) return;
  index_.append(more);
  reader_ = std::make_unique<LineReader>(*file_, index_);  // what it knew of the last line may have changed
  if (!view_) emit rowsAdded();
  // In thousandths: byte 50 of 200 gives 250. An empty file counts as done, which avoids a
  // division by zero.
  emit indexProgress(file_->size() ? static_cast<int>(position * 1000 / file_->size()) : 1000);
  if (done) {
    indexed_ = true;
    if (indexer_.joinable()) indexer_.join();
    emit indexFinished();
  }
}

std::uint64_t ResultFileModel::fileRows() const {
  if (!file_) return 0;
  const std::size_t header = file_->layout().headerLines;
  // The count stays 0 until the header lines are passed, as the unsigned difference would wrap.
  // One header line and 101 lines give 100 rows.
  return index_.size() > header ? index_.size() - header : 0;
}

std::uint64_t ResultFileModel::rows() const { return view_ ? view_->size() : fileRows(); }

int ResultFileModel::columnCount() const { return file_ ? static_cast<int>(file_->layout().columns.size()) : 0; }

QString ResultFileModel::columnName(int column) const {
  return QString::fromStdString(file_->layout().columns[static_cast<std::size_t>(column)].name);
}

bool ResultFileModel::numericColumn(int column) const {
  return file_->layout().columns[static_cast<std::size_t>(column)].kind == ResultColumn::Decimal;
}

// Callers check viewable() first, so the 32-bit counter can reach the end: with the largest count,
// 4294967295, it stops right after row 4294967294.
std::vector<std::uint32_t> ResultFileModel::allRows() const {
  std::vector<std::uint32_t> rows(fileRows());
  for (std::uint32_t r = 0; r < rows.size(); ++r) rows[r] = r;
  return rows;
}

// Callers refuse a busy model, so the last thread has been joined by now; assigning over a
// joinable std::thread would end the program. work runs on the worker, and its result is put in
// place on the model's own thread.
void ResultFileModel::computeView(std::function<std::optional<std::vector<std::uint32_t>>()> work, bool grows) {
  busy_ = true;
  emit busyChanged(true);
  // The file and its index stay as they are until the worker is joined:
  // close() and setFile() join it first.
  viewWorker_ = std::thread([this, work = std::move(work), generation = generation_, grows] {
    auto view = work();
    QMetaObject::invokeMethod(
        this,
        [this, v = std::move(view), generation, grows]() mutable {
          if (generation != generation_) return;  // the file was closed meanwhile
          if (viewWorker_.joinable()) viewWorker_.join();
          // Sent while view_ still holds the old rows, so a listener can note which file rows it
          // shows before they shift.
          if (grows) emit viewAboutToGrow();
          view_ = std::move(v);
          cache_.clear();
          if (grows) emit viewGrew();
          else emit viewChanged();
          // Cleared after the view signals, so a filter or sort asked for by their handlers is
          // refused.
          busy_ = false;
          emit busyChanged(false);
        },
        Qt::QueuedConnection);
  });
}

void ResultFileModel::setFilters(const std::vector<RowFilter>& filters) {
  if (!file_ || !indexed_ || busy_ || !viewable()) return;
  filters_ = filters;
  sort_.reset();  // a new filter shows the file's order
  // No filters means no view, and rows() falls back to the file's count. A filter that nothing
  // passes leaves a view of 0 rows instead.
  if (filters.empty()) {
    cache_.clear();
    view_.reset();
    emit viewChanged();
    return;
  }
  computeView([this, filters]() -> std::optional<std::vector<std::uint32_t>> { return filterRows(*file_, index_, filters); });
}

void ResultFileModel::sort(int column, Qt::SortOrder order) {
  if (!file_ || !indexed_ || busy_ || column < 0 || !viewable()) return;
  sort_ = std::pair(column, order);
  // Starts from a copy of the rows now shown, so a sort keeps the filter.
  computeView([this, rows = view_ ? *view_ : allRows(), column, order]() mutable -> std::optional<std::vector<std::uint32_t>> {
    sortRows(*file_, index_, rows, static_cast<std::size_t>(column), order == Qt::AscendingOrder);
    return std::move(rows);
  });
}

bool ResultFileModel::exportView(const std::string& path) const {
  if (!file_ || !viewable()) return false;
  return exportRows(*file_, index_, view_ ? *view_ : allRows(), path);
}

QStringList ResultFileModel::rowTexts(std::uint64_t r) const {
  if (!file_ || r >= rows()) return {};
  const std::uint64_t row = fileRow(r);
  // Keyed by file row, so an entry stays right in whatever order the view puts it.
  if (const auto it = cache_.find(row); it != cache_.end()) return it->second;
  if (cache_.size() >= kCachedRows) cache_.clear();
  std::string_view line = reader_->line(file_->layout().headerLines + row);
  const bool cut = line.size() > kShownLineBytes;
  // Cut before splitting: fields past byte 4096 are absent, so the list can be shorter than the
  // columns and a caller must check its size.
  line = line.substr(0, kShownLineBytes);
  std::vector<std::string_view> fields;
  splitFields(line, file_->layout(), fields);
  QStringList texts;
  const ResultLayout& layout = file_->layout();
  for (std::size_t c = 0; c < fields.size(); ++c) {
    const std::string_view f = fields[c];
    if (c < layout.columns.size() && layout.columns[c].shownInHex) {
      texts << QString::fromStdString(shownText(f, layout.columns[c]));  // as the filters match it
      continue;
    }
    texts << (layout.utf8 ? QString::fromUtf8(f.data(), static_cast<qsizetype>(f.size())) : QString::fromStdString(fromCp932(f)));
  }
  if (cut && !texts.isEmpty()) texts.back() += QStringLiteral("…");
  cache_.emplace(row, texts);
  return texts;
}

}  // namespace velmora
