#include "tool/utility/last_folder.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace orv
{

namespace
{

QString last_folder;

// The home folder; without one in the environment, the account's entry in the
// user database, and the file system root as the last resort.
QString home_folder()
{
#ifdef Q_OS_UNIX
    if (qEnvironmentVariableIsEmpty("HOME")) {
        if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
            return QFile::decodeName(entry->pw_dir);
    }
#endif
    return QDir::homePath();
}

} // namespace

QString get_last_folder()
{
    if (!last_folder.isEmpty() && QFileInfo::exists(last_folder))
        return last_folder;
    return home_folder();
}

void set_last_folder(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        last_folder = path;
    else if (info.isFile())
        last_folder = info.absolutePath();
}

} // namespace orv
