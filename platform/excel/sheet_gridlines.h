// Private: a sheet's gridlines hidden or shown by a macro. The engine's window
// hides the grid of its view only and saves each sheet's as it was; the VBA
// layer notes the active sheet's in a document property, and every save
// writes it into the sheet's view (`showGridLines`).
#pragma once

#include <QByteArray>
#include <QString>

namespace xl::detail
{

class OwnNotes;

inline constexpr const char* gridlinesPropertyPrefix = "OrvGridlines:";

// The saved sheet part with the gridlines noted for `sheet`; else unchanged.
QByteArray withNotedGridlines(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml);

// The sheet part's first view with `showGridLines` as given.
QByteArray withGridlines(const QByteArray& sheetXml, bool shown);

} // namespace xl::detail
