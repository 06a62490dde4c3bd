/*
 * Applies a JSON map of addresses and format lists to the handler's current sheet. Each key of a
 * format is dispatched to one setter on the range, with small helpers checking the value's type
 * first. An unknown key is only logged, but a value of the wrong type throws and ends the pass,
 * leaving earlier changes in place. Chart entries are also written to, which is why the pass takes
 * its JSON by non-const reference.
 */
#include "controller/excel_ops/range_format_pass.h"

#include "app_config/logger.h"
#include "controller/excel_object/excel_constants.h"
#include "controller/excel_object/excel_tool.h"
#include "controller/excel_ops/excel_handler.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/range_format.h"
#include "tool/utility/python_json.h"

#include <stdexcept>

namespace orv
{

namespace
{

// A key missing from a chart entry arrives here as null and is refused like any other non-text.
QString qtext(const Json& value)
{
    if (!value.is_string())
        throw std::invalid_argument("expected a text, got " + py_repr(value));
    return QString::fromStdString(value.get<std::string>());
}

double number(const Json& value)
{
    // JSON booleans do not count as numbers, so true is refused and not read as 1.
    if (!value.is_number())
        throw std::invalid_argument("expected a number, got " + py_repr(value));
    return value.get<double>();
}

// "bar_clustered" -> xlBarClustered.
int chartTypeOf(const Json& value)
{
    QString name = QStringLiteral("xl");
    // Only the first letter of each word changes, so "XY_scatter" gives "xlXYScatter"; doubled
    // underscores add nothing.
    for (const QString& word : qtext(value).split(QLatin1Char('_'), Qt::SkipEmptyParts))
        name += word.left(1).toUpper() + word.mid(1);
    const auto type = ExcelConstants::chart_type_value(name);
    if (!type)
        throw std::invalid_argument("unknown chart type " + py_repr(value));
    return *type;
}

// Places the chart at the range's top-left corner, 600 by 400 unless the entry gives its own size.
// The range sets only the position; the data comes from "source-data".
void addChart(const xl::Worksheet& sheet, const xl::Range& range, Json& entry)
{
    const double width = entry.contains("width") ? number(entry["width"]) : 600;
    const double height = entry.contains("height") ? number(entry["height"]) : 400;
    const Json source = entry.value("source-data", Json());
    const Json type = entry.value("type", Json());
    xl::ChartObject chart = sheet.chartObjects().add(range.left(), range.top(), width, height);
    chart.chart().setSourceData(sheet.range(qtext(source)));
    chart.chart().setChartType(chartTypeOf(type));
    // The name given to the new chart goes back into the entry, where the caller of the pass can
    // read it.
    entry["name"] = chart.name().toStdString();
}

} // namespace

// Follows Python's truth rules: 0, "", [], {} and null are false, while the text "false" is true
// because it is not empty.
bool json_truthy(const Json& value)
{
    if (value.is_null())
        return false;
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0;
    if (value.is_string())
        return !value.get_ref<const std::string&>().empty();
    if (value.is_array() || value.is_object())
        return !value.empty();
    return true;
}

void apply_range_formats(ExcelHandler& handler, Json& range_formats, bool auto_fit)
{
    const ExcelTool tool;
    const xl::Worksheet sheet = handler.current_sheet();
    // The loops bind by non-const reference so that addChart changes the caller's JSON and not a
    // copy.
    for (auto& [address, formats] : range_formats.items()) {
        xl::Range range = sheet.range(QString::fromStdString(address));
        for (auto& format : formats) {
            if (!format.is_object())
                throw std::invalid_argument("a range format must be a map, got " + py_repr(format));
            xl::Font font(range);
            for (auto& [key, value] : format.items()) {
                if (key == "bold") {
                    font.setBold(json_truthy(value));
                } else if (key == "merged" || key == "merge") {
                    // A false value also acts: it splits cells that are already merged.
                    range.setMergeCells(json_truthy(value));
                } else if (key == "font-size") {
                    font.setSize(number(value));
                } else if (key == "font-family") {
                    font.setName(qtext(value));
                } else if (key == "italic") {
                    font.setItalic(true);
                } else if (key == "color") {
                    font.setColor(tool.rgb_color(qtext(value)));
                } else if (key == "background-color") {
                    // Null clears the fill, which differs from leaving the key out, as that keeps
                    // the present fill.
                    if (value.is_null())
                        xl::Interior(range).setNone();
                    else
                        xl::Interior(range).setColor(tool.rgb_color(qtext(value)));
                } else if (key == "number_format") {
                    xl::setNumberFormat(range, qtext(value));
                } else if (key == "border") {
                    handler.set_range_borders(range, value);
                } else if (key == "chart") {
                    addChart(sheet, range, value);
                } else {
                    setupLogger().warning(QStringLiteral("Unknown format type: ") +
                                          QString::fromStdString(key) + QStringLiteral(", content: ") +
                                          QString::fromStdString(py_str(value)));
                }
            }
        }
    }
    // Fitting comes last because fonts and number formats change the space the text needs. It
    // covers the whole used range, not just the formatted addresses.
    if (auto_fit) {
        const xl::Range used = sheet.usedRange();
        xl::autoFitRows(used);
        xl::autoFitColumns(used);
    }
}

} // namespace orv

// The portable handler's own pass; the platform back ends extend it.
void orv::ExcelHandler::set_range_format(const Json& range_formats, bool auto_fit)
{
    // The pass may write chart names into its JSON, so it works on a copy and the caller's const
    // map stays unchanged.
    Json formats = range_formats;
    apply_range_formats(*this, formats, auto_fit);
}
