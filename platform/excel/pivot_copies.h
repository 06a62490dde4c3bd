// Private: the pivot tables of a sheet copied into another workbook (as an
// undo or redo puts a sheet back from the program's own copy of the
// workbook). The engine's import of a sheet takes its cells only: the tables
// became their cells, and the next save had no table.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <com/sun/star/sheet/XSpreadsheet.hpp>

namespace xl::detail
{

// Makes on `into`, the import of `from`'s sheet `fromSheet` into `to`, the
// pivot tables that sheet has: over the same cells of the sheets of the same
// names in `to` (`into` itself for the sheet's own), at the same places, with
// the fields' roles in their order, functions, names, hidden items, date
// groups and layout. A table whose fields the copy cannot match (a row,
// column or page field also serving as several data fields, dates of several
// columns grouped into added fields), or that the copy lays out otherwise,
// stays its cells. On the engine's main thread only.
// The engine names its tables apart in a whole document (Excel within a
// sheet): a copy whose name another sheet's table holds, as the sheet an undo
// replaces still does while its copy comes in, takes it once that table is
// gone (nameWaitingPivotTables).
void copyPivotTables(const BookState& from, const Reference<css::sheet::XSpreadsheet>& fromSheet,
                     const BookState& to, const Reference<css::sheet::XSpreadsheet>& into);

// Gives the copied tables waiting for their names those no table holds any more.
void nameWaitingPivotTables(const BookState& book);

} // namespace xl::detail
