#include "controller/window_ops/path_guard.h"

#include <QDir>
#include <QFileInfo>

namespace orv
{

bool is_inside_folder(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString root = QDir(folder).canonicalPath();
    return !file.isEmpty() && !root.isEmpty() && file.startsWith(root + QLatin1Char('/'));
}

QString safe_file_component(const QString& name)
{
    QString clean;
    for (const QChar c : name) {
        const bool refused =
            c.unicode() < 0x20 || c == QChar(0x7f) || QStringLiteral("/\\:*?\"<>|").contains(c);
        clean += refused ? QLatin1Char('_') : c;
    }
    clean = clean.trimmed();
    if (clean.isEmpty() || clean == QStringLiteral(".") || clean == QStringLiteral(".."))
        return QStringLiteral("_");
    // A leading dot would hide the file.
    if (clean.startsWith(QLatin1Char('.')))
        clean[0] = QLatin1Char('_');
    return clean;
}

} // namespace orv
