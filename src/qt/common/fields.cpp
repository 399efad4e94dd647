/*
 * Makes the input fields of the window, reads and marks them, and keeps their contents between
 * runs. The makers give each field an object name, which saveFields and restoreFields later use as
 * its settings key. The reading functions hand a problem to markField, which stores it on the
 * widget itself; blockedReason then searches the widgets for a stored problem and puts the field's
 * name before it. A field that is to be kept therefore needs a name that is unique within its
 * group.
 */
#include "qt/common/fields.h"

#include "qt/common/date_time_fields.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QAbstractButton>
#include <QCompleter>
#include <QMouseEvent>
#include <QTimer>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QColor>
#include <QPalette>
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
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QStackedWidget>
#include <algorithm>
#include <cstdio>

#include "core/calendar.h"
#include "qt/common/filter_panel.h"
#include "qt/common/number_spin.h"
#include "qt/common/result_table.h"
#include "qt/common/place_picker.h"
#include "qt/common/species_picker.h"
#include "core/lead.h"
#include "core/traits.h"

namespace velmora {
namespace {

// Two characters that look alike, the fullwidth tilde and the wave dash, are both in use between a
// minimum and a maximum.
bool isTilde(const QString& text) { return text == QStringLiteral("～") || text == QStringLiteral("〜"); }

}  // namespace

// QSettings cannot be copied; returning the fresh object works because it is built in the caller's
// place. The INI format gives a file on every platform, also where the native format would be the
// registry.
QSettings settingsFile() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "Velmora", "Velmora"); }

// A string_view need not end in a zero byte, so its length is passed along.
QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QComboBox* makeCombo(QWidget* parent, const char* name, const QStringList& items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItems(items);
  return c;
}

// The id goes into the item's user data. saveFields keeps that id rather than the position, so
// items can be reordered without changing a kept choice.
QComboBox* makeCombo(QWidget* parent, const char* name, std::initializer_list<ComboItem> items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  for (const ComboItem& item : items) c->addItem(item.text, item.id);
  return c;
}

QString comboId(const QComboBox* combo) { return combo->currentData().toString(); }

// Sets the minimum width from the longest item, not the chosen one, so the width does not depend
// on the choice. The combo's own style adds the frame and the arrow, and with them the border and
// padding of a style sheet set on it, which is why markField calls this after each change of mark.
void fitComboToItems(QComboBox* combo) {
  int widest = 0;
  for (int i = 0; i < combo->count(); ++i) widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
  QStyleOptionComboBox opt;
  opt.initFrom(combo);
  opt.editable = combo->isEditable();
  const QSize contents(widest + 4, combo->fontMetrics().height());
  combo->setMinimumWidth(combo->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contents, combo).width());
}

QComboBox* leadCombo(QWidget* parent, const char* name, int generation) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  for (const LeadKind kind : leadsOf(generation)) c->addItem(fromUtf8(leadNameJa(kind)), fromUtf8(leadId(kind)));
  return c;
}

QComboBox* natureCombo(QWidget* parent, const char* name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItem(QObject::tr("指定なし"), QStringLiteral("any"));
  for (std::size_t k = 0; k < natureNames.size(); ++k) c->addItem(fromUtf8(natureNames[k]), QString::number(k));
  return c;
}

// The ids are the nature numbers as text, so "3" gives 3, while "any" is no number and gives none,
// as does a combo without a choice.
std::optional<int> natureOf(const QComboBox* combo) {
  bool ok = false;
  const int nature = comboId(combo).toInt(&ok);
  return ok ? std::optional<int>(nature) : std::nullopt;
}

QHBoxLayout* fieldRow(QWidget* parent, std::initializer_list<std::pair<QString, QWidget*>> fields) {
  auto* r = new QHBoxLayout;
  for (const auto& [label, field] : fields) {
    if (!label.isEmpty()) {
      auto* l = new QLabel(label, parent);
      l->setBuddy(field);  // names the field when it blocks a run
      r->addWidget(l);
    }
    // "消費数 [min] ～ [max]": the maximum is named after the minimum.
    if (isTilde(label) && r->count() >= 3)
      if (const auto* minimum = qobject_cast<QLabel*>(r->itemAt(r->count() - 3)->widget()))
        field->setAccessibleName(minimum->text() + QStringLiteral("（最大）"));
    r->addWidget(field);
  }
  r->addStretch(1);
  return r;
}

