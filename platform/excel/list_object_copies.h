// Private: the tables (Excel's ListObjects, the engine's named database
// ranges) of a sheet copied into another workbook, as an undo or redo puts a
// sheet back from the program's own copy of the workbook. The engine's import
// of a sheet takes the cells of the tables a file gave it only: the sheet came
// back without its tables, and the next save had none.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <com/sun/star/sheet/XSpreadsheet.hpp>

namespace xl::detail
{

// Makes on `into`, the import of `from`'s sheet `fromSheet` into `to`, the
// tables that sheet has, over the same cells, with their header and totals
// rows and their filter buttons. The engine names its tables apart in a whole
// document: a copy whose name another sheet's table holds, as the sheet an
// undo replaces still does while its copy comes in, takes it once that table
// is gone (nameWaitingListObjects). On the engine's main thread only.
void copyListObjects(const BookState& from, const Reference<css::sheet::XSpreadsheet>& fromSheet,
                     const BookState& to, const Reference<css::sheet::XSpreadsheet>& into);

// Gives the copied tables waiting for their names those no table holds any more.
void nameWaitingListObjects(const BookState& book);

} // namespace xl::detail
