/*
 * Turns a theme and a table's shape into an ordered series of block writes. apply_theme calculates
 * the addresses and looks up the entries, while the caller's run.apply does the writing. Later
 * steps cover the same cells as earlier ones, so their order decides which style wins. For the
 * column styles it samples cell values and number formats from the sheet and lets ExcelCellHandler
 * name the type.
 */
#include "tool/excel_utility/theme_steps.h"

#include "app_config/logger.h"
#include "controller/excel_cell_ops/excel_cell_handler.h"
#include "platform/excel/address.h"
#include "platform/excel/range.h"
#include "platform/excel/range_format.h"

#include <QDateTime>

#include <stdexcept>

namespace orv::excel_utility
{

namespace
{

constexpr int SAMPLE_SIZE = 5;

// These names double as theme keys. A detected type outside the list, such as "unknown", leaves
// the column with its row styles.
const QStringList& typed_entries()
{
    static const QStringList types{QStringLiteral("integer"),  QStringLiteral("decimal"),
                                   QStringLiteral("date"),     QStringLiteral("time"),
                                   QStringLiteral("currency"), QStringLiteral("percentage")};
    return types;
}

QString block(int first_row, int first_column, int last_row, int last_column)
{
    return xl::formatAddress({first_row, first_column, last_row, last_column}, false);
}

// The result refers into theme, so theme must outlive its use.
const Json& entry(const Json& theme, const char* name)
{
    if (!theme.contains(name))
        throw std::runtime_error(std::string("the theme has no \"") + name + "\" style");
    return theme.at(name);
}

// A missing or non-boolean value reads as off, so an optional step is skipped without an error,
// where entry() would throw.
bool flag(const Json& theme, const char* name)
{
    const auto found = theme.find(name);
    return found != theme.end() && found->is_boolean() && found->get<bool>();
}

void step_log(bool on, const QString& step)
{
    if (on)
        setupLogger().info(step + QStringLiteral("datetime:") +
                           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")));
}

// Expects a range one column wide. An empty row still adds an invalid QVariant, which keeps one
// value per row.
std::vector<QVariant> column_values(const xl::Range& range)
{
    std::vector<QVariant> values;
    for (const auto& row : range.values())
        values.push_back(row.empty() ? QVariant() : row.front());
    return values;
}

} // namespace

void log_theme_failure(const QString& text)
{
    setupLogger().error(QStringLiteral("应用主题样式时出错: ") + text);
}

QString sample_column_type(const xl::Worksheet& sheet, int column, int first_row, int last_row)
{
    std::vector<QVariant> values;
    std::optional<QString> reference;
    // Rows 2 to 101 are sampled as 2 to 6 and 97 to 101. Rows 2 to 7 give 2 to 6 and 3 to 7, so
    // the middle cells count twice. Five rows or fewer are read whole.
    if (last_row - first_row >= SAMPLE_SIZE) {
        const xl::Range head = sheet.range(block(first_row, column, first_row + SAMPLE_SIZE - 1, column));
        const xl::Range tail = sheet.range(block(last_row - SAMPLE_SIZE + 1, column, last_row, column));
        values = column_values(head);
        const auto tail_values = column_values(tail);
        values.insert(values.end(), tail_values.begin(), tail_values.end());
        // One format stands for the whole sample; the tail is asked only when the head yields
        // none.
        reference = xl::numberFormat(head);
        if (!reference)
            reference = xl::numberFormat(tail);
    } else {
        const xl::Range all = sheet.range(block(first_row, column, last_row, column));
        values = column_values(all);
        reference = xl::numberFormat(all);
    }
    return ExcelCellHandler::detect_column_type(values, ExcelCellHandler::get_cell_format_type(reference));
}

void apply_theme(const xl::Worksheet& sheet, const Json& theme, const TableShape& shape,
                 const std::vector<TypedColumn>& columns, const ThemeRun& run)
{
    if (!theme.is_object())
        throw std::runtime_error("a sheet theme must be a map");
    const int c1 = shape.first_column, c2 = shape.last_column;
    // With the header in row 3 and the last used row also 3, d1 is 4 and d2 is 3, so has_data is
    // false and the data steps are skipped.
    const int d1 = shape.header_row + 1, d2 = shape.last_row;
    const bool has_data = d1 <= d2;

    step_log(run.timed_log, QStringLiteral("start header range: "));
    run.apply(block(shape.header_row, c1, shape.header_row, c2), entry(theme, "header"));
    if (has_data) {
        step_log(run.timed_log, QStringLiteral("start data range: "));
        run.apply(block(d1, c1, d2, c2), entry(theme, "data"));
        step_log(run.timed_log, QStringLiteral("start alter rows: "));
        // Starts at the first data row and takes every second one: rows 2 to 7 style 2, 4 and 6.
        // Each row is a write of its own, which is why the caller can forbid this step on long
        // tables.
        if (flag(theme, "alternate_rows") && run.alternate_allowed)
            for (int row = d1; row <= d2; row += 2)
                run.apply(block(row, c1, row, c2), entry(theme, "alternate_row"));
        // Comes after the row styles, so a type's entry wins over "data" and "alternate_row"
        // wherever they set the same attribute.
        for (const TypedColumn& column : columns) {
            step_log(run.timed_log, QStringLiteral("start handle: ") + column.title + QStringLiteral(", "));
            const QString type = sample_column_type(sheet, column.column, d1, d2);
            step_log(run.timed_log, QStringLiteral("start apply: ") + column.title + QStringLiteral(", "));
            if (typed_entries().contains(type))
                run.apply(block(d1, column.column, d2, column.column),
                          entry(theme, type.toUtf8().constData()));
            step_log(run.timed_log, QStringLiteral("finish apply: ") + column.title + QStringLiteral(", "));
        }
    }
    // Starts at first_row, not at the header, so used rows above the header are framed too.
    if (flag(theme, "borders"))
        run.apply(block(shape.first_row, c1, shape.last_row, c2), entry(theme, "border"));
}

} // namespace orv::excel_utility
