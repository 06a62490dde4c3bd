/*
 * Converts between A1 reference text and 1-based numeric blocks of cells. Parsing splits the text
 * at the colon and reads each side into a corner in which 0 marks a missing row or column, then
 * orders the corners and checks them against the sheet's size.
 */
#include "platform/excel/address.h"

#include "platform/excel/excel_error.h"

#include <QRegularExpression>

namespace xl
{

// Base 26 without a zero digit, hence the minus one before each division: 28 gives rest 1 ("B")
// and leaves 1, which gives "A", so "AB". Zero or less gives an empty string.
QString columnLetters(int column)
{
    QString letters;
    while (column > 0) {
        const int rest = (column - 1) % 26;
        letters.prepend(QChar('A' + rest));
        column = (column - 1) / 26;
    }
    return letters;
}

int columnNumber(const QString& letters)
{
    // Three letters reach at most 18278 ("ZZZ"), so the sum cannot overflow; the sheet's own limit
    // is checked in parseAddress.
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int number = 0;
    for (const QChar c : letters) {
        const char u = c.toUpper().toLatin1();
        if (u < 'A' || u > 'Z')
            return 0;
        number = number * 26 + (u - 'A' + 1);
    }
    return number;
}

namespace
{

struct Corner {
    int row = 0;    // 0: whole column
    int column = 0; // 0: whole row
};

bool parseCorner(const QString& text, Corner& corner)
{
    // Every piece is optional, so an empty text or a bare "$" matches too and is refused below.
    // Seven digits always fit an int.
    static const QRegularExpression pattern(QStringLiteral("^\\$?([A-Za-z]{0,3})\\$?([0-9]{0,7})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    const QString letters = match.captured(1);
    const QString digits = match.captured(2);
    if (letters.isEmpty() && digits.isEmpty())
        return false;
    corner.column = letters.isEmpty() ? 0 : columnNumber(letters);
    corner.row = digits.isEmpty() ? 0 : digits.toInt();
    // A written row 0, as in "A0", is refused because 0 would be taken for a whole column.
    return !(digits.size() > 0 && corner.row == 0);
}

} // namespace

CellBlock parseAddress(const QString& reference, int maxRow, int maxColumn)
{
    const QString text = reference.trimmed();
    const QStringList parts = text.split(QLatin1Char(':'));
    Corner first, last;
    bool ok = !text.isEmpty() && parts.size() <= 2 && parseCorner(parts.front(), first);
    if (ok)
        ok = parts.size() == 2 ? parseCorner(parts.back(), last) : (last = first, true);
    // A lone corner must be a cell; whole rows or columns need both ends of one kind.
    if (ok && parts.size() == 1)
        ok = first.row > 0 && first.column > 0;
    // Refuses mixed ends such as "A1:B", where one corner has a row and the other has none.
    if (ok && ((first.row == 0) != (last.row == 0) || (first.column == 0) != (last.column == 0)))
        ok = false;
    if (!ok)
        throw ExcelError(QStringLiteral("Method 'Range' of object '_Worksheet' failed: bad reference '%1'")
                             .arg(reference));

    CellBlock block;
    // Corners may come in any order: "D20:A1" becomes rows 1 to 20 and columns 1 to 4.
    block.firstRow = first.row == 0 ? 1 : std::min(first.row, last.row);
    block.lastRow = first.row == 0 ? maxRow : std::max(first.row, last.row);
    block.firstColumn = first.column == 0 ? 1 : std::min(first.column, last.column);
    block.lastColumn = first.column == 0 ? maxColumn : std::max(first.column, last.column);
    if (block.lastRow > maxRow || block.lastColumn > maxColumn)
        throw ExcelError(
            QStringLiteral("Method 'Range' of object '_Worksheet' failed: '%1' lies outside the sheet")
                .arg(reference));
    return block;
}

QString formatAddress(const CellBlock& block, bool absolute)
{
    const QString dollar = absolute ? QStringLiteral("$") : QString();
    auto cell = [&](int row, int column) {
        return dollar + columnLetters(column) + dollar + QString::number(row);
    };
    if (block.firstRow == block.lastRow && block.firstColumn == block.lastColumn)
        return cell(block.firstRow, block.firstColumn);
    return cell(block.firstRow, block.firstColumn) + QLatin1Char(':') + cell(block.lastRow, block.lastColumn);
}

} // namespace xl
