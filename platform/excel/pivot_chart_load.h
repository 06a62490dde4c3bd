// Private: charts over a pivot table that the engine heads with its "Data" row
// (pivot_data_row.h). A file holds Excel's references, one row above the
// engine's cells for such a table; after loading they are moved onto the
// engine's cells, the inverse of what the save does (pivot_repair.h).
#pragma once

#include "platform/excel/uno_bridge.h"

namespace xl::detail
{

void chartsFollowDataRows(const BookState& book);

} // namespace xl::detail
