#include "platform/excel/save_check.h"

#include "platform/excel/lock_file.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace xl::detail
{

namespace
{

// Below this, a failed store is put down to the full disk: the engine writes
// a whole workbook (and its temporary file) at once.
constexpr qint64 kLowSpace = 4 * 1024 * 1024;

SaveError::Cause causeOf(const QString& path)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir() || !folder.isWritable() || (target.exists() && !target.isWritable()))
        return SaveError::Cause::NoPermission;
    const QStorageInfo storage(folder.absoluteFilePath());
    if (storage.isValid() && (storage.isReadOnly() || storage.bytesAvailable() < kLowSpace))
        return storage.isReadOnly() ? SaveError::Cause::NoPermission : SaveError::Cause::DiskFull;
    return SaveError::Cause::Other;
}

} // namespace

void storeChecked(const AppState& app, const QString& path, const std::function<void()>& store)
{
    if (lockOwner(app, path) == LockOwner::Other)
        throw SaveError(SaveError::Cause::Locked,
                        QStringLiteral("'%1' is open in another program").arg(QFileInfo(path).fileName()));
    try {
        guarded(&app, store);
    } catch (const DisconnectedError&) {
        throw;
    } catch (const ExcelError& error) {
        throw SaveError(causeOf(path), error.message());
    }
}

} // namespace xl::detail
