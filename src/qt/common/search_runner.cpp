/*
 * Runs one search at a time on a worker thread and keeps the table, progress bar and buttons in
 * step with it from the GUI thread. begin() resets that state and opens a new generation before
 * the worker starts; rows, progress and the ending then come back as queued calls. finish() is the
 * last of these and joins the thread, so running() stays true until it has run, even when the
 * search itself has already returned.
 */
#include "qt/common/search_runner.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>

#include "qt/common/fields.h"

namespace velmora {
namespace {

// A table holds at most this many rows; a search that finds more stops there.
constexpr qint64 kDefaultRowLimit = 1000000;

}  // namespace

SearchRunner::SearchRunner(ResultTable* table, QWidget* parent, const QString& startText)
    : QObject(parent), table_(table), rowLimit_(kDefaultRowLimit) {
  start_ = new QPushButton(startText, parent);
  start_->setObjectName("search");
  start_->setDefault(true);
  stop_ = new QPushButton(QStringLiteral("中止"), parent);
  stop_->setObjectName("cancel");
  stop_->setEnabled(false);
  progress_ = new QProgressBar(parent);
  // Progress arrives as a share times 1000, so a quarter done shows as 250.
  progress_->setRange(0, 1000);
  progress_->setValue(0);
  controls_ = new QHBoxLayout;
  controls_->addWidget(progress_, 1);
  controls_->addWidget(start_);
  controls_->addWidget(stop_);
  connect(stop_, &QPushButton::clicked, this, [this] { cancel(); });
}

// The worker reads cancel_ and other members through this, so it must have ended before they are
// destroyed.
SearchRunner::~SearchRunner() {
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
}

bool SearchRunner::blocked(std::initializer_list<const QWidget*> scopes) {
  if (blockedReason(scopes).isEmpty()) return false;
  refuse(scopes);
  return true;
}

void SearchRunner::refuse(std::initializer_list<const QWidget*> scopes) {
  if (running()) return;
  const QString why = blockedReason(scopes);
  progress_->setValue(0);
  table_->showBlocked(why.isEmpty() ? QStringLiteral("入力を確認してください") : why);
}

void SearchRunner::begin() {
  ++generation_;
  table_->model().clear();
  table_->setNote(QStringLiteral("検索中…"));
  progress_->setValue(0);
  start_->setEnabled(false);
  stop_->setEnabled(true);
  // A flag left raised by the last run would stop the new search, so it is lowered before the
  // thread exists.
  cancel_ = false;
  found_ = -1;
}

void SearchRunner::showProgress(int value) { progress_->setValue(value); }

// Does not wait for the worker: the raised generation makes its queued rows and progress fall
// away, and finish() joins it later.
void SearchRunner::discard(const QString& why) {
  if (!running() && table_->model().rowCount() == 0) return;
  cancel_ = true;
  ++generation_;
  table_->model().clear();
  table_->setNote(why);
  progress_->setValue(0);
}

void SearchRunner::finish(int generation, Ending ending, qint64 rows, const QString& error) {
  // Joined before finished() is emitted, so a slot on that signal finds running() false and may
  // start again.
  if (worker_.joinable()) worker_.join();
  start_->setEnabled(true);
  stop_->setEnabled(false);
  if (generation != generation_) {  // discarded: its ending is no longer the table's
    emit finished();
    return;
  }
  // Reaching the row limit fills the bar too; a cancelled or failed search leaves it where it
  // stood.
  if (ending != Ending::Cancelled && ending != Ending::Failed) progress_->setValue(progress_->maximum());
  switch (ending) {
    case Ending::Complete:
      if (foundAtLeast_)
        table_->setNote(QStringLiteral("%1件より多く見つかり、%2件を表示しています（範囲を狭めてください）")
                            .arg(found_.load())
                            .arg(rows));
      else if (found_ > rows)
        table_->setNote(QStringLiteral("%1件中%2件を表示しています（範囲を狭めてください）").arg(found_.load()).arg(rows));
      else
        table_->setNote(QStringLiteral("%1件").arg(rows));
      break;
    case Ending::Limit: table_->setNote(QStringLiteral("%1件で打ち切りました（範囲を狭めてください）").arg(rows)); break;
    case Ending::Cancelled: table_->setNote(QStringLiteral("中止しました（%1件）").arg(rows)); break;
    case Ending::Failed:
      table_->setNote(QStringLiteral("エラーで止まりました（%1件まで）: %2").arg(rows).arg(error));
      break;
  }
  emit finished();
}

}  // namespace velmora
