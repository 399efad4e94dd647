/*
 * Shows the roaming legendaries as a row of check boxes with a previous route each, and turns the
 * row into settings and back. The roamer's number k ties it together: it indexes both widget
 * arrays, the settings and the saved keys, and is cast to the enum for names and route checks. The
 * widgets hold the only state, so reading, saving and restoring go straight to them.
 */
#include "qt/gen4/timing/roamer_box.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>

#include "qt/common/fields.h"

namespace velmora {

// Only the Lati name depends on the game, and every game but SoulSilver gets ラティアス. A value
// outside the three cases gives an empty string.
QString roamerName(gen4::Roamer roamer, data::Game game) {
  switch (roamer) {
    case gen4::Roamer::Raikou: return QObject::tr("ライコウ");
    case gen4::Roamer::Entei: return QObject::tr("エンテイ");
    case gen4::Roamer::Lati: return game == data::Game::SoulSilver ? QObject::tr("ラティオス") : QObject::tr("ラティアス");
  }
  return {};
}

// A roamer without a route is left out altogether, so the text is empty when none roams.
QString roamerRoutesText(const gen4::RoamerRoutes& routes, data::Game game) {
  QStringList parts;
  for (int k = 0; k < gen4::kRoamerCount; ++k)
    if (const auto& route = routes.route[static_cast<std::size_t>(k)])
      parts << QStringLiteral("%1 %2").arg(roamerName(static_cast<gen4::Roamer>(k), game)).arg(*route);
  return parts.join(QStringLiteral("　"));
}

RoamerBox::RoamerBox(const QString& prefix, QWidget* parent) : QWidget(parent) {
  const char* names[] = {"Raikou", "Entei", "Lati"};
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  for (int k = 0; k < gen4::kRoamerCount; ++k) {
    roams_[k] = new QCheckBox(this);
    roams_[k]->setObjectName(prefix + names[k]);
    // The range starts at 0 because a spin box shows its special text at its minimum: 0 reads as
    // なし and stands for no previous route.
    previous_[k] = makeSpin(this, (prefix + names[k] + "Previous").toLatin1().constData(), 0, 46, 0);
    previous_[k]->setSpecialValueText(tr("なし"));
    previous_[k]->setToolTip(tr("前にいた道路（なければ「なし」）"));
    layout->addWidget(roams_[k]);
    layout->addWidget(new QLabel(tr("前の道路"), this));
    layout->addWidget(previous_[k]);
    layout->addSpacing(12);
  }
  layout->addStretch(1);
  setGame(data::Game::HeartGold);
}

void RoamerBox::setGame(data::Game game) {
  for (int k = 0; k < gen4::kRoamerCount; ++k) {
    roams_[k]->setText(roamerName(static_cast<gen4::Roamer>(k), game));
    previous_[k]->setAccessibleName(tr("%1の前の道路").arg(roamerName(static_cast<gen4::Roamer>(k), game)));  // whose, in a note
  }
}

// All or nothing: one bad route on a checked roamer makes the whole result empty. The loop still
// runs to its end, so every bad field is marked in one pass.
std::optional<gen4::RoamerSettings> RoamerBox::settings() {
  gen4::RoamerSettings out;
  bool ok = true;
  for (int k = 0; k < gen4::kRoamerCount; ++k) {
    const int route = previous_[k]->value();
    const bool valid = route == 0 || gen4::isRoamerRoute(static_cast<gen4::Roamer>(k), route);
    // An unchecked roamer's route is not judged, and its old mark is cleared. By the message, 40
    // under ライコウ is refused while checked and ignored once unchecked.
    markField(previous_[k], valid || !roams_[k]->isChecked()
                                ? QString()
                                : (k == 2 ? tr("1〜22、24、26、28番道路のどれかです") : tr("29〜39、42〜46番道路のどれかです")));
    if (roams_[k]->isChecked()) {
      ok = ok && valid;
      out[static_cast<std::size_t>(k)] = route;
    }
  }
  if (!ok) return std::nullopt;
  return out;
}

// A roamer without a value is unchecked and its route goes back to 0, so nothing of the former
// settings stays.
void RoamerBox::setSettings(const gen4::RoamerSettings& settings) {
  for (int k = 0; k < gen4::kRoamerCount; ++k) {
    const auto& route = settings[static_cast<std::size_t>(k)];
    roams_[k]->setChecked(route.has_value());
    previous_[k]->setValue(route.value_or(0));
    markField(previous_[k], {});
  }
}

void RoamerBox::save(QSettings& s, const QString& key) const {
  for (int k = 0; k < gen4::kRoamerCount; ++k) {
    s.setValue(QStringLiteral("%1/roams%2").arg(key).arg(k), roams_[k]->isChecked());
    s.setValue(QStringLiteral("%1/previous%2").arg(key).arg(k), previous_[k]->value());
  }
}

// Missing keys give an unchecked roamer with no previous route.
void RoamerBox::restore(QSettings& s, const QString& key) {
  for (int k = 0; k < gen4::kRoamerCount; ++k) {
    roams_[k]->setChecked(s.value(QStringLiteral("%1/roams%2").arg(key).arg(k), false).toBool());
    previous_[k]->setValue(s.value(QStringLiteral("%1/previous%2").arg(key).arg(k), 0).toInt());
  }
}

}  // namespace velmora
