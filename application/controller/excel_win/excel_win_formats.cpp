// Range formats on Windows: the portable pass, then alignment and the titles
// and styles of the charts it made; borders.
#include "controller/excel_win/excel_win_handler.h"

#include "controller/excel_object/excel_tool.h"
#include "controller/excel_ops/range_format_pass.h"
#include "controller/excel_win/shared_operations.h"
#include "platform/excel/chart_format.h"
#include "platform/excel/range_format.h"

namespace orv
{

// Works in two passes over a map of range address to a list of format objects. The second pass
// handles only "text-align" and "chart" and passes over other keys. It works on a copy because the
// argument is const and chart names have to be written into it.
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
                    // A value that is not text is looked up as an empty text. The two flags tell
                    // which direction the value concerns, so a horizontal alignment leaves the
                    // vertical one as it was.
                    const TextAlignment align =
                        text_alignment(value.is_string() ? value.get<std::string>() : std::string());
                    if (align.horizontal)
                        xl::setHorizontalAlignment(range, align.code);
                    if (align.vertical)
                        xl::setVerticalAlignment(range, align.code);
                } else if (key == "chart") {
                    // The name is the only link to the chart made in the first pass; an entry
                    // without one has nothing to look up and is skipped.
                    const Json name = value.value("name", Json());
                    if (!json_truthy(name))
                        continue;
                    xl::Chart chart =
                        ws.chartObjects().item(QString::fromStdString(name.get<std::string>())).chart();
                    const Json title = value.value("title", Json());
                    if (json_truthy(title)) {
                        // A chart without a title has no title object to write to, so it is
                        // switched on before the text is set.
                        if (!xl::hasTitle(chart))
                            xl::setHasTitle(chart, true);
                        xl::chartTitle(chart)->setText(QString::fromStdString(title.get<std::string>()));
                    }
                    const Json style = value.value("style", Json());
                    // The style may come as a number or as text: 12 and "12" both set style 12.
                    // Text that does not start with a number makes std::stoi throw, which ends the
                    // whole pass.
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
    draw_range_borders(range_obj, border_dict);
}

} // namespace orv
