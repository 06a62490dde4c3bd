// Private: how a sheet's cells look, beside what they hold. An answer that
// only formats a sheet it neither starts nor ends on (a bold row, a fill, a
// number format, a conditional format, widths, hidden columns, a tab's
// colour, a protection, a print setup, a note) leaves the sheet's contents
// alike; undo tells the change by the sheet's looks.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>

namespace xl::detail
{

struct SheetLooks {
    // The looks of the sheet's formats, each told apart by what Excel shows
    // (its number format by its text: two workbooks number their formats
    // apart), and the blocks of cells of each: the engine splits cells of one
    // look by attributes of its own, so two sheets are compared cell by cell.
    std::vector<std::vector<Any>> looks;
    std::vector<std::pair<css::table::CellRangeAddress, std::size_t>> blocks;
    QString shown;                 // the blocks of the cells in use that are not hidden
    std::vector<sal_Int32> widths; // of the columns in use, in 1/100 mm
    sal_Int32 conditionalFormats = 0;
    // The sheet's own: its tab's colour, its protection, how it prints (the
    // areas, landscape, its scale or pages), its notes by cell and its names.
    std::vector<Any> sheet;
    QStringList notes;

    // Alike, widths within a twentieth of a millimetre (a width read back
    // from a file comes back rounded).
    bool operator==(const SheetLooks& other) const;
};

SheetLooks looksOf(const BookState& book, const Reference<css::sheet::XSpreadsheet>& sheet);

} // namespace xl::detail
