// Private: Excel's tables (ListObjects) as the engine holds them: named
// database ranges of the whole document; its sheet-local anonymous ranges
// stand for autofilters and are no tables.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <com/sun/star/sheet/XDatabaseRange.hpp>
#include <com/sun/star/sheet/XDatabaseRanges.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>

#include <vector>

namespace xl::detail
{

struct SheetTable {
    OUString name;
    Reference<css::sheet::XDatabaseRange> range;
    css::table::CellRangeAddress cells;
};

Reference<css::sheet::XDatabaseRanges> databaseRangesOf(const BookState& book);

// The tables over the sheet at `sheet` (its place, from 0).
std::vector<SheetTable> tablesOn(const BookState& book, sal_Int16 sheet);

} // namespace xl::detail
