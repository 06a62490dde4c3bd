// Cells of a worksheet as the workbook snapshot's scans need them: values read
// by whole blocks and looked up by sheet position, and merged areas. The
// merged areas of a block come from the engine in one query the first time a
// cell of that block is asked about. Lives for one scan.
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
    const xl::CellBlock& block() const { return block_; }

  private:
    xl::CellBlock block_;
    xl::Rows rows_;
};

class MergedAreas
{
  public:
    explicit MergedAreas(const xl::Worksheet& sheet) : sheet_(sheet) {}
    // The merged area holding the cell, or nothing when the cell is not merged.
    // `values` holds the cell; its block is the one whose areas are fetched.
    std::optional<xl::CellBlock> area_of(int row, int column, const BlockValues& values);

  private:
    xl::Worksheet sheet_;
    std::vector<xl::CellBlock> fetched_; // blocks whose areas are known
    std::vector<xl::CellBlock> areas_;
};

} // namespace orv