// Blanks around the text and one 0x prefix are dropped, so " 0x25A " gives 0x25A. A text without
// digits, one with other characters or one of nine digits gives none.
std::optional<u32> parseSeedText(QString text) {
  text = text.trimmed();
  if (text.startsWith("0x", Qt::CaseInsensitive)) text = text.mid(2);
  bool ok = false;
  const qulonglong v = text.toULongLong(&ok, 16);
  // The length is tested after the prefix is gone: 0xFFFFFFFF has ten characters but eight digits
  // and passes. Parsing in 64 bits lets a ninth digit be seen here instead of being cut off.
  if (!ok || text.isEmpty() || text.size() > 8) return std::nullopt;
  return static_cast<u32>(v);
}

// Zeros fill the text up to eight digits: 0x25A becomes 0000025A.
QString seedHex(u32 seed) { return QStringLiteral("%1").arg(seed, 8, 16, QLatin1Char('0')).toUpper(); }

namespace {

// Makes one click enough to leave a completer's popup and press a button. An open popup also
// receives the presses made outside it, which would otherwise only close it. The filter closes the
// popup, runs the commit function and then clicks the button under the pointer. It is a child of
// the completer and is deleted with it.
class PopupClickFilter : public QObject {
 public:
  PopupClickFilter(QCompleter* completer, std::function<void()> commit)
      : QObject(completer), completer_(completer), popup_(completer->popup()), commit_(std::move(commit)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != popup_ || event->type() != QEvent::MouseButtonPress) return false;
    // The press is compared in global coordinates because it may lie anywhere on the screen; a
    // press inside the popup goes on to the popup as usual.
    const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    if (popup_->rect().contains(popup_->mapFromGlobal(at))) return false;
    popup_->hide();
    // The commit comes before the button is looked up, so whether the button is enabled is judged
    // by the state the commit leaves.
    commit_();
    QWidget* target = QApplication::widgetAt(at);
    // The window under the click, where the platform does not tell (offscreen): the completer's own.
    if (!target)
      if (QWidget* owner = completer_->widget() ? completer_->widget()->window() : nullptr)
        target = owner->childAt(owner->mapFromGlobal(at));
    while (target && !qobject_cast<QAbstractButton*>(target)) target = target->parentWidget();
    // The click waits until this mouse event is finished. The button is the timer's context, so
    // nothing is called if it is deleted before then.
    if (auto* button = qobject_cast<QAbstractButton*>(target); button && button->isEnabled())
      QTimer::singleShot(0, button, [button] { button->click(); });
    // The press ends here, so the popup does not handle it a second time.
    return true;
  }

 private:
  QCompleter* completer_;
  QWidget* popup_;
  std::function<void()> commit_;
};

}  // namespace

// The popup is fetched once, here, so a completer that is to have a popup of its own must get it
// before this call.
void passClicksPastPopup(QCompleter* completer, std::function<void()> commit) {
  completer->popup()->installEventFilter(new PopupClickFilter(completer, std::move(commit)));
}

// The width is only ever raised: an edit that already has a larger minimum keeps it.
void fitPlaceholder(QLineEdit* edit) {
  const int text = edit->fontMetrics().horizontalAdvance(edit->placeholderText());
  edit->setMinimumWidth(std::max(edit->minimumWidth(), text + 2 * edit->fontMetrics().averageCharWidth() + 8));
}

QSpinBox* makeSpin(QWidget* parent, const char* name, int min, int max, int value) {
  auto* s = new NumberSpin(parent);
  s->setObjectName(name);
  // The range comes before the value, as a spin box cuts a value to the range it has at that
  // moment: with Qt's default of 0 to 99, a start value of 200 would become 99.
  s->setRange(min, max);
  s->setValue(value);
  return s;
}

