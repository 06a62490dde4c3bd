// Drawings kept at their distance from the top when the saved rows are of
// other heights than the engine's.
#include "platform/excel/row_anchors.h"

#include <gtest/gtest.h>

namespace
{

// The engine laid the sheet out at 13.5 points a row, with row 3 hidden and
// row 4 of its own 30; the save writes rows of 13.8.
const QByteArray kLaidOut = "<worksheet><sheetFormatPr defaultRowHeight=\"13.5\"/><sheetData>"
                            "<row r=\"1\" ht=\"13.5\"/><row r=\"3\" ht=\"13.5\" hidden=\"true\"/>"
                            "<row r=\"4\" ht=\"30\" customHeight=\"true\"/></sheetData></worksheet>";
const QByteArray kSaved = QByteArray(kLaidOut).replace("13.5", "13.8");

QByteArray anchor(int row, qint64 offset)
{
    return QByteArray("<xdr:from><xdr:col>1</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>") +
           QByteArray::number(row) + "</xdr:row><xdr:rowOff>" + QByteArray::number(offset) +
           "</xdr:rowOff></xdr:from>";
}

TEST(RowAnchors, KeepTheirDistanceFromTheTop)
{
    struct Case {
        int row;
        qint64 offset;
        int movedRow;
        qint64 movedOffset;
    } const cases[] = {
        {0, 127000, 0, 127000}, // 10 points down, within the first row
        {1, 0, 0, 171450},      // the top of row 2 lies within the taller first row
        {4, 0, 3, 373380},      // past the hidden row, within row 4's 30 points
        {18, 88920, 18, 27960}, // the foot of a chart 240 points high
    };
    for (const Case& c : cases) {
        const auto moved = xl::detail::withAnchorsMoved(anchor(c.row, c.offset), kLaidOut, kSaved);
        EXPECT_EQ(moved.value_or(anchor(c.row, c.offset)).toStdString(),
                  anchor(c.movedRow, c.movedOffset).toStdString())
            << c.row << " " << c.offset;
    }
}

} // namespace
