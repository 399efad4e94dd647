// The egg window's groups of fields: a seed typed or made from a time, the
// pickup's parents and IV ranges, a held egg's filters, a minute's delays.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>

#include "gen4/seed_times.h"
#include "qt/common/fields.h"
#include "qt/gen4/egg/egg_window.h"

namespace velmora {
namespace {

ClockTime clockOf(const QDate& d, const QTime& t) { return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()}; }

Ivs ivsOf(QSpinBox* const (&fields)[6]) {
  Ivs ivs{};
  for (std::size_t k = 0; k < 6; ++k) ivs[static_cast<std::size_t>(kDisplayOrder[k])] = static_cast<u32>(fields[k]->value());
  return ivs;
}

}  // namespace

// Entry 0 sets no condition and nature n sits at index n + 1, so heldFilterOf subtracts one from
// the index to get the nature back.
QComboBox* Egg4Window::natureChoice(QWidget* parent, const char* name) {
  QComboBox* c = makeCombo(parent, name, {tr("指定なし")});
  for (const char* n : natureNames) c->addItem(QString::fromUtf8(n));
  return c;
}

// heldFilterOf turns these positions into letters with "MF", so ♂ must stay at index 1 and ♀ at
// index 2.
QStringList Egg4Window::genderItems() { return {tr("指定なし"), tr("♂"), tr("♀")}; }

Egg4Window::SeedSource Egg4Window::makeSeedSource(QWidget* tab, const QString& prefix) {
  SeedSource s;
  s.bySeed = new QRadioButton(tr("シード"), tab);
  s.bySeed->setObjectName(prefix + "BySeed");
  s.bySeed->setChecked(true);
  auto* byTime = new QRadioButton(tr("日時"), tab);
  byTime->setObjectName(prefix + "ByTime");
  // Radio buttons under one parent are exclusive among themselves by default. A group of their own
  // limits that to this pair, so another seed source on the same tab keeps its own choice.
  auto* modes = new QButtonGroup(tab);
  modes->addButton(s.bySeed);
  modes->addButton(byTime);
  s.seed = new QLineEdit(tab);
  s.seed->setObjectName(prefix + "Seed");
  s.seed->setAccessibleName(tr("シード"));
  s.seed->setPlaceholderText(tr("例: 0x4B0C02A8"));
  // The byte array from toLatin1() lives until the end of the statement, so the name pointer holds
  // for this call only and can't be kept in a variable.
  s.date = makeDateEdit(tab, (prefix + "Date").toLatin1().constData());
  s.time = makeTimeEdit(tab, (prefix + "Time").toLatin1().constData(), true);
  s.delay = makeSpin(tab, (prefix + "Delay").toLatin1().constData(), 0, 65535, 600);
  // Typing a seed or a time chooses how the seed is given.
  connect(s.seed, &QLineEdit::textEdited, s.bySeed, [b = s.bySeed] { b->setChecked(true); });
  // textEdited comes from the user's typing and not from setText, so values set by code leave the
  // choice alone. The line edit inside each box is used because the three box types share no
  // typed-text signal of their own. The list names the base class, as the pointers differ in type.
  for (QAbstractSpinBox* f : std::initializer_list<QAbstractSpinBox*>{s.date, s.time, s.delay})
    connect(f->findChild<QLineEdit*>(), &QLineEdit::textEdited, byTime, [byTime] { byTime->setChecked(true); });
  s.row = fieldRow(tab, {{QString(), s.bySeed}, {QString(), s.seed}, {QString(), byTime}, {QString(), s.date}, {QString(), s.time},
                         {tr("遅延"), s.delay}});
  return s;
}

// Gives the seed by whichever way is chosen: the typed text is parsed, or date, time and delay are
// turned into a seed. An empty result means a field could not be read, and the caller must not
// start a run.
std::optional<u32> Egg4Window::readSeed(const SeedSource& source) {
  if (source.bySeed->isChecked()) return readSeedField(source.seed);
  // The typed text isn't read in this mode, so a complaint left on it from an earlier read has to
  // go.
  markField(source.seed, {});
  const auto delay = readNumber(source.delay);
  if (!delay) return std::nullopt;
  const u32 seed = gen4::clockSeed(clockOf(source.date->date(), source.time->time()), *delay);
  // Shows the computed seed in the seed field. setText doesn't emit textEdited, so the time stays
  // chosen and the next read computes the seed from the time again.
  source.seed->setText(seedHex(seed));
  return seed;
}

