// ペラップ: the pitch of Chatot's cry at each advance of a seed, and where a
// heard sequence of bands starts.
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include "gen4/chatot.h"
#include "gen4/encounter.h"
#include "qt/gen4/timing/timing_window.h"
#include "qt/common/result_table.h"
#include "mainform/control_names.h"
#include "mainform/form.h"

namespace velmora {

ChatotTab::ChatotTab(Form& mainForm, QWidget* parent) : QWidget(parent), mainForm_(mainForm) {
  seed_ = new QLineEdit(this);
  seed_->setObjectName("seed");
  seed_->setMinimumWidth(180);
  seed_->setAccessibleName(QStringLiteral("シード"));
  auto* fromList = new QPushButton(QStringLiteral("STEP-2のシードから"), this);
  advances_ = makeSpin(this, "advances", 0, 999999, 100);  // 0 to N: a row each, within the table's million
  heard_ = new QLineEdit(this);
  heard_->setObjectName("heard");
  heard_->setMinimumWidth(320);
  heard_->setPlaceholderText(QStringLiteral("聞いた音程: 低,中,高… または L,ML,M,MH,H（空なら全て）"));
  fitPlaceholder(heard_);

  auto* seedRow = new QHBoxLayout;
  seedRow->addWidget(seed_);
  seedRow->addWidget(fromList);
  auto* form = new QFormLayout;
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  form->addRow(QStringLiteral("シード"), seedRow);
  form->addRow(QStringLiteral("消費数 0〜"), advances_);
  form->addRow(QStringLiteral("聞いた音程"), heard_);
  table_ = new ResultTable(this);
  runner_ = new SearchRunner(table_, this, QStringLiteral("計算"));
  runner_->startButton()->setObjectName("run");
  table_->model().setColumns({{QStringLiteral("消費数"), ColumnKind::Decimal},
                              {QStringLiteral("乱数"), ColumnKind::Hex},
                              {QStringLiteral("音程"), ColumnKind::Decimal},
                              {QStringLiteral("音域")}});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(runner_->controls());
  layout->addWidget(table_, 1);
  connect(fromList, &QPushButton::clicked, this, [this] { seed_->setText(QString::fromStdString(mainForm_.text(ctl::ListSeed))); });
  connect(runner_->startButton(), &QPushButton::clicked, this, [this] { this->run(); });
  connect(heard_, &QLineEdit::returnPressed, this, [this] { this->run(); });
}

void ChatotTab::run() {
  const auto seed = parseSeedText(seed_->text());
  markField(seed_, seed ? QString() : QStringLiteral("シードは16進数で8桁まで（0x は付けても付けなくても構いません）"));
  const auto bands = gen4::parseChatotBands(heard_->text().toStdString());
  markField(heard_, bands ? QString() : QStringLiteral("低・やや低・中・やや高・高（または L・ML・M・MH・H）で入力してください"));
  const auto advances = readNumber(advances_);
  if (!seed || !bands || !advances) return runner_->refuse({this});
  const auto last = static_cast<std::uint32_t>(*advances);
  // HeartGold/SoulSilver players also hear Elm's call of the same draw.
  const bool calls = gen4::methodOf(game_) == gen4::Method::K;
  std::vector<TypedColumn<gen4::ChatotPitch>> columns = {
      numberColumn<gen4::ChatotPitch>(QStringLiteral("消費数"), [](const gen4::ChatotPitch& p) { return p.advance; }),
      hexColumn<gen4::ChatotPitch>(QStringLiteral("乱数"), [](const gen4::ChatotPitch& p) { return p.state; }),
      numberColumn<gen4::ChatotPitch>(QStringLiteral("音程"), [](const gen4::ChatotPitch& p) { return p.pitch; }),
      textColumn<gen4::ChatotPitch>(QStringLiteral("音域"), [](const gen4::ChatotPitch& p) { return QString::fromUtf8(gen4::chatotBandName(p.band)); })};
  if (calls)
    columns.push_back(textColumn<gen4::ChatotPitch>(
        QStringLiteral("電話"), [](const gen4::ChatotPitch& p) { return QString(QChar::fromLatin1(gen4::callLetter(p.state))); }));
  table_->model().setColumns(std::move(columns));
  runner_->startChecked<gen4::ChatotPitch>({this}, [s = *seed, last, b = *bands](const SearchRunner::AddRowOf<gen4::ChatotPitch>& add,
                                                                          const SearchControl& control) {
    return gen4::forEachChatotMatch(s, last, b, add, control);
  });
}

void ChatotTab::save(QSettings& s) const {
  s.setValue("dp/chatot/seed", seed_->text());
  s.setValue("dp/chatot/advances", advances_->value());
  s.setValue("dp/chatot/heard", heard_->text());
}

void ChatotTab::restore(QSettings& s) {
  seed_->setText(s.value("dp/chatot/seed").toString());
  advances_->setValue(s.value("dp/chatot/advances", 100).toInt());
  heard_->setText(s.value("dp/chatot/heard").toString());
}

}  // namespace velmora
