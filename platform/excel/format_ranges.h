// Private: the cells of a sheet found by their formats. The marks the program
// gives cells in the engine (centred across the selection, typed with a
// leading apostrophe) are parts of the cells' formats, so they move and copy
// with the cells; a save finds them again here.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <QList>
#include <QString>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace xl::detail
{

// The book's sheet of that name; none when there is no such sheet.
Reference<css::sheet::XSpreadsheet> sheetNamed(const BookState& book, const QString& name);

// Whether the sheet is protected: after a load lifted the protection of the
// sheets without a password, one whose cells the engine will not change.
bool isProtected(const Reference<css::sheet::XSpreadsheet>& sheet);

// Calls `visit` with the cells of each of the sheet's distinct formats, whose
// properties are the format's.
void forEachFormat(const Reference<css::sheet::XSpreadsheet>& sheet,
                   const std::function<void(const Reference<css::sheet::XSheetCellRanges>& cells)>& visit);

// The ranges of the sheet's cells whose format `marked` holds for.
std::vector<css::table::CellRangeAddress>
rangesOfFormats(const Reference<css::sheet::XSpreadsheet>& sheet,
                const std::function<bool(const Reference<css::beans::XPropertySet>&)>& marked);

// Gives the cells of rows `top` to `bottom`, columns `first` to `last`, the
// program's own attribute `name` with `value` in their format (the engine's
// writer ignores such attributes; they move and copy with the cells).
void markCells(const Reference<css::sheet::XSpreadsheet>& sheet, int top, int bottom, int first, int last,
               const char* name, const QString& value);

// The value of a format's attribute `name` (see markCells); nothing without one.
std::optional<QString> markOf(const Reference<css::beans::XPropertySet>& format, const char* name);

// A marked cell's place ("B2"; row and column 0-based), as the notes of a
// protected sheet's marked cells, whose formats the engine will not change,
// list them; and the places of such a list ("B2 C7") as rows and columns, a
// place that is none passed over.
QString placeOf(int row, int column);
QList<std::pair<int, int>> placesOf(const QString& list);

// Whether the cell (row and column, 0-based) lies in one of the ranges.
bool covers(const std::vector<css::table::CellRangeAddress>& ranges, int row, int column);

} // namespace xl::detail
