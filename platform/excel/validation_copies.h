// Private: validations' formulas of a sheet copied into another workbook. The
// engine's copy of a sheet points a validation that reads another sheet at the
// sheet in that sheet's place in the copy, not at the sheet of its name, and
// one whose sheet the target lacks at none (#REF!).
#pragma once

#include "platform/excel/uno_bridge.h"

#include <com/sun/star/sheet/XSpreadsheet.hpp>

namespace xl::detail
{

// Gives each validation of `into` the formulas of the same cells' validation
// on `from`, where they read otherwise; the formulas' texts name the sheets.
void takeValidationFormulas(const Reference<css::sheet::XSpreadsheet>& from,
                            const Reference<css::sheet::XSpreadsheet>& into);

} // namespace xl::detail