QDateEdit* makeDateEdit(QWidget* parent, const char* name) {
  auto* d = new DateField(parent);
  d->setObjectName(name);
  d->setAccessibleName(QObject::tr("日付"));  // its name where no label stands beside it
  d->setDisplayFormat("yyyy-MM-dd");
  // The range must be set before the date, because the next line clamps today to it.
  d->setDateRange(QDate(kFirstConsoleYear, 1, 1), QDate(kLastConsoleYear, 12, 31));
  d->setDate(std::clamp(QDate::currentDate(), d->minimumDate(), d->maximumDate()));  // today until one is kept
  d->setCalendarPopup(true);
  return d;
}

QTimeEdit* makeTimeEdit(QWidget* parent, const char* name, bool withSeconds) {
  auto* t = new TimeField(withSeconds, parent);
  // The same flag chooses the parsing and the display format; if they differed, the field would
  // refuse its own text.
  t->setObjectName(name);
  t->setAccessibleName(QObject::tr("時刻"));
  t->setDisplayFormat(withSeconds ? "HH:mm:ss" : "HH:mm");
  return t;
}

// Both texts must give three numbers: 2010-04-01 with 09:30:15 is read, while a time of 09:30
// gives two and the result is none.
std::optional<ClockTime> clockTimeOfTexts(const QString& date, const QString& time) {
  ClockTime t;
  if (std::sscanf(date.toLatin1().constData(), "%d-%d-%d", &t.year, &t.month, &t.day) != 3 ||
      std::sscanf(time.toLatin1().constData(), "%d:%d:%d", &t.hour, &t.minute, &t.second) != 3)
    return std::nullopt;
  return t;
}

ClockTime clockTimeOfRow(const RowFields& row) {
  return clockTimeOfTexts(row[ColumnId::Date], row[ColumnId::Time]).value_or(ClockTime{});
}

namespace {
constexpr const char* kProblem = "velmoraProblem";
}  // namespace

// An empty problem takes the mark off again. The reason goes into the tooltip for the user and
// into a property, from which fieldProblem and so blockedReason read it.
void markField(QWidget* field, const QString& problem) {
  // A spin box given a style sheet loses its arrows: it is marked by its
  // colours instead. A styled combo box draws its arrow inside the border:
  // its padding keeps the text clear of it, so a marked combo shows its whole text.
  if (qobject_cast<QAbstractSpinBox*>(field)) {
    // The colours start from the parent's palette each time, so taking the mark off needs no
    // memory of the earlier ones.
    QPalette p = field->parentWidget() ? field->parentWidget()->palette() : QPalette();
    if (!problem.isEmpty()) {
      p.setColor(QPalette::Base, QColor(0xff, 0xdc, 0xdc));
      p.setColor(QPalette::Text, QColor(0xa0, 0x10, 0x10));
    }
    field->setPalette(p);
  } else {
    const QString style = qobject_cast<QComboBox*>(field)
                              ? QStringLiteral("QComboBox { border: 2px solid #d03030; padding: 1px 20px 1px 3px; }")
                              : QStringLiteral("border: 2px solid #d03030;");
    field->setStyleSheet(problem.isEmpty() ? QString() : style);
  }
  if (auto* combo = qobject_cast<QComboBox*>(field); combo && !combo->isEditable()) fitComboToItems(combo);
  field->setToolTip(problem);
  field->setProperty(kProblem, problem);
}

// A field that was never marked has no such property, which reads as an empty text.
QString fieldProblem(const QWidget* field) { return field->property(kProblem).toString(); }

