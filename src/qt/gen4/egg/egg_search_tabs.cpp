// The egg window's searches of a minute: 個体値検索 (the seconds and delays
// whose pickup has the IVs) and 組み合わせ検索 (a held egg with the IVs it
// gets when picked up from the same seed).
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTimeEdit>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include "qt/common/fields.h"
#include "qt/common/profiles.h"
#include "qt/common/result_table.h"
#include "qt/common/search_runner.h"
#include "qt/common/species_picker.h"
#include "qt/gen4/egg/egg_columns.h"
#include "qt/gen4/egg/egg_window.h"

namespace velmora {

// addRunTab has to come first, because the page, table, layout and runner used below are taken
// from what it returns; finishRunTab closes the tab once its rows are in. The lambda ties the
// tab's action to findPickups, which reads the fields afresh on each run.
void Egg4Window::makePickupSearchTab() {
  pickupSearch_ = addRunTab(tr("個体値検索"), tr("検索"), [this] { findPickups(); });
  QWidget* tab = pickupSearch_.page;
  pickupSearchMinute_ = makeMinuteFields(tab, QStringLiteral("pickupSearch"));
  pickupSearchMin_ = makeSpin(tab, "pickupSearchMinAdvance", 0, 1000000, 0);
  pickupSearchMax_ = makeSpin(tab, "pickupSearchMaxAdvance", 0, 1000000, 20);
  pickupSearchFields_ = makePickupFields(tab, "pickupSearch", "pickupSearchHiddenPower");
  addTimeActions(pickupSearch_.table);
  QVBoxLayout* layout = pickupSearch_.layout;
  layout->addLayout(fieldRow(tab, {{tr("日付"), pickupSearchMinute_.date}, {tr("時刻"), pickupSearchMinute_.minute},
                                   {tr("遅延"), pickupSearchMinute_.minDelay}, {tr("～"), pickupSearchMinute_.maxDelay},
                                   {tr("消費数"), pickupSearchMin_}, {tr("～"), pickupSearchMax_},
                                   {tr("めざパ"), pickupSearchFields_.hiddenPower}}));
  // The grids hold the parents and the IV ranges only, which is why the hidden power box was put
  // in the row above.
  layout->addLayout(pickupSearchFields_.grids);
  finishRunTab(pickupSearch_);
}

// Reads the fields into a request and a filter, sets the table's columns to match, then hands both
// to the runner. Nothing in the table changes unless every field was read and the profile fits.
void Egg4Window::findPickups() {
  // Leaves before anything is touched, so a second press can't swap the columns under the rows of
  // a run still going.
  if (pickupSearch_.runner->running()) return;
  gen4::PickupSearchRequest s;
  gen4::PickedUpEggFilter filter;
  // All three groups are read into variables before any is tested. Chaining the calls with ||
  // would stop at the first failure and leave the later fields unchecked.
  const auto when = readMinute(pickupSearchMinute_);
  const bool fields = readPickup(pickupSearchFields_, s.parentA, s.parentB, filter);
  const bool advances = readRange(pickupSearchMin_, pickupSearchMax_);
  const std::initializer_list<const QWidget*> scopes = {profileBar(), pickupSearch_.table->parentWidget()};
  if (!when || !fields || !advances || !profileBar()->fits()) return pickupSearch_.runner->refuse(scopes);
  // Dereferencing is allowed only below the test above, which has turned away an empty minute.
  s.when = *when;
  s.minAdvance = static_cast<std::uint32_t>(pickupSearchMin_->value());
  s.maxAdvance = static_cast<std::uint32_t>(pickupSearchMax_->value());
  // The game's method serves twice: it goes into the search, and it decides whether the last
  // column is headed 電話 (Method K) or ペラップ.
  s.method = gen4::methodOf(profileBar()->profile().game);
  using gen4::TimedPickup;
  std::vector<TypedColumn<TimedPickup>> columns = timeColumns<TimedPickup>();
  columns.push_back(numberColumn<TimedPickup>(tr("消費数"), [](const TimedPickup& e) { return e.egg.advance; }, ColumnId::Advance));
  // The return type is spelled out because a lambda would otherwise return the egg by value,
  // copying it for each cell drawn or sorted.
  appendPickupColumns(columns, s.method, [](const TimedPickup& e) -> const gen4::PickedUpEgg& { return e.egg; });
  // The columns are in place before the run starts, since the rows it adds are shown through them.
  pickupSearch_.table->model().setColumns(std::move(columns));
  // The request and filter are captured by value: the search then depends neither on these locals,
  // which end with this function, nor on widgets the user may change meanwhile.
  pickupSearch_.runner->startChecked<TimedPickup>(scopes, [s, filter](const SearchRunner::AddRowOf<TimedPickup>& add,
                                                                      const SearchControl& control) {
    return gen4::forEachPickupOfMinute(s, filter, add, control);
  });
}

// Held egg and pickup each get their own advance range, because one seed is followed separately
// for the two. Both start at 0 to 20, apart from the delays, which belong to the minute they
// share.
void Egg4Window::makePairTab() {
  pair_ = addRunTab(tr("組み合わせ検索"), tr("検索"), [this] { findPairs(); });
  QWidget* tab = pair_.page;
  pairMinute_ = makeMinuteFields(tab, QStringLiteral("pair"));
  pairHeldMin_ = makeSpin(tab, "pairHeldMinAdvance", 0, 1000000, 0);
  pairHeldMax_ = makeSpin(tab, "pairHeldMaxAdvance", 0, 1000000, 20);
  pairPickupMin_ = makeSpin(tab, "pairPickupMinAdvance", 0, 1000000, 0);
  pairPickupMax_ = makeSpin(tab, "pairPickupMaxAdvance", 0, 1000000, 20);
  // These fields narrow the held egg, while the pickup fields made next narrow its IVs and hidden
  // power; findPairs puts the two into separate halves of one filter.
  pairHeldFilter_ = makeHeldFilterFields(tab, QStringLiteral("pair"));
  pairFields_ = makePickupFields(tab, "pair", "pairHiddenPower");
  addTimeActions(pair_.table);
  QVBoxLayout* layout = pair_.layout;
  layout->addLayout(fieldRow(tab, {{tr("日付"), pairMinute_.date}, {tr("時刻"), pairMinute_.minute},
                                   {tr("遅延"), pairMinute_.minDelay}, {tr("～"), pairMinute_.maxDelay}}));
  layout->addLayout(fieldRow(tab, {{tr("預かりの消費数"), pairHeldMin_}, {tr("～"), pairHeldMax_}, {QString(), pairHeldFilter_.shiny},
                                   {tr("性格"), pairHeldFilter_.nature}, {tr("性別"), pairHeldFilter_.gender},
                                   {tr("特性"), pairHeldFilter_.ability}}));
  layout->addLayout(fieldRow(tab, {{tr("受け取りの消費数"), pairPickupMin_}, {tr("～"), pairPickupMax_},
                                   {tr("めざパ"), pairFields_.hiddenPower}}));
  layout->addLayout(pairFields_.grids);
  finishRunTab(pair_);
}

// Works like findPickups with a held egg added, so each row joins one held egg to one pickup. It
// also depends on the parent chosen outside this tab, on the Masuda box and on the profile's IDs.
void Egg4Window::findPairs() {
  if (pair_.runner->running()) return;
  showEgg();  // a parent that cannot breed is marked, and blocks the run
  gen4::EggPairRequest s;
  gen4::EggPairFilter filter;
  const auto when = readMinute(pairMinute_);
  // Fills only the pickup half of the filter; the held half is set further down, once the fields
  // have passed.
  const bool fields = readPickup(pairFields_, s.parentA, s.parentB, filter.pickup);
  const bool held = readRange(pairHeldMin_, pairHeldMax_);
  const bool picked = readRange(pairPickupMin_, pairPickupMax_);
  // species_ is listed here, unlike in findPickups, because showEgg puts its mark on the parent,
  // which lies outside this tab's page.
  const std::initializer_list<const QWidget*> scopes = {profileBar(), species_, pair_.table->parentWidget()};
  if (!when || !fields || !held || !picked || !profileBar()->fits()) return pair_.runner->refuse(scopes);
  const data::TrainerProfile& p = profileBar()->profile();
  s.when = *when;
  s.minHeld = static_cast<std::uint32_t>(pairHeldMin_->value());
  s.maxHeld = static_cast<std::uint32_t>(pairHeldMax_->value());
  // Species 0 stands for no parent chosen, and its rows show （♂♀半々） in the species column. A
  // parent that cannot breed would also fall back to 0 here, but the mark left by showEgg keeps
  // that run from starting.
  s.held = {masuda_->isChecked(), {p.tid, p.sid}, eggOfParent().value_or(0)};
  filter.held = heldFilterOf(pairHeldFilter_);
  s.minPickup = static_cast<std::uint32_t>(pairPickupMin_->value());
  s.maxPickup = static_cast<std::uint32_t>(pairPickupMax_->value());
  s.method = gen4::methodOf(p.game);
  using gen4::EggPair;
  // Columns appear in the order they are pushed: the time, the held egg's advance and traits, then
  // the pickup's advance and IVs.
  std::vector<TypedColumn<EggPair>> columns = timeColumns<EggPair>();
  // A row has two advances, so they carry the IDs Held and Pickup in place of the single Advance
  // used by the pickup search.
  columns.push_back(numberColumn<EggPair>(tr("預かり"), [](const EggPair& e) { return e.held.advance; }, ColumnId::Held));
  appendHeldColumns(columns, [](const EggPair& e) -> const gen4::HeldEgg& { return e.held; });
  columns.push_back(numberColumn<EggPair>(tr("受け取り"), [](const EggPair& e) { return e.pickup.advance; }, ColumnId::Pickup));
  appendPickupColumns(columns, s.method, [](const EggPair& e) -> const gen4::PickedUpEgg& { return e.pickup; });
  pair_.table->model().setColumns(std::move(columns));
  // Copies of the request and filter go into the search, so later edits to the fields take effect
  // only at the next run.
  pair_.runner->startChecked<EggPair>(scopes, [s, filter](const SearchRunner::AddRowOf<EggPair>& add, const SearchControl& control) {
    return gen4::forEachEggPair(s, filter, add, control);
  });
}

}  // namespace velmora
