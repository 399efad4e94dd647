/*
 * Builds a group box of search conditions and turns them into one EncounterFilter on demand. The
 * natures are check marks in a menu and travel as a mask, bit n for the nth entry; saving,
 * restoring, the button's text and the filter share that mask. The combo boxes hold 指定なし at index
 * 0, so a choice further down is read from its index less one. A bad IV range or slot text leaves
 * its field marked and yields no filter.
 */
#include "qt/common/filter_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>

#include "qt/common/fields.h"
#include "core/traits.h"

namespace velmora {
namespace {

// A menu of check marks that stays open while they are ticked (click, Space
// or Enter); other entries close it as usual.
class CheckMenu : public QMenu {
 public:
  using QMenu::QMenu;

 protected:
  // A release over an enabled check mark toggles it and skips QMenu's own handler, which would
  // close the menu.
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!toggleActive()) QMenu::mouseReleaseEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    const bool select = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!select || !toggleActive()) QMenu::keyPressEvent(event);
  }

 private:
  bool toggleActive() {
    QAction* a = activeAction();
    // The separator, a plain entry or a disabled one gives false, so the caller hands the event on
    // to QMenu.
    if (!a || !a->isCheckable() || !a->isEnabled()) return false;
    a->trigger();
    return true;
  }
};

}  // namespace

FilterPanel::FilterPanel(QWidget* parent) : QGroupBox(tr("条件"), parent) {
  setObjectName("natureMask");  // kept with the fields: the natures under this name, the rest by their own
  auto* grid = statFieldGrid(this, {tr("最小"), "min", 0, 31, 0}, min_, {tr("最大"), "max", 0, 31, 31}, max_);
  setLayout(grid);
  natures_ = new QToolButton(this);
  natures_->setObjectName("natures");
  natures_->setPopupMode(QToolButton::InstantPopup);
  natures_->setMinimumWidth(120);
  auto* menu = new CheckMenu(natures_);
  // The natures must stay the first 25 actions, in index order: natures() and setNatures() take
  // actions[n] as nature n, so other entries belong after this loop.
  for (int n = 0; n < 25; ++n) {
    QAction* a = menu->addAction(QString::fromUtf8(natureNames[static_cast<std::size_t>(n)]));
    a->setCheckable(true);
    connect(a, &QAction::toggled, this, [this] { showNatures(); });
  }
  menu->addSeparator();
  menu->addAction(tr("すべて外す"), this, [this] { setNatures(0); });
  natures_->setMenu(menu);
  shiny_ = new QCheckBox(tr("色違いのみ"), this);
  shiny_->setObjectName("shinyOnly");
  gender_ = new QComboBox(this);
  gender_->setObjectName("gender");
  // filter() reads the choice by its position, so reordering these items would change what it
  // means.
  gender_->addItems({tr("指定なし"), tr("♂"), tr("♀"), tr("性別なし")});
  ability_ = new QComboBox(this);
  ability_->setObjectName("ability");
  ability_->addItems({tr("指定なし"), QString::fromUtf8(abilityNames[0]), QString::fromUtf8(abilityNames[1])});
  hiddenPower_ = new QComboBox(this);
  hiddenPower_->setObjectName("hiddenPower");
  hiddenPower_->addItem(tr("指定なし"));
  for (const char* type : hiddenPowerTypeNames) hiddenPower_->addItem(QString::fromUtf8(type));
  slots_ = new QLineEdit(this);
  slots_->setObjectName("slots");
  slots_->setPlaceholderText(tr("例: 0,2"));
  slots_->setMaximumWidth(90);

  auto* others = new QHBoxLayout;
  others->addWidget(new QLabel(tr("性格"), this));
  others->addWidget(natures_);
  others->addWidget(shiny_);
  others->addWidget(new QLabel(tr("性別"), this));
  others->addWidget(gender_);
  others->addWidget(new QLabel(tr("特性"), this));
  others->addWidget(ability_);
  others->addWidget(new QLabel(tr("めざパ"), this));
  others->addWidget(hiddenPower_);
  slotsLabel_ = new QLabel(tr("スロット"), this);
  slotsLabel_->setBuddy(slots_);
  others->addWidget(slotsLabel_);
  others->addWidget(slots_);
  others->addStretch(1);
  grid->addLayout(others, 3, 0, 1, 8);
  grid->setColumnStretch(7, 1);
  showNatures();
}

