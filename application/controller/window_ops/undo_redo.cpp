// Undo and redo: the sheets each operation touched are brought back from the
// whole-workbook copies of the undo list; other sheets stay as they are.
#include "controller/window_ops/operation_handler.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/window_ops/sheet_restore.h"
#include "controller/window_ops/undo_effect.h"

namespace orv
{

namespace
{

// The copy an entry names; none for a missing entry or one of another type.
QString copy_of(const Json* entry)
{
    if (!entry || entry->value("type", std::string()) != "file")
        return {};
    return QString::fromStdString(entry->value("snapshot", std::string()));
}

void report(const char* step, const std::exception& error)
{
    // The position stays where the sheets are; the dispatcher reports the failure.
    setupLogger().error(QString::fromUtf8(step) + QStringLiteral(" failed: ") +
                        QString::fromUtf8(error.what()));
}

} // namespace

void OperationHandler::undo_operation()
{
    if (undo_seq <= -MAX_UNDO())
        return;
    if (undo_seq == 0)
        snapshot_file = excel_handler->save_copy_as(TMP_FOLDER, {}, QStringLiteral("_backup_0"));
    try {
        // The state before the operation: its own copy.
        Json* undone = ops_history.get_undo_ops(undo_seq - 1);
        const QString before = copy_of(undone);
        if (!before.isEmpty())
            restore_sheets(*excel_handler, before, undo_effect_of(*undone, excel_handler->workbook()));
    } catch (const std::exception& error) {
        report("undo", error);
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
    try {
        // The state after the operation: the next one's copy, or the present's.
        Json* redone = ops_history.get_undo_ops(undo_seq);
        const Json present{{"type", "file"}, {"snapshot", snapshot_file.toStdString()}};
        const QString after = copy_of(target == 0 ? &present : ops_history.get_undo_ops(target));
        if (!copy_of(redone).isEmpty() && !after.isEmpty())
            restore_sheets(*excel_handler, after, undo_effect_of(*redone, excel_handler->workbook()));
    } catch (const std::exception& error) {
        report("redo", error);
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
