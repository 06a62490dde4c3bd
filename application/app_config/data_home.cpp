/*
 * Works out where the data folder is, and creates it once it is known to lie outside the program's
 * folder. data_home only computes a path; prepare_data_home works on the globals that
 * load_environment fills, so that has to run first. The location check comes before any folder is
 * made, so a refused location leaves nothing on disk.
 */
#include "app_config/data_home.h"

#include "app_config/environment.h"
#include "app_config/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

namespace orv
{

namespace
{

// The folder's path with links resolved, also for parts that do not exist yet.
QString resolved(const QString& folder)
{
    QFileInfo info(QDir::cleanPath(QDir(folder).absolutePath()));
    QStringList missing;
    // canonicalFilePath is empty for a path that does not exist, so this climbs to the nearest
    // existing parent. If only /a exists, /a/b/c resolves /a and then gets b and c back in order.
    while (!info.exists() && !info.isRoot()) {
        missing.prepend(info.fileName());
        info = QFileInfo(info.absolutePath());
    }
    QString path = info.canonicalFilePath();
    for (const QString& part : missing)
        path = path_join(path, part);
    return path;
}

bool same_or_inside(const QString& folder, const QString& outer)
{
    // The added slash keeps /opt/app2 from counting as inside /opt/app.
    return folder == outer || folder.startsWith(outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/'));
}

// A folder that exists keeps its permissions (the operator may have chosen
// them); one made here is the owner's only.
void make_folder(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return;
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, kOwnerOnlyFolder))
        throw std::runtime_error(QStringLiteral("cannot make the folder %1").arg(folder).toStdString());
}

} // namespace

QString data_home()
{
    const QString named = qEnvironmentVariable(HOME_VARIABLE);
    if (!named.isEmpty())
        return QDir::cleanPath(QDir(named).absolutePath());
    return path_join(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                     QStringLiteral("orvantel"));
}

void prepare_data_home()
{
    const QString program = resolved(BASE_DIR);
    if (DATA_DIR.isEmpty() || (!program.isEmpty() && same_or_inside(resolved(DATA_DIR), program)))
        throw std::runtime_error(
            QStringLiteral("the data folder \"%1\" lies in the program's folder %2: name another one with %3 "
                           "or --home")
                .arg(DATA_DIR, BASE_DIR, QString::fromLatin1(HOME_VARIABLE))
                .toStdString());
    // The order matters: making the configuration folder first would create DATA_DIR as a mere
    // parent, without the owner-only permissions.
    make_folder(DATA_DIR);
    make_folder(CONFIG_FOLDER);
}

} // namespace orv
