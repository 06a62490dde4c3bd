#include "controller/excel_win/shared_operations.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_ops/range_format_pass.h"
#include "controller/excel_object/excel_tool.h"
#include "data/error_object/app_exception.h"
#include "data/export/report_export.h"
#include "platform/excel/chart_format.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/pivot.h"
#include "platform/excel/range_format.h"

#include <QBuffer>
#include <QDir>

namespace orv
{

QString save_live_copy_as(ExcelHandler& handler, const QString& file_path, const QString& file_name,
                          const QString& file_suffix)
{
    if (!handler.has_workbook())
        throw xl::ExcelError(QStringLiteral("No workbook is open"));
    const QString path = QDir::current().absoluteFilePath(
        handler.ExcelHandler::save_copy_as(file_path, file_name, file_suffix));
    handler.workbook().saveOwnCopyAs(path);
    return path;
}

// Applies one line style, weight and colour to the borders that the type selects. A missing or
// unknown type selects none, so nothing is drawn, though a bad colour still throws.
void draw_range_borders(const xl::Range& range_obj, const Json& border_dict)
{
    // Has to be a named object that lives as long as the reference below, which points to it when
    // the input is not a JSON object.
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
        // Excel keeps red in the lowest byte, so the order of the bytes is turned round: "#FF8000"
        // gives 255 + 256 * 128 + 0 = 33023.
        color = static_cast<int>(((n >> 16) & 255) + 256 * ((n >> 8) & 255) + 65536 * (n & 255));
    }
    std::vector<int> indexes;
    // Index 0 is a local marker for the whole Borders collection, which the loop below turns into
    // all().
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
        // Black, "#000000", gives 0 and so takes the colour index branch, as does a missing
        // colour.
        if (color && *color != 0)
            border.setColor(*color);
        else
            border.setColorIndex(colorIndex);
    }
}

// Creates the pivot table first and then places its fields in the order of the steps. A drag step
// without its parameters throws, and the table made by then stays on the sheet.
Json insert_pivot_from_steps(const xl::Worksheet& sheet, const Json& steps,
                             const std::optional<xl::Range>& data_range)
{
    const xl::Range source = data_range ? *data_range : sheet.usedRange();
    // The table goes into row 1 of the first column to the right of the source: data in columns 2
    // to 4 puts it at column 5.
    const xl::Range destination = sheet.cells(1, source.column() + source.columnsCount());
    xl::PivotTable pivot =
        xl::pivotTableWizard(sheet, source, destination, QStringLiteral("SalesPivotTable"));
    for (const auto& step : steps) {
        // Steps that are not objects, or whose action is not "Drag", are passed over without an
        // error.
        if (!step.is_object() || step.value("action", Json()) != "Drag")
            continue;
        const Json& params = step.at("params");
        const QString area = QString::fromStdString(params.at("target_area").get<std::string>()).toLower();
        const QString column = QString::fromStdString(params.at("column_name").get<std::string>());
        // Stays 0 for an unknown target area, and the field is then left where it is.
        int orientation = 0;
        if (area == QLatin1String("row"))
            orientation = xl::xlRowField;
        else if (area == QLatin1String("column"))
            orientation = xl::xlColumnField;
        else if (area == QLatin1String("filter"))
            orientation = xl::xlPageField;
        else if (area == QLatin1String("value"))
            orientation = xl::xlDataField;
        if (orientation != 0)
            pivot.pivotFields(column).setOrientation(orientation);
    }
    return Json{{"name", pivot.name().toStdString()},
                {"table_range", pivot.tableRange1().address().toStdString()},
                {"sheet", sheet.name().toStdString()}};
}

// The first flag is set for the horizontal values and the second for the vertical ones. "center"
// sets both, and one constant serves because Excel uses the same number for both directions.
// Unknown text sets neither flag.
TextAlignment text_alignment(const std::string& value)
{
    if (value == "left")
        return {xl::xlHAlignLeft, true, false};
    if (value == "right")
        return {xl::xlHAlignRight, true, false};
    if (value == "top")
        return {xl::xlVAlignTop, false, true};
    if (value == "bottom")
        return {xl::xlVAlignBottom, false, true};
    if (value == "center")
        return {xl::xlHAlignCenter, true, true};
    return {xl::xlHAlignCenter, false, false};
}

// A null image, such as a clipboard without a picture gives, becomes an empty result and not an
// empty byte array.
std::optional<QByteArray> png_bytes(const QImage& picture)
{
    if (picture.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Builds a report of one section and hands it to the exporter for the file type. A null result
// means that no failure was met, and false means that the export failed. The parameters are
// changed in place: a value that is not an object is replaced by one, and the font entry is set.
Json write_report(const xl::Worksheet& sheet, const ChartPicture& picture, const Json& summary_content,
                  const QString& chart_name, const QString& report_title, const QString& output_path,
                  Json& params)
{
    const QString wanted = chart_name.isEmpty() ? ExcelHandler::VESK_BEAUTIFY_CHART_NAME : chart_name;
    Json section = Json::object();
    const QString title = report_title.isEmpty() ? sheet.name() : report_title;
    section["title"] = title.toStdString();
    section["level"] = 2;
    section["content"] = summary_content;
    const auto charts = sheet.chartObjects().all();
    if (!charts.empty()) {
        // Starts with the first chart, so the report still gets a picture when no chart has the
        // wanted name.
        xl::ChartObject chart = charts.front();
        for (const auto& candidate : charts)
            if (candidate.name() == wanted) {
                chart = candidate;
                break;
            }
        const std::optional<QByteArray> png = picture(chart);
        Json image = Json::object();
        // Without a picture the data is null, but the image entry stays, with its size and
        // caption.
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
    // The font depends on the file type; a type without an entry gets null, which replaces any
    // font the caller passed.
    params["font"] = SYS_FONTS.contains(fileType) ? SYS_FONTS[fileType] : Json();
    try {
        if (fileType == "word")
            export_word(title, content, output_path, params);
        else if (fileType == "ppt")
            export_ppt(title, content, output_path, params);
        else if (fileType == "pdf" && !export_pdf(title, content, output_path, params))
            return false; // the PDF exporter logged why
    } catch (const AppException&) {
        // Application errors go on to the caller unchanged. This handler has to stand before the
        // general one, which would turn them into false.
        throw;
    } catch (const std::exception& error) {
        setupLogger().error(QStringLiteral("[!] Failed to export report: ") +
                            QString::fromUtf8(error.what()));
        return false;
    }
    return Json();
}

} // namespace orv
