// 徘徊: where HeartGold/SoulSilver's roaming legendaries go from a seed,
// how many draws they take, and Elm's calls that follow.
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "gen4/hgss_calls.h"
#include "qt/gen4/timing/timing_window.h"
#include "qt/common/fields.h"
#include "qt/common/result_table.h"
#include "qt/gen4/timing/roamer_box.h"

namespace velmora {

RoamersTab::RoamersTab(QWidget* parent) : QWidget(parent) {
  seed_ = new QLineEdit(this);
  seed_->setObjectName("seed");
  seed_->setMinimumWidth(180);
  roamers_ = new RoamerBox(QStringLiteral("roamers"), this);
  auto* run = new QPushButton(QStringLiteral("計算"), this);
  run->setObjectName("run");
  run->setDefault(true);
  auto* form = new QFormLayout;
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  form->addRow(QStringLiteral("シード"), seed_);
  form->addRow(QStringLiteral("徘徊"), roamers_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(run);
  table_ = new ResultTable(this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  layout->addWidget(table_, 1);
  connect(run, &QPushButton::clicked, this, [this] { this->run(); });
  connect(seed_, &QLineEdit::returnPressed, this, [this] { this->run(); });
  setGame(game_);
}

void RoamersTab::setGame(data::Game game) {
  game_ = game;
  roamers_->setGame(game);
  std::vector<Column> columns = {{QStringLiteral("シード"), ColumnKind::Hex}};
  for (int k = 0; k < gen4::kRoamerCount; ++k)
    columns.push_back({roamerName(static_cast<gen4::Roamer>(k), game), ColumnKind::Decimal});
  columns.push_back({QStringLiteral("消費"), ColumnKind::Decimal});
  columns.push_back({QStringLiteral("電話")});
  table_->model().setColumns(columns);
}

void RoamersTab::setSeed(const QString& hex) { seed_->setText(hex); }

void RoamersTab::showSeed(const QString& hex, const gen4::RoamerSettings& roamers) {
  setSeed(hex);
  roamers_->setSettings(roamers);
  run();
}

void RoamersTab::run() {
  const auto seed = readSeedField(seed_);
  const auto roamers = roamers_->settings();
  if (!seed || !roamers) return table_->showBlocked(blockedReason({this}));
  const gen4::RoamerRoutes r = gen4::roamerRoutes(*seed, *roamers);
  QStringList row{seedHex(*seed)};
  for (const auto& route : r.route) row << (route ? QString::number(*route) : QStringLiteral("-"));
  row << QString::number(r.skips) << QString::fromStdString(gen4::callLetters(*seed, r.skips, 20));
  table_->showRows({row});
}

void RoamersTab::save(QSettings& s) const {
  s.setValue("dp/roamers/seed", seed_->text());
  roamers_->save(s, QStringLiteral("dp/roamers/roamers"));
}

void RoamersTab::restore(QSettings& s) {
  seed_->setText(s.value("dp/roamers/seed").toString());
  roamers_->restore(s, QStringLiteral("dp/roamers/roamers"));
}

}  // namespace velmora
