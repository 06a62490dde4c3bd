// The assistant chart, chart style stepping and the shape placement freeze.
#include "controller/excel_win/excel_win_handler.h"

#include "app_config/logger.h"
#include "controller/excel_object/excel_constants.h"
#include "controller/excel_object/excel_tool.h"
#include "platform/excel/chart_format.h"
#include "platform/excel/shapes.h"

#include <cstdio>

namespace orv
{

namespace
{

// A whole number from a number (its whole part) or a text of decimal digits.
int wholeNumber(const Json& value, const char* key)
{
    // A number loses its fraction toward zero, so 2.9 gives 2 and -2.9 gives -2.
    if (value.is_number())
        return static_cast<int>(value.get<double>());
    if (value.is_string()) {
        // Text has to be a whole numeral: "12" gives 12, while "12.5" or an empty text leaves ok
        // false and falls through to the throw.
        bool ok = false;
        const int n = QString::fromStdString(value.get<std::string>()).toInt(&ok);
        if (ok)
            return n;
    }
    throw std::invalid_argument(std::string("'") + key + "' must be a whole number");
}

// The fallback stands in for an absent key only. A key that is present with a number or null
// throws instead of quietly taking the default.
QString textOf(const Json& config, const char* key, const char* fallback)
{
    if (!config.contains(key))
        return QString::fromUtf8(fallback);
    const Json& value = config[key];
    if (!value.is_string())
        throw std::invalid_argument(std::string("'") + key + "' must be a text");
    return QString::fromStdString(value.get<std::string>());
}

// Gives nothing for an unknown name, for a value outside -4169 to 112 and for the two values
// excluded by hand. The caller then keeps its default type instead of failing.
std::optional<int> acceptedChartType(const QString& name)
{
    const auto type = ExcelConstants::chart_type_value(name);
    if (!type || *type < -4169 || *type > 112 || *type == -4152 || *type == -2)
        return std::nullopt;
    return type;
}

} // namespace

// Replaces the assistant chart of the current sheet with one built from the configuration. Only
// 'source' is required; the other keys have defaults. Wrong value kinds throw
// std::invalid_argument, whereas an unknown chart type is only logged.
void ExcelWinHandler::add_chart(const Json& chart_config)
{
    const xl::Worksheet ws = current_sheet();
    for (auto& chartObject : ws.chartObjects().all())
        if (chartObject.name() == VESK_BEAUTIFY_CHART_NAME)
            chartObject.remove();

    if (!chart_config.contains("source"))
        throw std::invalid_argument("the chart configuration has no 'source'");
    const QString source = textOf(chart_config, "source", "");
    xl::Worksheet sourceSheet = ws;
    QString address = source;
    // A source may name another sheet: "Data!A1:B5" splits into sheet "Data" and address "A1:B5".
    // Without '!' the whole text is an address on the current sheet.
    if (source.contains(QLatin1Char('!'))) {
        const QStringList parts = source.split(QLatin1Char('!'));
        if (parts.size() != 2)
            throw std::invalid_argument("the chart source holds more than one '!': " + source.toStdString());
        sourceSheet = workbook().worksheets().item(parts[0]);
        address = parts[1];
    }

    const QString typeName = textOf(chart_config, "type", "xlColumnClustered");
    int chartType = xl::xlColumnClustered;
    if (const auto type = acceptedChartType(typeName))
        chartType = *type;
    else
        setupLogger().warning(QStringLiteral("Invalid chart type: ") + typeName);

    // Size, anchor and style are read before the chart object is made, so a bad value among them
    // throws without leaving a half-built chart on the sheet.
    const QString title = textOf(chart_config, "title", "");
    const int width = chart_config.contains("width") ? wholeNumber(chart_config["width"], "width") : 600;
    const int height = chart_config.contains("height") ? wholeNumber(chart_config["height"], "height") : 400;
    const xl::Range anchor = ws.range(textOf(chart_config, "address", "F1"));
    const int style = chart_config.contains("style") ? wholeNumber(chart_config["style"], "style") : 2;

    // The engine names a chart when it makes it: the assistant chart is made under its name.
    xl::ChartObject chartObject = xl::addChartObject(ws, VESK_BEAUTIFY_CHART_NAME, 0, 0, 100, 100);
    // The chart was made at a provisional 100 by 100 in the corner; here it gets its real size,
    // and its top left corner goes to that of the anchor cell.
    chartObject.setWidth(width);
    chartObject.setHeight(height);
    chartObject.setLeft(anchor.left());
    chartObject.setTop(anchor.top());
    xl::Chart chart = chartObject.chart();
    chart.setChartType(chartType);
    chart.setSourceData(sourceSheet.range(address));
    chart.setChartStyle(style);
    xl::setHasTitle(chart, true);
    // The title has to be switched on first, because the result is dereferenced below without a
    // check.
    const auto chartTitle = xl::chartTitle(chart);
    chartTitle->setText(title);
    const int fontSize =
        chart_config.contains("font-size") ? wholeNumber(chart_config["font-size"], "font-size") : 12;
    auto font = chartTitle->font();
    font.setSize(fontSize);
    font.setName(textOf(chart_config, "font-family", "微软雅黑"));
    font.setColor(ExcelTool().rgb_color(textOf(chart_config, "color", "#0070C0")));
    setupLogger().info(QStringLiteral("图表添加成功: ") + title);
    // The view moves only when the anchor is out of sight, so a user already looking at that place
    // is not scrolled away.
    if (!is_range_visible(anchor))
        goto_cell(anchor);
}

// Moves the charts of the current sheet on by one style each, whatever the argument holds. Styles
// wrap after 48: 47 becomes 48, and 48 becomes 1.
void ExcelWinHandler::set_chart(const Json& /*chart_config*/)
{
    for (const auto& chartObject : current_sheet().chartObjects().all()) {
        xl::Chart chart = chartObject.chart();
        const int style = chart.chartStyle();
        const int next = style < 48 ? style + 1 : 1;
        chart.setChartStyle(next);
        std::printf("chart style:%d\n", next);
    }
}

// Freezing returns an object of shape name to former placement; the caller keeps it and passes it
// back with is_freeze false to undo the change. The same sheet has to be current for both calls,
// since shapes are matched by name there.
Json ExcelWinHandler::freeze_shapes_placement(bool is_freeze, const Json& org_placement)
{
    const auto all = xl::shapes(current_sheet()).all();
    if (is_freeze) {
        Json placements = Json::object();
        for (auto shape : all) {
            // The old placement is recorded before it is overwritten, as this object is the only
            // record of it here.
            placements[shape.name().toStdString()] = shape.placement();
            shape.setPlacement(xl::xlFreeFloating);
        }
        return placements;
    }
    // Restoring needs an entry for each shape now on the sheet: at() throws on a name that the
    // object lacks. Success answers true rather than an object.
    for (auto shape : all)
        shape.setPlacement(org_placement.at(shape.name().toStdString()).get<int>());
    return true;
}

} // namespace orv
