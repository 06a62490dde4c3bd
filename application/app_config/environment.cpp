/*
 * Computes the process-wide values that describe the run: layout, folders, file paths, operating
 * system and language names. The build's layout decides the base folder, from which the shipped
 * resources hang, while everything written goes under the separate data folder. load_environment
 * fills the shared globals in dependency order and puts the rest back to their starting values.
 * Several helpers read those globals, so their answers are only meaningful after it has run.
 */
#include "app_config/environment.h"

#include "app_config/config_store.h"
#include "app_config/data_home.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSysInfo>

namespace orv {

namespace {

QString executable_folder()
{
    // Read from /proc so that it works before (and without) an application object.
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

QString os_type()
{
    const QString kernel = QSysInfo::kernelType();
    if (kernel == QLatin1String("linux"))
        return QStringLiteral("Linux");
    if (kernel == QLatin1String("darwin"))
        return QStringLiteral("Darwin");
    if (kernel == QLatin1String("winnt"))
        return QStringLiteral("Windows");
    // Other kernels just get a capital first letter, so "freebsd" becomes "Freebsd"; an empty name
    // stays empty.
    return kernel.isEmpty() ? kernel : kernel.left(1).toUpper() + kernel.mid(1);
}

QMap<QString, QString> language_regions()
{
    struct Entry {
        const char* code;
        const char* name;
    };
    static const Entry entries[] = {
        {"zh", "Chinese"}, {"zh_CN", "Simplified Chinese"}, {"zh_TW", "Traditional Chinese (Taiwan)"},
        {"zh_HK", "Traditional Chinese (Hong Kong)"}, {"en", "English"},
        {"en_US", "English (United States)"}, {"en_GB", "English (United Kingdom)"},
        {"es", "Spanish"}, {"es_ES", "Spanish (Spain)"}, {"es_MX", "Spanish (Mexico)"},
        {"fr", "French"}, {"fr_FR", "French (France)"}, {"fr_CA", "French (Canada)"},
        {"de", "German"}, {"de_DE", "German (Germany)"}, {"it", "Italian"},
        {"it_IT", "Italian (Italy)"}, {"ja", "Japanese"}, {"ja_JP", "Japanese (Japan)"},
        {"ko", "Korean"}, {"ko_KR", "Korean (South Korea)"}, {"pt", "Portuguese"},
        {"pt_PT", "Portuguese (Portugal)"}, {"pt_BR", "Portuguese (Brazil)"}, {"ru", "Russian"},
        {"ru_RU", "Russian (Russia)"}, {"ar", "Arabic"}, {"ar_EG", "Arabic (Egypt)"},
        {"nl", "Dutch"}, {"nl_NL", "Dutch (Netherlands)"}, {"sv", "Swedish"},
        {"sv_SE", "Swedish (Sweden)"}, {"fi", "Finnish"}, {"fi_FI", "Finnish (Finland)"},
        {"pl", "Polish"}, {"pl_PL", "Polish (Poland)"}, {"tr", "Turkish"},
        {"tr_TR", "Turkish (Turkey)"}, {"cs", "Czech"}, {"cs_CZ", "Czech (Czech Republic)"},
        {"da", "Danish"}, {"da_DK", "Danish (Denmark)"}, {"hu", "Hungarian"},
        {"hu_HU", "Hungarian (Hungary)"}, {"no", "Norwegian"}, {"no_NO", "Norwegian (Norway)"},
        {"el", "Greek"}, {"el_GR", "Greek (Greece)"}, {"he", "Hebrew"},
        {"he_IL", "Hebrew (Israel)"}, {"th", "Thai"}, {"th_TH", "Thai (Thailand)"},
        {"vi", "Vietnamese"}, {"vi_VN", "Vietnamese (Vietnam)"},
    };
    QMap<QString, QString> map;
    for (const Entry& e : entries)
        map.insert(QString::fromLatin1(e.code), QString::fromLatin1(e.name));
    return map;
}

bool folder_holds(const QString& folder, const QString& file_name)
{
    return QFileInfo(folder).isDir() && QFileInfo::exists(path_join(folder, file_name));
}

} // namespace

// The layout is fixed when the program is built; if both macros are defined, the flat one wins.
RunLayout run_layout()
{
#if defined(ORV_LAYOUT_FLAT)
    return RunLayout::Flat;
#elif defined(ORV_LAYOUT_SUBFOLDER)
    return RunLayout::Subfolder;
#else
    return RunLayout::Development;
#endif
}

// An empty part yields the base with a trailing slash, so "/a" and "" give "/a/". Otherwise "/a"
// and "b" give "/a/b", "/a/" and "b" give the same without a doubled slash, and "/a" and "/b" give
// "/b".
QString path_join(const QString& base, const QString& part)
{
    if (part.isEmpty())
        return base.endsWith(QLatin1Char('/')) || base.isEmpty() ? base : base + QLatin1Char('/');
    if (QDir::isAbsolutePath(part) || base.isEmpty())
        return part;
    return base.endsWith(QLatin1Char('/')) ? base + part : base + QLatin1Char('/') + part;
}

QString get_resource_path(const QString& relative_path)
{
    QString base;
    switch (run_layout()) {
    case RunLayout::Flat:
        base = executable_folder();
        break;
    case RunLayout::Subfolder:
        base = path_join(executable_folder(), INTERNAL_FOLDER);
        break;
    case RunLayout::Development:
#ifdef ORV_PACKAGE_DIR
        base = QStringLiteral(ORV_PACKAGE_DIR);
#else
        base = executable_folder();
#endif
        break;
    }
    // The empty case is handled apart because path_join would put a slash at the end of the base
    // folder.
    return relative_path.isEmpty() ? base : path_join(base, relative_path);
}

QString get_running_env()
{
    return run_layout() == RunLayout::Development ? QStringLiteral("dev") : QStringLiteral("prd");
}

bool is_prd()
{
    // Reads the stored ENV, not the layout, so it answers false until load_environment has set it.
    return ENV == QLatin1String("prd");
}

QString locale_code(const QString& system_name)
{
    if (system_name.isEmpty() || system_name == QLatin1String("C") || system_name == QLatin1String("POSIX"))
        return QStringLiteral("en_US");
    return QString(system_name).replace(QLatin1Char('-'), QLatin1Char('_'));
}

QString get_sys_locale()
{
    return locale_code(QLocale::system().name());
}

QString get_language(const QString& lang, const QString& region)
{
    // With a region there is no fallback to the plain language: "de" and "AT" look up "de_AT",
    // which the table lacks, and give "English", not "German".
    const QString code = region.isEmpty() ? lang : lang + QLatin1Char('_') + region;
    return LANGUAGE_REGIONS.value(code, QStringLiteral("English"));
}

QString get_localized_file_path(const QString& file_path, const QString& file_name,
                                const OptString& locale)
{
    // UI_LOCALE is used only when no locale is passed. An empty string that is passed counts as a
    // choice and leads straight to the "en" copy.
    const QString chosen = locale.value_or(UI_LOCALE.value_or(QString()));
    const QString locale_folder = path_join(file_path, chosen);
    if (!chosen.isEmpty() && folder_holds(locale_folder, file_name))
        return path_join(locale_folder, file_name);
    // For "zh_TW" the search goes from the zh_TW folder to zh and then to en. A folder counts only
    // if it holds this very file, so a partly translated folder falls through file by file. The
    // final "en" path is returned without checking that it exists.
    if (chosen.contains(QLatin1Char('_'))) {
        const QString language_folder = path_join(file_path, chosen.section(QLatin1Char('_'), 0, 0));
        if (folder_holds(language_folder, file_name))
            return path_join(language_folder, file_name);
    }
    return path_join(path_join(file_path, QStringLiteral("en")), file_name);
}

// Can be called again: each value is assigned or reset, so nothing from an earlier configuration
// survives. ORVANTEL_HOME is read during the call, so it must be set beforehand.
void load_environment()
{
    ENV = get_running_env();
    BASE_DIR = get_resource_path();

    // The defaults and the user's configuration share the relative path conf/config.json and
    // differ only in their root: BASE_DIR here, DATA_DIR for CONFIG_FILE.
    DEFAULTS_FILE = path_join(BASE_DIR, QStringLiteral("conf/config.json"));

    DATA_DIR = data_home();
    // The folder keeps its trailing slash; path_join allows for that when the file names are added
    // below.
    CONFIG_FOLDER = path_join(DATA_DIR, QStringLiteral("conf/"));
    CONFIG_FILE = path_join(CONFIG_FOLDER, QStringLiteral("config.json"));
    CONFIG_ENCRYPTED_FILE = path_join(CONFIG_FOLDER, QStringLiteral("config.enc"));
    BOOKMARKS_FILE = path_join(CONFIG_FOLDER, QStringLiteral("bookmarks.json"));
    LOG_FILE = path_join(DATA_DIR, QStringLiteral("application.log"));
    TOKEN_FILE = path_join(CONFIG_FOLDER, QStringLiteral("token.json"));

    LOCALE.reset();
    LANG.reset();
    REGION.reset();
    SYS_FONTS = Json::object();
    UI_LOCALE.reset();
    UI_LANG.reset();
    UI_REGION.reset();

    SYS_RESOURCES_PATH = path_join(BASE_DIR, QStringLiteral("resources"));
    SYS_RESOURCES_PIC_PATH = path_join(BASE_DIR, QStringLiteral("resources/pic"));
    // Starts as the plain picture folder until a locale-specific one is derived.
    SYS_RESOURCES_PIC_LOCALE_PATH = SYS_RESOURCES_PIC_PATH;
    SYS_RESOURCES_SYS_AVATAR_PATH = SYS_RESOURCES_PIC_PATH + QStringLiteral("/sys_avatar");
    SYS_RESOURCES_USR_AVATAR_PATH = SYS_RESOURCES_PIC_PATH + QStringLiteral("/usr_avatar");
    SYS_RESOURCES_LANG_PATH = path_join(BASE_DIR, QStringLiteral("resources/lang"));
    SYS_FORMAT_PATH = path_join(BASE_DIR, QStringLiteral("resources/format"));
    SYS_RESOURCES_DOC_PATH = SYS_RESOURCES_PATH + QStringLiteral("/doc");
    SYS_RESOURCES_DICT_PATH = SYS_RESOURCES_PATH + QStringLiteral("/dict");
    SYS_RESOURCES_AGENT_PATH = SYS_RESOURCES_PATH + QStringLiteral("/agent");

    // Drops the whole configuration tree, so settings have to be read again after this call.
    replace_config(Json::object());
    TMP_FOLDER.clear();

    OS_TYPE = os_type();
    OS_VERSION = QSysInfo::kernelVersion();
    // The three-argument arg() substitutes in one pass, so a "%1" inside a system name would not
    // be replaced in turn.
    OS_INFO = QStringLiteral("%1-%2-%3").arg(OS_TYPE, QSysInfo::kernelVersion(),
                                             QSysInfo::prettyProductName());

    MACHINE_ID.reset();
    FONT_DPI_SCALE = 1.0;
    FONT_PT_SIZE.reset();
    FONT_PX_SIZE.reset();
    SCREEN_WIDTH.reset();
    SCREEN_HEIGHT.reset();
    CODER_TOKEN_LIMIT = 5000;
    GENERAL_TOKEN_LIMIT = 5000;
    APP_NAME = QStringLiteral("Orvantel");
    APP_LOCALE_NAME = QStringLiteral("Orvantel");
    APP_REGION = QStringLiteral("chn");
    ORGNIZATION_NAME = QStringLiteral("Tarvelquinam");
    REGION_TAG.clear();
    // An empty string, unlike reset(), leaves the optional holding a value, so has_value() stays
    // true for both addresses.
    SERVICE_URL = QString();
    WEB_URL = QString();

    LANGUAGE_REGIONS = language_regions();
}

} // namespace orv
