// Undo and redo: the sheet the assistant works on is restored from the
// whole-workbook copies of the undo list.
#include "controller/window_ops/operation_handler.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/window_ops/workbook_file.h"

namespace orv
{

namespace
{

// Brings the sheets back to the copy of an undo entry: the current sheet is
// restored from the copy; sheets the copy holds and the workbook lacks come
// back; a current sheet the copy does not hold (the undone operation added it)
// is removed; its content stays in the newer copies for redo. A missing entry
// or one of another type restores nothing. Throws when a step fails.
void restore(ExcelHandler& handler, const Json* entry)
{
    if (!entry || entry->value("type", std::string()) != "file")
        return;
    const QString snapshot = QString::fromStdString(entry->value("snapshot", std::string()));
    const QStringList names = sheet_names_of(snapshot);
    const QStringList live = handler.wb->worksheets().names();
    xl::Worksheet current = handler.active_sheet();
    const bool held = names.contains(current.name());
    QString brought;
    for (const QString& name : names) {
        if (live.contains(name))
            continue;
        if (!handler.load_sheet_from_xlsx(snapshot, name))
            throw std::runtime_error("sheet " + name.toStdString() + " could not be restored");
        brought = name;
    }
    if (held) {
        handler.replace_sheet(snapshot, current.name());
        if (!brought.isEmpty())
            handler.active_sheet(brought).activate();
    } else {
        handler.active_sheet(brought.isEmpty() ? names.value(0) : brought).activate();
        current.remove();
    }
}

} // namespace

void OperationHandler::undo_operation()
{
    if (undo_seq <= -MAX_UNDO())
        return;
    if (undo_seq == 0)
        snapshot_file = excel_handler->save_copy_as(TMP_FOLDER, {}, QStringLiteral("_backup_0"));
    try {
        restore(*excel_handler, ops_history.get_undo_ops(undo_seq - 1));
    } catch (const std::exception& error) {
        // The position stays where the sheets are; the dispatcher reports the failure.
        setupLogger().error(QStringLiteral("undo failed: ") + QString::fromUtf8(error.what()));
        throw;
    }
    --undo_seq;
    update_undo_redo_status();
}

void OperationHandler::redo_operation()
{
    if (undo_seq >= 0)
        return;
    const int target = undo_seq + 1;
    Json present{{"type", "file"}, {"snapshot", snapshot_file.toStdString()}};
    try {
        restore(*excel_handler, target == 0 ? &present : ops_history.get_undo_ops(target));
    } catch (const std::exception& error) {
        // The position stays where the sheets are; the dispatcher reports the failure.
        setupLogger().error(QStringLiteral("redo failed: ") + QString::fromUtf8(error.what()));
        throw;
    }
    undo_seq = target;
    update_undo_redo_status();
}

void OperationHandler::update_undo_redo_status()
{
    if (!parent)
        return;
    const int count = ops_history.get_undo_count();
    if (std::abs(undo_seq) >= count)
        parent->refresh_widgets(QStringLiteral("undo_close"));
    if (undo_seq == 0)
        parent->refresh_widgets(QStringLiteral("redo_close"));
    if (undo_seq < 0)
        parent->refresh_widgets(QStringLiteral("redo_open"));
    if (std::abs(undo_seq) < count)
        parent->refresh_widgets(QStringLiteral("undo_open"));
}

} // namespace orv
