/*
 * Presents a text file as table rows by keeping the byte offset of each line start and reading a
 * line when its text is asked for. setFile indexes the first piece itself and leaves the rest to a
 * thread, whose batches return as queued calls, so starts_ and view_ are not written from a
 * worker. Filters and sorts read starts_ on a second thread, hence they wait for the finished
 * index and run one at a time. Closing joins both threads before that data is dropped.
 */
#include "qt/result_file_model.h"

#include "text/cp932.h"

namespace velmora {
namespace {

constexpr std::size_t kFirstBytes = 256 * 1024;       // indexed at once: the first screens
constexpr std::size_t kIndexStepBytes = 16 << 20;     // handed over from the background at a time
constexpr std::size_t kShownLineBytes = 4096;         // of a longer line, this much is shown
constexpr std::size_t kCachedRows = 2048;

}  // namespace

ResultFileModel::ResultFileModel() = default;

ResultFileModel::~ResultFileModel() { stopIndexer(); }

// The indexer looks at the flag between steps, so the join waits for one step of 16 MiB at most.
void ResultFileModel::stopIndexer() {
  if (stop_) *stop_ = true;
  if (indexer_.joinable()) indexer_.join();
  // A filter or sort cannot be stopped halfway; it takes a second at most.
  if (viewWorker_.joinable()) viewWorker_.join();
  // The joined worker's queued result will not clear this: close() raises generation_ next, and
  // the result is then dropped.
  if (busy_) {
    busy_ = false;
    emit busyChanged(false);
  }
}

void ResultFileModel::close() {
  stopIndexer();
  ++generation_;
  beginResetModel();
  file_.reset();
  starts_.clear();
  view_.reset();
  cache_.clear();
  indexed_ = false;
  endResetModel();
}

void ResultFileModel::setFile(std::shared_ptr<ResultFile> file) {
  close();
  beginResetModel();
  file_ = std::move(file);
  starts_.reserve(static_cast<std::size_t>(file_->size() / 64));  // rows are rarely shorter
  LineIndexer first(*file_);
  const bool more = first.step(starts_, kFirstBytes);
  // The first line may be a partial one; the background continues from a line start.
  indexed_ = !more;
  endResetModel();
  if (indexed_) {
    emit indexFinished();
    return;
  }
  // The rest in the background, from the last line start found: that line
  // may reach past the first piece.
  const std::uint64_t from = starts_.back();
  // Taken out because the indexer starts again at this offset; if kept, the line could be listed
  // twice.
  starts_.pop_back();
  stop_ = std::make_shared<std::atomic<bool>>(false);
  indexer_ = std::thread([this, file = file_, stop = stop_, from] {
    LineIndexer rest(*file, from);
    std::vector<std::uint64_t> batch;
    while (!*stop) {
      const bool going = rest.step(batch, kIndexStepBytes);
      QMetaObject::invokeMethod(
          this, [this, b = std::move(batch), at = rest.position(), going]() mutable { appendStarts(std::move(b), at, !going); },
          Qt::QueuedConnection);
      // A moved-from vector has no guaranteed content, so the next step gets a fresh one.
      batch = {};
      if (!going) break;
    }
  });
}

void ResultFileModel::appendStarts(std::vector<std::uint64_t> more, std::uint64_t position, bool done) {
  if (!file_) return;
  const std::size_t header = file_->layout().headerLines;
  const std::size_t before = fileRows();
  // Header lines are not rows. With 2 header lines, 1 start known and 4 more arriving, before is 0
  // and after is 3, so rows 0 to 2 are inserted. While only header lines are known, after stays 0
  // and no insertion is announced.
  const std::size_t after = starts_.size() + more.size() > header ? starts_.size() + more.size() - header : 0;
  if (!view_ && after > before) beginInsertRows({}, static_cast<int>(before), static_cast<int>(after) - 1);
  starts_.insert(starts_.end(), more.begin(), more.end());
  if (!view_ && after > before) endInsertRows();
  emit indexProgress(file_->size() ? static_cast<int>(position * 1000 / file_->size()) : 1000);
  if (done) {
    indexed_ = true;
    // The thread leaves its loop right after posting the last batch, so this join is short.
    if (indexer_.joinable()) indexer_.join();
    emit indexFinished();
  }
}

std::size_t ResultFileModel::fileRows() const {
  if (!file_) return 0;
  const std::size_t header = file_->layout().headerLines;
  return starts_.size() > header ? starts_.size() - header : 0;
}

std::vector<std::uint32_t> ResultFileModel::allRows() const {
  std::vector<std::uint32_t> rows(fileRows());
  for (std::uint32_t r = 0; r < rows.size(); ++r) rows[r] = r;
  return rows;
}

void ResultFileModel::computeView(std::function<std::optional<std::vector<std::uint32_t>>()> work, bool reset) {
  busy_ = true;
  emit busyChanged(true);
  // The file and its index stay as they are until the worker is joined:
  // close() and setFile() join it first.
  viewWorker_ = std::thread([this, work = std::move(work), reset, generation = generation_] {
    auto view = work();
    QMetaObject::invokeMethod(
        this,
        [this, v = std::move(view), reset, generation]() mutable {
          if (generation != generation_) return;  // the file was closed meanwhile
          // Joined before busy_ allows another run: assigning a new thread to one that is still
          // joinable would terminate the program.
          if (viewWorker_.joinable()) viewWorker_.join();
          if (reset) beginResetModel();
          else emit layoutAboutToBeChanged();
          view_ = std::move(v);
          cache_.clear();
          if (reset) endResetModel();
          else emit layoutChanged();
          busy_ = false;
          emit busyChanged(false);
        },
        Qt::QueuedConnection);
  });
}

// The whole index is passed on, not the current view, so new filters replace earlier ones instead
// of narrowing them, and the current sort order is not handed over. Calls made during indexing or
// another run are ignored.
void ResultFileModel::setFilters(const std::vector<RowFilter>& filters) {
  if (!file_ || !indexed_ || busy_) return;
  if (filters.empty()) {
    beginResetModel();
    cache_.clear();
    view_.reset();
    endResetModel();
    return;
  }
  computeView([this, filters]() -> std::optional<std::vector<std::uint32_t>> { return filterRows(*file_, starts_, filters); },
              true);
}

void ResultFileModel::sort(int column, Qt::SortOrder order) {
  if (!file_ || !indexed_ || busy_ || column < 0) return;
  // Sorting starts from a copy of the current view, so filtered rows stay filtered; the worker
  // orders the copy while the old view remains on screen.
  computeView(
      [this, rows = view_ ? *view_ : allRows(), column, order]() mutable -> std::optional<std::vector<std::uint32_t>> {
        sortRows(*file_, starts_, rows, static_cast<std::size_t>(column), order == Qt::AscendingOrder);
        return std::move(rows);
      },
      false);
}

bool ResultFileModel::exportView(const std::string& path) const {
  if (!file_) return false;
  return exportRows(*file_, starts_, view_ ? *view_ : allRows(), path);
}

QStringList ResultFileModel::rowTexts(int r) const {
  const std::uint32_t row = fileRow(r);
  // The cache is keyed by file row, not model row, so an entry means the same line in whatever
  // order the view shows it.
  if (const auto it = cache_.find(row); it != cache_.end()) return it->second;
  if (cache_.size() >= kCachedRows) cache_.clear();
  const std::size_t k = file_->layout().headerLines + row;
  const std::uint64_t a = starts_[k];
  // A line ends where the next one starts, and the last at the end of the file. With 2 header
  // lines, row 0 spans starts_[2] to starts_[3].
  const std::uint64_t b = k + 1 < starts_.size() ? starts_[k + 1] : file_->size();
  std::string line = file_->read(a, static_cast<std::size_t>(std::min<std::uint64_t>(b - a, kShownLineBytes)));
  const bool cut = b - a > kShownLineBytes;
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  // The fields are views into line, which must stay unchanged until they are decoded below.
  std::vector<std::string_view> fields;
  splitFields(line, file_->layout(), fields);
  QStringList texts;
  for (const std::string_view f : fields) texts << QString::fromStdString(fromCp932(f));
  // A 5000-byte line is read to byte 4096, and its last field read gets the mark.
  if (cut && !texts.isEmpty()) texts.back() += QStringLiteral("…");
  cache_.emplace(row, texts);
  return texts;
}

int ResultFileModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !file_) return 0;
  return static_cast<int>(view_ ? view_->size() : fileRows());
}

int ResultFileModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid() || !file_) return 0;
  return static_cast<int>(file_->layout().columns.size());
}

QVariant ResultFileModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !file_) return {};
  if (role == Qt::TextAlignmentRole) {
    const auto kind = file_->layout().columns[static_cast<std::size_t>(index.column())].kind;
    return kind == ResultColumn::Decimal ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
  }
  if (role != Qt::DisplayRole) return {};
  // A row with fewer fields than the layout has columns gives an empty text here.
  return rowTexts(index.row()).value(index.column());
}

QVariant ResultFileModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || !file_) return {};
  // Numbers follow the file, not the view: file row 41 is labelled 42 wherever a sort or filter
  // puts it.
  if (orientation == Qt::Vertical) return static_cast<qulonglong>(fileRow(section)) + 1;
  return QString::fromStdString(file_->layout().columns[static_cast<std::size_t>(section)].name);
}

}  // namespace velmora
