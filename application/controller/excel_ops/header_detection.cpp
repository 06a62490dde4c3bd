// Row and column header detection of the workbook handler: the column-header
// row is the first row of the used range without merged cells that keeps a
// title outside Excel tables; merged cells above it (or left of the row-header
// column) are group captions that two-level titles are made of.
#include "controller/excel_ops/excel_handler.h"

#include "controller/excel_ops/cell_values.h"
#include "controller/excel_ops/sheet_cells.h"

#include <algorithm>

namespace orv
{

namespace
{

// A cell met by a scan: the caption it gives to `span` columns (or rows) from `from`.
struct Caption {
    int from;
    int span;
    QVariant value;
};

QVariant caption_over(const std::vector<Caption>& captions, int position)
{
    for (const auto& caption : captions)
        if (position >= caption.from && position < caption.from + caption.span)
            return caption.value;
    return {};
}

QVariant value_at(const xl::Worksheet& sheet, const BlockValues& block, int row, int column)
{
    return block.contains(row, column) ? block.at(row, column) : sheet.cells(row, column).value();
}

bool untitled(const QVariant& title)
{
    if (!title.isValid())
        return true;
    if (title.metaType().id() != QMetaType::QString)
        return false;
    const QString text = title.toString();
    return text == QLatin1String("None") || text == QLatin1String("None|None");
}

// One line of cells (a row, or a column walked downwards) as the scans see it.
struct LineScan {
    bool has_caption = false;
    std::vector<Caption> captions;
    HeaderMap names;
};

// Walks a line with the skip counter: a merged cell passes over the rest of
// its area's columns, also when the walk goes down a column.
template <typename Position>
LineScan scan_line(const xl::Worksheet& sheet, MergedAreas& merged, const BlockValues& values, int from,
                   int to, bool want_captions, Position position)
{
    LineScan line;
    int skip = 0;
    for (int step = from; step <= to; ++step) {
        if (skip > 0) {
            --skip;
            continue;
        }
        const auto [row, column] = position(step);
        const QVariant& own = values.at(row, column);
        if (const auto area = merged.area_of(row, column, values)) {
            line.has_caption = true;
            if (want_captions)
                line.captions.push_back(
                    {step, area->columns(), value_at(sheet, values, area->firstRow, area->firstColumn)});
            skip = area->columns() - 1;
        } else if (want_captions) {
            line.captions.push_back({step, 1, own});
        }
        line.names.push_back({{row, column}, own});
    }
    return line;
}

// Titles under the latest caption line read "caption|title".
void join_captions(HeaderMap& names, const std::vector<Caption>& captions, bool by_column)
{
    for (auto& entry : names) {
        const int position = by_column ? entry.position.second : entry.position.first;
        entry.title = cell_text(caption_over(captions, position)) + QLatin1Char('|') + cell_text(entry.title);
    }
}

} // namespace

std::pair<HeaderMap, HeaderMap> ExcelHandler::get_row_col_headers(const std::optional<xl::Range>& used_range,
                                                                  bool no_level)
{
    const xl::Range used = used_range ? *used_range : current_sheet().usedRange();
    const xl::Worksheet ws = used.worksheet();
    const int first_row = used.row(), first_col = used.column();
    const int row_count = used.rowsCount(), col_count = used.columnsCount();
    const int last_row = first_row + row_count - 1, last_col = first_col + col_count - 1;
    MergedAreas merged(ws);

    // Column headers: never more rows than the range has columns.
    const int scan_rows = std::min(col_count, row_count);
    const BlockValues head(ws,
                           with_neighbours(ws, {first_row, first_col, first_row + scan_rows - 1, last_col}));
    HeaderMap col_headers;
    std::vector<Caption> captions;
    bool seen_caption = false;
    int header_row = 0;
    for (int row = first_row; row < first_row + scan_rows; ++row) {
        LineScan line = scan_line(ws, merged, head, first_col, last_col, !no_level, [row](int column) {
            return CellPosition{row, column};
        });
        if (line.has_caption) {
            captions = std::move(line.captions);
            seen_caption = true;
            continue;
        }
        if (seen_caption && !no_level)
            join_captions(line.names, captions, true);
        col_headers = remove_table_and_pivot_data(ws, line.names);
        if (!col_headers.empty()) {
            header_row = row;
            break;
        }
    }
    if (col_headers.empty() || header_row == last_row)
        return {col_headers, {}};

    // Row headers only for a cross table whose first title is empty.
    const auto [r0, c0] = col_headers.front().position;
    if (!untitled(col_headers.front().title) || !ws.cells(r0 + 1, c0).value().isValid())
        return {col_headers, {}};

    // Never more columns than the range has rows.
    const int scan_cols = std::min(row_count, col_count);
    captions.clear();
    seen_caption = false;
    for (int column = first_col; column < first_col + scan_cols; ++column) {
        const BlockValues values(ws, with_neighbours(ws, {first_row, column, last_row, column}));
        LineScan line = scan_line(ws, merged, values, first_row, last_row, !no_level, [column](int row) {
            return CellPosition{row, column};
        });
        if (line.has_caption) {
            captions = std::move(line.captions);
            seen_caption = true;
            continue;
        }
        if (seen_caption && !no_level)
            join_captions(line.names, captions, false);
        return {col_headers, line.names};
    }
    return {col_headers, {}};
}

} // namespace orv
