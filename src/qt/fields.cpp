/*
 * Builds the small Qt inputs that tool windows share, reads them back with checks, and keeps their
 * values in settings. The make functions take an object name, and saveFields and restoreFields use
 * that name as the settings key, so renaming a widget loses its stored value. The readers report a
 * bad value twice: on the field itself through markField, and to the caller as an empty optional
 * or false. saveFields and restoreFields walk the same widget tree and must treat each widget type
 * alike.
 */
#include "qt/fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTimeEdit>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <cstdio>

#include "dp/calendar.h"
#include "qt/place_picker.h"
#include "qt/species_picker.h"
#include "rng/traits.h"

namespace velmora {

QSettings settingsFile() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "Velmora", "Velmora"); }

// A string_view need not end in a null byte, so the length is passed along with the pointer.
QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QComboBox* makeCombo(QWidget* parent, const char* name, const QStringList& items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItems(items);
  return c;
}

// An empty label adds no QLabel. The row comes back without an owner, so the caller has to add it
// to a layout or set it on a widget.
QHBoxLayout* fieldRow(QWidget* parent, std::initializer_list<std::pair<QString, QWidget*>> fields) {
  auto* r = new QHBoxLayout;
  for (const auto& [label, field] : fields) {
    if (!label.isEmpty()) r->addWidget(new QLabel(label, parent));
    r->addWidget(field);
  }
  r->addStretch(1);
  return r;
}

std::optional<u32> parseSeedText(QString text) {
  text = text.trimmed();
  if (text.startsWith("0x", Qt::CaseInsensitive)) text = text.mid(2);
  bool ok = false;
  const qulonglong v = text.toULongLong(&ok, 16);
  // Eight digits are the most 32 bits can hold, so the cast below loses nothing. "0x5A0" passes as
  // 1440; nine digits are refused even with leading zeros.
  if (!ok || text.isEmpty() || text.size() > 8) return std::nullopt;
  return static_cast<u32>(v);
}

QString seedHex(u32 seed) { return QStringLiteral("%1").arg(seed, 8, 16, QLatin1Char('0')).toUpper(); }

QSpinBox* makeSpin(QWidget* parent, const char* name, int min, int max, int value) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(name);
  // The range goes first because a new QSpinBox stops at 99: a value of 1000 set before it would
  // be cut.
  s->setRange(min, max);
  s->setValue(value);
  return s;
}

QDateEdit* makeDateEdit(QWidget* parent, const char* name) {
  auto* d = new QDateEdit(parent);
  d->setObjectName(name);
  d->setDisplayFormat("yyyy-MM-dd");
  d->setDateRange(QDate(kFirstConsoleYear, 1, 1), QDate(kLastConsoleYear, 12, 31));
  d->setCalendarPopup(true);
  return d;
}

QTimeEdit* makeTimeEdit(QWidget* parent, const char* name, bool withSeconds) {
  auto* t = new QTimeEdit(parent);
  t->setObjectName(name);
  t->setDisplayFormat(withSeconds ? "HH:mm:ss" : "HH:mm");
  return t;
}

// Reads text like "2024-05-06" and "12:34:56" from the first two cells. A missing cell gives an
// empty string, sscanf then writes nothing, and the ClockTime defaults stay.
ClockTime clockTimeOfRow(const QStringList& row) {
  ClockTime t;
  std::sscanf(row.value(0).toLatin1().constData(), "%d-%d-%d", &t.year, &t.month, &t.day);
  std::sscanf(row.value(1).toLatin1().constData(), "%d:%d:%d", &t.hour, &t.minute, &t.second);
  return t;
}

// An empty problem clears the mark. Either way the field's previous style sheet and tooltip are
// replaced.
void markField(QWidget* field, const QString& problem) {
  field->setStyleSheet(problem.isEmpty() ? QString() : QStringLiteral("border: 2px solid #d03030;"));
  field->setToolTip(problem);
}

// Blank text counts as a problem here, so a caller that allows a blank field must test for it
// first, as eggSeed does.
std::optional<u32> readSeedField(QLineEdit* field) {
  const auto seed = parseSeedText(field->text());
  markField(field, seed ? QString() : QObject::tr("16進数で8桁までのシードを入力してください"));
  return seed;
}

