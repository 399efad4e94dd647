#include "qt/common/search_runner.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <exception>

#include "qt/common/fields.h"
#include "qt/common/result_table.h"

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
  progress_->setRange(0, 1000);
  progress_->setValue(0);
  controls_ = new QHBoxLayout;
  controls_->addWidget(progress_, 1);
  controls_->addWidget(start_);
  controls_->addWidget(stop_);
  connect(stop_, &QPushButton::clicked, this, [this] { cancel(); });
}

SearchRunner::~SearchRunner() {
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
}

bool SearchRunner::startChecked(std::initializer_list<const QWidget*> scopes, Search search) {
  if (running()) return false;
  if (!blockedReason(scopes).isEmpty()) {
    refuse(scopes);
    return false;
  }
  start(std::move(search));
  return true;
}

void SearchRunner::refuse(std::initializer_list<const QWidget*> scopes) {
  if (running()) return;
  const QString why = blockedReason(scopes);
  progress_->setValue(0);
  table_->showBlocked(why.isEmpty() ? QStringLiteral("入力を確認してください") : why);
}

void SearchRunner::start(Search search) {
  if (running()) return;
  table_->model().clear();
  table_->setNote(QStringLiteral("検索中…"));
  progress_->setValue(0);
  start_->setEnabled(false);
  stop_->setEnabled(true);
  cancel_ = false;

  worker_ = std::thread([this, search = std::move(search), limit = rowLimit_] {
    std::vector<QStringList> batch;
    qint64 rows = 0;
    QElapsedTimer sinceHandOver;
    sinceHandOver.start();
    const auto handOver = [&](bool force) {
      if (batch.empty() || (!force && sinceHandOver.elapsed() < 100)) return;
      QMetaObject::invokeMethod(this, [this, b = std::move(batch)]() mutable { table_->model().append(std::move(b)); },
                                Qt::QueuedConnection);
      batch.clear();
      sinceHandOver.restart();
    };
    // The limit is part of the search: the sink refuses the row after it,
    // and the bar shows whichever end is nearer, the range or the limit.
    const AddRow add = [&](QStringList row) {
      batch.push_back(std::move(row));
      handOver(false);
      return ++rows < limit;
    };
    SearchControl control;
    control.cancel = &cancel_;
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    control.progress = [&](double share) {
      if (share < 1.0 && sinceProgress.elapsed() < 50) return;
      sinceProgress.restart();
      const double done = std::max(share, static_cast<double>(rows) / static_cast<double>(limit));
      const int value = static_cast<int>(done * 1000);
      QMetaObject::invokeMethod(progress_, [this, value] { progress_->setValue(value); }, Qt::QueuedConnection);
      handOver(true);
    };
    // A fault inside the search ends this search, never the program.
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
    QMetaObject::invokeMethod(this, [this, ending, rows, error] { finish(ending, rows, error); }, Qt::QueuedConnection);
  });
}

void SearchRunner::finish(Ending ending, qint64 rows, const QString& error) {
  if (worker_.joinable()) worker_.join();
  start_->setEnabled(true);
  stop_->setEnabled(false);
  if (ending != Ending::Cancelled && ending != Ending::Failed) progress_->setValue(progress_->maximum());
  switch (ending) {
    case Ending::Complete: table_->setNote(QStringLiteral("%1件").arg(rows)); break;
    case Ending::Limit: table_->setNote(QStringLiteral("%1件で打ち切りました（範囲を狭めてください）").arg(rows)); break;
    case Ending::Cancelled: table_->setNote(QStringLiteral("中止しました（%1件）").arg(rows)); break;
    case Ending::Failed:
      table_->setNote(QStringLiteral("エラーで止まりました（%1件まで）: %2").arg(rows).arg(error));
      break;
  }
  emit finished();
}

}  // namespace velmora
