/*
 * Turns the answer of a WeChat log-in poll into a status with an account, and writes such an
 * account to the configuration. Parsing throws on an answer it cannot use, so a Success result
 * carries a name, an e-mail and a non-empty unionid. Storing either completes with the
 * configuration saved or puts the earlier values back and throws.
 */
#include "ui/onboarding/wechat_account.h"

#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "tool/utility/locale_parts.h"

#include <QDateTime>

#include <stdexcept>

namespace orv
{

namespace
{

QString required_text(const Json& user, const char* field)
{
    const auto it = user.find(field);
    if (it == user.end() || !it->is_string())
        throw std::runtime_error(std::string("the user record lacks ") + field);
    return QString::fromStdString(it->get<std::string>());
}

QString optional_text(const Json& user, const char* field)
{
    const auto it = user.find(field);
    return it != user.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

void set(const ConfigKey& key, const Json& value)
{
    setConfig(key.key, key.category, value);
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

} // namespace

WechatStatus parse_wechat_status(const QByteArray& body)
{
    // With exceptions switched off, malformed JSON yields a discarded value, which is not an
    // object and so ends in the throw below.
    const Json answer = Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    if (!answer.is_object())
        throw std::runtime_error("the status answer is not a JSON object");
    // A missing status becomes null and matches neither word; like an unknown one, it leaves the
    // result in its default state.
    const Json status = answer.value("status", Json());
    WechatStatus result;
    if (status == "invalid") {
        result.state = WechatStatus::State::Invalid;
    } else if (status == "success") {
        const auto user = answer.find("user");
        if (user == answer.end() || !user->is_object())
            throw std::runtime_error("the status answer lacks its user record");
        result.state = WechatStatus::State::Success;
        result.account = {required_text(*user, "username"),       required_text(*user, "email"),
                          required_text(*user, "wechat_unionid"), optional_text(*user, "wechat_avatar_url"),
                          optional_text(*user, "lang"),           optional_text(*user, "region")};
        // required_text accepts an empty string, hence this separate check.
        if (result.account.unionid.isEmpty())
            throw std::runtime_error("the user record has an empty wechat_unionid");
    }
    return result;
}

QString wechat_avatar_or_default(const std::optional<QString>& downloaded)
{
    return downloaded && !downloaded->isEmpty() ? *downloaded : DEFAULT_AVATAR;
}

QString utc_iso_now()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QString text = now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    const int ms = now.time().msec();
    // Milliseconds are written as six digits: 7 ms gives ".007000". On a full second the fraction
    // is left out.
    if (ms != 0)
        text += QStringLiteral(".%1").arg(ms * 1000, 6, 10, QLatin1Char('0'));
    return text + QStringLiteral("+00:00");
}

void store_wechat_account(const WechatAccount& account, const QString& avatar, bool first_usage)
{
    const Json chosen = getConfig(keys::LOCALE.key, keys::LOCALE.category, "");
    // A locale already in the configuration wins over the account's; otherwise "en" and "US" make
    // "en_US".
    const QString locale = chosen.is_string() && !chosen.get<std::string>().empty()
                               ? QString::fromStdString(chosen.get<std::string>())
                               : account.lang + QLatin1Char('_') + account.region;
    const LocaleParts parts = analyze_locale(locale);

    // Taken before the first change, so that a failure in a later step, saving included, can undo
    // the values already set.
    const Json before = config_snapshot();
    try {
        set(keys::USERNAME, utf8(account.username));
        set(keys::EMAIL, utf8(account.email));
        set(keys::PASSWORD, utf8(account.unionid));
        set(keys::AVATAR, utf8(avatar));
        set(keys::PROFILE_LANG, utf8(parts.lang));
        set(keys::PROFILE_REGION, parts.region ? Json(utf8(*parts.region)) : Json());
        set(keys::LOCALE, utf8(parts.locale));
        if (first_usage)
            set(keys::FIRST_USAGE, utf8(utc_iso_now()));
        saveConfig();
    } catch (...) {
        replace_config(before);
        // The caller still has to learn that the log-in was not stored.
        throw;
    }
}

} // namespace orv