// Equal ends are a valid range of one value.
bool readRange(QSpinBox* min, QSpinBox* max) {
  const QString problem = min->value() > max->value() ? QObject::tr("最小が最大を超えています") : QString();
  markField(min, problem);
  markField(max, problem);
  return problem.isEmpty();
}

QGridLayout* statFieldGrid(QWidget* parent, const StatFieldRow& first, QSpinBox* (&firstFields)[6],
                           const StatFieldRow& second, QSpinBox* (&secondFields)[6]) {
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(first.label, parent), 1, 0);
  grid->addWidget(new QLabel(second.label, parent), 2, 0);
  for (int k = 0; k < 6; ++k) {
    grid->addWidget(new QLabel(QString::fromUtf8(kDisplayLabels[static_cast<std::size_t>(k)]), parent), 0, k + 1,
                    Qt::AlignHCenter);
    // Names are the prefix and a display position, such as eggParentA0 to eggParentA5. The arrays
    // are in display order too, so a reader has to map them to IV slots.
    firstFields[k] = makeSpin(parent, (first.prefix + std::to_string(k)).c_str(), first.min, first.max, first.value);
    secondFields[k] = makeSpin(parent, (second.prefix + std::to_string(k)).c_str(), second.min, second.max, second.value);
    grid->addWidget(firstFields[k], 1, k + 1);
    grid->addWidget(secondFields[k], 2, k + 1);
  }
  return grid;
}

void saveFields(QSettings& s, const QString& group, const QWidget* root) {
  for (const QWidget* w : root->findChildren<QWidget*>()) {
    const QString key = group + '/' + w->objectName();
    // Qt names its own inner widgets with "qt_", such as the line edit inside a spin box; storing
    // those would duplicate their owner's value.
    if (w->objectName().isEmpty() || w->objectName().startsWith("qt_") || w->property(kNotKept).toBool()) continue;
    // The pickers are tested before QComboBox, so a picker that is also a combo stores its species
    // or place number instead of a list index.
    if (const auto* p = qobject_cast<const SpeciesPicker*>(w)) s.setValue(key, p->species());
    else if (const auto* pl = qobject_cast<const PlacePicker*>(w)) s.setValue(key, pl->place());
    else if (const auto* c = qobject_cast<const QComboBox*>(w)) s.setValue(key, c->currentIndex());
    else if (const auto* sp = qobject_cast<const QSpinBox*>(w)) s.setValue(key, sp->value());
    else if (const auto* d = qobject_cast<const QDoubleSpinBox*>(w)) s.setValue(key, d->value());
    else if (const auto* sl = qobject_cast<const QSlider*>(w)) s.setValue(key, sl->value());
    else if (const auto* e = qobject_cast<const QLineEdit*>(w)) s.setValue(key, e->text());
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable()) s.setValue(key, b->isChecked());
  }
}

void restoreFields(QSettings& s, const QString& group, QWidget* root) {
  for (QWidget* w : root->findChildren<QWidget*>()) {
    const QString key = group + '/' + w->objectName();
    if (w->objectName().isEmpty() || w->property(kNotKept).toBool() || !s.contains(key)) continue;
    const QVariant v = s.value(key);
    // The setters emit their change signals, so connected handlers run during a restore. A combo
    // index is cut to the last item: a stored 5 in a list of 3 selects index 2.
    if (auto* p = qobject_cast<SpeciesPicker*>(w)) p->setSpecies(v.toInt());
    else if (auto* pl = qobject_cast<PlacePicker*>(w)) pl->setPlace(v.toInt());
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentIndex(std::min(v.toInt(), c->count() - 1));
    else if (auto* sp = qobject_cast<QSpinBox*>(w)) sp->setValue(v.toInt());
    else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) d->setValue(v.toDouble());
    else if (auto* sl = qobject_cast<QSlider*>(w)) sl->setValue(v.toInt());
    else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(v.toString());
    else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) b->setChecked(v.toBool());
  }
}

}  // namespace velmora
