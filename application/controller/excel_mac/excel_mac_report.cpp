// Chart pictures, pivot tables and the report document.
#include "controller/excel_mac/excel_mac_handler.h"

#include "app_config/logger.h"
#include "controller/excel_win/shared_operations.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace orv
{

namespace
{

// The clipboard's whole content, to be put back after the chart has passed
// through it.
std::unique_ptr<QMimeData> clipboard_copy()
{
    auto copy = std::make_unique<QMimeData>();
    if (const QMimeData* held = QGuiApplication::clipboard()->mimeData())
        for (const QString& format : held->formats())
            copy->setData(format, held->data(format));
    return copy;
}

// The picture through the clipboard, which holds what it held before again
// afterwards.
QImage picture_by_clipboard(const osa::ChartObject& chart)
{
    std::unique_ptr<QMimeData> before = clipboard_copy();
    chart.copy();
    const QImage picture = QGuiApplication::clipboard()->image();
    QGuiApplication::clipboard()->setMimeData(before.release());
    return picture;
}

} // namespace

void ExcelMacHandler::export_chart(const ChartRef& chart, const QString& abs_file_path, const QString& type,
                                   bool clipboard)
{
    if (clipboard)
        export_chart_png(chart);
    else
        ExcelHandler::export_chart(chart, abs_file_path, type, false);
}

std::optional<QByteArray> ExcelMacHandler::export_chart_png(const ChartRef& chart)
{
    const osa::SheetObject api(current_sheet());
    std::optional<osa::ChartObject> object;
    if (std::holds_alternative<std::monostate>(chart)) {
        const auto charts = api.charts();
        if (charts.empty())
            return std::nullopt;
        object = charts.front();
    } else if (const auto* name = std::get_if<QString>(&chart)) {
        object = api.chart(*name);
    } else {
        object = osa::ChartObject(std::get<xl::ChartObject>(chart));
    }
    // The engine renders the chart itself; the clipboard is only the way when it cannot.
    QImage picture = object->picture();
    if (picture.isNull())
        picture = picture_by_clipboard(*object);
    return png_bytes(picture);
}

Json ExcelMacHandler::export_report(const Json& summary_content, const QString& chart_name,
                                    const QString& report_title, const QString& output_path,
                                    const Json& params)
{
    Json own = params;
    return write_report(
        current_sheet(), [this](const xl::ChartObject& chart) { return export_chart_png(chart); },
        summary_content, chart_name, report_title, output_path, own);
}

Json ExcelMacHandler::insert_pivot_table(const Json& steps, const std::optional<xl::Range>& data_range)
{
    return insert_pivot_from_steps(current_sheet(), steps, data_range);
}

} // namespace orv
