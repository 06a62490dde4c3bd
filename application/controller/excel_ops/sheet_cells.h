// Cells of a worksheet as the workbook snapshot's scans need them: values read
// by whole blocks and looked up by sheet position, and merged areas asked of
// the engine once per cell and remembered by area, so that the other cells of
// an area already met cost no further query. Lives for one scan.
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

// The values of one block, read in one call.
class BlockValues
{
  public:
    BlockValues(const xl::Worksheet& sheet, const xl::CellBlock& block);
    bool contains(int row, int column) const;
    // The value at a sheet position inside the block.
    const QVariant& at(int row, int column) const;
    const xl::Rows& rows() const { return rows_; }

  private:
    xl::CellBlock block_;
    xl::Rows rows_;
};

class MergedAreas
{
  public:
    explicit MergedAreas(const xl::Worksheet& sheet) : sheet_(sheet) {}
    // The merged area holding the cell, or nothing when the cell is not merged.
    std::optional<xl::CellBlock> area_of(int row, int column);

  private:
    xl::Worksheet sheet_;
    std::vector<xl::CellBlock> areas_;
};

} // namespace orv
