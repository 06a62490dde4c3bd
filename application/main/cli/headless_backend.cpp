#include "main/cli/headless_backend.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "main/cli/headless_excel_handler.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/range_format.h"
#include "platform/excel/vb_project.h"
#include "tool/utility/python_json.h"
#include "tool/utility/token_counter.h"

#include <QDateTime>
#include <QRegularExpression>

namespace orv
{

namespace
{

Json rows_json(const xl::Rows& rows, std::size_t from = 0, std::size_t count = SIZE_MAX)
{
    Json out = Json::array();
    for (std::size_t i = from; i < rows.size() && out.size() < count; ++i) {
        Json row = Json::array();
        for (const auto& value : rows[i])
            row.push_back(cell_json(value));
        out.push_back(std::move(row));
    }
    return out;
}

Json sheet_entry(const xl::Worksheet& sheet)
{
    const xl::Range used = sheet.usedRange();
    const xl::Rows first = used.resize(1, used.columnsCount()).values();
    Json table{{"used_range", used.address(false).toStdString()},
               {"table_range", used.address(false).toStdString()},
               {"table_type", "normal"},
               {"header_range", used.resize(1, used.columnsCount()).address(false).toStdString()},
               {"headers", first.empty() ? Json::array() : rows_json(first)[0]},
               {"row_count", std::max(0, used.rowsCount() - 1)},
               {"column_count", used.columnsCount()}};
    return Json{{"sheet_name", sheet.name().toStdString()},
                {"sheet_table", std::move(table)},
                {"tables", Json::object()},
                {"charts", Json::object()},
                {"pivot_tables", Json::object()},
                {"pivot_charts", Json::object()}};
}

Json describe(ExcelHandler& handler, const std::vector<xl::Worksheet>& sheets)
{
    const xl::Worksheet active = handler.active_sheet();
    Json info{{"sheets", Json::object()}, {"workbook", Json::object()}, {"info", Json::object()}, {"data", Json::object()}};
    for (const auto& sheet : sheets)
        info["sheets"][sheet.name().toStdString()] = sheet_entry(sheet);
    const Json active_entry = sheet_entry(active);
    info["workbook"] = Json{{"name", handler.wb->name().toStdString()},
                            {"active_sheet", active.name().toStdString()},
                            {"active_table_range", active_entry["sheet_table"]["table_range"]},
                            {"active_header_range", active_entry["sheet_table"]["header_range"]},
                            {"sheet_names", Json::array()}};
    for (const QString& name : handler.wb->worksheets().names())
        info["workbook"]["sheet_names"].push_back(name.toStdString());
    info["info"] = Json{{"os", OS_INFO.toStdString()}, {"excel_version", handler.app->version().toStdString()}};
    return info;
}

int colour_number(const Json& value)
{
    QString text = QString::fromStdString(value.get<std::string>());
    text.remove(QLatin1Char('#'));
    bool ok = false;
    const int rgb = text.toInt(&ok, 16);
    if (!ok || text.size() != 6)
        throw std::invalid_argument("not a colour: " + value.get<std::string>());
    return ((rgb >> 16) & 0xff) + ((rgb >> 8) & 0xff) * 256 + (rgb & 0xff) * 65536;
}

bool truthy(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0;
    if (value.is_string() || value.is_array() || value.is_object())
        return !value.empty();
    return false;
}

void apply_format(const xl::Range& range, const std::string& key, const Json& value)
{
    if (key == "bold")
        xl::Font(range).setBold(truthy(value));
    else if (key == "italic")
        xl::Font(range).setItalic(true);
    else if (key == "font-size")
        xl::Font(range).setSize(value.get<double>());
    else if (key == "font-family")
        xl::Font(range).setName(QString::fromStdString(value.get<std::string>()));
    else if (key == "color")
        xl::Font(range).setColor(colour_number(value));
    else if (key == "background-color")
        value.is_null() ? xl::Interior(range).setNone() : xl::Interior(range).setColor(colour_number(value));
    else if (key == "number_format")
        xl::setNumberFormat(range, QString::fromStdString(value.get<std::string>()));
    else if (key == "merged" || key == "merge")
        xl::Range(range).setMergeCells(truthy(value));
    else if (key == "border") {
        xl::Border all = xl::Borders(range).all();
        all.setLineStyle(xl::xlContinuous);
        all.setWeight(xl::xlThin);
    } else if (key == "text-align") {
        const std::string align = value.is_string() ? value.get<std::string>() : std::string();
        if (align == "left")
            xl::setHorizontalAlignment(range, xl::xlHAlignLeft);
        else if (align == "right")
            xl::setHorizontalAlignment(range, xl::xlHAlignRight);
        else if (align == "center") {
            xl::setHorizontalAlignment(range, xl::xlHAlignCenter);
            xl::setVerticalAlignment(range, xl::xlVAlignCenter);
        } else if (align == "top")
            xl::setVerticalAlignment(range, xl::xlVAlignTop);
        else if (align == "bottom")
            xl::setVerticalAlignment(range, xl::xlVAlignBottom);
    } else
        setupLogger().warning(QStringLiteral("Unknown format type: %1, content: %2")
                                  .arg(QString::fromStdString(key), QString::fromStdString(py_str(value))));
}

} // namespace

Json cell_json(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toDouble();
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    default:
        return value.isNull() || !value.isValid() ? Json(nullptr) : Json(value.toString().toStdString());
    }
}

