// Private: the number format of a pivot table's data field (`numFmtId` of its
// `dataField`), which Excel applies to the field's values at every refresh.
// The engine has no such format: it lays a loaded table out in its source's
// formats and saves its data fields without one. On loading, the values take
// the file's formats again; on saving, each data field gets the format its
// values show, so Excel keeps it through a refresh.
#pragma once

#include "platform/excel/ooxml/package.h"
#include "platform/excel/uno_bridge.h"

namespace xl::detail
{

void keepPivotValueFormats(const BookState& book, const ooxml::Package& package);

// The package's pivot table parts with their data fields' formats; whether a
// part changed. Runs after the pivot repair, on Excel's layout.
bool writePivotValueFormats(ooxml::Package& package);

} // namespace xl::detail
