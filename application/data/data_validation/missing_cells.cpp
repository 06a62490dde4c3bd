// Missing cells and cells holding an error value.
#include "controller/excel_cell_ops/excel_cell_errors.h"
#include "data/data_validation/data_validation.h"
#include "platform/excel/types.h"

namespace orv
{

// Findings are keyed by cell address; a table without gaps gives an empty object, not null.
Json find_missing_data_cell(const CheckTable& df, int start_row, int start_col)
{
    Json missing = Json::object();
    for (int r = 0; r < df.rowCount(); ++r) {
        for (int c = 0; c < df.columnCount(); ++c) {
            if (!is_missing(df.at(r, c)))
                continue;
            // Rows get an extra 1 and columns do not: with start_row 5 and start_col 2 the first
            // table cell is reported as row 6, column 2. start_row is thus the row just above the
            // first data row.
            const int row = start_row + r + 1;
            const int col = start_col + c;
            missing[cell_address(row, col).toStdString()] = {
                {"row", row}, {"col", col}, {"error", ExcelCellErrors::xlWarnNone().code.toStdString()}};
        }
    }
    return missing;
}

Json find_wrong_data_cell(const CheckTable& df, int start_row, int start_col)
{
    Json errors = Json::object();
    for (int r = 0; r < df.rowCount(); ++r) {
        for (int c = 0; c < df.columnCount(); ++c) {
            const QVariant& value = df.at(r, c);
            // An error arrives either as the engine's own CellError or as another value that
            // is_error() recognises. Both are brought to text, because get_error_info() looks the
            // code up by it.
            QString text;
            if (is_cell_error(value))
                text = value.value<xl::CellError>().text();
            else if (ExcelCellErrors::is_error(value))
                text = value.toString();
            else
                continue;
            const int row = start_row + r + 1;
            const int col = start_col + c;
            errors[cell_address(row, col).toStdString()] = {
                {"row", row},
                {"col", col},
                {"value", text.toStdString()},
                {"error", ExcelCellErrors::get_error_info(text).code.toStdString()}};
        }
    }
    return errors;
}

} // namespace orv
