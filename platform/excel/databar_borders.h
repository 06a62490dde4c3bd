// Private: the borders of data bars (Excel 2010's `border`, `borderColor`,
// `negativeBorderColor`), which the engine's bars have not. The VBA layer
// notes them per sheet in a document property "OrvDataBars:<sheet>" (per bar
// "<range>|<solid 1 or 0>|<border RGB>|<negative bars' border RGB>", ";"
// between), and every save writes them into the bar's extension element.
#pragma once

#include <QByteArray>
#include <QString>

namespace xl::detail
{

class OwnNotes;

inline constexpr const char* dataBarsPropertyPrefix = "OrvDataBars:";

// The saved sheet part with the borders noted for `sheet`; else unchanged.
QByteArray withNotedDataBarBorders(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml);

// The sheet part with the data bars' borders of the note's entries.
QByteArray withDataBarBorders(const QByteArray& sheetXml, const QString& note);

} // namespace xl::detail
