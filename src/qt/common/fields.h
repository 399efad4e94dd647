// What the tool windows' fields share: a seed as typed and as shown, number
// and date fields, the marking of bad input, the readers that check a field
// and mark it, and the keeping of fields in the settings file.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "core/calendar.h"
#include "core/prng.h"

class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QGridLayout;
class QLineEdit;
class QSettings;
class QSpinBox;
class QTimeEdit;
class QWidget;

class QCompleter;

namespace velmora {

class RowFields;

// The settings file every window keeps its fields in.
QSettings settingsFile();
// UTF-8 text of the core (names of the data layer) as a QString.
QString fromUtf8(std::string_view text);
// A combo box of the items, named for the settings.
QComboBox* makeCombo(QWidget* parent, const char* name, const QStringList& items);
// A combo box whose items carry ids: the code reads currentData(), and the
// settings keep the id ("id:clock"), so a new or moved item changes nothing
// a player chose.
struct ComboItem {
  QString id, text;
};
QComboBox* makeCombo(QWidget* parent, const char* name, std::initializer_list<ComboItem> items);
// The chosen item's id.
QString comboId(const QComboBox* combo);
// The leads of the generation (3 or 4), their ids kept.
QComboBox* leadCombo(QWidget* parent, const char* name, int generation);
// 指定なし (id "any"), then the 25 natures (ids "0" to "24").
QComboBox* natureCombo(QWidget* parent, const char* name);
// The nature chosen, nothing for 指定なし.
std::optional<int> natureOf(const QComboBox* combo);
// Makes the combo box at least wide enough for each item's whole text (Qt
// measures the ink, which cuts a closing full-width bracket).
void fitComboToItems(QComboBox* combo);
// A row of fields, each after its label (none when empty), then stretch.
QHBoxLayout* fieldRow(QWidget* parent, std::initializer_list<std::pair<QString, QWidget*>> fields);

// Hexadecimal, 1 to 8 digits, with or without 0x; blanks around are ignored.
std::optional<u32> parseSeedText(QString text);
// "EB0614CD".
QString seedHex(u32 seed);
// A click outside a completer's open list closes the list and, once `commit`
// has taken the typed text, reaches the button it was meant for: Qt's
// completer would swallow it, leaving the old choice to run.
void passClicksPastPopup(QCompleter* completer, std::function<void()> commit);
// Makes the line edit at least wide enough for its whole placeholder.
void fitPlaceholder(QLineEdit* edit);
// A NumberSpin: typed numbers out of range are marked, never cut.
QSpinBox* makeSpin(QWidget* parent, const char* name, int min, int max, int value);
QDateEdit* makeDateEdit(QWidget* parent, const char* name);
// A time field showing hh:mm, or hh:mm:ss with seconds.
QTimeEdit* makeTimeEdit(QWidget* parent, const char* name, bool withSeconds);
// The date and time of a result row (its 日付 and 時刻).
ClockTime clockTimeOfRow(const RowFields& row);
// The time of a date text "YYYY-MM-DD" and a time text "hh:mm:ss", nothing when either is not one.
std::optional<ClockTime> clockTimeOfTexts(const QString& date, const QString& time);

// Marks a field as holding bad input (red frame, the reason as its tooltip),
// or clears the mark.
void markField(QWidget* field, const QString& problem);
// The mark's reason, empty when the field is not marked.
QString fieldProblem(const QWidget* field);
// What a player calls the field: the label beside it, with the tab it is on
// when the window has tabs ("「ポケモン」（固定シンボル）").
QString fieldName(const QWidget* field);
// The first marked field under the scopes (a scope may be a field itself),
// named with its reason, or empty: what keeps a run from starting.
QString blockedReason(std::initializer_list<const QWidget*> scopes);
// A spin box's value, or nothing with the field marked when its text is out
// of range (a number is never cut to fit).
std::optional<int> readNumber(QSpinBox* field);
// The field's seed, or nothing with the field marked.
std::optional<u32> readSeedField(QLineEdit* field);
// Whether the two fields make a range (minimum at most maximum); both marked if not.
bool readRange(QSpinBox* min, QSpinBox* max);

// A grid of two rows of six stat fields (HP … 素早 across), labelled on the
// left: the fields are named prefix0 … prefix5 and made with the ranges.
struct StatFieldRow {
  QString label;
  const char* prefix;
  int min, max, value;
};
QGridLayout* statFieldGrid(QWidget* parent, const StatFieldRow& first, QSpinBox* (&firstFields)[6],
                                 const StatFieldRow& second, QSpinBox* (&secondFields)[6]);

// A field with this property set to true is never kept (a value hit, typed after a try).
inline constexpr const char* kNotKept = "velmoraNotKept";

// The fields under root that have an object name (spin boxes, combo boxes,
// line edits, check boxes, radio buttons, tables of typed cells, and the
// species and place pickers by their number), kept under group/name. A combo box whose items carry
// ids keeps the id; an index kept by an older Velmora is still read.
void saveFields(QSettings& settings, const QString& group, const QWidget* root);
void restoreFields(QSettings& settings, const QString& group, QWidget* root);

}  // namespace velmora
