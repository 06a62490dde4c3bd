// ExcelCellHandler: the cell checker a workbook handler owns. It tells a live
// cell's error value from an empty cell, classes number-format codes into
// format types and a column's values into a column type. No state; the two
// classifiers may run on any thread.
#pragma once

#include "controller/excel_cell_ops/excel_cell_errors.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace xl
{
class Range;
}

namespace orv
{

class ExcelCellHandler
{
  public:
    // Names of Excel's General format in the locales Excel ships.
    static const std::vector<std::pair<QString, QString>>& general_format_names();

    // The error value a live cell shows, xlWarnNone for an empty cell, or
    // nothing for a fine cell (a formula whose result is empty text included).
    const ErrorType* check_cell_integrity(const xl::Range& cell) const;
    // The same decision over a value and formula already read.
    static const ErrorType* integrity_of(const QVariant& value, const QString& formula);

    // "general", "percentage", "currency", "fraction", "decimal", "date",
    // "time", "text" or "other"; null (mixed formats) gives "other".
    static QString get_cell_format_type(const std::optional<QString>& number_format);
    // "date", "time", "integer", "decimal", "currency", "percentage" or
    // "unknown"; ref_type "currency" or "percentage" answers itself.
    static QString detect_column_type(const std::vector<QVariant>& values, const QString& ref_type);
};

} // namespace orv
