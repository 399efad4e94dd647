// ペラップ: the pitch of Chatot's cry at each advance of a seed, and where a
// heard sequence of bands starts.
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gen4/chatot.h"
#include "gen4/encounter.h"
#include "qt/common/fields.h"
#include "qt/common/result_table.h"
#include "qt/common/search_runner.h"
#include "qt/gen4/timing/timing_window.h"

namespace velmora {
namespace {

// Chatot's pitch at each advance; HeartGold/SoulSilver players also hear Elm's call of the same draw.
std::vector<TypedColumn<gen4::ChatotPitch>> chatotColumns(bool calls) {
  using gen4::ChatotPitch;
  std::vector<TypedColumn<ChatotPitch>> c = {
      numberColumn<ChatotPitch>(QObject::tr("消費数"), [](const ChatotPitch& p) { return p.advance; }, ColumnId::Advance),
      hexColumn<ChatotPitch>(QObject::tr("乱数"), [](const ChatotPitch& p) { return p.state; }),
      numberColumn<ChatotPitch>(QObject::tr("音程"), [](const ChatotPitch& p) { return p.pitch; }),
      textColumn<ChatotPitch>(QObject::tr("音域"), [](const ChatotPitch& p) { return fromUtf8(gen4::chatotBandName(p.band)); })};
  // The call column is added last, so the first four stay in place for every game. It takes its
  // letter from the same state as the pitch, so both cells of a row describe one draw.
  if (calls)
    c.push_back(textColumn<ChatotPitch>(QObject::tr("電話"),
                                        [](const ChatotPitch& p) { return QString(QChar::fromLatin1(gen4::callLetter(p.state))); }));
  return c;
}

}  // namespace

void Timing4Window::makeChatotTab() {
  chatot_ = addRunTab(tr("ペラップ"), tr("計算"), [this] { listChatot(); });
  QWidget* tab = chatot_.page;
  chatot_.start->setObjectName("chatotRun");
  chatotSeed_ = new QLineEdit(tab);
  chatotSeed_->setObjectName("chatotSeed");
  chatotSeed_->setMinimumWidth(180);
  // Advance 0 has a row as well: 100 gives 101 rows, and 999,999 gives exactly 1,000,000.
  advances_ = makeSpin(tab, "chatotAdvances", 0, 999999, 100);  // 0 to N: a row each, within the table's million
  bands_ = new QLineEdit(tab);
  bands_->setObjectName("chatotHeard");
  bands_->setMinimumWidth(320);
  bands_->setPlaceholderText(tr("聞いた音程: 低,中,高… または L,ML,M,MH,H（空なら全て）"));
  fitPlaceholder(bands_);
  chatot_.layout->addLayout(fieldRow(tab, {{tr("シード"), chatotSeed_},
                                           {QString(), fromMainSeedButton(tab, chatotSeed_)},
                                           {tr("消費数 0〜"), advances_}}));
  chatot_.layout->addLayout(fieldRow(tab, {{tr("聞いた音程"), bands_}}));
  // Only a starting set, so that the empty table has headers; listChatot replaces it to suit the
  // game at each run.
  chatot_.table->model().setColumns(chatotColumns(false));
  finishRunTab(chatot_);
  // Return in the bands field does the same as the button.
  connect(bands_, &QLineEdit::returnPressed, this, [this] { listChatot(); });
}

void Timing4Window::listChatot() {
  if (chatot_.runner->running()) return;
  // Seed, bands and advances are all read before the test below, so one press checks all three
  // fields and not just the first bad one.
  const auto seed = readSeedField(chatotSeed_);
  const auto bands = gen4::parseChatotBands(bands_->text().toStdString());
  // With bands that parse, the empty message clears the mark of an earlier attempt.
  markField(bands_, bands ? QString() : tr("低・やや低・中・やや高・高（または L・ML・M・MH・H）で入力してください"));
  const auto advances = readNumber(advances_);
  if (!seed || !bands || !advances) return chatot_.runner->refuse({chatot_.page});
  const auto last = static_cast<std::uint32_t>(*advances);
  // The game may have changed since the last run, so the call column is decided again here, after
  // the checks, and a refused run keeps the old columns.
  chatot_.table->model().setColumns(chatotColumns(byCalls()));
  // The seed, the last advance and the bands are copied into the lambda, since the optionals they
  // come from end with this method.
  chatot_.runner->startChecked<gen4::ChatotPitch>(
      {chatot_.page}, [s = *seed, last, b = *bands](const SearchRunner::AddRowOf<gen4::ChatotPitch>& add,
                                                    const SearchControl& control) {
        return gen4::forEachChatotMatch(s, last, b, add, control);
      });
}

}  // namespace velmora
