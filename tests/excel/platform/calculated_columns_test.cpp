// A table column's formulas compared by where they point from each row, as
// Excel tells a calculated column.
#include "platform/excel/calculated_columns.h"

#include <gtest/gtest.h>

namespace
{

struct RelativeCase {
    const char* formula;
    int row, column; // 0-based, of the cell holding it
    const char* relative;
};

const RelativeCase kCases[] = {
    {"B2*C2", 1, 3, "C[-2]R[0]*C[-1]R[0]"},
    {"B3*C3", 2, 3, "C[-2]R[0]*C[-1]R[0]"},
    {"$B$1*C2+B$1+$A2", 1, 3, "$B$1*C[-1]R[0]+C[-2]$1+$AR[0]"},
    {"Sheet2!B2&\"A1\"", 1, 1, "Sheet2!C[0]R[0]&\"A1\""},
    {"Orders[[#This Row],[Q1]]*LOG10(A1)", 1, 2, "Orders[[#This Row],[Q1]]*LOG10(C[-2]R[-1])"},
    {"SUM(A2:A4)", 4, 0, "SUM(C[0]R[-3]:C[0]R[-1])"},
};

TEST(CalculatedColumns, FormulasReadRelativeToTheirCells)
{
    for (const auto& c : kCases)
        EXPECT_EQ(xl::detail::relativeFormula(QString::fromUtf8(c.formula), c.row, c.column).toStdString(),
                  c.relative)
            << c.formula;
}

} // namespace
