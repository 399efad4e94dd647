/*
 * Keeps one thread count for the whole program in the settings file and offers a spin box to
 * change it. A change in one chooser goes through setCount(), which stores it and emits changed(),
 * and the other choosers follow that signal.
 */
#include "qt/common/search_threads.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <algorithm>

#include "core/work/parallel_search.h"
#include "qt/common/fields.h"

namespace velmora {
namespace {
const QString kKey = QStringLiteral("search/threads");
}  // namespace

SearchThreads& SearchThreads::instance() {
  static SearchThreads* threads = new SearchThreads;  // lives as long as the program
  return *threads;
}

// A missing, unreadable or zero setting means all the machine's threads. A kept 16 on a machine
// with 8 gives 8, and the file still says 16.
unsigned SearchThreads::count() const {
  bool ok = false;
  const unsigned kept = settingsFile().value(kKey).toUInt(&ok);
  return ok && kept >= 1 ? std::min(kept, machineThreads()) : machineThreads();
}

void SearchThreads::setCount(unsigned count) {
  count = std::clamp(count, 1u, machineThreads());
  // Compared after clamping, so 12 on a machine with 8 that already uses 8 neither writes nor
  // signals.
  if (count == this->count()) return;
  settingsFile().setValue(kKey, count);
  emit changed(count);
}

QWidget* SearchThreads::makeChooser(QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(tr("コア数"), box);
  auto* spin = new QSpinBox(box);
  spin->setObjectName("searchThreads");
  spin->setRange(1, static_cast<int>(machineThreads()));
  spin->setValue(static_cast<int>(instance().count()));
  spin->setToolTip(tr("検索に使うコアの数（このコンピューターには%1）。結果は数によらず同じです。")
                       .arg(machineThreads()));
  label->setBuddy(spin);
  layout->addWidget(label);
  layout->addWidget(spin);
  QObject::connect(spin, &QSpinBox::valueChanged, &instance(),
                   [](int value) { instance().setCount(static_cast<unsigned>(value)); });
  // Signals are blocked while the box follows, or its valueChanged would call setCount() again.
  QObject::connect(&instance(), &SearchThreads::changed, spin, [spin](unsigned value) {
    const QSignalBlocker quiet(spin);
    spin->setValue(static_cast<int>(value));
  });
  return box;
}

}  // namespace velmora
