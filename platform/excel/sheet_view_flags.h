// Private: a sheet's gridlines, row and column headings, zero values and
// formulas (instead of their values), shown or hidden. Excel keeps them per sheet. The engine's window hides
// the grid of its view only and saves each sheet's as it was; its headings and zeros are settings of the
// whole document, as are its formulas shown: one sheet's hidden headings or zeros were saved hidden on every
// sheet, a sheet's formulas shown were lost. The VBA layer notes the active sheet's flags in document
// properties, a load notes the file's hidden headings and zeros and shown
// formulas, and every save writes the noted flags into the sheets' views
// (`showGridLines`, `showRowColHeaders`, `showZeros`, `showFormulas`).
#pragma once

#include <QByteArray>
#include <QString>

namespace xl::detail
{

class OwnNotes;
struct BookState;

inline constexpr const char* gridlinesPropertyPrefix = "OrvGridlines:";
inline constexpr const char* headingsPropertyPrefix = "OrvHeadings:";
inline constexpr const char* zerosPropertyPrefix = "OrvZeros:";
inline constexpr const char* formulasPropertyPrefix = "OrvFormulas:";

// Notes the sheet's hidden headings and zeros and shown formulas from its part
// in a loaded file.
void keepDocumentViewFlags(const BookState& book, const QString& sheet, const QByteArray& sheetXml);

// The saved sheet part with the flags noted for `sheet`; once any sheet's
// headings (zeros, formulas) are noted, the others' are as Excel's by default.
QByteArray withNotedViewFlags(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml);

// The sheet part's first view with the attribute (`showGridLines`,
// `showRowColHeaders`) as given.
QByteArray withViewFlag(const QByteArray& sheetXml, const char* attribute, bool shown);

} // namespace xl::detail
