// The 野生・固定シンボル window's tabs beside the encounters: ミツの木 (the
// profile's Munchlax trees and what slathering a tree fixes) and
// ふしぎなおくりもの (the IVs a Mystery Gift creature gets when received, and
// their search).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "gen4/encounter.h"
#include "gen4/honey_tree.h"
#include "gen4/mystery_gift.h"
#include "qt/common/creature_cells.h"
#include "qt/common/fields.h"
#include "qt/common/filter_panel.h"
#include "qt/common/profiles.h"
#include "qt/common/result_table.h"
#include "qt/common/search_runner.h"
#include "qt/gen4/encounter_cells.h"
#include "qt/gen4/wild/wild_window.h"

namespace velmora {
namespace {

// Builds the columns that the gift list and the gift search share. The two tables have different
// row types, so the caller passes gift, which finds the GiftIvs inside a Row: the row itself in
// listGifts(), the row member of a FoundGift in searchGifts(). The cell functions copy gift and
// method, because the table calls them long after this function has returned.
template <class Row, class Gift>
std::vector<TypedColumn<Row>> giftColumns(gen4::Method method, Gift gift) {
  std::vector<TypedColumn<Row>> c;
  c.push_back(numberColumn<Row>(QObject::tr("消費数"), [=](const Row& r) { return gift(r).advance; }, ColumnId::Advance));
  // Walks the six IVs in display order, while ivs keeps an order of its own. kDisplayOrder[k] is
  // the index into ivs that belongs to the label kDisplayLabels[k], so the two arrays must stay in
  // step. Each column copies its own slot.
  for (std::size_t k = 0; k < 6; ++k) {
    const auto slot = static_cast<std::size_t>(kDisplayOrder[k]);
    c.push_back(numberColumn<Row>(QString::fromUtf8(kDisplayLabels[k]), [=](const Row& r) { return gift(r).ivs[slot]; }));
  }
  // Type and power are both worked out from the row's IVs by the same function, so the two cells
  // of a row agree with each other and with the six IV cells.
  c.push_back(textColumn<Row>(QObject::tr("めざパ"), [=](const Row& r) { return fromUtf8(hiddenPowerOfIvs(gift(r).ivs).typeName); }));
  c.push_back(numberColumn<Row>(QObject::tr("威力"), [=](const Row& r) { return hiddenPowerOfIvs(gift(r).ivs).power; }));
  // The heading and the cells depend on the same method: phone calls for Method K, Chatot's cries
  // for the others. The method is fixed when the columns are built, so a change of game needs new
  // columns, which both gift runs set before they start.
  c.push_back(textColumn<Row>(method == gen4::Method::K ? QObject::tr("電話") : QObject::tr("ペラップ"),
                              [=](const Row& r) { return callCell(method, gift(r).firstState); }));
  return c;
}

}  // namespace

// The run tab is made first, because its page is the parent of the fields and its layout and table
// take what is added below. finishRunTab() comes after the rows of fields. The tab's run callback
// goes to slather().
void Wild4Window::makeHoneyTab() {
  slather_ = addRunTab(tr("ミツの木"), tr("生成"), [this] { slather(); });
  QWidget* tab = slather_.page;
  munchlax_ = new QLabel(tab);
  munchlax_->setObjectName("munchlaxTrees");
  munchlax_->setWordWrap(true);
  slatherSeed_ = new QLineEdit(tab);
  slatherSeed_->setObjectName("slatherSeed");
  slatherSeed_->setPlaceholderText(tr("例: 0x4B0C02A8"));
  slatherTree_ = new QComboBox(tab);
  slatherTree_->setObjectName("slatherTree");
  // The item's data holds the tree's index, which slather() reads back for the Munchlax check, so
  // the shown name can change freely.
  for (const gen4::HoneyTree& t : gen4::honeyTrees()) slatherTree_->addItem(fromUtf8(t.nameJa), t.index);
  // slather() compares these ids as text. It tests for none, A and B and takes whatever is left as
  // group C, so a new id here needs a case there as well.
  sameTree_ = makeCombo(tab, "sameTree", {{"none", tr("ちがう木")}, {"A", tr("同じ木（前回 A）")}, {"B", tr("同じ木（前回 B）")},
                                          {"C", tr("同じ木（前回 C：ゴンベ）")}});
  sameTree_->setAccessibleName(tr("前回塗った木"));
  sameTree_->setToolTip(tr("前回もこの木にミツを塗ったとき、9割は前回のグループのまま"));
  // The upper limit fits the spin box's int (at most 2147483647), and the lower limit of 0 keeps
  // the later cast to an unsigned number exact.
  slatherMin_ = makeSpin(tab, "slatherMin", 0, 2000000000, 0);
  slatherMax_ = makeSpin(tab, "slatherMax", 0, 2000000000, 100);
  using gen4::Slathering;
  // These columns do not depend on the game, so they are set once here and not at each run as in
  // the gift tabs. A negative slot means there is none and gives an empty cell.
  slather_.table->model().setColumns<Slathering>(
      {numberColumn<Slathering>(tr("消費数"), [](const Slathering& s) { return s.advance; }, ColumnId::Advance),
       textColumn<Slathering>(tr("グループ"), [](const Slathering& s) {
         return s.group == gen4::HoneyGroup::None ? tr("なし") : QString(QChar::fromLatin1(gen4::honeyGroupLetter(s.group)));
       }),
       textColumn<Slathering>(tr("スロット"), [](const Slathering& s) { return s.slot >= 0 ? QString::number(s.slot) : QString(); }),
       textColumn<Slathering>(tr("ポケモン"), [](const Slathering& s) { return speciesCell(s.species); }),
       numberColumn<Slathering>(tr("ゆれ"), [](const Slathering& s) { return s.shakes; })});
  // A slathering row has no seed column, so the action takes the seed from slatheredSeed_. That is
  // read when the action is used and belongs to the last run started, even if the seed field has
  // been edited since.
  slather_.table->addRowAction(tr("シード→日時へ"), [this](const RowFields& row) { emit seedToTimes(seedHandOff(seedHex(slatheredSeed_), row)); });
  slather_.layout->addWidget(munchlax_);
  slather_.layout->addLayout(fieldRow(tab, {{tr("初期シード"), slatherSeed_}, {tr("木"), slatherTree_}, {QString(), sameTree_},
                                            {tr("消費数"), slatherMin_}, {tr("～"), slatherMax_}}));
  finishRunTab(slather_);
}

// Follows the profile: the window calls this at start and at each profile change. A tree is listed
// when isMunchlaxTree() accepts its index for the profile's trainer ID and secret ID together.
void Wild4Window::showMunchlaxTrees() {
  const data::TrainerProfile& p = profileBar()->profile();
  QStringList names;
  for (const gen4::HoneyTree& t : gen4::honeyTrees())
    if (gen4::isMunchlaxTree({p.tid, p.sid}, t.index)) names << fromUtf8(t.nameJa);
  // The names are gathered for any game but shown only for a Method J one. For the others the
  // label says that honey trees belong to Diamond, Pearl and Platinum.
  munchlax_->setText(gen4::methodOf(p.game) == gen4::Method::J
                         ? tr("このプロファイルのIDでゴンベが出る木: %1").arg(names.join(tr("、")))
                         : tr("ミツの木はダイヤモンド・パール・プラチナだけです"));
}

// Reads and marks the fields first and decides afterwards, so one press marks the problems of
// several fields at once. A press during a run changes nothing.
void Wild4Window::slather() {
  if (slather_.runner->running()) return;
  const auto seed = readSeedField(slatherSeed_);
  const bool range = readRange(slatherMin_, slatherMax_);
  const data::TrainerProfile& p = profileBar()->profile();
  // The order matters: methodOf() is asked only when the profile's game is one this window takes.
  const bool dppt = profileBar()->fits() && gen4::methodOf(p.game) == gen4::Method::J;
  gen4::SlatherRequest r;
  r.game = p.game;
  r.munchlaxTree = gen4::isMunchlaxTree({p.tid, p.sid}, slatherTree_->currentData().toInt());
  // Marks the tree only for a fitting profile of the wrong game; one that does not fit is the
  // profile bar's own problem. The empty text stands for no problem and removes the mark of an
  // earlier press.
  markField(slatherTree_, profileBar()->fits() && !dppt ? tr("ミツの木はダイヤモンド・パール・プラチナだけです") : QString());
  const QString same = comboId(sameTree_);
  // Group C as the previous group makes sense only for a tree that is a Munchlax tree under these
  // IDs. With C chosen and any other tree the field is marked, and the check below refuses the
  // run.
  markField(sameTree_, same == "C" && !r.munchlaxTree ? tr("この木はこのIDではゴンベの木ではありません") : QString());
  // With none chosen, sameTree stays as the request was constructed, which means a different tree
  // was slathered before.
  if (same != "none") r.sameTree = same == "A" ? gen4::HoneyGroup::A : same == "B" ? gen4::HoneyGroup::B : gen4::HoneyGroup::C;
  const std::initializer_list<const QWidget*> scopes = {profileBar(), slather_.table->parentWidget()};
  if (!seed || !range || !dppt || !fieldProblem(sameTree_).isEmpty() || !fieldProblem(slatherTree_).isEmpty())
    return slather_.runner->refuse(scopes);
  // Set only after the checks, so a refused press keeps the seed of the last run that started,
  // which the row action still needs.
  slatheredSeed_ = *seed;
  const auto first = static_cast<std::uint32_t>(slatherMin_->value()), last = static_cast<std::uint32_t>(slatherMax_->value());
  // The job holds copies of the request, the seed and the range. It runs on a worker, so it must
  // not read the widgets, and edits made meanwhile do not reach it.
  slather_.runner->startChecked<gen4::Slathering>(scopes, [r, s = *seed, first, last](
                                                            const SearchRunner::AddRowOf<gen4::Slathering>& add,
                                                            const SearchControl& control) {
    return gen4::forEachSlathering(s, first, last, r, add, control);
  });
}

// Makes two tabs with the same note: one lists the advances of a given seed, the other looks for
// seeds. Neither has IV fields of its own, as both use the filter panel above the tabs.
void Wild4Window::makeGiftTabs() {
  const QString unknown = tr("カードに個体値のないおくりもの：受け取ったときの個体値です。性格値・性格・性別は本体の時計から決まり、"
                             "予測できません。個体値・めざパは上の「条件」で絞り込みます。");
  gift_ = addRunTab(tr("おくりもの"), tr("生成"), [this] { listGifts(); });
  QWidget* tab = gift_.page;
  giftSeed_ = new QLineEdit(tab);
  giftSeed_->setObjectName("giftSeed");
  giftSeed_->setPlaceholderText(tr("例: 0x4B0C02A8"));
  giftMin_ = makeSpin(tab, "giftMin", 0, 2000000000, 0);
  giftMax_ = makeSpin(tab, "giftMax", 0, 2000000000, 1000);
  auto* note = new QLabel(unknown, tab);
  note->setWordWrap(true);
  gift_.layout->addWidget(note);
  gift_.layout->addLayout(fieldRow(tab, {{tr("初期シード"), giftSeed_}, {tr("消費数"), giftMin_}, {tr("～"), giftMax_}}));
  finishRunTab(gift_);
  // The listed rows carry an advance but no seed, so the seed of the last started run is used. The
  // search below can take it from the row, which has an initial seed column.
  gift_.table->addRowAction(tr("シード→日時へ"), [this](const RowFields& row) { emit seedToTimes(seedHandOff(seedHex(giftSeedRun_), row)); });

  giftSearch_ = addRunTab(tr("おくりもの検索"), tr("検索"), [this] { searchGifts(); });
  QWidget* page = giftSearch_.page;
  giftSearchMin_ = makeSpin(page, "giftSearchMin", 0, 2000000000, 0);
  giftSearchMax_ = makeSpin(page, "giftSearchMax", 0, 2000000000, 10000);
  // The low half of a seed has 16 bits, hence the limit 0xFFFF. The value is the delay plus the
  // year minus 2000, not the delay alone: a delay of 600 in 2010 counts as 610.
  giftMinDelay_ = makeSpin(page, "giftMinDelay", 0, 0xFFFF, 600);
  giftMaxDelay_ = makeSpin(page, "giftMaxDelay", 0, 0xFFFF, 10000);
  auto* searchNote = new QLabel(unknown, page);
  searchNote->setWordWrap(true);
  giftSearch_.layout->addWidget(searchNote);
  giftSearch_.layout->addLayout(fieldRow(page, {{tr("消費数"), giftSearchMin_}, {tr("～"), giftSearchMax_},
                                                {tr("シードの下位（遅延＋年−2000）"), giftMinDelay_}, {tr("～"), giftMaxDelay_}}));
  finishRunTab(giftSearch_);
  giftSearch_.table->addRowAction(tr("シード→日時へ"), [this](const RowFields& row) { emit seedToTimes(seedHandOff(row[ColumnId::InitialSeed], row)); });
}

// The seed, the range and the filter are all read before the test, so that a fault in one does not
// hide a fault in another.
void Wild4Window::listGifts() {
  if (gift_.runner->running()) return;
  const auto seed = readSeedField(giftSeed_);
  const bool range = readRange(giftMin_, giftMax_);
  const auto filter = filter_->filter();
  const std::initializer_list<const QWidget*> scopes = {profileBar(), filter_, gift_.table->parentWidget()};
  if (!seed || !range || !filter || !profileBar()->fits()) return gift_.runner->refuse(scopes);
  giftSeedRun_ = *seed;
  const gen4::Method method = gen4::methodOf(profileBar()->profile().game);
  // Set at each run because the last column follows the profile's game, which may have changed
  // since. The written return type makes the accessor give a reference; without it the lambda
  // would return a copy of the row.
  gift_.table->model().setColumns(giftColumns<gen4::GiftIvs>(method, [](const gen4::GiftIvs& g) -> const gen4::GiftIvs& { return g; }));
  const auto first = static_cast<std::uint32_t>(giftMin_->value()), last = static_cast<std::uint32_t>(giftMax_->value());
  gift_.runner->startChecked<gen4::GiftIvs>(scopes, [f = *filter, s = *seed, first, last](
                                                        const SearchRunner::AddRowOf<gen4::GiftIvs>& add,
                                                        const SearchControl& control) {
    return gen4::forEachGiftIvs(s, first, last, f, add, control);
  });
}

// Works like listGifts(), but with two ranges in place of a seed: the advances, and the low half
// of the seeds to try.
void Wild4Window::searchGifts() {
  if (giftSearch_.runner->running()) return;
  const bool advances = readRange(giftSearchMin_, giftSearchMax_);
  const bool delays = readRange(giftMinDelay_, giftMaxDelay_);
  const auto filter = filter_->filter();
  const std::initializer_list<const QWidget*> scopes = {profileBar(), filter_, giftSearch_.table->parentWidget()};
  if (!advances || !delays || !filter || !profileBar()->fits()) return giftSearch_.runner->refuse(scopes);
  const gen4::Method method = gen4::methodOf(profileBar()->profile().game);
  std::vector<TypedColumn<gen4::FoundGift>> columns = {hexColumn<gen4::FoundGift>(tr("初期シード"), [](const gen4::FoundGift& f) { return f.seed; }, ColumnId::InitialSeed)};
  // Puts the shared gift columns after the seed column. The accessor hands over the GiftIvs inside
  // each found row, so giftColumns() needs no knowledge of FoundGift.
  for (auto& c : giftColumns<gen4::FoundGift>(method, [](const gen4::FoundGift& f) -> const gen4::GiftIvs& { return f.row; }))
    columns.push_back(std::move(c));
  giftSearch_.table->model().setColumns(std::move(columns));
  // The request's hours stay as constructed, since a gift has no place whose table changes with
  // the time; the encounter search does set them.
  gen4::InitialSeedRequest request;
  request.minAdvance = static_cast<std::uint32_t>(giftSearchMin_->value());
  request.maxAdvance = static_cast<std::uint32_t>(giftSearchMax_->value());
  request.minLowHalf = static_cast<std::uint32_t>(giftMinDelay_->value());
  request.maxLowHalf = static_cast<std::uint32_t>(giftMaxDelay_->value());
  giftSearch_.runner->startChecked<gen4::FoundGift>(scopes, [f = *filter, request](
                                                                const SearchRunner::AddRowOf<gen4::FoundGift>& add,
                                                                const SearchControl& control) {
    return gen4::forEachFoundGift(f, request, add, control);
  });
}

}  // namespace velmora
