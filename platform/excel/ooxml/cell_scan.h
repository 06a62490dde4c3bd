// The cells of a worksheet part (`<c>` elements of `sheetData`) found by a
// byte scan: sheets run to millions of cells, and the repairs only need each
// cell's position, style index, type and the place of its `<v>` text.
#pragma once

#include <QByteArray>
#include <QList>

#include <functional>
#include <string_view>
#include <vector>

namespace xl::ooxml
{

struct CellTag {
    int row = 0;    // 0-based
    int column = 0; // 0-based
    bool hasStyle = false;
    int style = 0;             // the `s` attribute: the index among the styles' cell formats
    qsizetype styleStart = -1; // offset of the `s` attribute's value in the part, -1 without one
    qsizetype styleLength = 0;
    std::string_view type;     // the `t` attribute; empty when absent
    qsizetype valueStart = -1; // offset of the `<v>` text in the part, -1 without one
    qsizetype valueLength = 0;
    qsizetype contentStart = -1; // offset of what the element holds (`<f>`, `<v>`, `<is>`), -1 when empty
    qsizetype contentLength = 0;
};

// Calls `visit` for each cell of the part, in document order.
void forEachCell(const QByteArray& sheetXml, const std::function<void(const CellTag&)>& visit);

// Where the part's cell data begins (`<sheetData`), or the part's size without
// any: what comes before it (columns, views, properties) is small, whatever
// the sheet's size.
qsizetype dataStart(const QByteArray& sheetXml);

// Where the part's rows are: from the first `<row` of `sheetData` to its end;
// {0, 0} without any.
struct RowSpan {
    qsizetype from = 0;
    qsizetype to = 0;
};
RowSpan rowSpan(const QByteArray& sheetXml);
// `span` cut at row starts into about `count` pieces (fewer for few rows), in order.
std::vector<RowSpan> splitAtRows(const QByteArray& sheetXml, RowSpan span, int count);
// Calls `visit` for each cell that starts within `span`, in document order.
void forEachCell(const QByteArray& sheetXml, RowSpan span, const std::function<void(const CellTag&)>& visit);

// Cells along a row, 0-based, first to last column.
struct CellRun {
    int row, first, last;
};
// The runs of the part's cells whose style index is one of `styles`, in order.
std::vector<CellRun> runsOfStyles(const QByteArray& sheetXml, const QList<int>& styles);

// "AB12" -> column 27, row 11 (0-based); false when it is no cell reference.
bool parseCellReference(std::string_view text, int& column, int& row);

// A key of a cell's place (0-based row and column), for sets of cells.
inline qint64 cellKey(int row, int column)
{
    return qint64(row) * 16384 + column;
}

// A cell holds a number: no type, or type "n".
inline bool isNumberCell(const CellTag& cell)
{
    return cell.type.empty() || cell.type == "n";
}

} // namespace xl::ooxml