// Builds the parents' IVs, the wanted IV ranges and the hidden power choice. The grids come back
// in a layout without a parent, which the caller must add to its own layout; the hidden power box
// is not in it and has to be placed separately.
Egg4Window::PickupFields Egg4Window::makePickupFields(QWidget* tab, const std::string& prefix, const char* hiddenPowerName) {
  PickupFields f;
  // An empty prefix gives the plain name, such as "parentA"; with "pickupSearch" the same field
  // becomes "pickupSearchParentA".
  const auto name = [&prefix](const char* lower, const char* upper) { return prefix.empty() ? std::string(lower) : prefix + upper; };
  // The names are held in locals because the grids below take c_str() pointers into them.
  const std::string a = name("parentA", "ParentA"), b = name("parentB", "ParentB"), lo = name("ivMin", "IvMin"), hi = name("ivMax", "IvMax");
  QGridLayout* parents = statFieldGrid(tab, {tr("親A"), a.c_str(), 0, 31, 31}, f.parentA, {tr("親B"), b.c_str(), 0, 31, 31}, f.parentB);
  // The ranges start as 0 to 31, the whole span of an IV, so untouched fields rule out no egg.
  QGridLayout* ivs = statFieldGrid(tab, {tr("最小"), lo.c_str(), 0, 31, 0}, f.ivMin, {tr("最大"), hi.c_str(), 0, 31, 31}, f.ivMax);
  f.hiddenPower = makeCombo(tab, hiddenPowerName, {tr("指定なし")});
  for (const char* type : hiddenPowerTypeNames) f.hiddenPower->addItem(QString::fromUtf8(type));
  f.grids = new QHBoxLayout;
  f.grids->addLayout(parents);
  f.grids->addSpacing(24);
  f.grids->addLayout(ivs);
  f.grids->addStretch(1);
  return f;
}

// Fills the parents and the filter even when it returns false, so the caller must test the result
// before using them.
bool Egg4Window::readPickup(const PickupFields& f, Ivs& parentA, Ivs& parentB, gen4::PickedUpEggFilter& filter) {
  bool ok = true;
  for (int k = 0; k < 6; ++k) {
    // readRange stands before && ok so that it still runs after an earlier pair has failed, and
    // every bad range is checked in one pass.
    ok = readRange(f.ivMin[k], f.ivMax[k]) && ok;
    filter.ivs[static_cast<std::size_t>(k)] = {f.ivMin[k]->value(), f.ivMax[k]->value()};
  }
  // Drops a type the caller's filter may already hold, since index 0 below assigns nothing.
  filter.hiddenPowerType.reset();
  if (f.hiddenPower->currentIndex() > 0) filter.hiddenPowerType = f.hiddenPower->currentIndex() - 1;
  parentA = ivsOf(f.parentA);
  parentB = ivsOf(f.parentB);
  return ok;
}

// Without withShinyOnly the shiny box is a null pointer; heldFilterOf copes with that, and a
// caller laying out the fields must too.
Egg4Window::HeldFilterFields Egg4Window::makeHeldFilterFields(QWidget* tab, const QString& prefix, bool withShinyOnly) {
  HeldFilterFields f;
  f.shiny = withShinyOnly ? new QCheckBox(tr("色違いのみ"), tab) : nullptr;
  if (f.shiny) f.shiny->setObjectName(prefix + "ShinyOnly");
  f.nature = natureChoice(tab, (prefix + "Nature").toLatin1().constData());
  f.gender = makeCombo(tab, (prefix + "Gender").toLatin1().constData(), genderItems());
  f.ability = makeCombo(tab, (prefix + "Ability").toLatin1().constData(),
                        {tr("指定なし"), QString::fromUtf8(abilityNames[0]), QString::fromUtf8(abilityNames[1])});
  return f;
}

// Starts from a default filter and sets only what was picked, so each box left at index 0 keeps
// the filter's default.
gen4::HeldEggFilter Egg4Window::heldFilterOf(const HeldFilterFields& f) {
  gen4::HeldEggFilter filter;
  filter.shinyOnly = f.shiny && f.shiny->isChecked();
  // Natures are a bit mask with one bit per nature: index 4 is nature 3, giving 1u << 3 = 8. Index
  // 0 must be kept out, as it would shift by -1.
  if (f.nature->currentIndex() > 0) filter.natures = 1u << (f.nature->currentIndex() - 1);
  // Index 1 picks 'M' and index 2 picks 'F', following the order of genderItems.
  if (f.gender->currentIndex() > 0) filter.gender = "MF"[f.gender->currentIndex() - 1];
  if (f.ability->currentIndex() > 0) filter.ability = f.ability->currentIndex() - 1;
  return filter;
}

Egg4Window::MinuteFields Egg4Window::makeMinuteFields(QWidget* tab, const QString& prefix) {
  MinuteFields f;
  f.date = makeDateEdit(tab, (prefix + "Date").toLatin1().constData());
  f.minute = makeTimeEdit(tab, (prefix + "Minute").toLatin1().constData(), false);
  f.minDelay = makeSpin(tab, (prefix + "MinDelay").toLatin1().constData(), 0, 65535, 600);
  f.maxDelay = makeSpin(tab, (prefix + "MaxDelay").toLatin1().constData(), 0, 65535, 1000);
  return f;
}

// Checks the delay range first and gives nothing when it is refused, so a returned minute has
// delays that passed readRange.
std::optional<gen4::EggMinute> Egg4Window::readMinute(const MinuteFields& f) {
  if (!readRange(f.minDelay, f.maxDelay)) return std::nullopt;
  const QTime minute = f.minute->time();
  // The seconds are forced to 0 whatever the time box holds: 12:34:56 becomes 12:34:00. The value
  // stands for the whole minute.
  return gen4::EggMinute{clockOf(f.date->date(), QTime(minute.hour(), minute.minute(), 0)), f.minDelay->value(), f.maxDelay->value()};
}

}  // namespace velmora
