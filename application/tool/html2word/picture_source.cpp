/*
 * Decides from resolved file paths and the report setting whether a picture may be embedded.
 */
#include "tool/html2word/picture_source.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"

#include <QFileInfo>

namespace orv
{

namespace
{

bool inside(const QString& file, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString root = QFileInfo(folder).canonicalFilePath();
    // The added slash keeps "/tmp/app2/a.png" from passing as inside "/tmp/app".
    return !root.isEmpty() && file.startsWith(root + QLatin1Char('/'));
}

} // namespace

bool local_picture_allowed(const QString& path)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    return !file.isEmpty() && (inside(file, TMP_FOLDER) || inside(file, SYS_RESOURCES_PATH));
}

bool remote_pictures_allowed()
{
    // Only a JSON true counts; the text "true" or the number 1 does not.
    return getConfig("remote_images", "report", false) == Json(true);
}

} // namespace orv