// Object names are the keys the fields are kept under, so this has to run before they are restored
// or saved, and once: a second call would put the prefix on again.
void FilterPanel::keepApart(const QString& prefix) {
  for (QWidget* w : findChildren<QWidget*>())
    if (!w->objectName().isEmpty()) w->setObjectName(prefix + w->objectName());
  setObjectName(prefix + objectName());
  slots_->hide();
  slotsLabel_->hide();
  // filter() parses the slot text even while the field is hidden, so leftover text would still
  // narrow or block the search.
  slots_->clear();
}

// Natures 0 and 3 ticked give 1 | 8 = 9; none ticked gives 0.
std::uint32_t FilterPanel::natures() const {
  std::uint32_t mask = 0;
  const QList<QAction*> actions = natures_->menu()->actions();
  for (int n = 0; n < 25; ++n)
    if (actions[n]->isChecked()) mask |= 1u << n;
  return mask;
}

void FilterPanel::setNatures(std::uint32_t mask) {
  const QList<QAction*> actions = natures_->menu()->actions();
  for (int n = 0; n < 25; ++n) {
    // Without the blocker, each changed check mark would run showNatures(); now the button is
    // refreshed once, after the loop. Bits above 24 are ignored.
    const QSignalBlocker quiet(actions[n]);
    actions[n]->setChecked(mask >> n & 1u);
  }
  showNatures();
}

void FilterPanel::showNatures() {
  const std::uint32_t mask = natures();
  QStringList names;
  for (int n = 0; n < 25; ++n)
    if (mask >> n & 1u) names << QString::fromUtf8(natureNames[static_cast<std::size_t>(n)]);
  // Three ticked natures are still named on the button; four show as 4種類, and the tooltip carries
  // the full list.
  natures_->setText(names.isEmpty() ? tr("指定なし") : names.size() <= 3 ? names.join(QStringLiteral("・"))
                                                                            : tr("%1種類").arg(names.size()));
  natures_->setToolTip(names.join(QStringLiteral("・")));
}

void FilterPanel::save(QSettings& s, const QString& key) const { s.setValue(key, natures()); }
// A missing key reads as 0, which unticks all the natures.
void FilterPanel::restore(QSettings& s, const QString& key) { setNatures(s.value(key, 0).toUInt()); }

std::optional<EncounterFilter> FilterPanel::filter() {
  EncounterFilter f;
  bool ok = true;
  for (int k = 0; k < 6; ++k) {
    // readRange() stands to the left of && so that one bad pair does not keep the later pairs from
    // being checked and marked.
    ok = readRange(min_[k], max_[k]) && ok;
    f.ivs[static_cast<std::size_t>(k)] = {min_[k]->value(), max_[k]->value()};
  }
  // With nothing ticked the filter's natures keep their default, rather than a mask that admits no
  // nature.
  if (const std::uint32_t mask = natures(); mask != 0) f.natures = mask;
  f.shinyOnly = shiny_->isChecked();
  // Index 1 picks 'M', 2 picks 'F' and 3 picks '-'.
  if (gender_->currentIndex() > 0) f.gender = "MF-"[gender_->currentIndex() - 1];
  if (ability_->currentIndex() > 0) f.ability = ability_->currentIndex() - 1;
  if (hiddenPower_->currentIndex() > 0) f.hiddenPowerType = hiddenPower_->currentIndex() - 1;
  QString problem;
  // Empty parts are skipped: "0,,2" gives slots 0 and 2, and an empty field gives no slot choices.
  for (const QString& part : slots_->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool number = false;
    const int slot = part.trimmed().toInt(&number);
    if (!number || slot < 0 || slot > 11) problem = tr("スロットは0から11の番号をカンマで区切ってください");
    f.slotChoices.push_back(slot);
  }
  // An empty problem clears the mark left by an earlier try.
  markField(slots_, problem);
  if (!ok || !problem.isEmpty()) return std::nullopt;
  return f;
}

}  // namespace velmora
