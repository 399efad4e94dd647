// The width a column needs for the widest value it can hold, so that a
// seed, a PID, a date or a time is never cut: the views size columns to the
// rows they have seen (the first page), and a row shown in bold later, or a
// later row, may be wider.
#pragma once

#include <QFont>
#include <QVariant>
#include <QString>

namespace velmora {

// A header's size hint (Qt::SizeHintRole) for the column: wide enough for
// its title and for the widest value of its kind (eight hexadecimal digits,
// a date, a time), in bold; an invalid QVariant for other columns.
QVariant widestValueHint(const QString& title, bool hex, const QFont& font);

}  // namespace velmora
