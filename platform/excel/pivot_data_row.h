// Private: a pivot table of several data fields across and no column field.
// The engine heads it with a row of its own ("Data", its data layout field's
// name) above the captions, which Excel's table has not and which the engine
// offers no way to leave out; the saved file is put right (pivot_repair.h).
#pragma once

#include "platform/excel/uno_bridge.h"

#include <com/sun/star/sheet/XDataPilotTable2.hpp>

namespace xl::detail
{

// Whether the engine heads `table` with its "Data" row.
bool hasDataRow(const Reference<css::sheet::XDataPilotTable2>& table);

} // namespace xl::detail
