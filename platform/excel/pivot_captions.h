// Private: a pivot table in the open workbook headed with Excel's captions
// where the engine shows its own: the grand total ("Grand Total", not "Total
// Result"), the item of blank source cells ("(blank)", not "(empty)"), a page
// field's items ("(All)", not "- all -") and, in
// the compact layout, the one row (column) field headed "Row Labels"
// ("Column Labels"). The engine heads a table with the names of its
// fields, so a field that shows a header caption is named after it, and takes
// its source column's name back once it shares its axis with other fields.
// Shared by tables reopened from a file (package_load.cpp) and the tables the
// stand-in lays out (pivot.cpp).
#pragma once

#include "platform/excel/uno_bridge.h"

#include <com/sun/star/sheet/XDataPilotDescriptor.hpp>

namespace xl::detail
{

// The caption of the source's column `column` (0-based), which Excel names the
// field after.
QString sourceColumnName(const BookState& book, const css::table::CellRangeAddress& source, sal_Int32 column);

// The captions of all the source's columns of the table `pivot`, in order.
QStringList sourceColumnNames(const BookState& book,
                              const Reference<css::sheet::XDataPilotDescriptor>& pivot);

// The engine's field that places the data fields ("Data"), listed after the
// source's columns; empty when it has none.
OUString dataLayoutName(const Reference<css::sheet::XDataPilotDescriptor>& pivot);

// Gives the live table `pivot` the grand total caption unless it has one of
// its own.
void nameGrandTotal(const Reference<css::sheet::XDataPilotDescriptor>& pivot, const QString& caption);

// The row and column items of blank source cells in the laid-out table
// `pivot` of `sheet` read "(blank)", its page fields' items "(All)" and
// "(Multiple Items)" where the engine shows its own words. The engine lays a
// table out anew at every refresh or change: called after each.
void nameItemsAsExcel(const Reference<css::sheet::XSpreadsheet>& sheet,
                      const Reference<css::sheet::XDataPilotDescriptor>& pivot);

// Heads the compact table's row and column items with the captions given.
void nameHeaders(const BookState& book, const Reference<css::sheet::XDataPilotDescriptor>& pivot,
                 const QString& rowHeader, const QString& columnHeader);

} // namespace xl::detail
