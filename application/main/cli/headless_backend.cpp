/*
 * Creates workbook handlers for runs without windows, runs generated VBA in a temporary module and
 * applies format records to ranges. A macro that fails while running is reported as a JSON array
 * of "failure" and a text, whereas errors during formatting reach the caller as exceptions. Format
 * records go key by key through apply_format, which reads their JSON values with colour_number and
 * truthy, and the used range is fitted once at the end.
 */
#include "main/cli/headless_backend.h"

#include "app_config/logger.h"
#include "controller/excel_ops/cell_values.h"
#include "main/cli/headless_excel_handler.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/range_format.h"
#include "platform/excel/vb_project.h"
#include "tool/utility/python_json.h"

#include <QRegularExpression>

namespace orv
{

namespace
{

// Converts "#RRGGBB" to the number Excel uses, which has red in the lowest byte: "#FF8000" gives
// 255 + 128 * 256 + 0 * 65536 = 33023.
int colour_number(const Json& value)
{
    QString text = QString::fromStdString(value.get<std::string>());
    text.remove(QLatin1Char('#'));
    bool ok = false;
    const int rgb = text.toInt(&ok, 16);
    // The length test rejects short forms: "#abc" is valid hexadecimal but has only three digits,
    // so it throws.
    if (!ok || text.size() != 6)
        throw std::invalid_argument("not a colour: " + value.get<std::string>());
    return ((rgb >> 16) & 0xff) + ((rgb >> 8) & 0xff) * 256 + (rgb & 0xff) * 65536;
}

// Follows Python's rules of truth: 0, null and empty strings, arrays or objects are false. A
// string counts by its length and not its meaning, so "false" is true.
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

// Applies one key of a format record. An unknown key is only logged, so the remaining keys still
// take effect, but a bad colour throws and stops the formatting. A null background colour clears
// the fill.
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
        // A value that is not a string becomes empty here, matches no branch and leaves the
        // alignment as it was. "center" sets both directions, while the other names set one.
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

std::unique_ptr<ExcelHandler> HeadlessBackend::make_handler(const QString& file_path)
{
    return std::make_unique<HeadlessExcelHandler>(file_path, false);
}

// Puts the code in a fresh module and calls the function with the module's name in front, so a
// procedure of the same name in another module is not the one called. The module is removed after
// the run, whether or not the macro failed.
Json HeadlessBackend::inject_and_run_vba(ExcelHandler& handler, const QString& code,
                                         const QString& function_name)
{
    // The name goes into Application.Run: only a plain procedure name may.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    // Tested before a module is added, so a rejected name leaves the workbook's project unchanged.
    if (!identifier.match(function_name).hasMatch())
        return Json::array({"failure", "Not a procedure name: " + function_name.toStdString()});

    // Until the module exists there is nothing to remove, so an ExcelError from these steps goes
    // to the caller.
    const xl::VBComponents components = handler.wb->vbProject().vbComponents();
    const xl::VBComponent module = components.add();
    Json result;
    try {
        module.codeModule().addFromString(code);
        const QVariant value = handler.app->run(module.name() + QLatin1Char('.') + function_name);
        // The generated function is expected to return an array, which is copied item by item, for
        // example Array("success", "done"). A single value or no value at all counts as a failure.
        if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
            result = Json::array();
            for (const auto& item : value.toList())
                result.push_back(cell_json(item));
        } else {
            result = Json::array(
                {"failure", "The function returned no status: " + value.toString().toStdString()});
        }
    } catch (const xl::ExcelError& error) {
        setupLogger().error(QStringLiteral("Error Running VBA:") + error.message());
        result = Json::array({"failure", error.message().toStdString()});
    }
    // Removal has its own try block, so an ExcelError here is only logged and the macro's result
    // is still returned.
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
    // Each address maps to a list of records, for example {"A1:B2": [{"bold": true}, {"color":
    // "#FF0000"}]}. Records of one address apply in list order, so a later value replaces an
    // earlier one for the same key.
    for (const auto& [address, records] : range_formats.items()) {
        const xl::Range range = sheet.range(QString::fromStdString(address));
        for (const auto& record : records)
            for (const auto& [key, value] : record.items())
                apply_format(range, key, value);
    }
    // Fitting comes last because fonts and number formats change the room that cells need. It
    // covers the whole used range, not only the addresses formatted above.
    const xl::Range used = sheet.usedRange();
    xl::autoFitRows(used);
    xl::autoFitColumns(used);
}

} // namespace orv
