// A long search of a tab, run on a worker thread: the progress bar and the
// 検索 and 中止 buttons, rows handed to a ResultTable in batches every 100 ms
// or so, a row limit that ends the search exactly there, and the ending in
// the table's note: 「N件」, the limit, 「中止しました（N件）」, or the error
// that ended it (a fault inside the search ends the search, not the program).
// Rows are texts, or the core's own structs for a table of typed columns.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <atomic>
#include <exception>
#include <functional>
#include <initializer_list>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/work/search_control.h"
#include "qt/common/result_table.h"
#include "qt/common/search_threads.h"

class QHBoxLayout;
class QProgressBar;
class QPushButton;
class QWidget;

namespace velmora {

class SearchRunner : public QObject {
  Q_OBJECT
 public:
  // Where a search hands a row; false stops it (the row limit).
  template <class Row>
  using AddRowOf = std::function<bool(Row)>;
  // The search itself, run on the worker: true when it covered its range.
  template <class Row>
  using SearchOf = std::function<bool(const AddRowOf<Row>& add, const SearchControl& control)>;
  using AddRow = AddRowOf<QStringList>;
  using Search = SearchOf<QStringList>;

  SearchRunner(ResultTable* table, QWidget* parent, const QString& startText = QStringLiteral("検索"));
  ~SearchRunner() override;

  // The bar and the two buttons, for the tab's layout.
  QHBoxLayout* controls() const { return controls_; }
  QPushButton* startButton() const { return start_; }
  QPushButton* stopButton() const { return stop_; }
  QProgressBar* progressBar() const { return progress_; }

  // Clears the table and starts; nothing while a search runs. Rows of a
  // type go to a table whose typed columns were set for that type.
  template <class Row = QStringList>
  void start(std::type_identity_t<SearchOf<Row>> search);
  void cancel() { cancel_ = true; }
  bool running() const { return worker_.joinable(); }
  // The inputs of the rows changed (another game): a running search is
  // stopped and every row it still hands over is dropped; the table is
  // cleared and says why. Nothing when the table is empty and idle.
  void discard(const QString& why);
  // Starts only when no field under the scopes is marked; else clears the
  // table and names the field that blocks the run. False when refused.
  template <class Row = QStringList>
  bool startChecked(std::initializer_list<const QWidget*> scopes, std::type_identity_t<SearchOf<Row>> search) {
    if (running()) return false;
    if (blocked(scopes)) return false;
    start<Row>(std::move(search));
    return true;
  }
  // Clears the table and names the first marked field under the scopes.
  void refuse(std::initializer_list<const QWidget*> scopes);
  // A search stops after this many rows (a million unless a test says less).
  void setRowLimit(qint64 rows) { rowLimit_ = rows; }
  qint64 rowLimit() const { return rowLimit_; }
  // From the worker: the search found this many rows in all and handed on
  // only the ones it keeps (the lowest frames up to the limit, say); the
  // note then says both. `atLeast`: the search stopped counting once it
  // could keep no more, so it found more than `rows`.
  void reportFound(qint64 rows, bool atLeast = false) {
    foundAtLeast_ = atLeast;
    found_ = rows;
  }

 signals:
  void finished();

 private:
  enum class Ending { Complete, Limit, Cancelled, Failed };
  bool blocked(std::initializer_list<const QWidget*> scopes);
  void begin();
  void showProgress(int value);
  void finish(int generation, Ending ending, qint64 rows, const QString& error = {});

  ResultTable* table_;
  QHBoxLayout* controls_;
  QPushButton* start_;
  QPushButton* stop_;
  QProgressBar* progress_;
  std::thread worker_;
  // Each start and each discard begins a new generation: what a worker
  // hands over for an older one (rows, progress, its ending) is dropped.
  int generation_ = 0;
  std::atomic<bool> cancel_ = false;
  std::atomic<qint64> found_ = -1;
  std::atomic<bool> foundAtLeast_ = false;
  qint64 rowLimit_;
};

template <class Row>
void SearchRunner::start(std::type_identity_t<SearchOf<Row>> search) {
  if (running()) return;
  begin();
  const unsigned threads = SearchThreads::instance().count();
  worker_ = std::thread([this, search = std::move(search), limit = rowLimit_, generation = generation_, threads] {
    std::vector<Row> batch;
    qint64 rows = 0;
    QElapsedTimer sinceHandOver;
    sinceHandOver.start();
    const auto handOver = [&](bool force) {
      if (batch.empty() || (!force && sinceHandOver.elapsed() < 100)) return;
      QMetaObject::invokeMethod(
          this,
          [this, generation, b = std::move(batch)]() mutable {
            if (generation == generation_) table_->model().append(std::move(b));
          },
          Qt::QueuedConnection);
      batch.clear();
      sinceHandOver.restart();
    };
    // The limit is part of the search: the sink refuses the row after it,
    // and the bar shows whichever end is nearer, the range or the limit.
    const AddRowOf<Row> add = [&](Row row) {
      batch.push_back(std::move(row));
      handOver(false);
      return ++rows < limit;
    };
    SearchControl control;
    control.cancel = &cancel_;
    control.threads = threads;
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    control.progress = [&](double share) {
      if (share < 1.0 && sinceProgress.elapsed() < 50) return;
      sinceProgress.restart();
      const double done = std::max(share, static_cast<double>(rows) / static_cast<double>(limit));
      const int value = static_cast<int>(done * 1000);
      QMetaObject::invokeMethod(
          this, [this, generation, value] { if (generation == generation_) showProgress(value); }, Qt::QueuedConnection);
      handOver(true);
    };
    QString error;
    bool complete = false;
    try {
      complete = search(add, control);
    } catch (const std::exception& e) {
      error = QString::fromUtf8(e.what());
    } catch (...) {
      error = QStringLiteral("不明なエラー");
    }
    handOver(true);
    const Ending ending = !error.isEmpty() ? Ending::Failed
                          : complete       ? Ending::Complete
                          : rows >= limit  ? Ending::Limit
                                           : Ending::Cancelled;
    QMetaObject::invokeMethod(this, [this, generation, ending, rows, error] { finish(generation, ending, rows, error); },
                              Qt::QueuedConnection);
  });
}

}  // namespace velmora
