// Private: conditional formats' formulas of a sheet put back from a copy, and
// of the sheets beside it. The engine's copy of a sheet points a rule that
// reads another sheet at the sheet in that sheet's place in the copy, and
// removing a sheet turns the rules of every other sheet that read it to
// #REF!: an undo that put back a pricing table left the orders' highlight
// reading `B2>#REF!`.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <com/sun/star/sheet/XSpreadsheet.hpp>

namespace xl::detail
{

// Gives each rule of `into` the formulas of the rule at its place on `from`
// (the same conditional format over the same cells, the same entry), where
// they read otherwise; the formulas' texts name the sheets.
void takeConditionFormulas(const Reference<css::sheet::XSpreadsheet>& from,
                           const Reference<css::sheet::XSpreadsheet>& into);

} // namespace xl::detail
