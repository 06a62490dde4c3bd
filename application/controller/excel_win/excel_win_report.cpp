// Report export: the analysis text with a picture of the sheet's chart as a
// Word, PowerPoint or PDF document; chart pictures; pivot table data.
#include "controller/excel_win/excel_win_handler.h"

#include "controller/excel_win/shared_operations.h"
#include "controller/excel_win/variant_json.h"
#include "platform/excel/pivot.h"

#include <QClipboard>
#include <QGuiApplication>

namespace orv
{

// With clipboard set, the path and type are ignored: the picture is left on the clipboard and the
// returned bytes are dropped. Otherwise the base class writes the file.
void ExcelWinHandler::export_chart(const ChartRef& chart, const QString& abs_file_path, const QString& type,
                                   bool clipboard)
{
    if (clipboard)
        export_chart_png(chart);
    else
        ExcelHandler::export_chart(chart, abs_file_path, type, false);
}

// Takes the picture by way of the system clipboard, so whatever the user had there is replaced.
// The chart may be given as nothing, a name or an object.
std::optional<QByteArray> ExcelWinHandler::export_chart_png(const ChartRef& chart)
{
    const xl::Worksheet ws = current_sheet();
    std::optional<xl::ChartObject> object;
    if (std::holds_alternative<std::monostate>(chart)) {
        if (ws.chartObjects().count() == 0)
            return std::nullopt;
        // No chart was named, so the first is used; Excel counts from 1. The count check above
        // turns a sheet without charts into an empty result.
        object = ws.chartObjects().item(1);
    } else if (const auto* name = std::get_if<QString>(&chart)) {
        object = ws.chartObjects().item(*name);
    } else {
        object = std::get<xl::ChartObject>(chart);
    }
    // The copy has to come first, since the next line reads the image back from the clipboard.
    object->chart().copyPicture();
    return png_bytes(QGuiApplication::clipboard()->image());
}

Json ExcelWinHandler::export_pivot_table(const Json& pivot_table)
{
    const xl::Worksheet ws = current_sheet();
    // A text picks the pivot table by name; any other JSON value, null included, picks the first
    // one.
    const xl::PivotTable pivot =
        pivot_table.is_string()
            ? xl::pivotTables(ws).item(QString::fromStdString(pivot_table.get<std::string>()))
            : xl::pivotTables(ws).item(1);
    const xl::Range range = pivot.tableRange1();
    const xl::Rows rows = ws.range(range.address()).values();
    Json columns = Json::array();
    Json data = Json::array();
    for (size_t r = 0; r < rows.size(); ++r) {
        Json row = Json::array();
        for (const auto& value : rows[r])
            row.push_back(variant_to_json(value));
        // The first row becomes the column list: a range of 5 rows gives one list of columns and 4
        // data rows. An empty range leaves both arrays empty.
        if (r == 0)
            columns = row;
        else
            data.push_back(row);
    }
    return Json{{"columns", columns}, {"data", data}, {"range", range.address().toStdString()}};
}

Json ExcelWinHandler::export_report(const Json& summary_content, const QString& chart_name,
                                    const QString& report_title, const QString& output_path,
                                    const Json& params)
{
    // write_report changes the parameters, so it works on a copy here. Callers who want to see the
    // changes use export_report_with.
    Json own = params;
    return export_report_with(summary_content, chart_name, report_title, output_path, own);
}

Json ExcelWinHandler::export_report_with(const Json& summary_content, const QString& chart_name,
                                         const QString& report_title, const QString& output_path,
                                         Json& params)
{
    return write_report(
        current_sheet(), [this](const xl::ChartObject& chart) { return export_chart_png(chart); },
        summary_content, chart_name, report_title, output_path, params);
}

} // namespace orv
