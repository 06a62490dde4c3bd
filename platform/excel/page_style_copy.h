// Private: a sheet copied into another workbook keeps its page setup, as in
// Excel. The engine's import puts the copy on the target's default page style,
// so margins, paper, orientation, scaling, headers and footers would change
// (and print and save differently), and leaves out its print areas and the
// rows and columns printed on every page.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <com/sun/star/sheet/XSpreadsheet.hpp>

namespace xl::detail
{

// Gives `copy` (in `target`) the page setup of `original` (in `source`): a
// page style of the target that no other sheet uses takes the original's
// values.
void copyPageStyle(const BookState& source, const Reference<css::sheet::XSpreadsheet>& original,
                   const BookState& target, const Reference<css::sheet::XSpreadsheet>& copy);

// Gives `copy` the print areas and the title rows and columns of `original`.
void copyPrintRanges(const Reference<css::sheet::XSpreadsheet>& original,
                     const Reference<css::sheet::XSpreadsheet>& copy);

} // namespace xl::detail
