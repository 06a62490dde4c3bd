/*
 * Turns the loaded configuration into the process-wide values that other code reads. The order in
 * init() matters: the data folder is prepared before its files are read, and the merged tree is
 * installed in the store before the first lookup, because every later step reads the store. The
 * temporary folder ties the rest together: make_tmp_folder marks a folder it creates, and
 * is_own_tmp_folder uses that mark, or the folder's position, to decide whether permissions may be
 * tightened and old files deleted.
 */
#include "app_config/config_init.h"

#include "app_config/config_files.h"
#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "app_config/config_tree.h"
#include "app_config/console.h"
#include "app_config/data_home.h"
#include "app_config/environment.h"
#include "app_config/machine_id.h"
#include "app_config/safe_file.h"
#include "tool/utility/python_json.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace orv
{

namespace
{

Json config_value(const ConfigKey& entry)
{
    // The default is null, so a missing entry and a stored null look the same to the callers here.
    return getConfig(entry.key, entry.category);
}

// A configured text; none for a missing or null entry.
OptString config_text(const ConfigKey& entry)
{
    const Json value = config_value(entry);
    if (value.is_null())
        return std::nullopt;
    return QString::fromStdString(py_str(value));
}

// The parts of "lang_REGION": the language, and the second part when there is one.
void split_locale(const QString& locale, OptString& lang, OptString& region)
{
    // For example "zh_CN" gives "zh" and "CN", "en" gives no region, and a third part is ignored.
    // Splitting an empty text still yields one empty part, so first() has an element to return.
    const QStringList parts = locale.split(QLatin1Char('_'));
    lang = parts.first();
    region = parts.size() > 1 ? OptString(parts.at(1)) : std::nullopt;
}

void make_tmp_folder()
{
    // A folder that already exists is not given the mark; otherwise one outside the data folder
    // would become open to cleaning.
    if (QFileInfo::exists(TMP_FOLDER)) {
        // The copies of the user's workbooks live here: owner-only, also when
        // an earlier version made the folder.
        if (is_own_tmp_folder(TMP_FOLDER))
            QFile::setPermissions(TMP_FOLDER, kOwnerOnlyFolder);
        return;
    }
    if (!QDir().mkpath(TMP_FOLDER) || !QFile::setPermissions(TMP_FOLDER, kOwnerOnlyFolder))
        throw std::runtime_error(
            QStringLiteral("cannot create the temporary folder %1").arg(TMP_FOLDER).toStdString());
    // The mark lets the quit-time clean-up know the folder is the program's own.
    QFile mark(path_join(TMP_FOLDER, TMP_FOLDER_MARK));
    // Opening for writing is enough to create the file; its presence counts, not its content.
    if (!mark.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("cannot mark the temporary folder %1: %2")
                                     .arg(TMP_FOLDER, mark.errorString())
                                     .toStdString());
}

bool overlaps(const QString& a, const QString& b)
{
    // The added slash compares whole path segments: "/a/b" overlaps "/a/b/c" but not "/a/bc". Both
    // paths must be canonical and without a trailing slash.
    return a == b || a.startsWith(b + QLatin1Char('/')) || b.startsWith(a + QLatin1Char('/'));
}

} // namespace

void init()
{
    prepare_data_home();
    // The data folder's configuration; what it lacks (everything, on first
    // use) comes from the shipped defaults, which are never written.
    Json tree = loadConfig();
    fill_missing(tree, load_default_config());
    // Has to precede the first config_value call, which reads the store and not this local tree.
    // The tree is moved away here and must not be used afterwards.
    replace_config(std::move(tree));
    print_line(QStringLiteral("Base DIR:") + BASE_DIR);

    const Json tmp_folder = config_value(keys::TMP_FOLDER);
    // Printed before the check, so a value of the wrong kind shows up in the output ahead of the
    // exception.
    print_line(QStringLiteral("TMP Folder:") + QString::fromStdString(py_str(tmp_folder)));
    if (!tmp_folder.is_string())
        throw std::runtime_error("the configuration lacks \"tmp_folder\" in category \"file\"");
    TMP_FOLDER = path_join(DATA_DIR, QString::fromStdString(tmp_folder.get<std::string>()));
    make_tmp_folder();

    const QString lang = config_text(keys::PROFILE_LANG).value_or(QString());
    const QString region = config_text(keys::PROFILE_REGION).value_or(QString());
    // "zh" and "CN" make "zh_CN". With the region missing the result is "zh_", which splits into
    // "zh" and an empty region rather than none.
    LOCALE = lang + QLatin1Char('_') + region;
    split_locale(*LOCALE, LANG, REGION);

    const OptString ui_locale = config_text(keys::UI_LOCALE);
    // Without a configured locale, the interface locale values and the picture folder keep what
    // they held before.
    if (ui_locale && !ui_locale->isEmpty()) {
        UI_LOCALE = ui_locale;
        split_locale(*ui_locale, UI_LANG, UI_REGION);
        const QString locale_folder = SYS_RESOURCES_PIC_PATH + QLatin1Char('/') + *UI_LOCALE;
        const QString language_folder = SYS_RESOURCES_PIC_PATH + QLatin1Char('/') + *UI_LANG;
        // The most specific folder wins: for "en_GB" that is "en_GB", then "en", then the common
        // picture folder.
        if (QFileInfo::exists(locale_folder))
            SYS_RESOURCES_PIC_LOCALE_PATH = locale_folder;
        else if (QFileInfo::exists(language_folder))
            SYS_RESOURCES_PIC_LOCALE_PATH = language_folder;
        else
            SYS_RESOURCES_PIC_LOCALE_PATH = SYS_RESOURCES_PIC_PATH;
    }

    // The service addresses are taken once per process.
    if (SERVICE_URL && SERVICE_URL->isEmpty())
        SERVICE_URL = config_text(keys::SERVICE_URL);
    // Only a present but empty value is filled. A missing entry turns it into none, and a later
    // init() then leaves it alone.
    if (WEB_URL && WEB_URL->isEmpty())
        WEB_URL = config_text(keys::WEB_URL);

    MACHINE_ID = get_stable_machine_id();

    const OptString app_region = config_text(keys::APP_ENV_REGION);
    if (!app_region)
        throw std::runtime_error("the configuration lacks \"region\" in category \"app/env\"");
    // An empty region is allowed and keeps the current APP_REGION; only a missing one is an error.
    if (!app_region->isEmpty())
        APP_REGION = app_region->toLower();
    // For "chn" the names and the tag stay as they are. Any other region sets them, so "US"
    // becomes "us" with the tag ".us".
    if (APP_REGION != QLatin1String("chn")) {
        APP_NAME = config_text(keys::APP_NAME).value_or(DEFAULT_APP_NAME);
        APP_LOCALE_NAME = config_text(keys::APP_LOCALE_NAME).value_or(DEFAULT_APP_LOCALE_NAME);
        ORGNIZATION_NAME = config_text(keys::ORGNIZATION_NAME).value_or(DEFAULT_ORGNIZATION_NAME);
        REGION_TAG = QLatin1Char('.') + APP_REGION.toLower();
    }

    // The identity itself is not shown: it keys the encrypted configuration.
    print_line(QStringLiteral("当前机器ID：%1, UI Locale:%2")
                   .arg(mask_machine_id(MACHINE_ID), UI_LOCALE.value_or(QStringLiteral("None"))));
}

void load_app_config()
{
    load_environment();
    init();
}

bool is_own_tmp_folder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    if (!info.isDir())
        return false;
    // Links are resolved first, so a link inside the data folder is judged by where it points.
    const QString canonical = info.canonicalFilePath();
    // The mark is accepted wherever the folder lies, so this test comes before those on position.
    if (QFileInfo(path_join(canonical, TMP_FOLDER_MARK)).isFile())
        return true;
    const QString base = QFileInfo(DATA_DIR).canonicalFilePath();
    // The slash rules out the data folder itself and neighbours that merely share its prefix, such
    // as "/data2" beside "/data".
    if (base.isEmpty() || !canonical.startsWith(base + QLatin1Char('/')))
        return false;
    for (const QString& own : {CONFIG_FOLDER, SYS_RESOURCES_PATH}) {
        const QString own_canonical = QFileInfo(own).canonicalFilePath();
        // A folder that does not exist has an empty canonical path; passed to overlaps, it would
        // match every path that begins with a slash.
        if (!own_canonical.isEmpty() && overlaps(canonical, own_canonical))
            return false;
    }
    return true;
}

std::optional<int> clean_tmp_folder()
{
    if (!is_own_tmp_folder(TMP_FOLDER))
        return std::nullopt;
    const QDate today = QDate::currentDate();
    int removed = 0;
    // QDir::System is needed to list symbolic links whose target is gone.
    const QFileInfoList entries =
        QDir(TMP_FOLDER).entryInfoList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // Deleting the mark would make a folder outside the data folder unrecognisable at the next
        // clean-up.
        if (entry.fileName() == TMP_FOLDER_MARK || (entry.isDir() && !entry.isSymLink()))
            continue;
        // Calendar days count, not hours: a file changed at 23:59 yesterday goes, one changed at
        // 00:01 today stays. A file that cannot be removed is left out of the count and the loop
        // carries on.
        if (entry.lastModified().date() < today && QFile::remove(entry.filePath()))
            ++removed;
    }
    return removed;
}

} // namespace orv
