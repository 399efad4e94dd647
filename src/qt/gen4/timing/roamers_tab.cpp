// 徘徊: where HeartGold/SoulSilver's roaming legendaries go from a seed,
// how many draws they take, and Elm's calls that follow.
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gen4/hgss_calls.h"
#include "qt/common/fields.h"
#include "qt/common/result_table.h"
#include "qt/gen4/timing/roamer_box.h"
#include "qt/gen4/timing/timing_window.h"

namespace velmora {
namespace {

// The seed stays beside the routes because the call column needs both the seed and the number of
// draws skipped.
struct RoamerRow {
  u32 seed;
  gen4::RoamerRoutes routes;
};

// The titles carry the roamers' names, so the columns are built for one game and must be built
// again for another.
std::vector<TypedColumn<RoamerRow>> roamerColumns(data::Game game) {
  std::vector<TypedColumn<RoamerRow>> c = {hexColumn<RoamerRow>(QObject::tr("シード"), [](const RoamerRow& r) { return r.seed; }, ColumnId::Seed)};
  for (int k = 0; k < gen4::kRoamerCount; ++k) {
    // Captured by value below, since the column functions are called after this loop has ended.
    const auto i = static_cast<std::size_t>(k);
    // A roamer that does not roam shows a dash, with -1 as its number, which is below any route.
    c.push_back({{roamerName(static_cast<gen4::Roamer>(k), game), ColumnKind::Decimal},
                 [i](const RoamerRow& r) { return r.routes.route[i] ? QString::number(*r.routes.route[i]) : QStringLiteral("-"); },
                 [i](const RoamerRow& r) { return qlonglong{r.routes.route[i].value_or(-1)}; }});
  }
  c.push_back(numberColumn<RoamerRow>(QObject::tr("消費"), [](const RoamerRow& r) { return r.routes.skips; }));
  c.push_back(textColumn<RoamerRow>(QObject::tr("電話"), [](const RoamerRow& r) {
    return QString::fromStdString(gen4::callLetters(r.seed, r.routes.skips, 20));
  }));
  return c;
}

}  // namespace

// The tab must be added first, since the fields need its page and layout. Enter in the seed field
// does the same as the button.
void Timing4Window::makeRoamersTab() {
  roamers_ = addRunTab(tr("徘徊"), tr("計算"), [this] { listRoamers(); }, Work::Instant);
  QWidget* tab = roamers_.page;
  roamers_.start->setObjectName("roamersRun");
  roamersSeed_ = new QLineEdit(tab);
  roamersSeed_->setObjectName("roamersSeed");
  roamersSeed_->setMinimumWidth(180);
  roamerBox_ = new RoamerBox(QStringLiteral("roamers"), tab);
  roamers_.layout->addLayout(fieldRow(tab, {{tr("シード"), roamersSeed_}}));
  roamers_.layout->addLayout(fieldRow(tab, {{tr("徘徊"), roamerBox_}}));
  finishRunTab(roamers_);
  connect(roamersSeed_, &QLineEdit::returnPressed, this, [this] { listRoamers(); });
}

// The fields are filled before the run because listRoamers takes its input from them, not from the
// arguments.
void Timing4Window::showRoamers(const QString& hex, const gen4::RoamerSettings& roamers) {
  tabs()->setCurrentWidget(roamers_.page);
  roamersSeed_->setText(hex);
  roamerBox_->setSettings(roamers);
  listRoamers();
}

// Seed and roamers are both read before either is tested, so a bad seed does not keep bad routes
// from being marked.
void Timing4Window::listRoamers() {
  const auto seed = readSeedField(roamersSeed_);
  const auto roamers = roamerBox_->settings();
  if (!seed || !roamers) return roamers_.table->showBlocked(blockedReason({roamers_.page}));
  // The columns are set on each run so that the Lati title follows the current game.
  roamers_.table->model().setColumns(roamerColumns(game_));
  roamers_.table->showRows(std::vector<RoamerRow>{{*seed, gen4::roamerRoutes(*seed, *roamers)}});
}

}  // namespace velmora
