#include "controller/window_ops/sheet_contents.h"

#include "controller/excel_ops/sheet_cells.h"
#include "platform/excel/range.h"

#include <algorithm>
#include <cmath>

namespace orv
{

namespace
{

bool same_value(const QVariant& a, const QVariant& b)
{
    const auto real = QMetaType::fromType<double>();
    if (a.metaType() == real && b.metaType() == real) {
        const double x = a.toDouble(), y = b.toDouble();
        return std::abs(x - y) <= 1e-14 * std::max(std::abs(x), std::abs(y));
    }
    return a == b;
}

} // namespace

SheetContents SheetContents::of(const xl::Worksheet& sheet)
{
    SheetContents contents;
    const xl::Range used = sheet.usedRange();
    contents.block_ = used.block();
    contents.formulas_ = used.formulas(&contents.arrays_);
    contents.values_ = used.values();
    return contents;
}

bool SheetContents::operator==(const SheetContents& other) const
{
    if (block_ != other.block_ || formulas_ != other.formulas_ || arrays_ != other.arrays_)
        return false;
    // A formula's result follows other cells: only constants are compared.
    for (std::size_t r = 0; r < values_.size(); ++r)
        for (std::size_t c = 0; c < values_[r].size(); ++c)
            if (formulas_[r][c].isEmpty() && !same_value(values_[r][c], other.values_[r][c]))
                return false;
    return true;
}

void SheetContents::write_back(const xl::Worksheet& sheet) const
{
    std::vector<xl::ArrayFormula> arrays;
    const auto now = block_range(sheet, block_).formulas(&arrays);
    const auto inArray = [&](int row, int column) {
        return std::any_of(arrays_.begin(), arrays_.end(), [&](const xl::ArrayFormula& a) {
            return a.block.firstRow <= row && row <= a.block.lastRow && a.block.firstColumn <= column &&
                   column <= a.block.lastColumn;
        });
    };
    for (std::size_t r = 0; r < formulas_.size(); ++r)
        for (std::size_t c = 0; c < formulas_[r].size(); ++c) {
            const QString& text = formulas_[r][c];
            const int row = block_.firstRow + int(r), column = block_.firstColumn + int(c);
            if (!text.isEmpty() && now[r][c] != text && !inArray(row, column))
                sheet.cells(row, column).setValue(text);
        }
    // An array formula goes back as one over its block: written cell by cell,
    // `=SUM(IF(Sheet1!B2:B11>100000,1,0))` computed #VALUE!.
    for (const xl::ArrayFormula& array : arrays_)
        if (std::find(arrays.begin(), arrays.end(), array) == arrays.end())
            block_range(sheet, array.block).setFormulaArray(array.formula);
}

} // namespace orv
