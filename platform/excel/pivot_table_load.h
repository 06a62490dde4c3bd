// Private: a loaded pivot table that the engine heads with its "Data" row
// (pivot_data_row.h) stands one row lower than Excel's, the engine's row at
// the file's first row. Where the row above is free over the table, the table
// goes up into it, so its cells and ranges are Excel's in the open workbook;
// a mark tells the save (pivot_repair.h). The move takes the references of
// charts over the table along; chartsFollowDataRows puts them right after.
#pragma once

#include "platform/excel/uno_bridge.h"

namespace xl::detail
{

void dataRowsIntoFreeRowsAbove(const BookState& book);

// "Sheet!Table" of each pivot table of the package at `path` that the loaded
// document has not (the engine lays out none on a protected sheet).
QStringList pivotTablesLeftOut(const BookState& book, const QString& path);

} // namespace xl::detail
