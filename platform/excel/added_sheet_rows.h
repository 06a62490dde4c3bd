// Private: the rows of sheets a macro added. Excel's new sheets have rows of
// 15 points that grow with their text; the engine can give a sheet such rows
// only as heights set by hand (XlC_ExcelGeometry, which notes the sheet as
// "OrvExcelGeometry:<sheet>"), and rows of a height of their own do not grow:
// a title of 16 points stood cut off in its row. After each run the rows of
// such sheets that hold larger or wrapped text are fitted to it, as Excel's
// grow.
#pragma once

namespace xl::detail
{

struct BookState;

inline constexpr const char* excelGeometryPropertyPrefix = "OrvExcelGeometry:";

// Fits the rows of the noted sheets that still stand at Excel's 15 points by
// hand and hold text in a font larger than 11 points or wrapped, to their
// text where that is higher.
void fitAddedSheetRows(const BookState& book);

} // namespace xl::detail
