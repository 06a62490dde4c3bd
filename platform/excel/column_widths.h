// Private: columns at Excel's widths (column_width_units.h). A load gives the
// document's columns the pixels Excel shows the file's widths at, and the
// sheet's standard width to the others; every save writes the widths of the
// document's columns as Excel does, the sheet's standard one included, which
// the engine had also counted in its own digits (a sheet of Excel's standard
// 8.43 came back at 7.86).
#pragma once

#include "platform/excel/uno_bridge.h"

#include <optional>

namespace xl::ooxml
{
class Package;
}

namespace xl::detail
{

// Gives the columns of the loaded package's sheets Excel's widths; a
// read-only workbook keeps the engine's, which refuses it any other.
void keepColumnWidths(const BookState& book, const ooxml::Package& package);

// The saved part of `sheet` of `book` with Excel's widths of its columns;
// nullopt when it has none to write, or the workbook is read-only.
std::optional<QByteArray> withExcelColumnWidths(const BookState& book,
                                                const Reference<css::sheet::XSpreadsheet>& sheet,
                                                const QByteArray& sheetXml);

} // namespace xl::detail
