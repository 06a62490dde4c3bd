// The order in which a sheet theme styles a table, shared by the live and the
// file road: header, data rows, alternate rows, a style per column type, the
// border over the used range. Each road writes the blocks with its own writer.
#pragma once

#include "app_config/json.h"
#include "platform/excel/worksheet.h"

#include <QString>

#include <functional>
#include <vector>

namespace orv::excel_utility
{

// The table on the sheet, rows and columns counted from 1.
struct TableShape {
    int first_row = 1; // of the used range (rows above the header get the border only)
    int first_column = 1;
    int last_row = 1;
    int last_column = 1;
    int header_row = 1;
};

struct TypedColumn {
    int column = 1;
    QString title; // for the log lines
};

struct ThemeRun {
    bool alternate_allowed = true; // the caller's size rule for alternate rows
    bool timed_log = false;        // a time-stamped log line before each step
    // Writes one theme entry onto one block ("B2:F20").
    std::function<void(const QString& address, const Json& entry)> apply;
};

// Applies the theme's entries in order. A table without data rows gets its
// header (and border) only. A missing entry that a step needs throws
// std::runtime_error.
void apply_theme(const xl::Worksheet& sheet, const Json& theme, const TableShape& shape,
                 const std::vector<TypedColumn>& columns, const ThemeRun& run);

// The value type of a column's data rows first_row..last_row, from five cells
// at each end and their number formats: "integer", "decimal", "date", "time",
// "currency", "percentage" or "unknown".
QString sample_column_type(const xl::Worksheet& sheet, int column, int first_row, int last_row);

// The error line of a styling that failed, on either road.
void log_theme_failure(const QString& text);

} // namespace orv::excel_utility
