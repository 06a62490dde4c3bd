// Private: the borders of data bars (Excel 2010's `border`, `borderColor`,
// `negativeBorderColor`), which the engine's bars have not. The VBA layer
// notes them per sheet in a document property "OrvDataBars:<sheet>" (per bar
// "<range>|<solid 1 or 0>|<border RGB>|<negative bars' border RGB>", ";"
// between), and every save writes them into the bar's extension element.
// Likewise the bars that start at their range's lowest value, which the
// engine holds and saves as its automatic end (`autoMin`, from zero):
// "OrvDataBarsFromLowest:<sheet>" lists their ranges, and the save writes `min`.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace xl::detail
{

class OwnNotes;

inline constexpr const char* dataBarsPropertyPrefix = "OrvDataBars:";
inline constexpr const char* dataBarsFromLowestPropertyPrefix = "OrvDataBarsFromLowest:";

// The saved sheet part with the borders noted for `sheet`; else unchanged.
QByteArray withNotedDataBarBorders(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml);

// The sheet part with the data bars' borders of the note's entries.
QByteArray withDataBarBorders(const QByteArray& sheetXml, const QString& note);

// The saved sheet part with the first end of the bars noted for `sheet` as
// the lowest value; else unchanged.
QByteArray withNotedLowestDataBarEnds(const OwnNotes& notes, const QString& sheet,
                                      const QByteArray& sheetXml);

// The sheet part with the first extension end of the data bars over `ranges`
// ("B2:B13", as the part's `sqref`) as the lowest value.
QByteArray withLowestDataBarEnds(const QByteArray& sheetXml, const QStringList& ranges);

} // namespace xl::detail
