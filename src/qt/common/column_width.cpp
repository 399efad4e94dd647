/*
 * Measures how wide a column must be for its title and its widest value, in bold, and returns that
 * as a size hint.
 */
#include "qt/common/column_width.h"

#include <QFontMetrics>
#include <QSize>
#include <algorithm>

namespace velmora {

QVariant widestValueHint(const QString& title, bool hex, const QFont& font) {
  const QString lower = title.toLower();
  QString widest;
  // The hex flag goes before the title, so the title of such a column plays no part in choosing
  // the kind.
  if (hex) widest = QStringLiteral("DDDDDDDD");  // D is among the widest hexadecimal digits in most fonts
  else if (title == QStringLiteral("日付") || lower == QStringLiteral("date")) widest = QStringLiteral("2000-00-00");
  else if (title == QStringLiteral("時刻") || lower == QStringLiteral("time")) widest = QStringLiteral("00:00:00");
  else return {};
  QFont bold = font;
  bold.setBold(true);
  const QFontMetrics fm(bold);
  int width = fm.horizontalAdvance(title);
  // No digit is the widest in every font, so eight of each are measured.
  for (const QChar c : QStringLiteral("0123456789ABCDEF"))
    if (hex) width = std::max(width, fm.horizontalAdvance(QString(8, c)));
  width = std::max(width, fm.horizontalAdvance(widest));
  return QSize(width + 2 * fm.averageCharWidth() + 12, fm.height() + 6);
}

}  // namespace velmora
