// Private: a sheet's standard row height as the file gave it. The engine's
// load cuts it down to whole pixels (the 13.8 points of the workbooks of
// Chinese Excel, in DengXian, came back 13.5) and its save wrote the cut
// height as the sheet's default and on every row of that height, so a
// workbook opened and saved with no change came back in Excel with every row
// lower. A load notes a sheet's standard height that the engine cuts, in a
// document property "OrvRowHeight:<sheet>", and every save writes it back on
// the sheet and on its rows that stand at the cut height and size to their
// text; a sheet a macro added takes the noted height its rows were given.
#pragma once

#include <QByteArray>
#include <QString>

namespace xl::detail
{

class OwnNotes;
struct BookState;

inline constexpr const char* standardRowHeightPropertyPrefix = "OrvRowHeight:";

// Notes the sheet's standard row height from its part in a loaded file, when
// the engine cuts it.
void keepStandardRowHeight(const BookState& book, const QString& sheet, const QByteArray& sheetXml);

// The saved sheet part with the standard height noted for `sheet` (or, for a
// sheet without a note, a height noted for another whose cut it stands at) in
// place of the engine's cut height, on the sheet and on its rows of that
// height without a height of their own; else unchanged.
QByteArray withStandardRowHeight(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml);

} // namespace xl::detail
