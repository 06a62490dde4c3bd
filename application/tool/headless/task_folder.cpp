/*
 * Names, creates and recognises task folders. is_task_folder checks the name pattern and marker
 * the other two produce, so they must change together.
 */
#include "tool/headless/task_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace orv::headless
{

QString new_task_folder_name()
{
    // Twelve bytes are filled as three 32-bit numbers and give the 24 hex digits is_task_folder
    // expects.
    QByteArray raw(12, '\0');
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(raw.data()),
                                         reinterpret_cast<quint32*>(raw.data() + raw.size()));
    return QStringLiteral("t") + QString::fromLatin1(raw.toHex());
}

bool make_task_folder(const QString& path)
{
    const QDir folder(path);
    QFile marker(folder.filePath(QString::fromLatin1(TASK_FOLDER_MARKER)));
    // The marker comes last, so a failed subfolder leaves none behind.
    return QDir().mkpath(folder.filePath(QStringLiteral("upload"))) &&
           QDir().mkpath(folder.filePath(QStringLiteral("result"))) && marker.open(QIODevice::WriteOnly);
}

bool is_task_folder(const QString& path)
{
    static const QRegularExpression name(QStringLiteral("^t[0-9a-f]{24}$"));
    const QFileInfo info(path);
    // isDir() follows links, hence the separate link check.
    return info.isDir() && !info.isSymLink() && name.match(info.fileName()).hasMatch() &&
           QFileInfo(QDir(path).filePath(QString::fromLatin1(TASK_FOLDER_MARKER))).isFile();
}

} // namespace orv::headless
