// Row sampling of the workbook handler: which cells of a table travel with a
// request, so that the sample fits the service's token budget. Rows are read
// by blocks (a run of rows or a column in one call), never cell by cell.
#include "controller/excel_ops/excel_handler.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_ops/cell_values.h"
#include "controller/excel_ops/sheet_cells.h"
#include "tool/utility/token_counter.h"

#include <QStringList>

#include <algorithm>

namespace orv
{

namespace
{

// Rows `from` to `to` (0-based inside the range) in one read; none when from > to.
xl::Rows read_rows(const xl::Range& range, int from, int to)
{
    if (from > to)
        return {};
    const xl::CellBlock b = range.block();
    return block_range(range.worksheet(), {b.firstRow + from, b.firstColumn, b.firstRow + to, b.lastColumn})
        .values();
}

// Column `column` (0-based) over rows `from` to `to`, as one list of values.
QVariantList read_column(const xl::Range& range, int column, int from, int to)
{
    QVariantList values;
    if (from > to)
        return values;
    const xl::CellBlock b = range.block();
    const int sheet_column = b.firstColumn + column;
    for (const auto& row :
         block_range(range.worksheet(), {b.firstRow + from, sheet_column, b.firstRow + to, sheet_column})
             .values())
        values.append(row.front());
    return values;
}

// A row as Excel's Range.Value gives it: one value for a one-column range, else a list.
QVariant row_value(const xl::Row& row)
{
    if (row.size() == 1)
        return row.front();
    return QVariantList(row.begin(), row.end());
}

void append_rows(QVariantList& out, const xl::Rows& rows)
{
    for (const auto& row : rows)
        out.append(row_value(row));
}

} // namespace

std::tuple<int, int, int> ExcelHandler::get_estimated_row_size(const QString& range_address,
                                                               bool header_in_range)
{
    try {
        const xl::Range range = current_sheet().range(range_address);
        const int total = range.rowsCount();
        const int start = header_in_range ? 1 : 0;
        xl::Rows sampled = read_rows(range, start, std::min(start + 5, total) - 1);
        const int column_count = sampled.empty() ? 0 : static_cast<int>(sampled.front().size());
        // The two groups may overlap on short ranges; shared rows count twice.
        if (total > 5)
            for (auto& row : read_rows(range, std::max(start, total - 5), total - 1))
                sampled.push_back(std::move(row));

        qint64 characters = 0;
        qint64 tokens = 0;
        qint64 counted = 0;
        for (const auto& row : sampled) {
            if (row.empty())
                continue;
            QStringList parts;
            for (const auto& value : row) {
                if (!value.isValid())
                    continue;
                parts.append(cell_text(value));
                characters += character_count(parts.back());
            }
            tokens += get_token_count(parts.join(QLatin1Char(' ')));
            ++counted;
        }
        const auto average = [counted](qint64 sum) {
            return counted == 0 ? 1 : static_cast<int>(std::max<qint64>(1, sum / counted));
        };
        return {column_count, average(characters), average(tokens)};
    } catch (const std::exception& e) {
        setupLogger().error(QStringLiteral("获取范围统计信息时出错: ") + QString::fromUtf8(e.what()));
        return {0, 0, 0};
    }
}

Json ExcelHandler::get_sheet_data(const QString& table_range_address, int dimension_size, bool with_header,
                                  int max_sending_row)
{
    const xl::Range range = current_sheet().range(table_range_address);
    const int total = range.rowsCount();
    const int columns = range.columnsCount();
    if (total < 2)
        return Json::array();

    const int row_tokens = std::get<2>(get_estimated_row_size(table_range_address, true));
    if (dimension_size != 0 && dimension_size != 1)
        return Json();
    // A failed estimate leaves no measure of the rows: nothing beyond the
    // table's edges is sent rather than a table of unknown size.
    int budget = 0;
    if (row_tokens > 0)
        budget = std::max(0, std::min(max_sending_row, GENERAL_TOKEN_LIMIT / row_tokens));
    else
        setupLogger().error(QStringLiteral("Row size estimate failed, no rows sampled from ") +
                            table_range_address);
    // The two runs share the budget whole, so an odd budget loses no row:
    // a table one row longer than its budget is sent complete.
    const int first_run = (budget + 1) / 2;
    const int last_run = budget / 2;

    QVariantList sample;
    if (dimension_size == 0) {
        if (total > budget) {
            append_rows(sample, read_rows(range, with_header ? 0 : 1, first_run));
            append_rows(sample, read_rows(range, total - last_run, total - 1));
        } else {
            const xl::Rows rows = range.values();
            append_rows(sample, xl::Rows(rows.begin() + (with_header ? 0 : 1), rows.end()));
        }
        return get_formated_data(sample);
    }

    const int start = with_header ? 0 : 1;
    sample.append(row_value(read_rows(range, start, start).front()));
    sample.append(row_value(read_rows(range, total - 1, total - 1).front()));
    if (total <= budget) {
        sample.append(QVariant(read_column(range, 0, 0, total - 1)));
        sample.append(QVariant(read_column(range, columns - 1, 0, total - 1)));
    } else {
        const int first_end = start + first_run - 1;
        QVariantList first_column = read_column(range, 0, start, first_end);
        first_column.append(read_column(range, 0, total - last_run, total - 1));
        QVariantList last_column = read_column(range, columns - 1, start, first_end);
        last_column.append(read_column(range, columns - 1, total - last_run, total - 1));
        sample.append(QVariant(first_column));
        sample.append(QVariant(last_column));
    }
    return get_formated_data(sample);
}

} // namespace orv
