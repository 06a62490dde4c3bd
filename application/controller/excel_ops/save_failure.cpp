/*
 * Logs a failed save under the engine's own message, then returns a second error whose text is
 * translated for the user.
 */
#include "controller/excel_ops/save_failure.h"

#include "app_config/logger.h"
#include "data/window_object/messages.h"

#include <QFileInfo>

namespace orv
{

xl::SaveError translated_save_failure(const xl::SaveError& failure, const QString& file_path)
{
    setupLogger().error(QStringLiteral("Saving %1 failed: %2").arg(file_path, failure.message()));
    QString key;
    switch (failure.cause()) {
    case xl::SaveError::Cause::DiskFull:
        key = QStringLiteral("save_failed_disk_full");
        break;
    case xl::SaveError::Cause::NoPermission:
        key = QStringLiteral("save_failed_no_permission");
        break;
    case xl::SaveError::Cause::Locked:
        key = QStringLiteral("save_failed_locked");
        break;
    case xl::SaveError::Cause::Other:
        key = QStringLiteral("save_failed");
        break;
    }
    // The cause goes over unchanged, so a caller can still branch on it. The user's text gets the
    // bare file name, while the log line has the path as given.
    return xl::SaveError(failure.cause(), Messages::get_message(key).arg(QFileInfo(file_path).fileName()));
}

} // namespace orv
