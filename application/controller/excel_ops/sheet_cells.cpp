#include "controller/excel_ops/sheet_cells.h"

#include <algorithm>

namespace orv
{

namespace
{

bool inside(const xl::CellBlock& block, int row, int column)
{
    return row >= block.firstRow && row <= block.lastRow && column >= block.firstColumn &&
           column <= block.lastColumn;
}

} // namespace

xl::Range block_range(const xl::Worksheet& sheet, const xl::CellBlock& block)
{
    return sheet.range(sheet.cells(block.firstRow, block.firstColumn),
                       sheet.cells(block.lastRow, block.lastColumn));
}

xl::CellBlock with_neighbours(const xl::Worksheet& sheet, xl::CellBlock block)
{
    block.lastRow = std::min(block.lastRow + 1, sheet.maxRows());
    block.lastColumn = std::min(block.lastColumn + 1, sheet.maxColumns());
    return block;
}

BlockValues::BlockValues(const xl::Worksheet& sheet, const xl::CellBlock& block)
    : block_(block), rows_(block_range(sheet, block).values())
{
}

bool BlockValues::contains(int row, int column) const
{
    return inside(block_, row, column);
}

const QVariant& BlockValues::at(int row, int column) const
{
    return rows_.at(static_cast<size_t>(row - block_.firstRow))
        .at(static_cast<size_t>(column - block_.firstColumn));
}

std::optional<xl::CellBlock> MergedAreas::area_of(int row, int column, const BlockValues& values)
{
    for (const auto& area : areas_)
        if (inside(area, row, column))
            return area;
    const auto holds_value = [&values](int r, int c) {
        return values.contains(r, c) && values.at(r, c).isValid();
    };
    if (holds_value(row, column) && holds_value(row, column + 1) && holds_value(row + 1, column))
        return std::nullopt;
    const xl::CellBlock area = sheet_.cells(row, column).mergeArea().block();
    if (area.rows() == 1 && area.columns() == 1)
        return std::nullopt;
    areas_.push_back(area);
    return area;
}

} // namespace orv
