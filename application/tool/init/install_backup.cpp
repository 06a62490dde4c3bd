/*
 * Copies a folder tree entry by entry, with the skip list applied to the top level alone; the
 * first failure throws and leaves what was copied so far for the caller to remove.
 */
#include "tool/init/install_backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace orv
{

namespace
{

[[noreturn]] void fail(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

void copy_entry(const QFileInfo& entry, const QString& target)
{
    // Tested first because isDir() and isFile() follow links: a link to a parent folder would
    // otherwise lead the recursion in circles.
    if (entry.isSymLink())
        return;
    if (entry.isDir()) {
        if (!QDir().mkpath(target))
            fail(QStringLiteral("cannot create ") + target);
        const QFileInfoList children =
            QDir(entry.absoluteFilePath())
                .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& child : children)
            copy_entry(child, QDir(target).filePath(child.fileName()));
        return;
    }
    if (!entry.isFile())
        return;
    // QFile::copy() refuses to overwrite, so an existing target has to go first.
    QFile::remove(target);
    QFile source(entry.absoluteFilePath());
    if (!source.copy(target))
        fail(QStringLiteral("cannot copy %1: %2").arg(entry.absoluteFilePath(), source.errorString()));
    // The time can be set only on an open file, and ReadWrite opens it without emptying it.
    QFile copy(target);
    if (!copy.open(QIODevice::ReadWrite) ||
        !copy.setFileTime(entry.lastModified(), QFileDevice::FileModificationTime))
        fail(QStringLiteral("cannot keep the time of ") + target);
}

} // namespace

void backup_installation(const QString& from, const QString& to, const QStringList& skipped)
{
    if (!QDir().mkpath(to))
        fail(QStringLiteral("cannot create ") + to);
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Only direct children are matched by name: with temp_update in the list, data/temp_update is
    // still copied. If `to` lies directly in `from`, its name must be listed, or the backup would
    // copy itself.
    for (const QFileInfo& entry : entries) {
        if (!skipped.contains(entry.fileName()))
            copy_entry(entry, QDir(to).filePath(entry.fileName()));
    }
}

} // namespace orv
