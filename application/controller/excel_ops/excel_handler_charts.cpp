// Quick charts, the command list, chart pictures and the portable chart export.
#include "controller/excel_ops/excel_handler.h"

#include "app_config/logger.h"
#include "controller/excel_object/excel_constants.h"
#include "platform/excel/excel_error.h"
#include "tool/utility/python_json.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace orv
{

namespace
{

// "bar_clustered" -> xlBarClustered.
int chartTypeOf(const QString& type)
{
    // Empty parts are skipped and only a word's first letter changes, so "pie" gives "xlPie" and a
    // doubled underscore reads like a single one. A name the constants don't hold raises instead
    // of falling back to some default chart.
    QString member = QStringLiteral("xl");
    for (const QString& word : type.split(QLatin1Char('_'), Qt::SkipEmptyParts))
        member += word.left(1).toUpper() + word.mid(1);
    const auto value = ExcelConstants::chart_type_value(member);
    if (!value)
        throw xl::ExcelError(QStringLiteral("Unknown chart type: ") + type);
    return *value;
}

// A 400 x 300 point chart right of the data, over its first `keep` columns.
xl::ChartObject placeChart(const xl::Worksheet& on, const std::optional<xl::Range>& data_range, int keep,
                           int chartType)
{
    const xl::Range range = data_range ? *data_range : on.usedRange();
    const xl::CellBlock block = range.block();
    // The anchor comes from the whole range, before any trimming, so the chart starts beside the
    // last data column even when it plots fewer columns.
    const xl::Range anchor = on.cells(block.firstRow, block.lastColumn + 1);
    xl::Range data = range;
    // With keep 2 and data in columns 2 to 5, 5 - 2 exceeds 1, so the source ends at column 2 + 2
    // - 1 = 3. A range of keep columns or fewer is plotted whole.
    if (block.lastColumn - block.firstColumn > keep - 1)
        data = on.range(on.cells(block.firstRow, block.firstColumn),
                        on.cells(block.lastRow, block.firstColumn + keep - 1));
    xl::ChartObject object = on.chartObjects().add(anchor.left(), anchor.top(), 400, 300);
    object.chart().setChartType(chartType);
    object.chart().setSourceData(data);
    return object;
}

} // namespace

xl::ChartObject ExcelHandler::insert_pie_chart(const Json& /*steps*/,
                                               const std::optional<xl::Range>& data_range,
                                               const QString& /*sheet_name*/)
{
    // A pie shows one series, so two columns are enough: one of labels and one of values.
    return placeChart(current_sheet(), data_range, 2, xl::xlPie);
}

xl::ChartObject ExcelHandler::insert_chart(const Json& /*steps*/, const std::optional<xl::Range>& data_range,
                                           const QString& type, const QString& /*sheet_name*/)
{
    // The type is resolved before placeChart is entered, so an unknown name raises without leaving
    // a half-made chart on the sheet.
    return placeChart(current_sheet(), data_range, 3, chartTypeOf(type));
}

// Runs the first command it knows and returns at once, so later instructions are not carried out.
// Entries that are empty or not objects are passed over, an unknown command is only logged, and a
// list without a known command gives nothing.
std::optional<OperationResult> ExcelHandler::process_operation(const Json& instructions)
{
    for (const auto& instruction : instructions) {
        if (!instruction.is_object() || instruction.empty())
            continue;
        // An instruction is a map from command name to steps; only its first key is read.
        const QString command = QString::fromStdString(instruction.begin().key());
        const Json& steps = instruction.begin().value();
        setupLogger().info(QStringLiteral("Start Command:") + command + QStringLiteral(", Steps:") +
                           QString::fromStdString(py_str(steps)));
        if (command == QLatin1String("Insert Pie Chart"))
            return OperationResult{QStringLiteral("chart"), insert_pie_chart(), Json()};
        if (command == QLatin1String("Insert Bar Chart"))
            return OperationResult{QStringLiteral("chart"),
                                   insert_chart({}, std::nullopt, QStringLiteral("bar_clustered")), Json()};
        if (command == QLatin1String("Insert Pivot Table"))
            return OperationResult{QStringLiteral("pivot_table"), std::nullopt, insert_pivot_table(steps)};
    }
    return std::nullopt;
}

CellSpan ExcelHandler::copy_chart(const std::optional<xl::ChartObject>& chart_, const QString& file_path)
{
    const xl::Worksheet& on = current_sheet();
    const xl::ChartObject chart = chart_ ? *chart_ : on.chartObjects().item(1);
    const auto top = get_row_from_position(chart.top());
    const auto left = get_column_from_position(chart.left());
    const auto bottom = get_row_from_position(chart.top() + chart.height());
    const auto right = get_column_from_position(chart.left() + chart.width());
    if (!top || !left || !bottom || !right)
        throw xl::ExcelError(QStringLiteral("The chart reaches beyond the sheet's last row or column"));
    // The first column is one right of the column found at the chart's left edge: edges found in
    // columns 4 and 9 give columns 5 to 9. Both rows are taken as found.
    const CellPosition first{top->row(), left->column() + 1};
    const CellPosition last{bottom->row(), right->column()};
    // The picture is of the cells under the chart and travels through the system clipboard,
    // replacing what the user had there.
    on.range(on.cells(first.first, first.second), on.cells(last.first, last.second)).copyPicture();
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull())
        throw xl::ExcelError(QStringLiteral("The clipboard holds no picture of the cells"));
    if (!image.save(file_path))
        throw xl::ExcelError(QStringLiteral("Cannot save the picture at ") + file_path);
    return {first, last};
}

void ExcelHandler::export_chart(const ChartRef& chart, const QString& abs_file_path, const QString& type,
                                bool /*clipboard*/)
{
    const xl::Worksheet& on = current_sheet();
    std::optional<xl::ChartObject> object;
    // With no chart given, a sheet without charts is a quiet no-op; a name skips that count check
    // and goes straight to the lookup.
    if (std::holds_alternative<std::monostate>(chart)) {
        if (on.chartObjects().count() == 0)
            return;
        object = on.chartObjects().item(1);
    } else if (const auto* name = std::get_if<QString>(&chart)) {
        object = on.chartObjects().item(*name);
    } else {
        object = std::get<xl::ChartObject>(chart);
    }
    if (type == QLatin1String("pdf"))
        object->chart().exportAsFixedFormat(abs_file_path);
    else if (type == QLatin1String("png"))
        object->chart().exportPicture(abs_file_path);
}

void ExcelHandler::cell_test(const QString& /*address*/)
{
    xl::Chart chart = current_sheet().chartObjects().item(QStringLiteral("Chart 1")).chart();
    // Each call moves the style on by one, so style 5 becomes 6.
    chart.setChartStyle(chart.chartStyle() + 1);
}

} // namespace orv
