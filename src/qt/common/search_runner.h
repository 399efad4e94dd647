// A long search of a tab, run on a worker thread: the progress bar and the
// 検索 and 中止 buttons, rows handed to a ResultTable in batches every 100 ms
// or so, a row limit that ends the search exactly there, and the ending in
// the table's note: 「N件」, the limit, or 「中止しました（N件）」.
#pragma once

#include <QObject>
#include <QStringList>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <thread>

#include "core/work/search_control.h"

class QHBoxLayout;
class QProgressBar;
class QPushButton;
class QWidget;

namespace velmora {

class ResultTable;

class SearchRunner : public QObject {
  Q_OBJECT
 public:
  // Where a search hands a row's cells; false stops it (the row limit).
  using AddRow = std::function<bool(QStringList)>;
  // The search itself, run on the worker: true when it covered its range.
  using Search = std::function<bool(const AddRow& add, const SearchControl& control)>;

  SearchRunner(ResultTable* table, QWidget* parent, const QString& startText = QStringLiteral("検索"));
  ~SearchRunner() override;

  // The bar and the two buttons, for the tab's layout.
  QHBoxLayout* controls() const { return controls_; }
  QPushButton* startButton() const { return start_; }
  QPushButton* stopButton() const { return stop_; }
  QProgressBar* progressBar() const { return progress_; }

  // Clears the table and starts; nothing while a search runs.
  void start(Search search);
  void cancel() { cancel_ = true; }
  // Starts only when no field under the scopes is marked; else clears the
  // table and names the field that blocks the run. False when refused.
  bool startChecked(std::initializer_list<const QWidget*> scopes, Search search);
  // Clears the table and names the first marked field under the scopes.
  void refuse(std::initializer_list<const QWidget*> scopes);
  bool running() const { return worker_.joinable(); }
  // A search stops after this many rows (a million unless a test says less).
  void setRowLimit(qint64 rows) { rowLimit_ = rows; }

 signals:
  void finished();

 private:
  enum class Ending { Complete, Limit, Cancelled, Failed };
  void finish(Ending ending, qint64 rows, const QString& error = {});

  ResultTable* table_;
  QHBoxLayout* controls_;
  QPushButton* start_;
  QPushButton* stop_;
  QProgressBar* progress_;
  std::thread worker_;
  std::atomic<bool> cancel_ = false;
  qint64 rowLimit_;
};

}  // namespace velmora
