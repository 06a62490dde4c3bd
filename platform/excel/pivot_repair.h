// Private: what the engine's .xlsx writer gets wrong in pivot tables and the
// charts drawn over them, put right in the saved package after each save:
// - the table definition states the outline layout (`compact="0"`), which
//   Excel's refresh shows with the field names as headers; the tables the
//   stand-in makes are compact ones headed "Row Labels" and "Column Labels"
//   (a table noted tabular or outline is given its layout after, pivot_layouts.h);
// - a table of several data fields across without a column field is headed
//   by a row of the engine's own ("Data") above the captions; the table is
//   saved without it, its cells one row up, as Excel lays it out (where the
//   VBA layer put that row above the destination, a document property says
//   so: the cells stay and the row loses only the engine's cells);
// - a chart over a pivot table's cells is saved as a plain chart whose series
//   take in the grand total; it is saved as Excel's pivot chart instead: bound
//   to its table by name (`c:pivotSource`), without the grand total.
#pragma once

#include "platform/excel/ooxml/package.h"

#include <QString>

namespace xl::detail
{

// The mark of a table whose "Data" row stands above the table's first row as
// Excel has it: a document property "OrvPivotDataRow:<sheet>:<table>" holding
// "<row>,<column>" of the engine's table (0-based).
inline constexpr const char* dataRowPropertyPrefix = "OrvPivotDataRow:";

// Rewrites the package's pivot table parts and the chart parts over their
// cells; `fileName` is the workbook's file name, which a pivot chart names its
// table by. True when a part changed.
bool repairPivots(ooxml::Package& package, const QString& fileName);

} // namespace xl::detail
