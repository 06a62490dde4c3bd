// Private: sheets print as Excel's do where a workbook says nothing of their
// page setup. The engine gives a sheet it adds its default page style:
// margins of 2 cm, and the sheet's name in a header and "Page n" in a footer,
// which Excel's new sheets have not (and which were saved and printed); and it
// reads a sheet stored without margins with margins of its own.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <com/sun/star/sheet/XSpreadsheet.hpp>

namespace xl::detail
{

// Sets the default page style of `book` to Excel's page setup (margins 0.7"
// left and right, 0.75" top and bottom, no header or footer), unless a sheet
// of the workbook prints with that style (a file of the engine's own format).
// Leaves the workbook's modified state as it was.
void excelPageDefaults(const BookState& book);

// Gives `sheet`, read from a file that stores no margins for it, Excel's
// margins; a header or footer sits 0.3" from the page's edge.
void excelMargins(const BookState& book, const Reference<css::sheet::XSpreadsheet>& sheet);

} // namespace xl::detail
