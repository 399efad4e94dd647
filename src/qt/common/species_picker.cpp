#include "qt/common/species_picker.h"

#include <QCompleter>
#include <QLineEdit>

#include "core/data/pokedex.h"
#include "qt/common/fields.h"

namespace velmora {

SpeciesPicker::SpeciesPicker(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(20);
  lineEdit()->setPlaceholderText(tr("名前か番号（英語名も可）"));
  for (int n = data::kFirstSpecies; n <= data::kLastSpecies; ++n) {
    const auto s = data::species(n);
    addItem(QStringLiteral("%1 %2 %3")
                .arg(n, 3, 10, QLatin1Char('0'))
                .arg(QString::fromUtf8(s->nameJa.data(), static_cast<qsizetype>(s->nameJa.size())),
                     QString::fromUtf8(s->nameEn.data(), static_cast<qsizetype>(s->nameEn.size()))),
            n);
  }
  completer()->setFilterMode(Qt::MatchContains);
  completer()->setCaseSensitivity(Qt::CaseInsensitive);
  completer()->setCompletionMode(QCompleter::PopupCompletion);
  setCurrentIndex(-1);
  connect(this, &QComboBox::activated, this, [this](int index) { setSpecies(itemData(index).toInt()); });
  connect(lineEdit(), &QLineEdit::editingFinished, this, [this] { take(currentText()); });
  passClicksPastPopup(completer(), [this] { take(currentText()); });
}

void SpeciesPicker::setSpecies(int number) {
  if (!data::species(number)) return;
  // A mark cleared here may be a window's (a parent that cannot breed):
  // the window hears of the choice again and marks it again.
  const bool changed = number != species_ || !fieldProblem(this).isEmpty();
  markField(this, {});
  species_ = number;
  setCurrentIndex(number - 1);
  if (changed) emit speciesChosen(number);
}

// A whole item, a name in either language or a number.
void SpeciesPicker::take(const QString& typed) {
  const QString text = typed.trimmed();
  const int item = findText(text);
  if (item >= 0) return setSpecies(itemData(item).toInt());
  if (const auto s = data::findSpecies(text.toStdString())) return setSpecies(s->number);
  // An emptied field picks no species.
  if (text.isEmpty() && species_ != 0) {
    markField(this, {});
    species_ = 0;
    setCurrentIndex(-1);
    emit speciesChosen(0);
    return;
  }
  // Nothing by that name: the field says so rather than keep the last species silently.
  if (!text.isEmpty()) markField(this, tr("「%1」というポケモンはいません（全国図鑑の番号 1〜493 か名前）").arg(text));
}

}  // namespace velmora
