// Cells of a worksheet as the workbook snapshot's scans need them: values read
// by whole blocks and looked up by sheet position, and merged areas. Asking the
// engine for a cell's merged area is a round trip per cell, so a scan asks only
// where the values leave it open: only the top-left cell of a merged area holds
// a value, so a cell holding a value whose right and lower neighbours hold
// values too belongs to no merged area. Areas met are remembered, so the other
// cells of an area cost no further query. Lives for one scan.
#pragma once

#include "platform/excel/address.h"
#include "platform/excel/range.h"
#include "platform/excel/worksheet.h"

#include <QVariant>

#include <optional>
#include <vector>

namespace orv
{

// The range of a block on a sheet.
xl::Range block_range(const xl::Worksheet& sheet, const xl::CellBlock& block);

// The block with one more row and one more column where the sheet has them:
// the neighbours that tell unmerged cells from the values alone.
xl::CellBlock with_neighbours(const xl::Worksheet& sheet, xl::CellBlock block);

// The values of one block, read in one call.
class BlockValues
{
  public:
    BlockValues(const xl::Worksheet& sheet, const xl::CellBlock& block);
    bool contains(int row, int column) const;
    // The value at a sheet position inside the block.
    const QVariant& at(int row, int column) const;

  private:
    xl::CellBlock block_;
    xl::Rows rows_;
};

class MergedAreas
{
  public:
    explicit MergedAreas(const xl::Worksheet& sheet) : sheet_(sheet) {}
    // The merged area holding the cell, or nothing when the cell is not merged.
    // `values` holds the cell and, where the sheet has them, its right and lower neighbours.
    std::optional<xl::CellBlock> area_of(int row, int column, const BlockValues& values);

  private:
    xl::Worksheet sheet_;
    std::vector<xl::CellBlock> areas_;
};

} // namespace orv