namespace {

// The layout that holds the widget, searched from `layout` down.
QLayout* layoutHolding(QLayout* layout, const QWidget* w) {
  if (!layout) return nullptr;
  // indexOf sees just the direct items of a layout, so nested ones are searched by recursion; an
  // item that is no layout passes null and ends at the first test.
  if (layout->indexOf(const_cast<QWidget*>(w)) >= 0) return layout;
  for (int i = 0; i < layout->count(); ++i)
    if (QLayout* found = layoutHolding(layout->itemAt(i)->layout(), w)) return found;
  return nullptr;
}

// The text of the label just before the widget in its row: "消費数" for the
// minimum, and for the maximum after "～" the minimum's label with （最大）.
QString labelBefore(const QWidget* w) {
  QLayout* row = w->parentWidget() ? layoutHolding(w->parentWidget()->layout(), w) : nullptr;
  if (!row) return {};
  const auto labelAt = [row](int i) -> QString {
    const QWidget* before = i >= 0 ? row->itemAt(i)->widget() : nullptr;
    const auto* l = qobject_cast<const QLabel*>(before);
    return l ? l->text() : QString();
  };
  // In a row of label, minimum, tilde and maximum, the maximum is item 3: item 2 is the tilde, so
  // the name comes from item 0. Positions before the row's start give an empty text.
  const int at = row->indexOf(const_cast<QWidget*>(w));
  const QString text = labelAt(at - 1);
  if (!isTilde(text)) return text;
  const QString minimum = labelAt(at - 3);
  return minimum.isEmpty() ? QString() : minimum + QStringLiteral("（最大）");
}

}  // namespace

// Tries the buddy label, the accessible name, the label before the field and the placeholder, in
// that order, and takes the first that is not empty. The result looks like 「消費数」（tab）, with either
// part left out when there is none.
QString fieldName(const QWidget* field) {
  QString name;
  const QWidget* window = field->window();
  for (const QLabel* l : window->findChildren<QLabel*>())
    if (l->buddy() == field && !isTilde(l->text())) name = l->text().remove(QLatin1Char('&'));
  if (name.isEmpty()) name = field->accessibleName();
  if (name.isEmpty()) name = labelBefore(field);
  if (name.isEmpty())
    if (const auto* e = qobject_cast<const QLineEdit*>(field)) name = e->placeholderText();
  if (name.isEmpty())
    if (const auto* c = qobject_cast<const QComboBox*>(field); c && c->lineEdit()) name = c->lineEdit()->placeholderText();
  QString quoted = name.isEmpty() ? QString() : QStringLiteral("「%1」").arg(name);
  // The tab the field is on, the innermost first.
  for (const QWidget* w = field; w && w != window; w = w->parentWidget()) {
    // QTabWidget keeps its pages in a stacked widget, so a page has the stack as parent and the
    // tab widget as grandparent.
    const auto* stack = qobject_cast<const QStackedWidget*>(w->parentWidget());
    const auto* tabs = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
    if (!tabs) continue;
    const int index = tabs->indexOf(const_cast<QWidget*>(w));
    if (index >= 0) {
      quoted += QStringLiteral("（%1）").arg(tabs->tabText(index));
      break;
    }
  }
  return quoted;
}

// Gives the first problem found, taking the scopes in the order passed and skipping null ones.
// Visibility is not asked, so a marked field on a hidden tab counts too.
QString blockedReason(std::initializer_list<const QWidget*> scopes) {
  for (const QWidget* scope : scopes) {
    if (!scope) continue;
    // findChildren leaves out the widget it is called on, so the scope is put in first; a single
    // field can then be a scope.
    QList<const QWidget*> fields{scope};
    for (const QWidget* w : scope->findChildren<QWidget*>()) fields << w;
    for (const QWidget* w : fields)
      if (const QString problem = fieldProblem(w); !problem.isEmpty()) {
        const QString name = fieldName(w);
        return name.isEmpty() ? problem : name + QStringLiteral(": ") + problem;
      }
  }
  return {};
}

std::optional<int> readNumber(QSpinBox* field) {
  if (const auto* n = qobject_cast<NumberSpin*>(field)) {
    const QString problem = n->problem();
    if (!problem.isEmpty()) {
      markField(field, problem);
      return std::nullopt;
    }
  }
  return field->value();
}

// The field is marked or cleared on each reading, so a corrected seed loses its mark here.
std::optional<u32> readSeedField(QLineEdit* field) {
  const auto seed = parseSeedText(field->text());
  markField(field, seed ? QString() : QObject::tr("16進数で8桁までのシードを入力してください"));
  return seed;
}

