/*
 * Brings the program from stored configuration to a usable state: fonts, token limits, a fresh
 * service token, the resource bundle, the command matcher, bookmarks and avatars.
 * load_app_settings runs these steps in a fixed order, since the service requests follow the token
 * and the matcher reads commands after the bundle is set up. Results go into global variables and
 * the registered objects. The helpers above it read text settings, decide on a bundle refresh and
 * repeat an unsent profile update.
 */
#include "main/app_settings.h"

#include "data/source_manager/source_manager.h"
#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/service/llm_ops.h"
#include "data/agent_object/app_agent.h"
#include "data/agent_object/bookmarks.h"
#include "data/error_object/app_errors.h"
#include "data/registered_objects/registered_objects.h"
#include "data/window_object/messages.h"
#include "main/startup_steps.h"
#include "tool/init/translator.h"
#include "tool/utility/token_file.h"

#include <QApplication>
#include <QDateTime>

namespace orv
{

namespace
{

// A missing setting and one of another type both come back as none, so callers need a single
// fallback.
std::optional<QString> config_text(const char* key, const char* category)
{
    const Json value = getConfig(key, category);
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return std::nullopt;
}

// Whether the service wants the bundle downloaded afresh; asked only when the
// periodic check is due.
bool check_source_bundle()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    std::optional<QDateTime> last;
    if (const auto stored = config_text("last_check_source_time", "app/general");
        stored && !stored->isEmpty()) {
        // An unreadable stored time leaves last empty, the same as when no check was ever
        // recorded.
        const QDateTime parsed = QDateTime::fromString(*stored, Qt::ISODateWithMs);
        if (parsed.isValid())
            last = parsed;
    }
    const Json frequency = getConfig("check_source_frequency", "app/general");
    if (!source_check_due(last, frequency.is_number() ? frequency.get<int>() : 0, now))
        return false;
    setupLogger().info(QStringLiteral("超过更新时间，需要强制检查Source更新"));
    const Json answer = llm_ops::check_source(config_text("source_sync_time", "app/general"));
    // The check time is saved only after a successful answer; a failed request leaves the old one
    // in place.
    if (answer.is_object() && answer.value("status", std::string()) == "success") {
        // The UTC suffix is written as an offset: "08:30:15.508Z" is stored as
        // "08:30:15.508+00:00". The time is the one taken before the request.
        setConfig("last_check_source_time", "app/general",
                  now.toString(Qt::ISODateWithMs)
                      .replace(QLatin1Char('Z'), QStringLiteral("+00:00"))
                      .toStdString());
        saveConfig();
        const Json result = answer.value("result", Json::object());
        return result.is_object() && result.value("need_sync", false) == true;
    }
    return false;
}

// The first-run wizard could not send the profile: it goes again now that a
// token is at hand; the flag stays until the service takes it.
void resend_pending_profile()
{
    const ConfigKey pending = keys::PROFILE_UPDATE_PENDING;
    // Only a stored boolean true counts as pending; an absent flag or another type ends the
    // function here.
    if (getConfig(pending.key, pending.category) != Json(true))
        return;
    // If the request throws, answer stays null and takes the same path as a refusal below, so
    // start-up goes on and the flag is kept.
    Json answer;
    try {
        answer = llm_ops::update_profile();
    } catch (const std::exception& error) {
        setupLogger().error(QStringLiteral("Request Update Failed:") + QString::fromUtf8(error.what()));
    }
    if (!answer.is_object() || answer.value("status", Json()) != "success") {
        setupLogger().error(
            QStringLiteral("The service did not take the profile; it is sent again at the next start."));
        return;
    }
    setConfig(pending.key, pending.category, false);
    saveConfig();
}

// The result of load is not passed on: a folder that can't be read yields an empty collection,
// never a null pointer.
std::shared_ptr<AppAvatars> avatars_from(const QString& folder)
{
    auto avatars = std::make_shared<AppAvatars>();
    avatars->load(folder);
    return avatars;
}

} // namespace

void load_app_settings(QApplication& app, const QString& os_platform, int font_size)
{
    if (os_platform == QLatin1String("darwin")) {
        QFont font(QStringLiteral("SF Pro"));
        font.setPointSizeF(font_size);
        font.setFamilies({QStringLiteral("SF Pro"), QStringLiteral("PingFang SC"),
                          QStringLiteral("Hiragino Sans"), QStringLiteral("sans-serif")});
        app.setFont(font);
    } else {
        app.setFont(get_localized_font(config_text("ui_locale", "settings/general"), font_size));
    }
    const std::optional<QString> locale = config_text("locale", "settings/general");
    const std::string family = document_font_family(locale).toStdString();
    // The same family, chosen from the locale, is entered for each of these three document kinds.
    for (const char* kind : {"word", "ppt", "pdf"})
        SYS_FONTS[kind] = Json{{"main", family}};
    APP_LOCALE_NAME = Messages::get_message(QStringLiteral("AppName"));
    // A value that isn't an integer leaves the limit as it already was.
    if (const Json limit = getConfig("coder_token_limit", "service"); limit.is_number_integer())
        CODER_TOKEN_LIMIT = limit.get<int>();
    if (const Json limit = getConfig("general_token_limit", "service"); limit.is_number_integer())
        GENERAL_TOKEN_LIMIT = limit.get<int>();

    // Every start begins with a token the service has just issued.
    del_token();
    const auto [token, message] = llm_ops::request_token();
    // Without a token the load stops with an exception. The old token is already deleted by then,
    // and the bundle, matcher and avatar steps have not run. The message may be text or other
    // JSON, which is logged in dumped form.
    if (!token) {
        setupLogger().error(
            QString::fromStdString(message.is_string() ? message.get<std::string>() : message.dump()));
        throw AppErrors::Auth::INVALID_TOKEN.detail().to_exception();
    }
    resend_pending_profile();
    // check_source_bundle is an argument, so its request and any saved check time come before init
    // starts. init in turn must precede the AppAgent below, which reads AGENT_COMMANDS.
    source_manager::init(locale.value_or(QString()), check_source_bundle());

    // Without a bundle the matcher holds no commands.
    registered_objects::appAgent = std::make_shared<AppAgent>(
        source_manager::AGENT_COMMANDS.value_or(Json::object()), locale.value_or(QStringLiteral("en")));
    // One store for the whole run; made once, also when the settings load runs again after a log-in.
    if (!registered_objects::bookmarks)
        registered_objects::bookmarks = std::make_shared<Bookmarks>(BOOKMARKS_FILE);

    // Unlike the bookmarks, both collections are replaced each time this function runs.
    registered_objects::sysAvatars = avatars_from(SYS_RESOURCES_SYS_AVATAR_PATH);
    registered_objects::usrAvatars = avatars_from(SYS_RESOURCES_USR_AVATAR_PATH);
    const std::optional<QString> chosen = config_text("avatar", "app/profile");
    // The stored avatar is matched by the end of its path. With no stored value or no match, the
    // next line falls back to the name or category "user".
    AvatarPtr avatar = chosen ? registered_objects::usrAvatars->get_by_path(*chosen) : nullptr;
    USER_AVATAR = avatar ? avatar : registered_objects::usrAvatars->choose_one(QStringLiteral("user"));
}

} // namespace orv
