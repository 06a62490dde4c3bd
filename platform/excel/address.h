// A1 references as Excel writes them: column letters, cells, blocks, whole
// columns ("B:B") and whole rows ("7:7"), with or without dollar signs.
#pragma once

#include <QString>

namespace xl
{

// A block of cells, 1-based and inclusive.
struct CellBlock {
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;

    int rows() const { return lastRow - firstRow + 1; }
    int columns() const { return lastColumn - firstColumn + 1; }
    bool operator==(const CellBlock&) const = default;
};

// 1 gives "A", 26 "Z", 27 "AA".
QString columnLetters(int column);
// "A" gives 1, "aa" 27; 0 when the text is not column letters.
int columnNumber(const QString& letters);

// Reads an A1 reference of a sheet with maxRow rows and maxColumn columns;
// throws ExcelError for a reference Excel would refuse.
CellBlock parseAddress(const QString& reference, int maxRow, int maxColumn);
// "$A$1:$D$20" (absolute) or "A1:D20"; one cell as "$A$1".
QString formatAddress(const CellBlock& block, bool absolute = true);

} // namespace xl