std::unique_ptr<ExcelHandler> HeadlessBackend::make_handler(const QString& file_path)
{
    return std::make_unique<HeadlessExcelHandler>(file_path, false);
}

Json HeadlessBackend::get_workbook_info(ExcelHandler& handler)
{
    return describe(handler, handler.wb->worksheets().all());
}

Json HeadlessBackend::get_sheet_info(ExcelHandler& handler, const std::optional<xl::Worksheet>& sheet)
{
    return describe(handler, {sheet ? *sheet : handler.active_sheet()});
}

Json HeadlessBackend::get_sheet_data(ExcelHandler& handler, const QString& range, int dimension_size, bool with_header,
                                     int max_sending_row)
{
    if (range.isEmpty())
        return Json::array();
    const xl::Rows rows = handler.active_sheet().range(range).values();
    const std::size_t first = with_header ? 0 : 1;
    const std::size_t available = rows.size() > first ? rows.size() - first : 0;
    const auto limit = static_cast<std::size_t>(std::max(0, max_sending_row));
    if (dimension_size == 1 && available > limit) {
        // The border of the table: its first and its last rows.
        Json sample = rows_json(rows, first, limit - limit / 2);
        for (auto& row : rows_json(rows, rows.size() - limit / 2))
            sample.push_back(std::move(row));
        return sample;
    }
    return rows_json(rows, first, limit);
}

std::tuple<int, int, int> HeadlessBackend::get_estimated_row_size(ExcelHandler& handler, const QString& range)
{
    const xl::Rows rows = handler.active_sheet().range(range).values();
    if (rows.empty())
        return {0, 0, 0};
    const Json sample = rows_json(rows, 0, 20);
    qsizetype chars = 0;
    qsizetype tokens = 0;
    for (const auto& row : sample) {
        const QString text = QString::fromStdString(json_dumps(row));
        chars += text.size();
        tokens += get_token_count(text);
    }
    const auto n = static_cast<qsizetype>(sample.size());
    return {static_cast<int>(rows.front().size()), static_cast<int>(chars / n), static_cast<int>((tokens + n - 1) / n)};
}

Json HeadlessBackend::get_merge_cells(ExcelHandler&, const QString&)
{
    return Json::array();
}

Json HeadlessBackend::inject_and_run_vba(ExcelHandler& handler, const QString& code, const QString& function_name)
{
    // The name goes into Application.Run: only a plain procedure name may.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    if (!identifier.match(function_name).hasMatch())
        return Json::array({"failure", "Not a procedure name: " + function_name.toStdString()});

    const xl::VBComponents components = handler.wb->vbProject().vbComponents();
    const xl::VBComponent module = components.add();
    Json result;
    try {
        module.codeModule().addFromString(code);
        const QVariant value = handler.app->run(module.name() + QLatin1Char('.') + function_name);
        if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
            result = Json::array();
            for (const auto& item : value.toList())
                result.push_back(cell_json(item));
        } else {
            result = Json::array({"failure", "The function returned no status: " + value.toString().toStdString()});
        }
    } catch (const xl::ExcelError& error) {
        setupLogger().error(QStringLiteral("Error Running VBA:") + error.message());
        result = Json::array({"failure", error.message().toStdString()});
    }
    try {
        components.remove(module);
    } catch (const xl::ExcelError& error) {
        setupLogger().warning(QStringLiteral("generated module not removed: ") + error.message());
    }
    return result;
}

void HeadlessBackend::set_range_format(ExcelHandler& handler, const Json& range_formats)
{
    const xl::Worksheet sheet = handler.active_sheet();
    for (const auto& [address, records] : range_formats.items()) {
        const xl::Range range = sheet.range(QString::fromStdString(address));
        for (const auto& record : records)
            for (const auto& [key, value] : record.items())
                apply_format(range, key, value);
    }
    const xl::Range used = sheet.usedRange();
    xl::autoFitRows(used);
    xl::autoFitColumns(used);
}

} // namespace orv
