// Range formats on Windows: the portable pass, then alignment and the titles
// and styles of the charts it made; borders.
#include "controller/excel_win/excel_win_handler.h"

#include "controller/excel_object/excel_tool.h"
#include "controller/excel_win/range_format_pass.h"
#include "platform/excel/chart_format.h"
#include "platform/excel/range_format.h"

namespace orv
{

namespace
{

int alignmentOf(const std::string& value)
{
    if (value == "left")
        return xl::xlHAlignLeft;
    if (value == "right")
        return xl::xlHAlignRight;
    if (value == "top")
        return xl::xlVAlignTop;
    if (value == "bottom")
        return xl::xlVAlignBottom;
    return xl::xlHAlignCenter;
}

} // namespace

void ExcelWinHandler::set_range_format(const Json& range_formats, bool auto_fit)
{
    // The portable pass writes the names of the charts it makes into the map;
    // the Windows pass finds them there.
    Json formats = range_formats;
    apply_range_formats(*this, formats, auto_fit);
    const xl::Worksheet ws = current_sheet();
    for (const auto& [address, list] : formats.items()) {
        const xl::Range range = ws.range(QString::fromStdString(address));
        for (const auto& format : list) {
            for (const auto& [key, value] : format.items()) {
                if (key == "text-align") {
                    const std::string align = value.is_string() ? value.get<std::string>() : std::string();
                    const int number = alignmentOf(align);
                    if (align == "left" || align == "center" || align == "right")
                        xl::setHorizontalAlignment(range, number);
                    if (align == "top" || align == "center" || align == "bottom")
                        xl::setVerticalAlignment(range, number);
                } else if (key == "chart") {
                    const Json name = value.value("name", Json());
                    if (!json_truthy(name))
                        continue;
                    xl::Chart chart =
                        ws.chartObjects().item(QString::fromStdString(name.get<std::string>())).chart();
                    const Json title = value.value("title", Json());
                    if (json_truthy(title)) {
                        if (!xl::hasTitle(chart))
                            xl::setHasTitle(chart, true);
                        xl::chartTitle(chart)->setText(QString::fromStdString(title.get<std::string>()));
                    }
                    const Json style = value.value("style", Json());
                    if (json_truthy(style))
                        chart.setChartStyle(style.is_string() ? std::stoi(style.get<std::string>())
                                                              : style.get<int>());
                }
            }
        }
    }
}

void ExcelWinHandler::set_range_borders(const xl::Range& range_obj, const Json& border_dict)
{
    const Json empty = Json::object();
    const Json& dict = border_dict.is_object() ? border_dict : empty;
    const std::string type = dict.value("type", std::string());
    const int lineStyle = dict.value("lineStyle", 1);
    const int lineWeight = dict.value("lineWeight", 2);
    const int colorIndex = dict.value("colorIndex", 1);
    std::optional<int> color;
    if (dict.contains("color") && json_truthy(dict["color"])) {
        if (!dict["color"].is_string())
            throw std::invalid_argument("a border colour must be colour text");
        QString hex = QString::fromStdString(dict["color"].get<std::string>());
        while (hex.startsWith(QLatin1Char('#')))
            hex.remove(0, 1);
        bool ok = false;
        const uint n = hex.toUInt(&ok, 16);
        if (!ok)
            throw std::invalid_argument("a border colour must be hexadecimal: " + hex.toStdString());
        color = static_cast<int>(((n >> 16) & 255) + 256 * ((n >> 8) & 255) + 65536 * (n & 255));
    }
    std::vector<int> indexes;
    if (type == "all")
        indexes = {0};
    else if (type == "outer")
        indexes = {xl::xlEdgeTop, xl::xlEdgeBottom, xl::xlEdgeLeft, xl::xlEdgeRight};
    else if (type == "inner")
        indexes = {xl::xlInsideVertical, xl::xlInsideHorizontal};
    const xl::Borders borders(range_obj);
    for (int index : indexes) {
        xl::Border border = index == 0 ? borders.all() : borders.item(index);
        border.setLineStyle(lineStyle);
        border.setWeight(lineWeight);
        if (color && *color != 0)
            border.setColor(*color);
        else
            border.setColorIndex(colorIndex);
    }
}

} // namespace orv
