/*
 * Reads rectangular blocks of a sheet in single calls and answers questions about single cells
 * from what was read. Positions are the sheet's own row and column numbers throughout. MergedAreas
 * remembers the blocks it has queried, so further cells inside them cost no new call to the
 * engine.
 */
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
    // At the sheet's last row or column the block does not grow, as there is no cell beyond to
    // address.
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
    // In a block starting at row 5, column 3, the position (7, 4) is element [2][1]. Ask
    // contains() first.
    return rows_.at(static_cast<size_t>(row - block_.firstRow))
        .at(static_cast<size_t>(column - block_.firstColumn));
}

std::optional<xl::CellBlock> MergedAreas::area_of(int row, int column, const BlockValues& values)
{
    const auto holds = [row, column](const xl::CellBlock& block) { return inside(block, row, column); };
    if (std::none_of(fetched_.begin(), fetched_.end(), holds)) {
        // An area reaching into two blocks may come back from both queries, hence the search
        // before adding.
        for (const xl::CellBlock& area : block_range(sheet_, values.block()).mergedAreas())
            if (std::find(areas_.begin(), areas_.end(), area) == areas_.end())
                areas_.push_back(area);
        fetched_.push_back(values.block());
    }
    const auto found = std::find_if(areas_.begin(), areas_.end(), holds);
    return found == areas_.end() ? std::nullopt : std::optional<xl::CellBlock>(*found);
}

} // namespace orv
