// Private: cells' formats of a sheet copied into another workbook, as an undo
// or redo puts a sheet back from the program's own copy of the workbook. The
// engine's import of a sheet takes the formats of the columns it holds cells
// in only: after a row made bold, or all cells unlocked, the cells beyond the
// data came back plain and locked; and a pivot table made again formats its
// values its own way.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>

#include <array>

namespace xl::detail
{

// What a cell's format is made of, as Excel's formats go, but its number
// format (a key of its own document's).
extern const std::array<const char*, 19> kCellFormatProperties;

enum class FormatParts { NumberFormats, All };

// Gives the cells `cells` of `into` (of `to`) the formats, or the number
// formats only, the same cells have on `fromSheet` (of `from`), block by
// block of one format; what is already alike is left. On the engine's main
// thread only.
void copyCellFormats(const BookState& from, const Reference<css::sheet::XSpreadsheet>& fromSheet,
                     const BookState& to, const Reference<css::sheet::XSpreadsheet>& into,
                     const css::table::CellRangeAddress& cells, FormatParts parts);

// Gives the cells of `into`, the import of `from`'s sheet `fromSheet` into
// `to`, right of and below `fromSheet`'s used cells the formats they have
// there. On the engine's main thread only.
void copyOuterFormats(const BookState& from, const Reference<css::sheet::XSpreadsheet>& fromSheet,
                      const BookState& to, const Reference<css::sheet::XSpreadsheet>& into);

} // namespace xl::detail
