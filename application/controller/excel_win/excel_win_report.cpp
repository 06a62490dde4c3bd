// Report export: the analysis text with a picture of the sheet's chart as a
// Word, PowerPoint or PDF document; chart pictures; pivot table data.
#include "controller/excel_win/excel_win_handler.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_win/variant_json.h"
#include "data/error_object/app_exception.h"
#include "data/export/report_export.h"
#include "platform/excel/chart_format.h"
#include "platform/excel/pivot.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace orv
{

void ExcelWinHandler::export_chart(const ChartRef& chart, const QString& abs_file_path, const QString& type,
                                   bool clipboard)
{
    if (clipboard)
        export_chart_png(chart);
    else
        ExcelHandler::export_chart(chart, abs_file_path, type, false);
}

std::optional<QByteArray> ExcelWinHandler::export_chart_png(const ChartRef& chart)
{
    const xl::Worksheet ws = current_sheet();
    std::optional<xl::ChartObject> object;
    if (std::holds_alternative<std::monostate>(chart)) {
        if (ws.chartObjects().count() == 0)
            return std::nullopt;
        object = ws.chartObjects().item(1);
    } else if (const auto* name = std::get_if<QString>(&chart)) {
        object = ws.chartObjects().item(*name);
    } else {
        object = std::get<xl::ChartObject>(chart);
    }
    object->chart().copyPicture();
    const QImage picture = QGuiApplication::clipboard()->image();
    if (picture.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

Json ExcelWinHandler::export_pivot_table(const Json& pivot_table)
{
    const xl::Worksheet ws = current_sheet();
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
    Json own = params;
    return export_report_with(summary_content, chart_name, report_title, output_path, own);
}

Json ExcelWinHandler::export_report_with(const Json& summary_content, const QString& chart_name,
                                         const QString& report_title, const QString& output_path,
                                         Json& params)
{
    const xl::Worksheet ws = current_sheet();
    const QString wanted = chart_name.isEmpty() ? VESK_BEAUTIFY_CHART_NAME : chart_name;
    Json section = Json::object();
    const QString title = report_title.isEmpty() ? ws.name() : report_title;
    section["title"] = title.toStdString();
    section["level"] = 2;
    section["content"] = summary_content;
    const auto charts = ws.chartObjects().all();
    if (!charts.empty()) {
        xl::ChartObject chart = charts.front();
        for (const auto& candidate : charts)
            if (candidate.name() == wanted) {
                chart = candidate;
                break;
            }
        const std::optional<QByteArray> png = export_chart_png(chart);
        Json image = Json::object();
        image["data"] = png ? Json::binary(std::vector<std::uint8_t>(png->begin(), png->end())) : Json();
        image["width"] = 600;
        image["height"] = 400;
        // An untitled chart gets an empty caption rather than stopping the report.
        image["title"] =
            xl::hasTitle(chart.chart()) ? xl::chartTitle(chart.chart())->text().toStdString() : "";
        section["images"] = Json::array({image});
    }
    const Json content = Json{{"sections", Json::array({section})}};

    if (!params.is_object())
        params = Json::object();
    const std::string fileType = params.value("file_type", std::string("word"));
    params["font"] = SYS_FONTS.contains(fileType) ? SYS_FONTS[fileType] : Json();
    try {
        if (fileType == "word")
            export_word(title, content, output_path, params);
        else if (fileType == "ppt")
            export_ppt(title, content, output_path, params);
        else if (fileType == "pdf" && !export_pdf(title, content, output_path, params))
            return false; // the PDF exporter logged why
    } catch (const AppException&) {
        throw;
    } catch (const std::exception& error) {
        setupLogger().error(QStringLiteral("[!] Failed to export report: ") +
                            QString::fromUtf8(error.what()));
        return false;
    }
    return Json();
}

} // namespace orv
