// Process-wide values that describe where and how the program runs: run mode,
// base folder (what ships with the program, read-only), the data folder and
// the files the program writes there, operating system, locales, service
// addresses, edition and the slots other subsystems fill at start-up.
// Each value is replaced whole; load_environment() sets the fixed ones once,
// init() (config_init.h) derives those that depend on the configuration.
#pragma once

#include <QMap>
#include <QString>

#include <optional>

#include "app_config/json.h"

namespace orv {

using OptString = std::optional<QString>;

// Fixed when the component loads.
inline QString ENV;
inline QString BASE_DIR;
// The shipped configuration under BASE_DIR: defaults, only ever read.
inline QString DEFAULTS_FILE;
// Where everything the program writes lives (data_home.h).
inline QString DATA_DIR;
inline QString CONFIG_FOLDER;
inline QString CONFIG_FILE;
inline QString CONFIG_ENCRYPTED_FILE;
inline QString BOOKMARKS_FILE;
inline QString LOG_FILE;
inline QString TOKEN_FILE;
inline QString SYS_RESOURCES_PATH;
inline QString SYS_RESOURCES_PIC_PATH;
inline QString SYS_RESOURCES_SYS_AVATAR_PATH;
inline QString SYS_RESOURCES_USR_AVATAR_PATH;
inline QString SYS_RESOURCES_LANG_PATH;
inline QString SYS_FORMAT_PATH;
inline QString SYS_RESOURCES_DOC_PATH;
inline QString SYS_RESOURCES_DICT_PATH;
inline QString SYS_RESOURCES_AGENT_PATH;
inline QString OS_TYPE;
inline QString OS_VERSION;
inline QString OS_INFO;
inline const QString AVATAR_POSITIVE = QStringLiteral("positive");
inline const QString AVATAR_NEUTRAL = QStringLiteral("neutral");
inline const QString AVATAR_NEGATIVE = QStringLiteral("negative");
inline const QString AVATAR_USER = QStringLiteral("user");
inline const QString APP_VERSION = QStringLiteral("0.8.8");
inline const QString INTERNAL_FOLDER = QStringLiteral("_internal");
inline QMap<QString, QString> LANGUAGE_REGIONS;

// Derived from the configuration by init().
inline QString TMP_FOLDER;
inline OptString LOCALE;
inline OptString LANG;
inline OptString REGION;
inline OptString UI_LOCALE;
inline OptString UI_LANG;
inline OptString UI_REGION;
inline QString SYS_RESOURCES_PIC_LOCALE_PATH;
inline OptString SERVICE_URL = QString();
inline OptString WEB_URL = QString();
inline OptString MACHINE_ID;
inline QString APP_REGION = QStringLiteral("chn");
inline QString APP_NAME = QStringLiteral("Orvantel");
inline QString APP_LOCALE_NAME = QStringLiteral("Orvantel");
inline QString ORGNIZATION_NAME = QStringLiteral("Tarvelquinam");
inline QString REGION_TAG;

// Slots other subsystems fill at start-up.
inline Json SYS_FONTS = Json::object();
inline double FONT_DPI_SCALE = 1.0;
inline std::optional<double> FONT_PT_SIZE;
inline std::optional<int> FONT_PX_SIZE;
inline std::optional<int> SCREEN_WIDTH;
inline std::optional<int> SCREEN_HEIGHT;
inline int CODER_TOKEN_LIMIT = 5000;
inline int GENERAL_TOKEN_LIMIT = 5000;

enum class RunLayout { Flat, Subfolder, Development };

// The layout this build carries.
RunLayout run_layout();

// Base folder of the run layout, joined with relative_path when that is non-empty.
QString get_resource_path(const QString& relative_path = {});
// "prd" in both installation layouts, "dev" in a development run.
QString get_running_env();
bool is_prd();
// The user's default locale with "_" between language and territory; "en_US" when none.
QString get_sys_locale();
// The locale code of a system locale name ("zh-CN" -> "zh_CN"; none, "C" or "POSIX" -> "en_US").
QString locale_code(const QString& system_name);
// English name of a language (with region: only the regional entry is tried).
QString get_language(const QString& lang, const QString& region = {});
// The copy of file_name for the locale: locale folder, then language folder, else "en".
QString get_localized_file_path(const QString& file_path, const QString& file_name,
                                const OptString& locale = std::nullopt);

// Joins like a file path: an absolute part replaces what stands before it.
QString path_join(const QString& base, const QString& part);

// Sets every fixed value and resets the derived ones, the configuration tree
// included, to their load values. Does not read the configuration (init() does).
void load_environment();

} // namespace orv
