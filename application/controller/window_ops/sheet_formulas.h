// The text of a worksheet's cells by position (formulas as formulas,
// constants as text), read in one block. It tells whether two sheets hold the
// same contents, and puts back formulas that moving sheets between workbooks
// rewrote: a formula names other sheets by name, so its text written again
// points at the sheets of that name in the workbook it now stands in.
#pragma once

#include "platform/excel/address.h"
#include "platform/excel/worksheet.h"

#include <QList>
#include <QStringList>

namespace orv
{

class SheetFormulas
{
  public:
    // The sheet's used range, read in one call.
    static SheetFormulas of(const xl::Worksheet& sheet);

    // Writes each formula of this text whose cell on sheet now reads otherwise;
    // other cells are left as they are.
    void write_back(const xl::Worksheet& sheet) const;

    bool operator==(const SheetFormulas& other) const = default;

  private:
    xl::CellBlock block_;
    QList<QStringList> texts_;
};

} // namespace orv
