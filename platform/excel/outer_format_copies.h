// Private: the formats of whole rows and columns of a sheet copied into
// another workbook, as an undo or redo puts a sheet back from the program's
// own copy of the workbook. The engine's import of a sheet takes the formats
// of the columns it holds cells in only: after a row made bold, or the cells
// of a protected sheet unlocked, the cells beyond the data came back plain
// and locked.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <com/sun/star/sheet/XSpreadsheet.hpp>

namespace xl::detail
{

// Gives the cells of `into`, the import of `from`'s sheet `fromSheet` into
// `to`, right of and below `fromSheet`'s used cells the formats they have
// there. On the engine's main thread only.
void copyOuterFormats(const BookState& from, const Reference<css::sheet::XSpreadsheet>& fromSheet,
                      const BookState& to, const Reference<css::sheet::XSpreadsheet>& into);

} // namespace xl::detail
