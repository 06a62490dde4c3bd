/*
 * Opens, watches and closes one workbook on Windows, adding window placement, the save question
 * and error logging to the portable base handler. The macro runner is tied to the same workbook:
 * it is made with it, bound again on each open, and reports back when a run has replaced the
 * workbook. Closing goes from the unsaved check through the user's choice and an optional save to
 * the actual close, and a refusal before that last step leaves the workbook open.
 */
#include "controller/excel_win/excel_win_handler.h"

#include "controller/excel_win/shared_operations.h"
#include "app_config/logger.h"
#include "data/window_object/main_window_port.h"
#include "data/window_object/messages.h"
#include "platform/excel/evaluate.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/parents.h"
#include "platform/excel/window.h"
#include "platform/win32/win32.h"

#include <QDir>
#include <QFileInfo>

namespace orv
{

ExcelWinHandler::ExcelWinHandler(const QString& filepath_, bool visible) : ExcelHandler(filepath_, visible)
{
    leave_topmost_band(true);
    // The runner needs a workbook, so it is made only after the base constructor has provided one.
    // This handler owns the runner and the callback stored in it, so the captured pointer is not
    // used after the handler is gone.
    vba_ = std::make_unique<ExcelVBAHandler>(workbook());
    // A stopped macro run puts the copy from before the run in place of the
    // workbook, possibly in a new engine: the handler follows.
    vba_->on_workbook_replaced = [this](const xl::Workbook& book) { replace_workbook(book); };
}

// With check_handle, a zero or dead window handle is logged and skipped. Without it, the caller
// has to have checked the handle already, as open() does.
void ExcelWinHandler::leave_topmost_band(bool check_handle)
{
    const win32::HWND handle = xl::applicationHwnd(app());
    if (check_handle && (handle == 0 || !win32::IsWindow(handle))) {
        setupLogger().warning(QStringLiteral("无效的 Excel 窗口句柄") + QString::number(handle) +
                              QStringLiteral("，跳过 SetWindowPos"));
        return;
    }
    // The flags make the call ignore the zero position and size and keep it from activating the
    // window, so only its place in the stacking order changes.
    win32::SetWindowPos(handle, win32::HWND_NOTOPMOST, 0, 0, 0, 0,
                        win32::SWP_NOMOVE | win32::SWP_NOSIZE | win32::SWP_NOACTIVATE);
}

void ExcelWinHandler::open(const QString& filepath_, bool visible)
{
    ExcelHandler::open(filepath_, visible);
    // A workbook without a window (headless engine) has no handle to place.
    if (xl::applicationHwnd(app()) != 0)
        leave_topmost_band(false);
    app().setDisplayAlerts(true);
    // Without this the macro runner would stay bound to the workbook handled before and inject
    // code there.
    vba_handler().load_workbook(workbook());
}

bool ExcelWinHandler::close(bool force)
{
    if (!has_workbook())
        return true;
    // Stays false when the query below throws, so a dead workbook raises no question and goes
    // straight on to the close.
    bool unsaved = false;
    try {
        unsaved = !workbook().saved();
    } catch (const std::exception& error) {
        // A workbook that no longer answers has nothing left to save.
        setupLogger().error(QStringLiteral("Error closing workbook: ") + QString::fromUtf8(error.what()));
    }
    if (unsaved && !force) {
        MainWindowPort* window = main_window_for(parent());
        if (!window) {
            setupLogger().error(
                QStringLiteral("The workbook has unsaved changes and there is no window to ask "
                               "whether to save them: it stays open."));
            return false;
        }
        // Cancel is the starting value so that a question that throws counts as a refusal and the
        // workbook stays open.
        SaveChoice choice = SaveChoice::Cancel;
        try {
            choice = window->ask_save(Messages::get_message(QStringLiteral("save_dialog")));
        } catch (const std::exception& error) {
            setupLogger().error(QStringLiteral("Error closing workbook: ") + QString::fromUtf8(error.what()));
        }
        // The save is attempted only after the Save choice, and its failure stops the close.
        // Declining to save passes through, and the changes are dropped.
        if (choice == SaveChoice::Cancel || (choice == SaveChoice::Save && !save_before_close()))
            return false;
    }
    try {
        // Whether to save was settled above, so the close itself is told not to. A failure here is
        // only logged, and the workbook is forgotten all the same.
        workbook().close(false);
    } catch (const xl::ExcelError& error) {
        setupLogger().warning(QStringLiteral("Excel WorkBook has been closed already:") + error.message());
    } catch (const std::exception& error) {
        setupLogger().error(QStringLiteral("Error closing workbook: ") + QString::fromUtf8(error.what()));
    }
    forget_workbook();
    return true;
}

bool ExcelWinHandler::save_before_close()
{
    try {
        xl::Workbook book = workbook();
        // An empty path marks a workbook that has never been saved and so has no file to save in
        // place.
        if (!book.path().isEmpty()) {
            book.save();
            return true;
        }
        // A never-saved workbook goes to the working folder, never over a file
        // there: a taken name gets the next free number.
        const QDir folder = QDir::current();
        QString target = folder.absoluteFilePath(book.name() + QStringLiteral(".xlsx"));
        // With Book1.xlsx taken, the loop tries "Book1 (1).xlsx", then "Book1 (2).xlsx", until a
        // name is free.
        for (int n = 1; QFileInfo::exists(target); ++n)
            target = folder.absoluteFilePath(QStringLiteral("%1 (%2).xlsx").arg(book.name()).arg(n));
        book.saveAs(target);
        return true;
    } catch (const std::exception& error) {
        setupLogger().error(QStringLiteral("Error closing workbook: ") + QString::fromUtf8(error.what()) +
                            QStringLiteral(" (the workbook stays open)"));
        return false;
    }
}

QString ExcelWinHandler::save_copy_as(const QString& file_path, const QString& file_name,
                                      const QString& file_suffix)
{
    return save_live_copy_as(*this, file_path, file_name, file_suffix);
}

// Errors always reach the caller; the branches differ only in what is logged. The lost connection
// is caught ahead of the general Excel error so that it gets its own message, while other Excel
// errors pass on unlogged.
xl::Worksheet ExcelWinHandler::active_sheet(const QString& sheet_name)
{
    try {
        return ExcelHandler::active_sheet(sheet_name);
    } catch (const xl::DisconnectedError& error) {
        setupLogger().error(QStringLiteral("-2147417848, Workbook was terminated outside. ") +
                            error.message());
        throw;
    } catch (const xl::ExcelError&) {
        throw;
    } catch (const std::exception& error) {
        setupLogger().error(QString::fromUtf8(error.what()));
        throw;
    }
}

bool ExcelWinHandler::is_sheet_changed()
{
    return note_sheet_change(workbook().saved());
}

QVariant ExcelWinHandler::evaluate_excel(const QString& formula)
{
    // The formula is evaluated on the sheet, so an address without a sheet name, such as A1,
    // refers to the current sheet.
    return xl::evaluate(current_sheet(), formula);
}

} // namespace orv
