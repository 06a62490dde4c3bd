// The catalogue of configuration entries: where each one lives (category path
// and key), the defaults that call sites supply, the entries the program cannot
// start or run a feature without, and the secrets that never reach the plain file.
#pragma once

#include <QString>
#include <QStringList>

namespace orv
{

struct ConfigKey {
    const char* category;
    const char* key;
};

namespace keys
{
// Files, edition and program names.
inline constexpr ConfigKey TMP_FOLDER{"file", "tmp_folder"};
inline constexpr ConfigKey SUPPORTED_FORMATS{"file", "supported_formats"};
inline constexpr ConfigKey APP_ENV_REGION{"app/env", "region"};
inline constexpr ConfigKey APP_NAME{"app/env/info", "app_name"};
inline constexpr ConfigKey APP_LOCALE_NAME{"app/env/info", "app_locale_name"};
inline constexpr ConfigKey ORGNIZATION_NAME{"app/env/info", "orgnization_name"};

// The user's profile.
inline constexpr ConfigKey USERNAME{"app/profile", "username"};
inline constexpr ConfigKey EMAIL{"app/profile", "email"};
inline constexpr ConfigKey PASSWORD{"app/profile", "password"};
inline constexpr ConfigKey PHONE{"app/profile", "phone"};
inline constexpr ConfigKey PROFILE_LANG{"app/profile", "lang"};
inline constexpr ConfigKey PROFILE_REGION{"app/profile", "region"};
inline constexpr ConfigKey AVATAR{"app/profile", "avatar"};
inline constexpr ConfigKey TOKEN_VALID_TIME{"app/profile", "token_valid_time"};

// Program state.
inline constexpr ConfigKey CHECK_SOURCE_FREQUENCY{"app/general", "check_source_frequency"};
inline constexpr ConfigKey LAST_CHECK_SOURCE_TIME{"app/general", "last_check_source_time"};
inline constexpr ConfigKey SOURCE_SYNC_TIME{"app/general", "source_sync_time"};
inline constexpr ConfigKey FIRST_USAGE{"app/general", "first_usage"};
// Set when the first-run wizard could not send the profile; the next start sends it again.
inline constexpr ConfigKey PROFILE_UPDATE_PENDING{"app/general", "profile_update_pending"};
inline constexpr ConfigKey LAST_CHECK_TIME{"app/version", "last_check_time"};
inline constexpr ConfigKey UPDATE_NOTES{"app/version", "update_notes"};
inline constexpr ConfigKey LAST_UPDATE_TIME{"app/version", "last_update_time"};
inline constexpr ConfigKey STATUS_TIMER_INTERVAL{"app/ui", "status_timer_interval"};
inline constexpr ConfigKey LONGEST_ESTIMATE_TIME_IN_MS{"app/ui", "longest_estimate_time_in_ms"};
inline constexpr ConfigKey WINDOW_X{"app/ui/window", "x"};
inline constexpr ConfigKey WINDOW_Y{"app/ui/window", "y"};
inline constexpr ConfigKey LOGIN_METHODS{"app/login", "methods"};
inline constexpr ConfigKey DELIMITERS_REGEX{"app/agent", "delimiters_regex"};
// The per-installation key that seals the login token file (32 random bytes,
// url-safe Base64), made on first use.
inline constexpr ConfigKey TOKEN_KEY{"app/security", "token_key"};

// The remote service.
inline constexpr ConfigKey SERVICE_URL{"service", "url"};
inline constexpr ConfigKey WEB_URL{"service", "web_url"};
inline constexpr ConfigKey SERVICE_PATHS{"service", "paths"};
inline constexpr ConfigKey TIMEOUT{"service", "timeout"};
inline constexpr ConfigKey TIMEOUT_SHORT{"service", "timeout_short"};
inline constexpr ConfigKey CODER_TOKEN_LIMIT{"service", "coder_token_limit"};
inline constexpr ConfigKey GENERAL_TOKEN_LIMIT{"service", "general_token_limit"};

// User settings.
inline constexpr ConfigKey SETTINGS_GENERAL{"settings", "general"};
inline constexpr ConfigKey UI_LOCALE{"settings/general", "ui_locale"};
inline constexpr ConfigKey LOCALE{"settings/general", "locale"};
inline constexpr ConfigKey UI_LOCALES{"settings/general", "ui_locales"};
inline constexpr ConfigKey LOCALES{"settings/general", "locales"};
inline constexpr ConfigKey CHECK_UPDATE_FREQUENCY{"settings/general", "check_update_frequency"};
inline constexpr ConfigKey CHECK_FREQ_OPTIONS{"settings/general", "check_freq_options"};

// Excel, history and checks.
inline constexpr ConfigKey MAX_UNDO{"excel/history", "max_undo"};
inline constexpr ConfigKey MAX_HISTORY{"excel/history", "max_history"};
inline constexpr ConfigKey EXCEL_VERSION{"excel/info", "version"};
inline constexpr ConfigKey TRUST_DEVELOPER{"excel/security", "trust_developer"};
// Seconds a generated macro may run before it is stopped and the workbook restored.
inline constexpr ConfigKey VBA_RUN_TIME_LIMIT{"excel/vba", "run_time_limit"};
// The workbook back end ("windows" or "mac") and the macOS back end's script program.
inline constexpr ConfigKey EXCEL_BACKEND{"excel/platform", "backend"};
inline constexpr ConfigKey OSASCRIPT_PROGRAM{"excel/platform", "osascript_program"};
inline constexpr ConfigKey OSASCRIPT_TIMEOUT_MS{"excel/platform", "script_timeout_ms"};
inline constexpr ConfigKey REMOTE_TOKEN_LIMIT_RATE{"spell/settings", "remote_token_limit_rate"};

// The headless service's callers, each with its API key and callback secret.
inline constexpr ConfigKey HEADLESS_CALLERS{"headless", "callers"};
// "spell" holds one map per locale or language code; "en" must exist.
inline constexpr ConfigKey SPELL_EN{"spell", "en"};
} // namespace keys

// Members of a "spell" entry and their defaults.
inline constexpr const char* SPELL_PATH = "path";
inline constexpr const char* SPELL_MAX_EDIT_DISTANCE = "max_dictionary_edit_distance";
inline constexpr const char* SPELL_PREFIX_LENGTH = "prefix_length";
// The Chinese segmenter's word list; the speller's dictionary when absent.
inline constexpr const char* SPELL_WORDS_PATH = "words_path";
inline constexpr int DEFAULT_SPELL_MAX_EDIT_DISTANCE = 2;
inline constexpr int DEFAULT_SPELL_PREFIX_LENGTH = 7;

// Call-site defaults.
inline const QStringList DEFAULT_SUPPORTED_FORMATS{QStringLiteral(".xlsx"), QStringLiteral(".xls"),
                                                   QStringLiteral(".csv")};
inline const QString DEFAULT_APP_NAME = QStringLiteral("Orvantel");
inline const QString DEFAULT_APP_LOCALE_NAME = QStringLiteral("Orvantel");
inline const QString DEFAULT_ORGNIZATION_NAME = QStringLiteral("Tarvelquinam");
inline const QString DEFAULT_AVATAR = QStringLiteral("user_panda.png");
inline constexpr int LAST_CHECK_SOURCE_FALLBACK_DAYS = 30;
inline constexpr int DEFAULT_VBA_RUN_TIME_LIMIT = 120;

// Entries init() cannot run without.
inline constexpr ConfigKey KEYS_NEEDED_TO_START[] = {keys::TMP_FOLDER, keys::APP_ENV_REGION};

// Entries a feature reads without a fallback: the shipped configuration holds them all.
inline constexpr ConfigKey KEYS_NEEDED_BY_FEATURES[] = {
    keys::TMP_FOLDER,         keys::APP_ENV_REGION,   keys::CHECK_SOURCE_FREQUENCY,
    keys::LOGIN_METHODS,      keys::DELIMITERS_REGEX, keys::SERVICE_URL,
    keys::UI_LOCALES,         keys::LOCALES,          keys::CHECK_UPDATE_FREQUENCY,
    keys::CHECK_FREQ_OPTIONS, keys::MAX_UNDO,         keys::MAX_HISTORY,
    keys::SPELL_EN,
};

// Secrets: kept in memory and in the machine-keyed encrypted file only; never
// written to the plain file, never printed.
inline constexpr ConfigKey SECRET_KEYS[] = {keys::PASSWORD, keys::TOKEN_KEY, keys::HEADLESS_CALLERS};

} // namespace orv
