// Private: the rows of sheets a macro added, and of loaded sheets whose
// standard height the engine cuts to whole pixels. Excel's new sheets have
// rows of the workbook's standard height (15 points in Calibri) that grow with
// their text; the engine can give a sheet such rows only as heights set by
// hand (XlC_ExcelGeometry, which notes the sheet as "OrvExcelGeometry:<sheet>"
// with that height in 1/100 mm; a load notes its sheets so too, followed by
// the rows the file sized to their text, ";first-last:points", and those of a
// height of their own at the standard, ";!first-last", 0-based), and rows of a
// height of their own do not grow: a title of 16 points stood cut off in its
// row. After each run the rows of such sheets that the run changed and that
// hold larger or wrapped text are fitted to it, as Excel's grow; the rows it
// left stand at the heights Excel gave them.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <sal/types.h>

namespace xl::detail
{

struct BookState;
class OwnNotes;

inline constexpr const char* excelGeometryPropertyPrefix = "OrvExcelGeometry:";

// What the heights of the noted sheets' rows that may grow depend on: the
// cells with text in a font larger than 11 points or wrapped, per row a digest
// of their columns, formats and values, and the width of their columns.
struct GrowingRows {
    struct Sheet {
        sal_Int32 firstColumn = 0, lastColumn = -1; // those cells' columns
        sal_Int32 width = 0;                        // of those columns, in 1/100 mm
        QHash<sal_Int32, size_t> rows;              // 0-based
    };
    QHash<QString, Sheet> sheets;
};

// Taken before a run, for the fit after it.
GrowingRows growingRows(const BookState& book);

// Fits the rows of the noted sheets that still stand at their standard height
// by hand, hold text in a font larger than 11 points or wrapped, and changed
// since `before` (every such row of a sheet not in it or whose columns' width
// changed), to their text where that is higher.
void fitAddedSheetRows(const BookState& book, const GrowingRows& before);

// The part of the sheet `sheet` with its rows at the standard height no longer
// marked as of a height of their own (`customHeight`) where the sheet is a
// noted one, so that they grow with their text in Excel as its own new rows
// do; other sheets' parts as they are.
QByteArray withStandardRowsGrowing(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml);

} // namespace xl::detail
