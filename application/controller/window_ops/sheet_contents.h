// A worksheet's used range, its formulas (array formulas with their blocks)
// and values by position, read in two blocks. It tells whether two sheets
// hold the same contents, and puts back formulas that moving sheets between
// workbooks rewrote: a formula names other sheets by name, so its text
// written again points at the sheets of that name in the workbook it now
// stands in.
#pragma once

#include "platform/excel/address.h"
#include "platform/excel/range.h"
#include "platform/excel/types.h"
#include "platform/excel/worksheet.h"

#include <QString>

#include <vector>

namespace orv
{

class SheetContents
{
  public:
    // The sheet's used range.
    static SheetContents of(const xl::Worksheet& sheet);

    // Writes each formula of this text whose cell on sheet now reads otherwise;
    // other cells are left as they are.
    void write_back(const xl::Worksheet& sheet) const;

    // Alike when the block, the formulas and the constants agree, numbers to
    // the 15 significant digits that an .xlsx copy keeps of them.
    bool operator==(const SheetContents& other) const;

  private:
    xl::CellBlock block_;
    std::vector<std::vector<QString>> formulas_; // empty where a cell holds no formula
    std::vector<xl::ArrayFormula> arrays_;       // the array formulas among them
    xl::Rows values_;
};

} // namespace orv