bool readRange(QSpinBox* min, QSpinBox* max) {
  // Both fields are read before either result is tested, so two bad fields are both marked in one
  // go.
  const bool lo = readNumber(min).has_value(), hi = readNumber(max).has_value();
  if (!lo || !hi) return false;
  // Equal ends are a valid range: 5 to 5 passes, while 6 to 5 marks both fields. With a good range
  // the two calls below clear both marks.
  const QString problem = min->value() > max->value() ? QObject::tr("最小が最大を超えています") : QString();
  markField(min, problem);
  markField(max, problem);
  return problem.isEmpty();
}

// Row 0 holds the stat labels and column 0 the two row labels, so the field of stat k stands in
// column k + 1. The caller's arrays receive the fields in display order.
QGridLayout* statFieldGrid(QWidget* parent, const StatFieldRow& first, QSpinBox* (&firstFields)[6],
                           const StatFieldRow& second, QSpinBox* (&secondFields)[6]) {
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(first.label, parent), 1, 0);
  grid->addWidget(new QLabel(second.label, parent), 2, 0);
  for (int k = 0; k < 6; ++k) {
    grid->addWidget(new QLabel(QString::fromUtf8(kDisplayLabels[static_cast<std::size_t>(k)]), parent), 0, k + 1,
                    Qt::AlignHCenter);
    const QString stat = QString::fromUtf8(kDisplayLabels[static_cast<std::size_t>(k)]);
    // The object name is the prefix with the stat's number, 0 to 5, so the two rows need different
    // prefixes to be kept apart in the settings.
    firstFields[k] = makeSpin(parent, (first.prefix + std::to_string(k)).c_str(), first.min, first.max, first.value);
    secondFields[k] = makeSpin(parent, (second.prefix + std::to_string(k)).c_str(), second.min, second.max, second.value);
    // The labels of the grid are no buddies of the fields, so the accessible name is what
    // fieldName finds.
    firstFields[k]->setAccessibleName(first.label + QLatin1Char(' ') + stat);
    secondFields[k]->setAccessibleName(second.label + QLatin1Char(' ') + stat);
    grid->addWidget(firstFields[k], 1, k + 1);
    grid->addWidget(secondFields[k], 2, k + 1);
  }
  return grid;
}

namespace {

// A table of typed cells kept as one line a row, its cells apart by a blank.
QStringList tableLines(const QTableWidget* table) {
  QStringList lines;
  for (int row = 0; row < table->rowCount(); ++row) {
    QStringList cells;
    // A cell without an item is kept as an empty text, so the cells after it stay in their
    // columns: 12, nothing and 5 become "12  5" with two blanks. The cells themselves must hold no
    // blank, or they would be split on restoring.
    for (int c = 0; c < table->columnCount(); ++c) cells << (table->item(row, c) ? table->item(row, c)->text() : QString());
    lines << cells.join(QLatin1Char(' '));
  }
  return lines;
}

void restoreTableLines(QTableWidget* table, const QStringList& lines) {
  // At least one row remains, so there is a row to type into even when nothing was kept.
  table->setRowCount(std::max<int>(1, static_cast<int>(lines.size())));
  for (int row = 0; row < lines.size(); ++row) {
    const QStringList cells = lines[row].split(QLatin1Char(' '));
    for (int c = 0; c < table->columnCount() && c < cells.size(); ++c) table->setItem(row, c, new QTableWidgetItem(cells[c]));
  }
}

}  // namespace

