/*
 * Replaces and reads whole files, reporting failures as exceptions that carry the path and Qt's
 * error text.
 */
#include "app_config/safe_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace orv
{

void write_file_atomically(const QString& path, const QByteArray& bytes)
{
    // This changes the folder directly holding the target, so a target in a shared folder would
    // shut other users out.
    QFile::setPermissions(QFileInfo(path).absolutePath(), kOwnerOnlyFolder);
    QSaveFile file(path);
    // Owner-only before the first byte: the new file must never be readable by others.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOwnerOnlyFile) ||
        file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
}

QByteArray read_whole_file(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
    QByteArray bytes = file.readAll();
    // A failed read can still return bytes, so the error is checked before they are used.
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
    return bytes;
}

} // namespace orv
