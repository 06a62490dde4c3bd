// The portable pass of live range formatting: writes a range_formats map
// onto the handler's current sheet (fonts, fills, number formats, merging,
// borders through the platform's border operation, added charts) and fits
// rows and columns. The map's "chart" entries receive the names of the
// charts made for them.
#pragma once

#include "app_config/json.h"

namespace orv
{

class ExcelHandler;

void apply_range_formats(ExcelHandler& handler, Json& range_formats, bool auto_fit);

// JSON truth: false, null, 0 and empty texts, lists and maps are false.
bool json_truthy(const Json& value);

} // namespace orv
