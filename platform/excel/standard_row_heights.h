// Private: the heights of a sheet's rows sized to their text, as the file gave
// them. The engine's load cuts them down to whole pixels: the standard height
// of the workbooks of Chinese Excel, 13.8 points in DengXian, came back 13.5,
// and a row Excel had sized to larger text at 15.6 came back 15. Its save
// wrote the cut heights (on the sheet and on every row of the standard), so a
// workbook opened and saved with no change came back in Excel with every row
// lower. A load notes a sheet's standard height and its rows' heights that
// the engine cuts, in a document property "OrvRowHeight:<sheet>", and every
// save writes each back where the row still stands at its cut height and
// sizes to its text; a sheet a macro added takes the standard its rows were
// given.
#pragma once

#include <QByteArray>
#include <QString>

namespace xl::detail
{

class OwnNotes;
struct BookState;

inline constexpr const char* standardRowHeightPropertyPrefix = "OrvRowHeight:";

// Notes the heights of the sheet's part in a loaded file that the engine cuts.
void keepStandardRowHeight(const BookState& book, const QString& sheet, const QByteArray& sheetXml);

// The saved sheet part with the heights noted for `sheet` in place of the
// engine's cut ones: its standard, on the sheet and on its rows of that height
// (for a sheet without a note, a standard noted for another whose cut it
// stands at), and each noted row's own; else unchanged.
QByteArray withStandardRowHeight(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml);

} // namespace xl::detail
