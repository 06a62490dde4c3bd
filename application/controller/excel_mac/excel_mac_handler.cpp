// Sheets, backup copies, CSV export, change detection, evaluation and cells.
#include "controller/excel_mac/excel_mac_handler.h"

#include "app_config/logger.h"
#include "controller/excel_win/shared_operations.h"
#include "platform/excel/evaluate.h"
#include "platform/excel/excel_error.h"

#include <cstdio>

namespace orv
{

ExcelMacHandler::ExcelMacHandler(const QString& filepath_, bool visible) : ExcelHandler(filepath_, visible) {}

// Failures are translated in two stages. The inner try turns engine errors into the bridge's error
// types, and the outer one prints a line for each kind and decides what the caller sees: a lost
// engine arrives as DisconnectedError, another engine error as LookupError.
xl::Worksheet ExcelMacHandler::active_sheet(const QString& sheet_name)
{
    try {
        try {
            // Handlers are tried in order, so the disconnection has to be named ahead of the
            // general engine error.
            return ExcelHandler::active_sheet(sheet_name);
        } catch (const xl::DisconnectedError& error) {
            throw osa::CommandError(error.message());
        } catch (const xl::ExcelError& error) {
            throw osa::LookupError(error.message());
        }
    } catch (const osa::CommandError& error) {
        // The engine is gone: there is no sheet to hand back, so the caller
        // learns it as the engine's disconnection.
        std::printf("Excel App lost, command failed: %s\n", error.what());
        std::fflush(stdout);
        throw xl::DisconnectedError(error.message());
    } catch (const osa::LookupError&) {
        std::printf("Workbook not open or does not exist.\n");
        std::fflush(stdout);
        throw;
    } catch (const std::exception& error) {
        std::printf("Unexpected error: %s\n", error.what());
        std::fflush(stdout);
        throw;
    }
}

QString ExcelMacHandler::save_copy_as(const QString& file_path, const QString& file_name,
                                      const QString& file_suffix)
{
    return save_live_copy_as(*this, file_path, file_name, file_suffix);
}

QString ExcelMacHandler::save_sheet_as_csv(const QString& sheet_name, const QString& output_dir)
{
    // An empty name means the current sheet. The sheet is resolved once, and its real name goes to
    // the base class, so the path and the export concern the same sheet.
    const xl::Worksheet target =
        sheet_name.isEmpty() ? current_sheet() : workbook().worksheets().item(sheet_name);
    // The base class supplies the path; the engine then writes the sheet to it.
    const QString path = ExcelHandler::save_sheet_as_csv(target.name(), output_dir);
    osa::SheetObject(target).save_as_csv(path);
    std::printf("Sheet %s 已保存为 CSV: %s\n", target.name().toUtf8().constData(), path.toUtf8().constData());
    std::fflush(stdout);
    return path;
}

bool ExcelMacHandler::is_sheet_changed()
{
    return note_sheet_change(wb_api().saved());
}

std::optional<SheetSelection> ExcelMacHandler::get_sheet_selection()
{
    // The answer is fixed: A1 of the current sheet, whatever the user has selected, and the
    // optional is never empty.
    SheetSelection selection;
    selection.select_type = QStringLiteral("range");
    selection.select_name = QStringLiteral("A1");
    selection.select_parent_type = QStringLiteral("sheet");
    selection.select_parent_name = current_sheet().name();
    return selection;
}

QVariant ExcelMacHandler::evaluate_excel(const QString& formula)
{
    return xl::evaluate(current_sheet(), formula);
}

void ExcelMacHandler::highlight_misspell_cell(const xl::Range& cell, const QColor& color)
{
    // Only red, green and blue are passed on; the colour's alpha has no effect.
    osa::RangeObject(cell).set_color(color.red(), color.green(), color.blue());
}

} // namespace orv