// Writes each named field below the root under group/name, in the form that suits its kind. A kind
// added here needs its counterpart in restoreFields.
void saveFields(QSettings& s, const QString& group, const QWidget* root) {
  for (const QWidget* w : root->findChildren<QWidget*>()) {
    const QString key = group + '/' + w->objectName();
    // Names that begin with qt_ belong to the inner parts of Qt's widgets, such as the line edit
    // inside a spin box, whose value is kept through the outer widget.
    if (w->objectName().isEmpty() || w->objectName().startsWith("qt_") || w->property(kNotKept).toBool()) continue;
    // The first cast that fits decides, so a class must be tested before any class it derives
    // from.
    if (const auto* f = qobject_cast<const FilterPanel*>(w)) f->save(s, key);
    else if (const auto* p = qobject_cast<const SpeciesPicker*>(w)) s.setValue(key, p->species());
    else if (const auto* pl = qobject_cast<const PlacePicker*>(w)) s.setValue(key, pl->place());
    else if (const auto* c = qobject_cast<const QComboBox*>(w))
      s.setValue(key, c->currentData().isValid() ? QVariant(QStringLiteral("id:") + c->currentData().toString())
                                                 : QVariant(c->currentIndex()));
    else if (const auto* sp = qobject_cast<const QSpinBox*>(w)) s.setValue(key, sp->value());
    else if (const auto* d = qobject_cast<const QDoubleSpinBox*>(w)) s.setValue(key, d->value());
    else if (const auto* dt = qobject_cast<const QDateTimeEdit*>(w)) s.setValue(key, dt->dateTime().toString(Qt::ISODate));
    else if (const auto* sl = qobject_cast<const QSlider*>(w)) s.setValue(key, sl->value());
    else if (const auto* e = qobject_cast<const QLineEdit*>(w)) s.setValue(key, e->text());
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable()) s.setValue(key, b->isChecked());
    else if (const auto* t = qobject_cast<const QTableWidget*>(w)) s.setValue(key, tableLines(t));
  }
}

namespace {

// "id:…" chooses the item of that id (none when no item has it); a plain
// number is the index an older Velmora kept.
void restoreCombo(QComboBox* c, const QVariant& kept) {
  const QString text = kept.toString();
  if (text.startsWith(QStringLiteral("id:"))) {
    // The 3 is the length of "id:". Without a match the combo keeps the choice it has.
    for (int i = 0; i < c->count(); ++i)
      if (c->itemData(i).isValid() && c->itemData(i).toString() == text.mid(3)) return c->setCurrentIndex(i);
    return;
  }
  bool number = false;
  const int index = text.toInt(&number);
  if (number && index >= 0 && index < c->count()) c->setCurrentIndex(index);
}

}  // namespace

// Goes through the kinds in the same order as saveFields, so each value reaches the kind of field
// that wrote it. The setters send their usual signals, so whatever is connected to a field reacts
// as to a change.
void restoreFields(QSettings& s, const QString& group, QWidget* root) {
  for (QWidget* w : root->findChildren<QWidget*>()) {
    const QString key = group + '/' + w->objectName();
    // A field without a kept value is left at its start value.
    if (w->objectName().isEmpty() || w->property(kNotKept).toBool() || !s.contains(key)) continue;
    const QVariant v = s.value(key);
    if (auto* f = qobject_cast<FilterPanel*>(w)) f->restore(s, key);
    else if (auto* p = qobject_cast<SpeciesPicker*>(w)) p->setSpecies(v.toInt());
    else if (auto* pl = qobject_cast<PlacePicker*>(w)) pl->setPlace(v.toInt());
    else if (auto* c = qobject_cast<QComboBox*>(w)) restoreCombo(c, v);
    else if (auto* sp = qobject_cast<QSpinBox*>(w)) sp->setValue(v.toInt());
    else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) d->setValue(v.toDouble());
    else if (auto* dt = qobject_cast<QDateTimeEdit*>(w)) {
      // This branch serves date and time fields alike, as both derive from QDateTimeEdit; a text
      // that is no ISO date and time leaves the field as it is.
      const QDateTime kept = QDateTime::fromString(v.toString(), Qt::ISODate);
      if (kept.isValid()) dt->setDateTime(kept);
    } else if (auto* sl = qobject_cast<QSlider*>(w)) sl->setValue(v.toInt());
    else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(v.toString());
    else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) b->setChecked(v.toBool());
    else if (auto* t = qobject_cast<QTableWidget*>(w)) restoreTableLines(t, v.toStringList());
  }
}

}  // namespace velmora
