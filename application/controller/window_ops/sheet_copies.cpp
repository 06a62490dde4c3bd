// One-sheet copies of a saved workbook file, made without the user's workbook.
#include "controller/window_ops/operation_handler.h"

#include "app_config/console.h"
#include "app_config/environment.h"
#include "controller/excel_manager/excel_manager.h"
#include "controller/window_ops/path_guard.h"
#include "controller/window_ops/workbook_file.h"
#include "tool/utility/python_json.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <stdexcept>

namespace orv
{

namespace
{

QString csv_field(const QVariant& value)
{
    // Whole numbers as integers, as a table read from the file holds them.
    const bool whole = value.typeId() == QMetaType::Double && std::abs(value.toDouble()) < 1e15 &&
                       value.toDouble() == std::trunc(value.toDouble());
    QString text = !value.isValid() ? QString()
                   : whole          ? QString::number(static_cast<long long>(value.toDouble()))
                                    : QString::fromStdString(py_str(value));
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        text = QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return text;
}

} // namespace

QString OperationHandler::save_sheet_as_csv(const QString& file_path_, const QString& sheet_name)
{
    // The sheet name comes from the file: it may name one file in the folder, no more.
    const QString output =
        QDir(TMP_FOLDER).filePath(safe_file_component(sheet_name) + QStringLiteral(".csv"));
    PrivateCopy source(file_path_);
    const xl::Worksheet sheet = source.book().worksheets().item(sheet_name);
    const xl::Range used = sheet.usedRange();
    // The table starts at the used range's first row, which becomes the header.
    const xl::Rows rows = used.values();

    QDir().mkpath(TMP_FOLDER);
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + output.toStdString());
    for (const auto& row : rows) {
        QStringList fields;
        for (const auto& value : row)
            fields << csv_field(value);
        file.write((fields.join(QLatin1Char(',')) + QLatin1Char('\n')).toUtf8());
    }
    file.close();
    print_line(QStringLiteral("Sheet ") + sheet_name + QStringLiteral(" 已保存为 CSV: ") + output);
    return output;
}

QString OperationHandler::save_sheet_as_xlsx(const QString& file_path_, const QString& sheet_name,
                                             const QString& output_dir)
{
    const QString folder = output_dir.isEmpty() ? QStringLiteral("temp") : output_dir;
    QDir().mkpath(folder);
    const QString output =
        QDir(QDir(folder).absolutePath()).filePath(safe_file_component(sheet_name) + QStringLiteral(".xlsx"));

    PrivateCopy source(file_path_);
    const auto found = source.book().worksheets().find(sheet_name);
    if (!found) {
        print_line(QStringLiteral("错误：Sheet ") + sheet_name + QStringLiteral(" 不存在！"));
        // No file was written: no path is handed back.
        return {};
    }
    const xl::Range used = found->usedRange();
    // Formula cells are copied as their formula text, every other cell as its value.
    xl::Rows rows = used.values();
    const auto formulas = used.formulas();
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (!formulas[r][c].isEmpty())
                rows[r][c] = formulas[r][c];

    xl::Workbook copy = ExcelManager::get_app(false).workbooks().add();
    try {
        xl::Worksheet target = copy.worksheets().item(1);
        target.setName(found->name());
        target.range(used.address(false)).setValues(rows);
        QFile::remove(output);
        copy.saveAs(output);
    } catch (...) {
        copy.close(false);
        throw;
    }
    copy.close(false);
    print_line(QStringLiteral("Sheet ") + sheet_name + QStringLiteral(" 已保存为最小化 Excel: ") + output);
    return output;
}

} // namespace orv
