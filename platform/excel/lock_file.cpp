#include "platform/excel/lock_file.h"

#include "platform/excel/engine_profile.h"
#include "platform/excel/uno_bridge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace xl::detail
{

QString lockFilePath(const QString& path)
{
    const QFileInfo info(path);
    return info.absoluteDir().filePath(QStringLiteral(".~lock.%1#").arg(info.fileName()));
}

LockOwner lockOwner(const AppState& app, const QString& path)
{
    QFile lock(lockFilePath(path));
    if (!lock.open(QIODevice::ReadOnly))
        return LockOwner::None;
    // "<name>,<user>,<host>,<time>,<profile URL>;": the profile comes last.
    const QString entry = QString::fromUtf8(lock.readAll()).section(QLatin1Char(';'), 0, 0).trimmed();
    const QString profile = entry.section(QLatin1Char(','), -1);
    if (app.profile.isValid() && profile == fileUrl(app.profile.path()))
        return LockOwner::ThisEngine;
    return isAbandonedProfile(profile) ? LockOwner::Abandoned : LockOwner::Other;
}

void removeAbandonedLock(const AppState& app, const QString& path)
{
    if (lockOwner(app, path) == LockOwner::Abandoned)
        QFile::remove(lockFilePath(path));
}

} // namespace xl::detail
